#include "wizards/addchannels.h"

#include <QString>

#include "store/sysinfo.h"

namespace wizards {

namespace {

void appendTimes(SysInfo& sysInfo, const char* type, int n) {
  const QString t = QString::fromLatin1(type);
  for (int i = 0; i < n; ++i) sysInfo.append(t);
}

// Eight-, four- and two-channel digital modules: N div 8 of eight, then one module for the
// remainder, the smallest that holds it (5 to 7 take another eight).
void digital(SysInfo& sysInfo, int n, const char* eight, const char* four, const char* two) {
  if (n <= 0) return;
  appendTimes(sysInfo, eight, n / 8);
  switch (n % 8) {
    case 1:
    case 2:
      sysInfo.append(QString::fromLatin1(two));
      break;
    case 3:
    case 4:
      sysInfo.append(QString::fromLatin1(four));
      break;
    case 5:
    case 6:
    case 7:
      sysInfo.append(QString::fromLatin1(eight));
      break;
    default:
      break;
  }
}

// Two-channel modules only: one for every two channels and one for an odd channel.
void pairs(SysInfo& sysInfo, int n, const char* two) {
  if (n <= 0) return;
  appendTimes(sysInfo, two, (n + 1) / 2);
}

// Four- and two-channel analogue modules: N div 4 of four, then a two for 1 or 2 channels left
// and another four for 3.
void analogue(SysInfo& sysInfo, int n, const char* four, const char* two) {
  if (n <= 0) return;
  appendTimes(sysInfo, four, n / 4);
  const int r = n % 4;
  if (r == 1 || r == 2) sysInfo.append(QString::fromLatin1(two));
  if (r == 3) sysInfo.append(QString::fromLatin1(four));
}

}  // namespace

void AddChannels(SysInfo& sysInfo, const ChannelCounts& counts) {
  digital(sysInfo, counts.DI_U, "DI8", "DI4", "DI2");
  digital(sysInfo, counts.DO_U, "DO8", "DO4", "DO2");
  pairs(sysInfo, counts.DO_2A, "DO2_2A");
  pairs(sysInfo, counts.DO_REL, "DO2_REL230");
  analogue(sysInfo, counts.AI_U, "AI4_U", "AI2_U");
  analogue(sysInfo, counts.AI_I, "AI4_I", "AI2_I");
  analogue(sysInfo, counts.AI_UPN, "AI4_UPN", "AI2_UPN");
  // the +-10 V outputs before the 0..10 V outputs
  analogue(sysInfo, counts.AO_UPN, "AO4_UPN", "AO2_UPN");
  analogue(sysInfo, counts.AO_U, "AO4_U", "AO2_U");
}

}  // namespace wizards
