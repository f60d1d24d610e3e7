/*
 * Ties each count to its spin edit through a pointer to member, so that clamping walks one table
 * instead of naming the fields.
 */
#include "wizards/channelcounts.h"

#include <QCoreApplication>
#include <algorithm>

namespace wizards {

const std::array<CountField, 9>& countFields() {
  // QT_TRANSLATE_NOOP only marks the relay label; the table holds the untranslated text.
  static const std::array<CountField, 9> fields = {{
      {"DI_U", "DI 24Vdc", 1, 1, &ChannelCounts::DI_U},
      {"DO_U", "DO 24Vdc /0,5A", 1, 2, &ChannelCounts::DO_U},
      {"DO_2A", "DO 24Vdc 2A", 1, 3, &ChannelCounts::DO_2A},
      {"DO_REL", QT_TRANSLATE_NOOP("wizards", "DO relay"), 1, 4, &ChannelCounts::DO_REL},
      {"AI_U", "AI 0..10Vdc", 2, 1, &ChannelCounts::AI_U},
      {"AI_I", "AI 0(4)..20mA", 2, 2, &ChannelCounts::AI_I},
      {"AI_UPN", "AI -10..+10Vdc", 2, 3, &ChannelCounts::AI_UPN},
      {"AO_U", "AO 0..10Vdc", 3, 1, &ChannelCounts::AO_U},
      {"AO_UPN", "AO -10..+10Vdc", 3, 2, &ChannelCounts::AO_UPN},
  }};
  return fields;
}

ChannelCounts clamped(ChannelCounts counts) {
  // A count without a table entry would pass unlimited; 400 becomes 350, -3 becomes 0.
  for (const CountField& f : countFields())
    counts.*f.count = std::clamp(counts.*f.count, kMinCount, kMaxCount);
  return counts;
}

}  // namespace wizards
