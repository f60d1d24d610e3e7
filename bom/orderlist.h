#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "base/amount.h"
#include "bom/selection.h"

class Catalogue;
class SysInfo;

// The order list: what to order for a station, one row per article with its quantity and its
// price: the station's modules counted per type (the bus node first, then in rail order of their
// first appearance), the end plate, the ticked options, and the selected special rows with the
// quantities typed into them. Tavrix.csv, the bill of material of one line per entry, is
// another thing and stays as it is.
namespace bom {

inline constexpr QStringView kOrderFileName = u"Tavrix-order.xlsx";

struct OrderRow {
  qint64 quantity = 0;
  QString articleNumber;   // Velnr; a special row's article number as typed
  QString supplierNumber;  // Levnr; empty for a special row
  QString type;            // the catalogue Type; empty for a special row
  QString description;     // Omsch; a special row's description as typed
  Amount unitPrice;
  bool special = false;

  Amount extendedPrice() const { return unitPrice * quantity; }
  // What makes two rows the same article: the catalogue Type, or a special row's texts.
  QString articleKey() const;
  bool operator==(const OrderRow&) const = default;
};

struct OrderList {
  std::vector<OrderRow> rows;
  QString refusal;  // null when the list is complete
  bool complete() const { return refusal.isNull(); }
  Amount total() const;
};

// The list, or the message that stops it: an empty station ("There is no data, please create a
// valid configuration!"), a station entry, the end plate or an option article missing from the
// catalogue (the CSV export's messages), a selected special row whose quantity is not a whole
// number of 0 or more or whose price is not an amount. Empty station entries order nothing, nor
// does a special row of quantity 0. An option that is also one of the station's articles, or is
// ticked in two lists, adds to that row.
OrderList orderList(const Catalogue& catalogue, const SysInfo& sysInfo, const Selection& selection);

// A price or quantity typed into a special row, with "," or "." as the decimal separator.
std::optional<Amount> typedAmount(const QString& text);

// The file formats, chosen by the file name's extension: ".csv" (any letter case) is CSV,
// anything else a workbook.
enum class OrderFormat { Workbook, Csv };
OrderFormat orderFormatOf(const QString& fileName);

// The column titles of both formats.
const QStringList& orderHeader();

// CSV for spreadsheets: UTF-8 with a byte-order mark, fields joined by ";", CR LF after every
// line; the header, the rows, and a last line with "Total" and the sum. Quantities are whole
// numbers, prices have two decimals (four where they need them) with the locale's decimal
// separator and no thousands separator, so that a spreadsheet of that locale reads them as
// numbers.
QByteArray orderCsvBytes(const OrderList& list, const QLocale& locale = QLocale::system());

// What the workbook says above its rows: the project information and the day it was made.
struct OrderHeading {
  ProjectInfo project;
  QDate date;  // a null date leaves the date row out
};

// An .xlsx workbook with one sheet "Order list": the heading (the project, the customer, the
// author and the date, each a label in bold and its value), a blank row, the column titles in
// bold, then the rows and the total below them. Quantities and unit prices are numbers, each
// extended price the formula quantity times unit price and the total the sum of the extended
// prices, each stored with its computed value, so that a spreadsheet shows the figures at once
// and works them out again when a quantity is changed. Prices are in a euro currency format
// with two decimals, or as many as the price has up to four. Throws a CommandError when the
// workbook cannot be made.
QByteArray orderWorkbookBytes(const OrderList& list, const OrderHeading& heading);

// The bytes of the list in the format of that file name; only the workbook has the heading.
QByteArray orderFileBytes(const OrderList& list, const QString& fileName,
                          const OrderHeading& heading, const QLocale& locale = QLocale::system());

}  // namespace bom
