/*
 * Reads a catalogue folder into a datafile::Contents and gathers the faults it finds, with file,
 * line and column, instead of stopping at the first. The catalogue goes first, because the checks
 * of the named types, the tree, the options and the bus nodes all work on the rows it leaves. Rows
 * at fault stay among them, so the contents are fit for writing only when the problems hold no
 * error. Article ids are looked up through the program's own Catalogue, which also matches on the
 * beginning of a type; such near matches are reported as warnings.
 */
#include "tools/catalogue/folderread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "base/amount.h"
#include "base/commanderror.h"
#include "base/geometry.h"
#include "base/numbertext.h"
#include "base/spreadsheettext.h"
#include "calc/levnr.h"
#include "editing/catalogus.h"
#include "picture/decode.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "tools/catalogue/busnodefile.h"
#include "tools/catalogue/tsvfile.h"

namespace cataloguetool {

namespace {

using schema::Field;

// The widths are compared with QString::size(), which counts UTF-16 units: a character outside the
// basic plane counts as two. kNumberWidth holds for the text fields other than Type and Omsch.
constexpr int kTypeWidth = 20;
constexpr int kNumberWidth = 30;
constexpr int kOmschWidth = 100;
constexpr int kMaxDecimals = 4;
// The largest amount the program reads from a data file.
constexpr double kMaxDecimal = 1e9;
// No picture the decoders accept needs a larger file: they hold at most 64 MiB of pixels.
constexpr qint64 kMaxPictureFile = qint64{128} << 20;

QString nameOf(Field f) {
  return QString::fromLatin1(schema::fieldName(f));
}

QString quoted(const QString& s) {
  return u'"' + s + u'"';
}

// The catalogue rows as the program will look them up (Catalogue::LookupType): the first Type,
// in ascending order, that begins with the text looked up.
class Lookup {
 public:
  // Built from the rows as they stand now, so it must be made after readCatalogue() has filled
  // them.
  explicit Lookup(const std::vector<datafile::CatalogueRow>& rows)
      : catalogue_(Catalogue::fromRows(rows)) {}
  // The index of the row found, or none.
  std::optional<std::size_t> find(const QString& t) const {
    const Catalogue::Row* row = catalogue_->LookupType(t);
    if (!row) return std::nullopt;
    // The index serves for rows() and for places_ alike; it stays right only while no row is
    // inserted, removed or moved.
    return static_cast<std::size_t>(row->tableRow());
  }

 private:
  std::shared_ptr<const Catalogue> catalogue_;
};

// Where a catalogue row came from, for the checks that look at it again.
struct RowPlace {
  int line = 0;
  int typeColumn = 1;
  int mwColumn = 1;
};

// A picture file already looked at, the unusable ones included. The bytes may be filled although
// ok is false (a JPEG where a PNG is wanted), so test ok before using them.
struct Picture {
  QByteArray bytes;
  bool ok = false;
};

// Good for one read() only: the result is moved out at the end, while places_, pictures_ and
// catalogueRead_ keep what the first run left in them.
class Reader {
 public:
  explicit Reader(const QString& folder) : folder_(folder) {}

  FolderRead read() {
    readCatalogue();
    checkNamedTypes();
    readTree();
    readOptions();
    result_.contents.busNodes = readBusNodeFile(folder_, rows(), catalogueRead_, problems());
    return std::move(result_);
  }

 private:
  Problems& problems() { return result_.problems; }

  // A text cell that a spreadsheet opening the folder's files would run as a formula, or that
  // holds characters no reader shows, is said; the data file holds it as it is.
  void checkText(const QString& file, int line, const TsvCell& c, const QString& what) {
    if (spreadsheettext::startsLikeFormula(c.text))
      problems().warning(
          file, line, c.column,
          QCoreApplication::translate("tavrix-catalogue", "%1 %2 begins like a spreadsheet formula")
              .arg(what, quoted(c.text)));
    // Not an else: one text can get both warnings, and as warnings neither keeps the data file
    // from being written.
    if (spreadsheettext::holdsControlCharacter(c.text))
      problems().warning(
          file, line, c.column,
          QCoreApplication::translate("tavrix-catalogue", "%1 %2 holds a control character")
              .arg(what, quoted(c.text)));
  }
  std::vector<datafile::CatalogueRow>& rows() { return result_.contents.catalogue; }

  // "-12": at most 18 digits, nothing around them.
  static std::optional<qint64> wholeNumber(const QString& text) {
    const auto d = numbertext::readDecimal(text, numbertext::kStrict);
    // 18 digits reach 999999999999999999, below the qint64 limit of 9223372036854775807, so the
    // conversion cannot overflow. A text with a point is refused even if its fraction is zero. The
    // narrower range of an int is left to the caller.
    if (!d || d->point || d->whole.size() > 18) return std::nullopt;
    return numbertext::readWholeNumber(text, numbertext::kStrict);
  }

  void readCatalogue() {
    const QString file = QLatin1String(kCatalogueFile);
    auto tsv = readTsv(folder_, file, true, problems());
    if (!tsv) return;
    // Maps each field to the position of its cell in a row, -1 while the header has not named it;
    // the columns may therefore come in any order.
    std::array<int, schema::kFieldCount> index{};
    index.fill(-1);
    for (std::size_t c = 0; c < tsv->header.size(); ++c) {
      const TsvCell& h = tsv->header[c];
      int found = -1;
      for (int f = 0; f < schema::kFieldCount; ++f)
        if (h.text.compare(nameOf(static_cast<Field>(f)), Qt::CaseInsensitive) == 0) found = f;
      if (found < 0) {
        problems().error(file, 1, h.column,
                         QStringLiteral("%1 is no column of the catalogue").arg(quoted(h.text)));
        continue;
      }
      // A second column of the same name is an error, but the first one stays in use, so the rows
      // can still be checked in this run.
      auto& slot = index[static_cast<std::size_t>(found)];
      if (slot >= 0) {
        problems().error(file, 1, h.column,
                         QStringLiteral("the column %1 is named twice").arg(h.text));
        continue;
      }
      slot = static_cast<int>(c);
    }
    bool complete = true;
    for (int f = 0; f < schema::kFieldCount; ++f)
      if (index[static_cast<std::size_t>(f)] < 0) {
        problems().error(
            file, 1, 1,
            QStringLiteral("the header has no column %1").arg(nameOf(static_cast<Field>(f))));
        complete = false;
      }
    // A missing column is the one header fault that ends the reading here: the loop below indexes
    // the cells by every field, and a -1 left in index would point outside the row. Unknown and
    // doubled columns only add their errors.
    if (!complete) return;

    catalogueRead_ = true;
    // Type to the line where it first stood. The comparison is exact, so types differing only in
    // case count as two; malformed rows are not entered.
    QHash<QString, int> firstLine;
    for (const TsvRow& r : tsv->rows) {
      datafile::CatalogueRow row;
      // A malformed row keeps column 1 for both places, as it leaves the loop before the real
      // columns are filled in.
      RowPlace place{r.line, 1, 1};
      if (r.malformed) {
        // Said already; its type stays known to the checks of the tree and the options.
        row.type =
            r.cells[static_cast<std::size_t>(index[static_cast<std::size_t>(Field::Type)])].text;
        rows().push_back(std::move(row));
        places_.push_back(place);
        continue;
      }
      auto cell = [&](Field f) -> const TsvCell& {
        return r.cells[static_cast<std::size_t>(index[static_cast<std::size_t>(f)])];
      };
      auto fail = [&](Field f, const QString& what) {
        problems().error(file, r.line, cell(f).column, nameOf(f) + QStringLiteral(" ") + what);
      };
      // A fault ends the work on its field, not on the row, so one run reports the faults of all
      // fields.
      for (int fi = 0; fi < schema::kFieldCount; ++fi) {
        const auto f = static_cast<Field>(fi);
        const TsvCell& c = cell(f);
        if (schema::isPicture(f)) {
          row.picture(f) = picture(f, c, r.line);
        } else if (schema::isText(f)) {
          const int width = f == Field::Type    ? kTypeWidth
                            : f == Field::Omsch ? kOmschWidth
                                                : kNumberWidth;
          // Too long a text is reported and still stored below, so that the tree and the options
          // can find the row by it.
          if (c.text.size() > width)
            fail(f, QStringLiteral("is %1 characters long; it may be at most %2")
                        .arg(c.text.size())
                        .arg(width));
          checkText(file, r.line, c, nameOf(f));
          row.text(f) = c.text.isEmpty() ? QString() : c.text;
        } else if (schema::isDecimal(f)) {
          if (c.text.isEmpty()) continue;
          if (const auto what = decimalFault(c.text)) {
            fail(f, *what);
            continue;
          }
          // The text itself is stored, not a number made from it, so zeros at the end of the
          // fraction survive.
          row.text(f) = c.text;
        } else {
          // An empty cell leaves the field as a new CatalogueRow has it.
          if (c.text.isEmpty()) continue;
          const auto n = wholeNumber(c.text);
          // wholeNumber() lets 3000000000 through, but an int ends at 2147483647; the range must
          // be tested before the cast below.
          if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
            fail(f, QStringLiteral("%1 is not a whole number").arg(quoted(c.text)));
            continue;
          }
          const int v = static_cast<int>(*n);
          // A width out of range is an error but is stored all the same, so checkWidth() later
          // compares what the file really says.
          if (f == Field::Mw) {
            if (v < 0) fail(f, QStringLiteral("%1 is negative").arg(v));
            if (v > geometry::kMaxModuleWidth)
              fail(f, QStringLiteral("%1 is wider than a picture may be (%2 pixels)")
                          .arg(v)
                          .arg(geometry::kMaxModuleWidth));
          }
          row.whole(f) = v;
        }
      }
      // Noted because checkNamedTypes() and checkWidth() point at these cells when the TSV rows
      // are no longer at hand.
      place.typeColumn = cell(Field::Type).column;
      place.mwColumn = cell(Field::Mw).column;

      if (row.type.isEmpty()) fail(Field::Type, QStringLiteral("is empty"));
      const auto first = firstLine.constFind(row.type);
      if (!row.type.isEmpty() && first != firstLine.cend())
        fail(Field::Type, QStringLiteral("%1 is there twice: line %2 has it too")
                              .arg(quoted(row.type))
                              .arg(*first));
      else if (!row.type.isEmpty())
        firstLine.insert(row.type, r.line);

      // Bus nodes and slice modules (power modules among them) are classed by their supplier
      // number, which must then be a whole number.
      const bool classed = row.mw == geometry::kBusNodeWidth || row.mw == geometry::kModuleWidth ||
                           row.type == QLatin1String("PM") || row.type == QLatin1String("PM2");
      if (classed) {
        // Called only to see whether it throws; the number is not kept.
        try {
          supplier::toNumber(row.levnr);
        } catch (const CommandError&) {
          fail(Field::Levnr,
               QStringLiteral("%1 is not a whole number; a bus node's or a module's supplier "
                              "number must be one")
                   .arg(quoted(row.levnr)));
        }
        // The row's picture is also empty when the cell names an unusable file. That is already an
        // error, so the cell's text is tested too and the warning is left for cells without a
        // name.
        if (row.afb0.isEmpty() && cell(Field::Afb_0).text.isEmpty())
          problems().warning(file, r.line, cell(Field::Afb_0).column,
                             QStringLiteral("%1 has no picture: a station with it cannot be drawn")
                                 .arg(quoted(row.type)));
      }
      // A row at fault stays for the checks of the tree and the options, which would
      // otherwise report it missing; a fault anywhere writes nothing.
      rows().push_back(std::move(row));
      // Has to go with each push to rows(), here and in the malformed branch, or the places would
      // belong to other rows.
      places_.push_back(place);
    }
  }

  // Why the text is no decimal for the data file, or none.
  static std::optional<QString> decimalFault(const QString& text) {
    // The comma is looked for only after strict reading has failed, to give 12,5 a more helpful
    // message.
    const auto d = numbertext::readDecimal(text, numbertext::kStrict);
    if (!d) {
      if (text.contains(u','))
        return QStringLiteral("%1 is not a decimal: write the decimal separator as a point")
            .arg(quoted(text));
      return QStringLiteral("%1 is not a decimal").arg(quoted(text));
    }
    // Must come before the amount is parsed: the comparison below is exact only up to four
    // decimals. 1.2345 passes, 1.23456 does not.
    if (d->fraction.size() > kMaxDecimals)
      return QStringLiteral("%1 has more than %2 decimals").arg(quoted(text)).arg(kMaxDecimals);
    // Exact at four decimals; a whole part too long for an Amount is larger anyway.
    const std::optional<Amount> a = Amount::parse(text);
    // Compared as scaled integers, so no rounding blurs the limit: 1000000000 passes and
    // 1000000000.0001 is refused, likewise below zero.
    constexpr std::int64_t kMaxRaw = static_cast<std::int64_t>(kMaxDecimal) * Amount::kScale;
    if (!a || a->raw() > kMaxRaw || a->raw() < -kMaxRaw)
      return QStringLiteral("%1 is larger than %2").arg(quoted(text)).arg(kMaxDecimal, 0, 'f', 0);
    return std::nullopt;
  }

  // Whether the file at path, every link on its way followed, lies inside the folder.
  bool insideFolder(const QString& path) const {
    // canonicalFilePath() is empty for a path that does not exist. An empty root has to be refused
    // by itself, since every absolute Unix path begins with the "/" that would be left. The added
    // slash keeps a folder "cat" from taking in files of a neighbour "cat2".
    const QString root = QFileInfo(folder_.path()).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    return !root.isEmpty() && real.startsWith(root + u'/');
  }

  // The bytes of the picture a cell names; empty for an empty cell or a fault, which is said.
  QByteArray picture(Field f, const TsvCell& c, int line) {
    if (c.text.isEmpty()) return {};
    const QString file = QLatin1String(kCatalogueFile);
    // Afb_0 must be a PNG, the other picture fields JPEG.
    const bool png = f == Field::Afb_0;
    auto fail = [&](const QString& what) {
      problems().error(file, line, c.column,
                       QStringLiteral("%1 %2: %3").arg(nameOf(f), quoted(c.text), what));
    };
    // Cleaning folds steps up in the middle of a path: "a/../../x.png" becomes "../x.png" and is
    // caught by the test for a leading "../". Links are not seen here; insideFolder() follows them
    // later.
    const QString clean = QDir::cleanPath(c.text);
    if (QDir::isAbsolutePath(c.text) || clean == QLatin1String("..") ||
        clean.startsWith(QLatin1String("../"))) {
      fail(QStringLiteral("a picture must be named relative to the folder, inside it"));
      return {};
    }
    // The cleaned path lets "img/a.png" and "img/./a.png" share one entry. The letter keeps the
    // wanted formats apart, because a file that passes as a PNG must still fail where a JPEG is
    // asked for.
    const QString key = clean + (png ? u'p' : u'j');
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
      Picture pic;
      const QString path = folder_.filePath(clean);
      QFile in(path);
      QString fault;
      // The order matters: existence first, as insideFolder() is false for a missing file too and
      // would blame a link; size before opening, so that an oversized file is not loaded into
      // memory.
      if (!QFileInfo(path).isFile()) {
        fault = QStringLiteral("the picture is missing");
      } else if (!insideFolder(path)) {
        fault = QCoreApplication::translate("tavrix-catalogue",
                                            "the picture lies outside the folder, through a link");
      } else if (QFileInfo(path).size() > kMaxPictureFile) {
        fault = QStringLiteral("the file is larger than the decoders accept (%1 MiB)")
                    .arg(kMaxPictureFile >> 20);
      } else if (!in.open(QIODevice::ReadOnly)) {
        fault = QStringLiteral("the picture cannot be read: %1").arg(in.errorString());
      } else {
        pic.bytes = in.readAll();
        // The format is judged by the first bytes, not by the file name, so a JPEG named .png is
        // recognised and said to be one.
        const bool isPng = pic.bytes.startsWith("\x89PNG\r\n\x1a\n");
        const bool isJpeg = pic.bytes.startsWith("\xFF\xD8\xFF");
        if (png && !isPng)
          fault = isJpeg ? QStringLiteral("is a JPEG; the picture must be a PNG")
                         : QStringLiteral("is not a PNG picture");
        else if (!png && !isJpeg)
          fault = isPng ? QStringLiteral("is a PNG; the wiring diagram must be a JPEG")
                        : QStringLiteral("is not a JPEG picture");
        else
          try {
            // Decoded only to prove that it can be; the image is dropped and the file's own bytes
            // go into the data file.
            const QImage image = png ? decodePng(pic.bytes) : decodeJpeg(pic.bytes);
            if (image.isNull()) fault = QStringLiteral("the picture cannot be decoded");
          } catch (const CommandError& e) {
            fault = QStringLiteral("the picture cannot be decoded: %1").arg(e.text());
          }
      }
      // A failure is stored like a success: the first cell naming the file gets the full reason,
      // later cells the short message below, and the file is not read again.
      pic.ok = fault.isEmpty();
      if (!pic.ok) fail(fault);
      it = pictures_.insert(key, pic);
    } else if (!it->ok) {
      fail(QStringLiteral("the picture cannot be used (see above)"));
    }
    return it->ok ? it->bytes : QByteArray();
  }

  // The rows the program itself names: the background tile, the end plate and the two power
  // modules that the placement inserts.
  void checkNamedTypes() {
    // Without rows, after a bad header for instance, each of the four names would only add a
    // needless warning.
    if (rows().empty()) return;
    const Lookup lookup(rows());
    for (const char* name : {"WIS", "63817", "PM", "PM2"}) {
      const QString t = QLatin1String(name);
      // The lookup also accepts a longer type: if PM2 is there but PM is not, looking up PM finds
      // PM2. The second warning tells of that, at the place of the row found.
      const auto found = lookup.find(t);
      if (!found)
        problems().warning(QLatin1String(kCatalogueFile), 1, 1,
                           QStringLiteral("no row has the type %1, which the program names itself")
                               .arg(quoted(t)));
      else if (rows()[*found].type != t)
        problems().warning(
            QLatin1String(kCatalogueFile), places_[*found].line, places_[*found].typeColumn,
            QStringLiteral("no row has the type %1, which the program names itself; the lookup "
                           "finds %2 for it")
                .arg(quoted(t), quoted(rows()[*found].type)));
    }
  }

  // The article id of a tree node or an option row, checked against the catalogue: none when
  // the text is at fault or the lookup finds no row.
  std::optional<std::size_t> article(const QString& file, int line, const TsvCell& c,
                                     const Lookup& lookup) {
    if (!catalogueRead_) return std::nullopt;  // its fault is said; no id can be checked
    // A leading blank would make the id below an empty text.
    if (c.text.startsWith(u' ')) {
      problems().error(file, line, c.column,
                       QStringLiteral("%1 begins with a blank: the text must begin with its "
                                      "article id")
                           .arg(quoted(c.text)));
      return std::nullopt;
    }
    // The id runs up to the first blank, or is the whole text without one: "PM2 spare" gives PM2.
    const qsizetype blank = c.text.indexOf(u' ');
    const QString id = blank < 0 ? c.text : c.text.left(blank);
    const auto found = lookup.find(id);
    if (!found) {
      problems().error(file, line, c.column,
                       QStringLiteral("the article id %1 is in no row of %2")
                           .arg(quoted(id), QLatin1String(kCatalogueFile)));
      return std::nullopt;
    }
    const QString& type = rows()[*found].type;
    // A match on the beginning only is a warning, and the row found is still returned, because it
    // is the one the program would use.
    if (type != id)
      problems().warning(file, line, c.column,
                         QStringLiteral("no row has the type %1; the lookup finds %2 for it")
                             .arg(quoted(id), quoted(type)));
    return found;
  }

  // The columns of a two-column file, by header name; false after saying what is wrong.
  bool twoColumns(const TsvFile& tsv, const char* a, const char* b, int& ia, int& ib) {
    ia = ib = -1;
    bool ok = true;
    for (std::size_t c = 0; c < tsv.header.size(); ++c) {
      const TsvCell& h = tsv.header[c];
      // A name is accepted once: when it comes a second time its index is already set, and the
      // column falls through to the error below. On false the indexes may still be -1, so the
      // callers leave before using them.
      if (h.text.compare(QLatin1String(a), Qt::CaseInsensitive) == 0 && ia < 0)
        ia = static_cast<int>(c);
      else if (h.text.compare(QLatin1String(b), Qt::CaseInsensitive) == 0 && ib < 0)
        ib = static_cast<int>(c);
      else {
        problems().error(tsv.name, 1, h.column,
                         QStringLiteral("%1 is no column here; the columns are %2 and %3")
                             .arg(quoted(h.text), QLatin1String(a), QLatin1String(b)));
        ok = false;
      }
    }
    for (const auto& [i, name] : {std::pair{ia, a}, std::pair{ib, b}})
      if (i < 0) {
        problems().error(tsv.name, 1, 1,
                         QStringLiteral("the header has no column %1").arg(QLatin1String(name)));
        ok = false;
      }
    return ok;
  }

  // The first group of the tree holds the bus nodes, every other group slice modules: a row
  // shown there should be as wide as its kind.
  void checkWidth(std::size_t found, bool busNodeGroup, const QString& group,
                  const QString& where) {
    // Mw has to equal the width of its kind exactly; a difference is a warning at the catalogue
    // row, not at the tree line that showed it.
    const int wanted = busNodeGroup ? geometry::kBusNodeWidth : geometry::kModuleWidth;
    const datafile::CatalogueRow& row = rows()[found];
    if (row.mw == wanted) return;
    problems().warning(
        QLatin1String(kCatalogueFile), places_[found].line, places_[found].mwColumn,
        QStringLiteral("Mw of %1 is %2, but %3 shows it in the group %4 as a %5, which is %6 wide")
            .arg(quoted(row.type))
            .arg(row.mw)
            .arg(where, quoted(group),
                 busNodeGroup ? QStringLiteral("bus node") : QStringLiteral("module"))
            .arg(wanted));
  }

  // Without tree.tsv the program shows its fixed tree: the rows its nodes find are checked the
  // same way.
  void checkFixedTree() {
    if (!catalogueRead_) return;
    const Lookup lookup(rows());
    const auto& groups = catalogus::groups();
    for (std::size_t g = 0; g < groups.size(); ++g)
      for (const QString& node : groups[g].nodes) {
        const auto found = lookup.find(FilterType(node));
        // Only a row with exactly the node's type is measured. A type that is missing, or found by
        // its beginning alone, passes without a message here.
        if (found && rows()[*found].type == FilterType(node))
          checkWidth(*found, g == 0, groups[g].text,
                     QStringLiteral("the fixed tree (no tree.tsv)"));
      }
  }

  void readTree() {
    // Tested before reading, because a folder without this file is a normal case with a check of
    // its own.
    if (!QFileInfo::exists(folder_.filePath(QLatin1String(kTreeFile)))) {
      checkFixedTree();
      return;
    }
    auto tsv = readTsv(folder_, QLatin1String(kTreeFile), false, problems());
    if (!tsv) return;
    int groupColumn = -1, nodeColumn = -1;
    if (!twoColumns(*tsv, kTreeGroupHeader, kTreeNodeHeader, groupColumn, nodeColumn)) return;
    // If the catalogue was not read this holds no rows; article() and checkGroupText() return
    // before asking it.
    const Lookup lookup(rows());
    cataloguelists::Tree tree;
    for (const TsvRow& r : tsv->rows) {
      if (r.malformed) continue;
      const TsvCell& g = r.cells[static_cast<std::size_t>(groupColumn)];
      const TsvCell& n = r.cells[static_cast<std::size_t>(nodeColumn)];
      if (g.text.isEmpty()) {
        problems().error(tsv->name, r.line, g.column, QStringLiteral("the group is empty"));
        continue;
      }
      // Groups are joined by their exact text, so the lines of one group need not stand together.
      // They keep the order of their first appearance, which decides which group counts as the bus
      // nodes.
      auto it = std::find_if(tree.begin(), tree.end(),
                             [&](const cataloguelists::Group& x) { return x.text == g.text; });
      if (it == tree.end()) {
        // The iterator is the end until insert() returns the new group's. The checks of the group
        // text run only here, once per group rather than on each of its lines.
        it = tree.insert(tree.end(), {g.text, {}});
        checkGroupText(tsv->name, r.line, g, lookup);
        checkText(tsv->name, r.line, g, QLatin1String(kTreeGroupHeader));
      }
      if (n.text.isEmpty()) continue;  // a group without a node here
      checkText(tsv->name, r.line, n, QLatin1String(kTreeNodeHeader));
      // Added before the id is checked; a bad id is an error, which keeps the whole file from
      // being written anyway.
      it->nodes << n.text;
      const auto found = article(tsv->name, r.line, n, lookup);
      if (!found) continue;
      checkWidth(*found, it == tree.begin(), g.text,
                 QStringLiteral("%1 line %2").arg(tsv->name).arg(r.line));
    }
    // Reached only with a usable header; the returns above leave the tree of the contents as it
    // began.
    result_.contents.tree = std::move(tree);
  }

  // A group text's first word should find no row: a double click on the group would add it.
  void checkGroupText(const QString& file, int line, const TsvCell& g, const Lookup& lookup) {
    if (!catalogueRead_ || g.text.startsWith(u' ')) return;
    const qsizetype blank = g.text.indexOf(u' ');
    // The same first word as article() takes: a group "PM modules" would find the row PM and get
    // the warning. Finding nothing is the wanted outcome here, the reverse of a node.
    const auto found = lookup.find(blank < 0 ? g.text : g.text.left(blank));
    if (found)
      problems().warning(file, line, g.column,
                         QStringLiteral("the group %1 finds the row %2: a double click on the "
                                        "group adds it")
                             .arg(quoted(g.text), quoted(rows()[*found].type)));
  }

  void readOptions() {
    auto tsv = readTsv(folder_, QLatin1String(kOptionsFile), false, problems());
    if (!tsv) return;
    int listColumn = -1, textColumn = -1;
    if (!twoColumns(*tsv, kOptionListHeader, kOptionTextHeader, listColumn, textColumn)) return;
    const Lookup lookup(rows());
    cataloguelists::OptionLists lists;
    for (const TsvRow& r : tsv->rows) {
      if (r.malformed) continue;
      const TsvCell& l = r.cells[static_cast<std::size_t>(listColumn)];
      const TsvCell& t = r.cells[static_cast<std::size_t>(textColumn)];
      const auto n = wholeNumber(l.text);
      // The range is tested on the qint64, before it becomes an index. Lists count from 1 in the
      // file and from 0 in memory, so list 1 goes to lists[0].
      if (!n || *n < 1 || *n > cataloguelists::kOptionListCount) {
        problems().error(tsv->name, r.line, l.column,
                         QStringLiteral("the list %1 is not a number 1 to %2")
                             .arg(quoted(l.text))
                             .arg(cataloguelists::kOptionListCount));
        continue;
      }
      if (t.text.isEmpty()) {
        problems().error(tsv->name, r.line, t.column, QStringLiteral("the text is empty"));
        continue;
      }
      checkText(tsv->name, r.line, t, QLatin1String(kOptionTextHeader));
      // Called for its messages only; the row found is not needed, as the option keeps its full
      // text.
      article(tsv->name, r.line, t, lookup);
      lists[static_cast<std::size_t>(*n - 1)] << t.text;
    }
    result_.contents.options = std::move(lists);
  }

  QDir folder_;
  FolderRead result_;
  std::vector<RowPlace> places_;  // beside result_.contents.catalogue
  bool catalogueRead_ = false;    // its header named every column
  QHash<QString, Picture> pictures_;
};

}  // namespace

FolderRead readFolder(const QString& folder) {
  // A missing folder gives this single error under its own path, and no Reader is started.
  if (!QFileInfo(folder).isDir()) {
    FolderRead r;
    r.problems.error(folder, 1, 1, QStringLiteral("the catalogue folder is missing"));
    return r;
  }
  return Reader(folder).read();
}

// The order in which build() has the problems listed. It is needed because faults do not arise
// file by file: checkWidth() warns about the catalogue while the tree is being read.
QStringList folderFileOrder() {
  return {QLatin1String(kCatalogueFile), QLatin1String(kTreeFile), QLatin1String(kOptionsFile),
          QLatin1String(kBusNodeFile)};
}

}  // namespace cataloguetool
