/*
 * Gathers a station's modules, its end plate, the ticked options and the selected special rows
 * into one list of articles with quantities, and writes it as CSV or hands it to the workbook
 * writer. Catalogue articles are merged by type as they come in; special rows are appended last
 * and stay separate. When a step fails, the rows are cleared and the refusal is set, so a refused
 * list never holds a partial order. The writers do not look at the refusal: the caller checks
 * complete() first.
 */
#include "bom/orderlist.h"

#include <QCoreApplication>

#include "base/commanderror.h"
#include "base/numbertext.h"
#include "base/spreadsheettext.h"
#include "bom/csvexport.h"
#include "bom/selection.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/sysinfo.h"

namespace bom {

using schema::Field;

// A special row has no type, so its typed texts and price stand in for one. The separator 0x1F
// keeps "AB", "C" apart from "A", "BC", and the C locale makes the key the same whatever the
// user's locale. The quantity is left out, since two lists may differ in it for the same article.
QString OrderRow::articleKey() const {
  if (!special) return type;
  return QStringList{QStringLiteral("special"), articleNumber, description,
                     unitPrice.toString(QLocale::c())}
      .join(QChar(0x1F));
}

Amount OrderList::total() const {
  Amount sum;
  for (const OrderRow& r : rows) sum += r.extendedPrice();
  return sum;
}

// The euro sign goes before the trimming, so that the blank after it goes too: "€ 9,40" reaches
// the parser as "9.40". Thousands separators are not recognised: "1,234" is passed on as "1.234".
std::optional<Amount> typedAmount(const QString& text) {
  QString t = text;
  t.remove(QChar(0x20AC));
  t = t.trimmed();
  t.replace(u',', u'.');
  return Amount::parse(t);
}

namespace {

// Only the word "quantity" picks the first message; any other value gives the one about the price.
// The row number is the one shown to the user, counted from 1.
QString specialMessage(int row, const char* what, const QString& text) {
  if (qstrcmp(what, "quantity") == 0)
    return QCoreApplication::translate(
               "bom::OrderList",
               "Special row %1: the quantity \"%2\" is not a whole number of 0 or more.")
        .arg(row)
        .arg(text);
  return QCoreApplication::translate("bom::OrderList",
                                     "Special row %1: the price \"%2\" is not an amount.")
      .arg(row)
      .arg(text);
}

// Adds a catalogue row to the list, to its row when the article is there already.
void addRecord(const Catalogue::Row& row, std::vector<OrderRow>& rows, qint64 quantity) {
  // The entries A, B, A give A with quantity 2 and then B with 1: a repeat raises the row of its
  // first appearance, which keeps its place.
  const QString type = row.text(Field::Type);
  for (OrderRow& r : rows)
    if (!r.special && r.type == type) {
      r.quantity += quantity;
      return;
    }
  rows.push_back({quantity, row.text(Field::Velnr), row.text(Field::Levnr), type,
                  row.text(Field::Omsch), row.amount(Field::Prijs), false});
}

}  // namespace

OrderList orderList(const Catalogue& catalogue, const SysInfo& sysInfo,
                    const Selection& selection) {
  OrderList out;
  for (const QString& type : sysInfo.entries()) {
    if (type.isEmpty()) continue;
    const Catalogue::Row* row = catalogue.LookupType(type);
    if (!row) {
      out.rows.clear();
      out.refusal = notFoundMessage(type);
      return out;
    }
    addRecord(*row, out.rows, 1);
  }
  // Tested before the end plate is added, since with it the list would never be empty. Options or
  // special rows alone do not make an order.
  if (out.rows.empty()) {
    out.refusal = kNoDataMessage.toString();
    return out;
  }
  const Catalogue::Row* endPlate = catalogue.LookupType(kEndPlateType.toString());
  if (!endPlate) {
    out.rows.clear();
    out.refusal = kEndPlateMissingMessage.toString();
    return out;
  }
  addRecord(*endPlate, out.rows, 1);
  for (const QString& id : selection.tickedArticleIds()) {
    const Catalogue::Row* row = catalogue.LookupType(id);
    if (!row) {
      out.rows.clear();
      out.refusal = notFoundMessage(id);
      return out;
    }
    addRecord(*row, out.rows, 1);
  }
  for (int i = 0; i < kSpecialRowCount; ++i) {
    const SpecialRow& s = selection.specials[static_cast<std::size_t>(i)];
    if (!s.selected) continue;
    // Blanks around the number and a plus sign are accepted, so " +3 " is 3, but "2.0" is refused
    // because of its point.
    const std::optional<qint64> read = numbertext::readWholeNumber(s.quantity);
    if (!read || *read < 0) {
      out.rows.clear();
      out.refusal = specialMessage(i + 1, "quantity", s.quantity);
      return out;
    }
    const qint64 quantity = *read;
    // Skipped before the price is read, so an unreadable price in a row that orders nothing does
    // not stop the list.
    if (quantity == 0) continue;
    const std::optional<Amount> price = typedAmount(s.price);
    if (!price) {
      out.rows.clear();
      out.refusal = specialMessage(i + 1, "price", s.price);
      return out;
    }
    // Added directly, not through addRecord, so two special rows with the same texts remain two
    // rows. The two empty strings are the supplier number and the type.
    out.rows.push_back(
        {quantity, s.articleNumber, QString(), QString(), s.description, *price, true});
  }
  return out;
}

OrderFormat orderFormatOf(const QString& fileName) {
  return fileName.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ? OrderFormat::Csv
                                                                        : OrderFormat::Workbook;
}

const QStringList& orderHeader() {
  // Built at the first call and kept for the rest of the run, so the translations have to be
  // loaded before then.
  static const QStringList header{QCoreApplication::translate("bom::OrderList", "Quantity"),
                                  QCoreApplication::translate("bom::OrderList", "Article number"),
                                  QCoreApplication::translate("bom::OrderList", "Supplier number"),
                                  QCoreApplication::translate("bom::OrderList", "Type"),
                                  QCoreApplication::translate("bom::OrderList", "Description"),
                                  QCoreApplication::translate("bom::OrderList", "Unit list price"),
                                  QCoreApplication::translate("bom::OrderList", "Extended price")};
  return header;
}

namespace {

// Two decimals, or four where the amount has them; the locale's decimal separator, no group
// separator.
QString priceNumber(Amount a, const QLocale& locale) {
  // The raw value counts ten-thousandths: 94000 gives "9,40" with a decimal comma, and 12345,
  // which does not end in two zeros, gives "1,2345". The sign is written separately because the
  // whole part of an amount such as -0,50 is 0 and would lose it.
  const std::int64_t raw = a.raw();
  const std::int64_t magnitude = raw < 0 ? -raw : raw;
  const bool fine = magnitude % 100 != 0;
  QString text = raw < 0 ? QStringLiteral("-") : QString();
  text += QString::number(magnitude / Amount::kScale);
  text += locale.decimalPoint();
  const std::int64_t fraction = magnitude % Amount::kScale;
  text += fine ? QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'))
               : QStringLiteral("%1").arg(fraction / 100, 2, 10, QLatin1Char('0'));
  return text;
}

// A text field as spreadsheets read it: guarded as text (no formula, control characters as
// blanks), then in double quotes, inner quotes doubled, when it holds the separator or a quote.
QString field(const QString& raw) {
  // Guarding comes first, so the apostrophe lands inside the quotes: =A;B becomes "'=A;B". It has
  // also turned line breaks into blanks, which leaves only the separator and the quote as reasons
  // for quoting.
  const QString text = spreadsheettext::guarded(raw);
  if (!text.contains(u';') && !text.contains(u'"')) return text;
  QString quoted = text;
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace

QByteArray orderCsvBytes(const OrderList& list, const QLocale& locale) {
  QStringList lines;
  lines << orderHeader().join(u';');
  for (const OrderRow& r : list.rows)
    lines << QStringList{QString::number(r.quantity),
                         field(r.articleNumber),
                         field(r.supplierNumber),
                         field(r.type),
                         field(r.description),
                         priceNumber(r.unitPrice, locale),
                         priceNumber(r.extendedPrice(), locale)}
                 .join(u';');
  // Seven fields like the rows above, the empty ones holding the columns in place, so that the
  // word stands under the descriptions and the sum under the extended prices.
  lines << QStringList{QString(),
                       QString(),
                       QString(),
                       QString(),
                       QCoreApplication::translate("bom::OrderList", "Total"),
                       QString(),
                       priceNumber(list.total(), locale)}
               .join(u';');
  QByteArray bytes("\xEF\xBB\xBF");
  for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
  return bytes;
}

QByteArray orderFileBytes(const OrderList& list, const QString& fileName,
                          const OrderHeading& heading, const QLocale& locale) {
  // The locale affects only the CSV, where prices are written out as text.
  return orderFormatOf(fileName) == OrderFormat::Csv ? orderCsvBytes(list, locale)
                                                     : orderWorkbookBytes(list, heading);
}

}  // namespace bom
