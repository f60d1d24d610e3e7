// The channel list as an .xlsx workbook, written by libxlsxwriter.
#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "base/commanderror.h"
#include "channels/exports.h"

namespace channels {

namespace {

CommandError cannotMake(const QString& reason) {
  return CommandError(QCoreApplication::translate("channels::Export",
                                                  "The channel list workbook cannot be made. %1")
                          .arg(reason));
}

// A text as a cell holds it: a line break (CR LF, CR or LF) as the line feed that spreadsheets
// break a cell's lines at, every other control character but the tab a blank, and at most the
// 32767 characters a cell takes, never splitting a pair of surrogates.
QByteArray cellText(const QString& text) {
  QString cell;
  cell.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'\r') {
      if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
      cell += u'\n';
    } else if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n') || c.unicode() == 0x7F) {
      cell += u' ';
    } else {
      cell += c;
    }
  }
  constexpr qsizetype kMax = 32767;
  if (cell.size() > kMax) {
    qsizetype n = kMax;
    if (cell.at(n - 1).isHighSurrogate()) --n;
    cell.truncate(n);
  }
  return cell.toUtf8();
}

// The columns that hold numbers.
bool isNumberColumn(int column) {
  return column == 0 || column == 3 || column == 11;
}

lxw_error writeSheet(lxw_workbook* book, const ChannelList& list) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Channels");
  lxw_format* bold = workbook_add_format(book);
  if (!sheet || !bold) return LXW_ERROR_MEMORY_MALLOC_FAILED;
  format_set_bold(bold);
  const QStringList header = tableHeader(list);
  for (int c = 0; c < header.size(); ++c)
    if (lxw_error e = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c),
                                             cellText(header[c]).constData(), bold))
      return e;
  lxw_row_t row = 1;
  for (const Channel& ch : list.channels) {
    const QStringList cells = tableRow(list, ch);
    for (int c = 0; c < cells.size(); ++c) {
      const QString& v = cells[c];
      if (v.isEmpty()) continue;
      const auto col = static_cast<lxw_col_t>(c);
      const lxw_error e =
          isNumberColumn(c)
              ? worksheet_write_number(sheet, row, col, v.toDouble(), nullptr)
              : worksheet_write_string(sheet, row, col, cellText(v).constData(), nullptr);
      if (e) return e;
    }
    ++row;
  }
  worksheet_freeze_panes(sheet, 1, 0);
  worksheet_set_column(sheet, 0, 0, 9, nullptr);
  worksheet_set_column(sheet, 1, 2, 16, nullptr);
  worksheet_set_column(sheet, 3, 6, 10, nullptr);
  worksheet_set_column(sheet, 7, 8, 16, nullptr);
  worksheet_set_column(sheet, 9, 9, 40, nullptr);
  worksheet_set_column(sheet, 10, 12, 16, nullptr);
  return LXW_NO_ERROR;
}

}  // namespace

QByteArray xlsxBytes(const ChannelList& list, const QDateTime& created) {
  // The library writes a file; it is made in a directory of its own and read back, so that the
  // caller writes the real file whole or not at all.
  QTemporaryDir dir;
  if (!dir.isValid()) throw cannotMake(dir.errorString());
  const QString path = dir.filePath(QStringLiteral("channels.xlsx"));
  const QByteArray tmp = QFile::encodeName(dir.path());
  lxw_workbook_options options{};
  options.tmpdir = const_cast<char*>(tmp.constData());
  lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
  if (!book) throw cannotMake(QStringLiteral("Out of memory."));
  lxw_doc_properties properties{};
  QByteArray title = QByteArrayLiteral("Channel list");
  properties.title = title.data();
  properties.created = static_cast<time_t>(created.toSecsSinceEpoch());
  lxw_error written = workbook_set_properties(book, &properties);
  if (!written) written = writeSheet(book, list);
  const lxw_error closed = workbook_close(book);  // frees the workbook in every case
  if (written) throw cannotMake(QString::fromUtf8(lxw_strerror(written)));
  if (closed) throw cannotMake(QString::fromUtf8(lxw_strerror(closed)));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw cannotMake(file.errorString());
  return file.readAll();
}

}  // namespace channels
