// The order list as an .xlsx workbook, written by libxlsxwriter.
#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "base/commanderror.h"
#include "bom/orderlist.h"

namespace bom {

namespace {

double number(Amount a) {
  return static_cast<double>(a.raw()) / static_cast<double>(Amount::kScale);
}

CommandError cannotMake(const QString& reason) {
  return CommandError(QCoreApplication::translate("bom::OrderWorkbook",
                                                  "The order list workbook cannot be made. %1")
                          .arg(reason));
}

// A price in euro with two decimals, or with as many as it has up to four (72.3456 shows as
// such, so that 3 x 72.3456 beside 217.0368 adds up as the reader sees it).
constexpr const char* kEuro = "\"\xE2\x82\xAC\" #,##0.00##;\"\xE2\x82\xAC\" -#,##0.00##";

// The heading's labels, in the rows above the column titles.
QString headingLabel(int row) {
  switch (row) {
    case 0:
      return QCoreApplication::translate("bom::OrderWorkbook", "Project");
    case 1:
      return QCoreApplication::translate("bom::OrderWorkbook", "Customer");
    case 2:
      return QCoreApplication::translate("bom::OrderWorkbook", "Author");
    default:
      return QCoreApplication::translate("bom::OrderWorkbook", "Date");
  }
}

// A cell's name as formulas write it ("F7" for row 6, column 5, both from 0).
QByteArray cellName(lxw_row_t row, lxw_col_t col) {
  char name[LXW_MAX_CELL_NAME_LENGTH];
  lxw_rowcol_to_cell(name, row, col);
  return QByteArray(name);
}

// Writes the sheet; answers the first error of the library, LXW_NO_ERROR when there is none.
lxw_error writeSheet(lxw_workbook* book, const OrderList& list, const OrderHeading& heading) {
  lxw_worksheet* sheet = workbook_add_worksheet(
      book, QCoreApplication::translate("bom::OrderWorkbook", "Order list").toUtf8().constData());
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  lxw_format* money = workbook_add_format(book);
  format_set_num_format(money, kEuro);
  lxw_format* total = workbook_add_format(book);
  format_set_bold(total);
  format_set_num_format(total, kEuro);
  lxw_format* day = workbook_add_format(book);
  format_set_num_format_index(day, 14);  // the short date of the reader's own settings
  format_set_align(day, LXW_ALIGN_LEFT);
  if (!sheet || !bold || !money || !total || !day) return LXW_ERROR_MEMORY_MALLOC_FAILED;

  // Text cells are written as strings, which a spreadsheet never runs as a formula.
  auto string = [&](lxw_row_t r, lxw_col_t col, const QString& value, lxw_format* format) {
    return value.isEmpty()
               ? LXW_NO_ERROR
               : worksheet_write_string(sheet, r, col, value.toUtf8().constData(), format);
  };

  const QString values[] = {heading.project.naam, heading.project.klant, heading.project.auteur};
  for (lxw_row_t r = 0; r < 3; ++r) {
    if (lxw_error e = string(r, 0, headingLabel(static_cast<int>(r)), bold)) return e;
    if (lxw_error e = string(r, 1, values[r], nullptr)) return e;
  }
  if (heading.date.isValid()) {
    if (lxw_error e = string(3, 0, headingLabel(3), bold)) return e;
    lxw_datetime date{heading.date.year(), heading.date.month(), heading.date.day(), 0, 0, 0.0};
    if (lxw_error e = worksheet_write_datetime(sheet, 3, 1, &date, day)) return e;
  }

  const lxw_row_t titles = 5;
  const QStringList& header = orderHeader();
  for (int c = 0; c < header.size(); ++c)
    if (lxw_error e = string(titles, static_cast<lxw_col_t>(c), header[c], bold)) return e;
  const lxw_row_t first = titles + 1;
  lxw_row_t row = first;
  for (const OrderRow& r : list.rows) {
    const QByteArray extended = "=" + cellName(row, 0) + "*" + cellName(row, 5);
    for (lxw_error e :
         {worksheet_write_number(sheet, row, 0, static_cast<double>(r.quantity), nullptr),
          string(row, 1, r.articleNumber, nullptr), string(row, 2, r.supplierNumber, nullptr),
          string(row, 3, r.type, nullptr), string(row, 4, r.description, nullptr),
          worksheet_write_number(sheet, row, 5, number(r.unitPrice), money),
          worksheet_write_formula_num(sheet, row, 6, extended.constData(), money,
                                      number(r.extendedPrice()))})
      if (e) return e;
    ++row;
  }
  if (lxw_error e = worksheet_write_string(
          sheet, row, 4,
          QCoreApplication::translate("bom::OrderList", "Total").toUtf8().constData(), bold))
    return e;
  if (row == first) {
    if (lxw_error e = worksheet_write_number(sheet, row, 6, 0.0, total)) return e;
  } else {
    const QByteArray sum = "=SUM(" + cellName(first, 6) + ":" + cellName(row - 1, 6) + ")";
    if (lxw_error e = worksheet_write_formula_num(sheet, row, 6, sum.constData(), total,
                                                  number(list.total())))
      return e;
  }
  worksheet_set_column(sheet, 0, 0, 9, nullptr);
  worksheet_set_column(sheet, 1, 3, 16, nullptr);
  worksheet_set_column(sheet, 4, 4, 60, nullptr);
  worksheet_set_column(sheet, 5, 6, 15, nullptr);
  return LXW_NO_ERROR;
}

}  // namespace

QByteArray orderWorkbookBytes(const OrderList& list, const OrderHeading& heading) {
  // The library writes a file; it is made in a directory of its own and read back, so that the
  // caller writes the real file whole or not at all.
  QTemporaryDir dir;
  if (!dir.isValid()) throw cannotMake(dir.errorString());
  const QString path = dir.filePath(QStringLiteral("order.xlsx"));
  const QByteArray tmp = QFile::encodeName(dir.path());
  lxw_workbook_options options{};
  options.tmpdir = const_cast<char*>(tmp.constData());
  lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  if (!book) throw cannotMake(QCoreApplication::translate("bom::OrderWorkbook", "Out of memory."));
  const lxw_error written = writeSheet(book, list, heading);
  const lxw_error closed = workbook_close(book);  // frees the workbook in every case
  if (written) throw cannotMake(QString::fromUtf8(lxw_strerror(written)));
  if (closed) throw cannotMake(QString::fromUtf8(lxw_strerror(closed)));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw cannotMake(file.errorString());
  return file.readAll();
}

}  // namespace bom
