// A data file made from the input and the start sequence run over it: Open, the load of the
// working configuration, the redraw (draw, store, calculate) and the power module placement. The
// input chooses the catalogue rows (types, widths, pictures, supplier numbers, decimals, odd values
// and NULLs), the working configuration and columns left out; every outcome must be a result or a
// CommandError.
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "calc/berekenvoeding.h"
#include "calc/infopanel.h"
#include "data/datafile.h"
#include "document/reimage.h"
#include "picture/compose.h"
#include "store/commanderror.h"
#include "store/station.h"
#include "store/store.h"
#include "store/sysinfo.h"

namespace {

// The input read from the front; past its end every value is 0.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : p_(data), n_(size) {}
  uint8_t u8() { return n_ ? (--n_, *p_++) : 0; }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | u8();
    return v;
  }
  QByteArray bytes(size_t max) {
    const size_t k = std::min<size_t>(n_, u8() % (max + 1));
    QByteArray out(reinterpret_cast<const char*>(p_), static_cast<qsizetype>(k));
    p_ += k;
    n_ -= k;
    return out;
  }
  template <typename T, size_t N>
  const T& pick(const T (&pool)[N]) {
    return pool[u8() % N];
  }

 private:
  const uint8_t* p_;
  size_t n_;
};

const char* const kTypes[] = {"BN-PN", "BN-MB", "DI8", "DO8",   "AI4_U", "PM",
                              "PM2",   "WIS",   "DI2", "63817", "DI",    "AO2_U"};
const char* const kNumbers[] = {
    "63907", "63731", "63729", "63817", "", "63x57", "-1", "0", "99999999999999999999", "63801"};
const char* const kDecimals[] = {"0", "0.1", "-1", "1e9", "abc", "", "0.0001", "12345678.9"};
const char* const kColumns[] = {"Afb_0", "Mw",   "Levnr",   "Type",   "VerbSys", "DI",
                                "Omsch", "Wire", "VoedSys", "VoedIO", "PII_Bits"};
const char* const kConfigColumns[] = {"BN", "pos1", "pos2", "pos64"};
const char* const kTables[] = {"Tavrix", "SysSetup", "BackUp"};

QString text(Input& in) {
  return in.u8() % 4 ? QString::fromLatin1(in.pick(kTypes)) : QString::fromUtf8(in.bytes(24));
}

QByteArray png(Input& in) {
  switch (in.u8() % 4) {
    case 0: {
      QImage image(1 + in.u8() % 120, 1 + in.u8() % 140,
                   in.u8() % 2 ? QImage::Format_ARGB32 : QImage::Format_Indexed8);
      if (image.format() == QImage::Format_Indexed8) {
        image.setColorCount(2);
        image.setColor(0, 0x80ff0000);
        image.setColor(1, 0xff00ff00);
      }
      image.fill(0);
      QByteArray out;
      QBuffer buffer(&out);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
      // A few bytes changed where the input says.
      for (int k = in.u8() % 4; k > 0 && !out.isEmpty(); --k)
        out[in.u8() % out.size()] = static_cast<char>(in.u8());
      return out;
    }
    case 1:
      return in.bytes(200);
    case 2:
      return QByteArray("\x89PNG\r\n\x1a\n", 8) + in.bytes(120);
    default:
      return {};
  }
}

qint64 width(Input& in) {
  switch (in.u8() % 8) {
    case 0:
    case 1:
      return 375;
    case 2:
    case 3:
      return 102;
    case 4:
      return static_cast<int8_t>(in.u8());
    case 5:
      return static_cast<int16_t>(in.u32());
    case 6:
      return static_cast<int32_t>(in.u32());
    default:
      return qint64(1) << 40;
  }
}

datafile::Contents contentsOf(Input& in) {
  datafile::Contents c;
  // A raw key: no key derivation at each of the two openings.
  c.password =
      QStringLiteral("x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'");
  const int rows = 1 + in.u8() % 10;
  for (int r = 0; r < rows; ++r) {
    datafile::CatalogueRow row;
    row.type = text(in);
    const qint64 mw = width(in);
    row.mw = static_cast<int>(mw);
    if (mw != row.mw) row.overrides.insert(QStringLiteral("Mw"), QVariant(mw));
    row.afb0 = png(in);
    if (in.u8() % 8 == 0) row.wire = in.bytes(64);
    row.levnr = QString::fromLatin1(in.pick(kNumbers));
    row.omsch = QStringLiteral("row");
    row.prijs = QString::fromLatin1(in.pick(kDecimals));
    row.piiBits = static_cast<int16_t>(in.u32());
    row.pioBits = static_cast<int8_t>(in.u8());
    row.voedSys = static_cast<int8_t>(in.u8());
    row.voedIO = static_cast<int8_t>(in.u8());
    row.verbSys = QString::fromLatin1(in.pick(kDecimals));
    row.verbIO = QString::fromLatin1(in.pick(kDecimals));
    row.powerLoss = QString::fromLatin1(in.pick(kDecimals));
    for (int& ch : row.channels) ch = in.u8() % 16 == 0 ? static_cast<int8_t>(in.u8()) : 0;
    switch (in.u8() % 8) {
      case 0:
        row.overrides.insert(QString::fromLatin1(in.pick(kColumns)), QVariant());
        break;
      case 1:
        row.overrides.insert(QString::fromLatin1(in.pick(kColumns)), QStringLiteral("x1"));
        break;
      case 2:
        row.overrides.insert(QString::fromLatin1(in.pick(kColumns)), QVariant(1.5e300));
        break;
      case 3:
        row.overrides.insert(QString::fromLatin1(in.pick(kColumns)),
                             QVariant(static_cast<qint64>(in.u32()) << 31));
        break;
      default:
        break;
    }
    c.catalogue.push_back(row);
  }
  QStringList working;
  for (int k = in.u8() % 70; k > 0; --k) working << text(in);
  c.working = {working};
  if (in.u8() % 8 == 0) c.decimalType = QString();
  switch (in.u8() % 16) {
    case 0:
      c.omitColumns[QStringLiteral("Tavrix")] << QString::fromLatin1(in.pick(kColumns));
      break;
    case 1:
      c.omitColumns[QStringLiteral("SysSetup")] << QString::fromLatin1(in.pick(kConfigColumns));
      break;
    case 2:
      c.working.clear();
      break;
    case 3:
      c.omitTables << QString::fromLatin1(in.pick(kTables));
      break;
    default:
      break;
  }
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  Input in(data, size);
  const datafile::Contents contents = contentsOf(in);
  try {
    datafile::write(QDir(dir.path()).filePath(Store::dataFileName()), contents);
  } catch (const CommandError&) {
    return 0;  // a data file that cannot be written is none to start on
  }
  Store store;
  SysInfo sysInfo;
  StationView view;
  InfoPanel panel;
  try {
    if (store.Open(dir.path(), contents.password) != Store::OpenResult::Opened) return 0;
    drawEmptyBackground(store, view);
    station::load(store, sysInfo);
    ReImage(store, sysInfo, view, panel);
  } catch (const CommandError&) {
  }
  try {
    BerekenVoeding(store, sysInfo);
  } catch (const CommandError&) {
  }
  return 0;
}
