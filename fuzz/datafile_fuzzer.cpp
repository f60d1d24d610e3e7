// A data file made from the input, the program's start sequence run over it, then a run of
// commands the input chooses: the adds from the catalogue tree, the editing commands on the
// picture, the zoom, New, Save, Open, the wizard, the bulk add, the CSV bill of material, the
// item information and the list price. The input chooses the catalogue rows (types, widths,
// small pictures, supplier numbers, decimals, odd values and NULLs), the working configuration,
// the slots, columns left out, and texts of up to 10 kB with markup, line breaks and control
// characters.
//
// Every outcome must be a result or a CommandError, and the results are checked: after each
// command the station, the picture, the working configuration in the file and the info panel
// agree when they agreed before it (a command completes or leaves all four as they were), and
// no message box shows a text from outside as rich text. A check that fails aborts, naming
// what disagrees.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/qtuserinterface.h"
#include "base/commanderror.h"
#include "base/geometry.h"
#include "calc/bereken.h"
#include "calc/infopanel.h"
#include "configs/newstation.h"
#include "document/editingtool.h"
#include "document/stationdocument.h"
#include "document/userinterface.h"
#include "editing/catalogus.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "wizards/channelcounts.h"
#include "wizards/network.h"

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
  // At most max bytes: a length of one byte, or of two for the long texts.
  QByteArray bytes(size_t max) { return take(u8() % (max + 1)); }
  QByteArray longBytes(size_t max) {
    const size_t length = (size_t{u8()} << 8) | u8();
    return take(length % (max + 1));
  }
  template <typename T, size_t N>
  const T& pick(const T (&pool)[N]) {
    return pool[u8() % N];
  }

 private:
  QByteArray take(size_t wanted) {
    const size_t k = std::min(n_, wanted);
    QByteArray out(reinterpret_cast<const char*>(p_), static_cast<qsizetype>(k));
    p_ += k;
    n_ -= k;
    return out;
  }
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
// Pieces of hostile text: markup and links, entities, line breaks, control characters, the
// CSV separator and quotes, format directives, and characters that turn the writing direction.
const char* const kPieces[] = {"<b>63907</b>",
                               "<u>9</u>",
                               "<img src=\"x.png\">",
                               "<a href=\"file:///etc/passwd\">click me</a>",
                               "<html><body>",
                               "</td></tr></table>",
                               "<br>",
                               "&amp;",
                               "&lt;b&gt;",
                               "\r\n",
                               "\n",
                               "\r",
                               "\t",
                               "\x01",
                               "\x1b[31m",
                               "\x7f",
                               ";",
                               "\"",
                               "'",
                               "%1",
                               "%n",
                               " ",
                               "\xc3\xa9",
                               "\xe2\x80\xae",
                               "\xe2\x80\x8b"};

constexpr size_t kLongText = 10240;

// A catalogue type most of the time; otherwise text from the input: a type with markup behind
// it, pieces and bytes strung together, raw bytes, or one piece repeated, up to 10 kB.
QString text(Input& in) {
  switch (in.u8() % 8) {
    case 4:
      return QString::fromLatin1(in.pick(kTypes)) + QString::fromUtf8(in.pick(kPieces));
    case 5: {
      QString out;
      for (int k = 1 + in.u8() % 8; k > 0; --k)
        out += in.u8() % 2 ? QString::fromUtf8(in.pick(kPieces)) : QString::fromUtf8(in.bytes(16));
      return out;
    }
    case 6:
      return QString::fromUtf8(in.longBytes(kLongText));
    case 7: {
      const QString piece = QString::fromUtf8(in.pick(kPieces));
      const size_t length = ((size_t{in.u8()} << 8) | in.u8()) % (kLongText + 1);
      return piece
          .repeated(static_cast<qsizetype>(length) / std::max<qsizetype>(1, piece.size()) + 1)
          .left(static_cast<qsizetype>(length));
    }
    default:
      return QString::fromLatin1(in.pick(kTypes));
  }
}

// Small pictures, so that a run spends its time on the commands rather than on pixels: at most
// 16 x 16, opaque or half transparent, sometimes with bytes changed, or no PNG at all.
QByteArray png(Input& in) {
  switch (in.u8() % 4) {
    case 0: {
      static constexpr QImage::Format kFormats[] = {QImage::Format_ARGB32, QImage::Format_RGB32,
                                                    QImage::Format_Indexed8};
      QImage image(1 + in.u8() % 16, 1 + in.u8() % 16, in.pick(kFormats));
      if (image.format() == QImage::Format_Indexed8) {
        image.setColorCount(2);
        image.setColor(0, 0x80ff0000);
        image.setColor(1, 0xff00ff00);
        image.fill(in.u8() % 2);
      } else {
        image.fill(QColor::fromRgba(in.u32()));
      }
      QByteArray out;
      QBuffer buffer(&out);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
      // A few bytes changed where the input says.
      for (int k = in.u8() % 4 == 0 ? 1 + in.u8() % 3 : 0; k > 0 && !out.isEmpty(); --k)
        out[in.u8() % out.size()] = static_cast<char>(in.u8());
      return out;
    }
    case 1:
      return in.bytes(120);
    case 2:
      return QByteArray("\x89PNG\r\n\x1a\n", 8) + in.bytes(80);
    default:
      return {};
  }
}

qint64 width(Input& in) {
  switch (in.u8() % 8) {
    case 0:
    case 1:
      return geometry::kBusNodeWidth;
    case 2:
    case 3:
      return geometry::kModuleWidth;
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

QString decimal(Input& in) {
  return in.u8() % 8 ? QString::fromLatin1(in.pick(kDecimals)) : text(in);
}

QStringList station(Input& in, int most) {
  QStringList entries;
  for (int k = in.u8() % (most + 1); k > 0; --k) entries << text(in);
  return entries;
}

datafile::Contents contentsOf(Input& in) {
  datafile::Contents c;
  // A raw key: no key derivation at each opening.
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
    row.levnr = in.u8() % 4 ? QString::fromLatin1(in.pick(kNumbers)) : text(in);
    row.omsch = in.u8() % 2 ? QStringLiteral("row") : text(in);
    if (in.u8() % 4 == 0) row.velnr = text(in);
    row.prijs = decimal(in);
    row.piiBits = static_cast<int16_t>(in.u32());
    row.pioBits = static_cast<int8_t>(in.u8());
    row.voedSys = static_cast<int8_t>(in.u8());
    row.voedIO = static_cast<int8_t>(in.u8());
    row.verbSys = decimal(in);
    row.verbIO = decimal(in);
    row.powerLoss = decimal(in);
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
  c.working = {station(in, 69)};
  // Now and then slots of names and stations from the input.
  for (datafile::SlotRow& slot : c.slots)
    if (in.u8() % 8 == 0) {
      slot.naam = text(in);
      slot.fields = station(in, 8);
    }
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

[[noreturn]] void finding(const char* what, const QString& detail) {
  std::fprintf(stderr, "finding: %s: %s\n", what, qPrintable(detail.left(2000)));
  std::abort();
}

// Every message box the program shows passes here as it is shown: none may render its text as
// rich text. The box is closed at once, as if its default button were pressed.
class BoxWatch : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(object)) {
        for (const QLabel* label : box->findChildren<QLabel*>()) {
          const Qt::TextFormat format = label->textFormat();
          if (format == Qt::RichText ||
              (format == Qt::AutoText && Qt::mightBeRichText(label->text())))
            finding("a message box shows rich text", label->text());
        }
        QMetaObject::invokeMethod(
            box, [box] { box->done(0); }, Qt::QueuedConnection);
      }
    }
    return QObject::eventFilter(object, event);
  }
};

// The user: answers from the input. The boxes are recorded; those whose text could read as
// markup are shown as the program's real boxes, for the watch above to look at.
class FuzzUi : public UserInterface {
 public:
  explicit FuzzUi(Input& in) : in_(in) {}
  int errors = 0;

  void message(const QString& text) override {
    if (couldBeMarkup(text)) boxes_.message(text);
  }
  void error(const QString& text) override {
    ++errors;
    if (couldBeMarkup(text)) boxes_.error(text);
  }
  bool confirm(const QString& text) override {
    if (couldBeMarkup(text)) boxes_.confirm(text);
    return in_.u8() % 4 != 0;
  }
  void openWithShell(const QString&) override {}

  bool printReport(const ReportJob&) override { return false; }

 private:
  static bool couldBeMarkup(const QString& text) {
    return text.contains(u'<') || text.contains(u'&');
  }
  Input& in_;
  QtUserInterface boxes_;
};

// What the station, the picture, the working configuration in the file and the info panel say
// of one another: empty when they agree, otherwise what does not. The file is read by a store of
// its own.
QString disagreement(StationDocument& doc, const QString& dir, const QString& password) {
  if (!doc.store().isOpen()) return {};
  const SysInfo& station = doc.sysInfo();
  const int n = station.count();
  try {
    Store file;
    if (file.Open(dir, password) != Store::OpenResult::Opened)
      return QStringLiteral("the data file is gone");
    if (n > geometry::kMaxEntries)
      return QStringLiteral("a station of %1 entries, more than the file holds").arg(n);
    for (int i = 0; i < schema::kConfigFieldCount; ++i) {
      const QString stored = file.workingField(schema::configFieldName(i));
      const QString shown = i < n ? station.get(i) : QString();
      if (stored != shown)
        return QStringLiteral("the file holds %1 = \"%2\", the station \"%3\" (station %4)")
            .arg(schema::configFieldName(i), stored.left(40), shown.left(40),
                 station.toString().left(400));
    }
    // The picture is as wide as the station's modules make it.
    qint64 x = 0, w = 0;
    if (n >= 1 && n <= geometry::kMaxEntries)
      for (const QString& type : station.entries()) {
        const Catalogue::Row* row = type.isEmpty() ? nullptr : file.catalogue().LookupType(type);
        w = row ? row->integer(schema::Field::Mw) : 0;
        if (w < 0 || w > geometry::kMaxModuleWidth)
          return QStringLiteral("the station holds a module that cannot be drawn");
        x += w;
      }
    // New cuts the picture of its empty station to a width of its own.
    const qint64 expected = geometry::pictureWidth(x, w);
    const QImage& picture = doc.view().picture;
    const bool cutByNew = n == 0 && picture.width() == configs::kNewPictureWidth;
    if ((picture.width() != expected && !cutByNew) || picture.height() != geometry::kPictureHeight)
      return QStringLiteral("the picture is %1 x %2, the station (%3) makes it %4 x %5")
          .arg(picture.width())
          .arg(picture.height())
          .arg(station.toString().left(400))
          .arg(expected)
          .arg(geometry::kPictureHeight);
    // The panel is what the calculation makes of the station; calculated once more, it stays.
    if (n >= 1) {
      InfoPanel again = doc.infoPanel();
      Bereken(file.catalogue(), station, again);
      if (!(again == doc.infoPanel()))
        return QStringLiteral("the info panel is not that of the station (%1)")
            .arg(station.toString().left(400));
    }
  } catch (const CommandError& e) {
    return QStringLiteral("the station cannot be checked: ") + e.text();
  }
  return {};
}

// The dialogs' answers, from the input; none for Cancel.
wizards::ChannelCounts counts(Input& in) {
  wizards::ChannelCounts c;
  for (int* field :
       {&c.DI_U, &c.DO_U, &c.DO_2A, &c.DO_REL, &c.AI_U, &c.AI_I, &c.AI_UPN, &c.AO_U, &c.AO_UPN})
    *field = in.u8() % 4 == 0 ? in.u8() % 60 : 0;
  return c;
}

std::optional<configs::SaveChoice> saveAnswer(Input& in, const configs::SlotNames& storedNames) {
  configs::SaveChoice choice;
  for (std::size_t i = 0; i < storedNames.size(); ++i)
    choice.names[i] = storedNames[i].value_or(configs::defaultName(static_cast<int>(i) + 1));
  const int nr = in.u8() % (configs::kSlotCount + 1);
  if (nr < configs::kSlotCount) {
    choice.ticked[static_cast<std::size_t>(nr)] = true;
    if (in.u8() % 2)
      choice.names[static_cast<std::size_t>(nr)] = text(in).left(configs::kNameLength);
  }
  if (in.u8() % 8 == 0) return std::nullopt;
  return choice;
}

// The open dialog's item, -1 for none chosen.
std::optional<int> openAnswer(Input& in, const QStringList& slotNames) {
  if (in.u8() % 8 == 0) return std::nullopt;
  return static_cast<int>(in.u8() % (slotNames.size() + 1)) - 1;
}

// The x of the middle of position k of the picture (0 the bus node).
int xOf(int k) {
  return k == 0 ? 180 : geometry::kBusNodeWidth + geometry::kModuleWidth * (k - 1) + 51;
}

// One command, chosen by the input; answers its name.
const char* runOne(StationDocument& doc, EditingTool& tool, Input& in) {
  const int n = doc.sysInfo().count();
  auto x = [&] {
    const uint8_t b = in.u8();
    return b < 224 ? xOf(b % (n + 1)) : static_cast<int>(in.u32() % 12000) - 500;
  };
  switch (in.u8() % 16) {
    case 0:
    case 1: {
      const auto& groups = catalogus::groups();
      const QStringList& nodes = groups[in.u8() % groups.size()].nodes;
      if (!nodes.isEmpty()) doc.addFromCatalogue(nodes[in.u8() % nodes.size()]);
      return "an add from the catalogue tree";
    }
    case 2:
      tool.press(Qt::LeftButton, x());
      tool.removeClickedModule();
      return "Remove a module";
    case 3: {
      using editing::EditMode;
      static constexpr EditMode kModes[] = {EditMode::RemoveRange,      EditMode::Exchange,
                                            EditMode::CutInsertBefore,  EditMode::CutInsertAfter,
                                            EditMode::CopyInsertBefore, EditMode::CopyInsertAfter};
      tool.press(Qt::LeftButton, x());
      tool.startMode(in.pick(kModes));
      tool.press(Qt::LeftButton, x());
      return "an editing mode and its second click";
    }
    case 4:
      tool.press(Qt::LeftButton, x());
      tool.cancelEditMenu();
      return "Cancel of the editing menu";
    case 5:
      doc.MsliderChange(10 + in.u8() % 91);
      return "the zoom";
    case 6:
      doc.FileNew1Execute();
      return "the File menu's New";
    case 7:
      doc.runCommand([&] {
        if (const auto choice = saveAnswer(in, doc.slotNames())) doc.saveIntoSlot(*choice);
      });
      return "Save";
    case 8:
      doc.runCommand([&] {
        const configs::OpenItems items = doc.openItems();
        if (const auto item = openAnswer(in, items.names))
          if (const auto id = configs::slotOfItem(items, *item)) doc.openSlot(*id);
      });
      return "Open";
    case 9:
      doc.newSystem();
      return "New";
    case 10:
      if (in.u8() % 8 != 0) {
        const auto network = static_cast<wizards::Network>(in.u8() % wizards::kNetworkCount);
        doc.newFromWizard(network, counts(in));
      }
      return "the wizard";
    case 11:
      if (doc.bulkAddPossible() && in.u8() % 8 != 0) doc.bulkAdd(counts(in));
      return "the bulk add";
    case 12:
      if (in.u8() % 8 != 0) doc.exportCsvAndShow();
      return "the CSV bill of material";
    case 13:
      tool.press(Qt::RightButton, x());
      doc.showItemInformation(tool.infoClickX());
      return "Information on the item";
    case 14:
      doc.showListPrice();
      return "the list price";
    default:
      tool.press(Qt::RightButton, x());
      doc.drawItemWiring(tool.infoClickX());
      return "the wiring diagram";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "fuzz_datafile";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QApplication(argc, argv);
    a->installEventFilter(new BoxWatch);
    return a;
  }();
  Q_UNUSED(app);
  // On a file system in memory where there is one: the stores sync at every commit.
  static const std::unique_ptr<QTemporaryDir> dir =
      QFileInfo(QStringLiteral("/dev/shm")).isWritable()
          ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/fuzz_datafile-XXXXXX"))
          : std::make_unique<QTemporaryDir>();
  const QString work = dir->path();

  Input in(data, size);
  const datafile::Contents contents = contentsOf(in);
  try {
    datafile::write(QDir(work).filePath(Store::dataFileName()), contents);
  } catch (const CommandError&) {
    return 0;  // a data file that cannot be written is none to start on
  }
  FuzzUi ui(in);
  AppSettings settings;
  settings.databasePassword = contents.password;
  Project project(work, settings);
  StationDocument doc(project, ui);
  EditingTool tool(doc, ui);
  doc.FormActivate();
  bool agreed = disagreement(doc, work, contents.password).isEmpty();
  for (int k = in.u8() % 16; k > 0; --k) {
    const char* command = runOne(doc, tool, in);
    const QString now = disagreement(doc, work, contents.password);
    if (agreed && !now.isEmpty()) finding(command, now);
    agreed = now.isEmpty();
  }
  doc.FormClose();
  return 0;
}
