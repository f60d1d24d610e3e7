// The order list as an .xlsx workbook, written by libxlsxwriter.
#include <xlsxwriter.h>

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
  return CommandError(QStringLiteral("The order list workbook cannot be made. ") + reason);
}

// Writes the sheet; answers the first error of the library, LXW_NO_ERROR when there is none.
lxw_error writeSheet(lxw_workbook* book, const OrderList& list) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Order list");
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  lxw_format* money = workbook_add_format(book);
  format_set_num_format(money, "\"\xE2\x82\xAC\" #,##0.00;\"\xE2\x82\xAC\" -#,##0.00");
  lxw_format* total = workbook_add_format(book);
  format_set_bold(total);
  format_set_num_format(total, "\"\xE2\x82\xAC\" #,##0.00;\"\xE2\x82\xAC\" -#,##0.00");
  if (!sheet || !bold || !money || !total) return LXW_ERROR_MEMORY_MALLOC_FAILED;

  const QStringList& header = orderHeader();
  for (int c = 0; c < header.size(); ++c)
    if (lxw_error e = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c),
                                             header[c].toUtf8().constData(), bold))
      return e;
  lxw_row_t row = 1;
  auto text = [&](lxw_col_t col, const QString& value) {
    return value.isEmpty()
               ? LXW_NO_ERROR
               : worksheet_write_string(sheet, row, col, value.toUtf8().constData(), nullptr);
  };
  for (const OrderRow& r : list.rows) {
    for (lxw_error e :
         {worksheet_write_number(sheet, row, 0, static_cast<double>(r.quantity), nullptr),
          text(1, r.articleNumber), text(2, r.supplierNumber), text(3, r.type),
          text(4, r.description), worksheet_write_number(sheet, row, 5, number(r.unitPrice), money),
          worksheet_write_number(sheet, row, 6, number(r.extendedPrice()), money)})
      if (e) return e;
    ++row;
  }
  if (lxw_error e = worksheet_write_string(sheet, row, 4, "Total", bold)) return e;
  if (lxw_error e = worksheet_write_number(sheet, row, 6, number(list.total()), total)) return e;
  worksheet_set_column(sheet, 0, 0, 9, nullptr);
  worksheet_set_column(sheet, 1, 3, 16, nullptr);
  worksheet_set_column(sheet, 4, 4, 60, nullptr);
  worksheet_set_column(sheet, 5, 6, 15, nullptr);
  return LXW_NO_ERROR;
}

}  // namespace

QByteArray orderWorkbookBytes(const OrderList& list) {
  // The library writes a file; it is made in a directory of its own and read back, so that the
  // caller writes the real file whole or not at all.
  QTemporaryDir dir;
  if (!dir.isValid()) throw cannotMake(dir.errorString());
  const QString path = dir.filePath(QStringLiteral("order.xlsx"));
  const QByteArray tmp = QFile::encodeName(dir.path());
  lxw_workbook_options options{};
  options.tmpdir = const_cast<char*>(tmp.constData());
  lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  if (!book) throw cannotMake(QStringLiteral("Out of memory."));
  const lxw_error written = writeSheet(book, list);
  const lxw_error closed = workbook_close(book);  // frees the workbook in every case
  if (written) throw cannotMake(QString::fromUtf8(lxw_strerror(written)));
  if (closed) throw cannotMake(QString::fromUtf8(lxw_strerror(closed)));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw cannotMake(file.errorString());
  return file.readAll();
}

}  // namespace bom
