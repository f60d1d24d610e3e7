// Reading the first sheet of an .xlsx workbook back as rows of texts: the zip container through
// minizip, its XML parts through QXmlStreamReader.
#include <minizip/unzip.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "base/commanderror.h"
#include "channels/tagimport.h"

namespace channels {

namespace {

// More than any channel list's sheet; a part above it is refused instead of filling the memory.
constexpr qint64 kMaxPartBytes = 64 * 1024 * 1024;

// Builds the error without throwing it, so each caller throws at its own place; "why" is a reason
// or just the name of the part that failed.
CommandError notAWorkbook(const QString& why) {
  return CommandError(QCoreApplication::translate("channels::TagImport",
                                                  "The file is no workbook that can be "
                                                  "read: %1")
                          .arg(why));
}

// Owns the open archive handle. Copying is deleted because two owners would close the same handle
// twice.
class Zip {
 public:
  explicit Zip(const QString& path) : zip_(unzOpen64(QFile::encodeName(path).constData())) {
    // A throwing constructor means the destructor never runs, so unzClose is not called with a
    // null handle.
    if (!zip_) throw notAWorkbook(QStringLiteral("not a zip archive"));
  }
  ~Zip() { unzClose(zip_); }
  Zip(const Zip&) = delete;
  Zip& operator=(const Zip&) = delete;

  // The part's bytes, or a null array when the archive has no such part.
  QByteArray part(const QString& name) {
    // The last argument asks for a case-sensitive match of the name.
    if (unzLocateFile(zip_, name.toUtf8().constData(), 1) != UNZ_OK) return {};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      throw notAWorkbook(name);
    // The size the archive declares is tested before anything is unpacked; the loop below counts
    // the bytes that really arrive, as the two need not agree.
    if (info.uncompressed_size > static_cast<ZPOS64_T>(kMaxPartBytes))
      throw notAWorkbook(name + QStringLiteral(" is too large"));
    if (unzOpenCurrentFile(zip_) != UNZ_OK) throw notAWorkbook(name);
    QByteArray bytes;
    char buffer[65536];
    int n = 0;
    // A count of 0 is the end of the part and a negative one an error, so n is still needed after
    // the loop.
    while ((n = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0) {
      bytes.append(buffer, n);
      if (bytes.size() > kMaxPartBytes) break;
    }
    unzCloseCurrentFile(zip_);
    if (n < 0 || bytes.size() > kMaxPartBytes) throw notAWorkbook(name);
    // A part that exists but is empty must not come back null, since callers take null to mean
    // that the part is absent.
    if (bytes.isNull()) bytes = QByteArray("");
    return bytes;
  }

 private:
  unzFile zip_;
};

// Cells refer to these strings by index, so each "si" element adds exactly one entry, even an
// empty one. Formatted text is split into runs, which are joined: "Pu" and "mp" become "Pump".
QStringList sharedStrings(const QByteArray& xml) {
  QStringList strings;
  QXmlStreamReader r(xml);
  QString current;
  bool inSi = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == u"si") {
      inSi = true;
      current.clear();
    } else if (r.isEndElement() && r.name() == u"si") {
      inSi = false;
      strings << current;
    } else if (inSi && r.isStartElement() && r.name() == u"t") {
      current += r.readElementText();
    } else if (r.isStartElement() && (r.name() == u"rPh" || r.name() == u"phoneticPr")) {
      r.skipCurrentElement();  // phonetic runs are no part of the text
    }
  }
  if (r.hasError()) throw notAWorkbook(r.errorString());
  return strings;
}

// The first sheet's part name, from the workbook and its relations.
QString firstSheet(Zip& zip) {
  const QByteArray workbook = zip.part(QStringLiteral("xl/workbook.xml"));
  const QByteArray rels = zip.part(QStringLiteral("xl/_rels/workbook.xml.rels"));
  // Without both parts the sheet cannot be looked up, so the usual name is tried; xlsxRows reports
  // it if that is missing too.
  if (workbook.isNull() || rels.isNull()) return QStringLiteral("xl/worksheets/sheet1.xml");
  QString id;
  QXmlStreamReader w(workbook);
  // Stops at the first sheet that has an id. The name is compared without its prefix, so "r:id"
  // matches while "sheetId" does not.
  while (!w.atEnd() && id.isEmpty()) {
    w.readNext();
    if (w.isStartElement() && w.name() == u"sheet")
      for (const QXmlStreamAttribute& a : w.attributes())
        if (a.name() == u"id") id = a.value().toString();
  }
  QXmlStreamReader x(rels);
  while (!x.atEnd()) {
    x.readNext();
    if (x.isStartElement() && x.name() == u"Relationship" &&
        x.attributes().value(QStringLiteral("Id")) == id) {
      QString target = x.attributes().value(QStringLiteral("Target")).toString();
      // A target with a leading slash counts from the archive's root, where part names have no
      // slash; others are relative to "xl/".
      if (target.startsWith(u'/')) return target.mid(1);
      return QStringLiteral("xl/") + target;
    }
  }
  return QStringLiteral("xl/worksheets/sheet1.xml");
}

// The column of a cell reference "C12": 0 for A.
int columnOfReference(QStringView ref) {
  // Letters are digits of base 26 running from 1 to 26: "AB3" gives 1 * 26 + 2 = 28, so index 27.
  int col = 0;
  qsizetype i = 0;
  for (; i < ref.size() && ref[i].isLetter(); ++i)
    col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
  // 16384 is column XFD, the last one a sheet can have. -1 stands for no usable reference.
  return i == 0 || col > 16384 ? -1 : col - 1;
}

// A number as the sheet stores it, in its shortest form: "3" for "3" and for "3.0".
QString numberText(const QString& v) {
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok) return v;
  // Fifteen digits hide the rounding of binary fractions: 0.30000000000000004 becomes "0.3".
  return QString::number(d, 'g', 15);
}

}  // namespace

std::vector<SourceRow> xlsxRows(const QByteArray& bytes) {
  // Zip opens a path, not bytes, so the workbook goes through a temporary file. The folder is
  // declared before the Zip and therefore outlives it.
  QTemporaryDir dir;
  if (!dir.isValid()) throw notAWorkbook(dir.errorString());
  const QString path = dir.filePath(QStringLiteral("import.xlsx"));
  {
    // The inner block closes the file, and so flushes it, before the archive is opened.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
      throw notAWorkbook(f.errorString());
  }
  Zip zip(path);
  const QByteArray shared = zip.part(QStringLiteral("xl/sharedStrings.xml"));
  const QStringList strings = shared.isNull() ? QStringList() : sharedStrings(shared);
  const QByteArray sheet = zip.part(firstSheet(zip));
  if (sheet.isNull()) throw notAWorkbook(QStringLiteral("no sheet"));

  std::vector<SourceRow> rows;
  QXmlStreamReader r(sheet);
  SourceRow row;
  int rowNumber = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == u"row") {
      bool ok = false;
      const int n = r.attributes().value(QStringLiteral("r")).toInt(&ok);
      // A row without a number follows the one before it: after row 5 comes 6.
      rowNumber = ok ? n : rowNumber + 1;
      row = SourceRow{rowNumber, {}};
    } else if (r.isEndElement() && r.name() == u"row") {
      // Rows with only blank cells are dropped, but the others keep their sheet row number.
      bool empty = true;
      for (const QString& c : row.cells) empty = empty && c.trimmed().isEmpty();
      if (!empty) rows.push_back(row);
    } else if (r.isStartElement() && r.name() == u"c") {
      const QString type = r.attributes().value(QStringLiteral("t")).toString();
      int col = columnOfReference(r.attributes().value(QStringLiteral("r")));
      // A cell without a usable reference goes right behind the last one.
      if (col < 0) col = static_cast<int>(row.cells.size());
      QString value;
      // Reads on to the end of the cell and takes both "v" values and the "t" texts of inline
      // strings; a formula's own text is passed over.
      while (!(r.isEndElement() && r.name() == u"c") && !r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t"))
          value += r.readElementText();
      }
      // Here the value is an index into the shared strings; one out of range gives an empty cell.
      if (type == u"s") {
        bool ok = false;
        const int i = value.toInt(&ok);
        value = ok && i >= 0 && i < strings.size() ? strings[i] : QString();
      } else if (type.isEmpty() || type == u"n") {
        value = numberText(value);
      }
      while (row.cells.size() <= col) row.cells << QString();
      // Sheets leave out empty cells, so the row was first padded up to this column: a lone cell
      // in D gets three blanks before it.
      row.cells[col] = value;
    }
  }
  // The reader also counts as at its end after an error, so only this test tells a broken sheet
  // from a finished one.
  if (r.hasError()) throw notAWorkbook(r.errorString());
  return rows;
}

}  // namespace channels
