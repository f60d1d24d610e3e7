/*
 * Builds the bill of material as lines of text and turns them into the bytes of the file. Each
 * station entry, the end plate and each ticked option is looked up in the catalogue, and the cells
 * of its line go through the quoting of csvField. The first failed lookup ends the work with a
 * refusal, while the lines made up to then stay in the result, so a caller has to ask complete()
 * before it passes them to csvBytes.
 */
#include "bom/csvexport.h"

#include <QCoreApplication>

#include "bom/selection.h"
#include "bom/windows1252.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/sysinfo.h"

namespace bom {

using schema::Field;

QString notFoundMessage(const QString& typeOrArticle) {
  return QCoreApplication::translate("bom::CsvExport", "Error: %1 not found in the database.")
      .arg(typeOrArticle);
}

QString priceText(const QString& amountText) {
  return QStringLiteral("\u20AC ") + amountText;
}

namespace {

// A control character that a spreadsheet would not show as text; the tab and the line breaks
// stay (a line break is kept inside quotes).
bool writtenAsSpace(char16_t c) {
  if (c == u'\t' || c == u'\r' || c == u'\n') return false;
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

// One pass finds out whether the text needs quotes, blanks or neither, and a plain text is
// returned unchanged. The field a"b;c is written as "a""b;c".
QString csvField(const QString& text) {
  bool quote = false, controls = false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    quote = quote || u == u';' || u == u'"' || u == u'\r' || u == u'\n';
    controls = controls || writtenAsSpace(u);
  }
  if (!quote && !controls) return text;
  QString written = text;
  if (controls)
    for (QChar& c : written)
      if (writtenAsSpace(c.unicode())) c = u' ';
  if (!quote) return written;
  // The inner quotes are doubled before the outer pair is added, which would otherwise be doubled
  // too.
  written.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + written + u'"';
}

namespace {

// The line of a catalogue row.
QString recordLine(const Catalogue::Row& row, const QString& pos, const QLocale& locale) {
  return QStringList{csvField(pos),
                     csvField(row.text(Field::Velnr)),
                     csvField(row.text(Field::Levnr)),
                     csvField(row.text(Field::Type)),
                     csvField(row.text(Field::Omsch)),
                     csvField(priceText(row.amount(Field::Prijs).toString(locale)))}
      .join(u';');
}

}  // namespace

CsvLines csvLines(const Catalogue& catalogue, const SysInfo& sysInfo, const Selection& selection,
                  const QLocale& locale) {
  CsvLines out;
  const int n = sysInfo.count();
  if (n == 0) {
    out.refusal = kNoDataMessage.toString();
    return out;
  }
  // The end plate is not counted here: 63 entries are the most that pass, and the end plate then
  // takes position 64.
  if (n >= 64) {
    out.refusal = kOutsideLimitsMessage.toString();
    return out;
  }
  out.lines << kCsvHeader.toString();
  for (int i = 0; i < n; ++i) {
    // An empty entry is looked up like the others and can stop the export, whereas the order list
    // skips it.
    const QString& type = sysInfo.get(i);
    const Catalogue::Row* row = catalogue.LookupType(type);
    if (!row) {
      out.refusal = notFoundMessage(type);
      return out;
    }
    out.lines << recordLine(*row, QString::number(i + 1), locale);
  }
  const Catalogue::Row* endPlate = catalogue.LookupType(kEndPlateType.toString());
  if (!endPlate) {
    out.refusal = kEndPlateMissingMessage.toString();
    return out;
  }
  out.lines << recordLine(*endPlate, QString::number(n + 1), locale);
  // Options carry a dash in place of a position number, and a line is written for each id in the
  // list without merging repeats.
  for (const QString& id : selection.tickedArticleIds()) {
    const Catalogue::Row* row = catalogue.LookupType(id);
    if (!row) {
      out.refusal = notFoundMessage(id);
      return out;
    }
    out.lines << recordLine(*row, QStringLiteral(" - "), locale);
  }
  return out;
}

QByteArray csvBytes(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += toWindows1252(line) + "\r\n";
  return bytes;
}

}  // namespace bom
