// The columns of the channel list, the CSV file, and the choice of format.
#include <QCoreApplication>
#include <QFileInfo>

#include "base/commanderror.h"
#include "channels/exports.h"

namespace channels {

namespace {

// The words of the files, the same in every language so that the import reads them back.
QString fileModbusTable(ModbusTable table) {
  // There is no default case, so a compiler can warn when a new table is not handled here. None
  // leaves the switch and gives an empty cell.
  switch (table) {
    case ModbusTable::DiscreteInput:
      return QStringLiteral("Discrete input");
    case ModbusTable::Coil:
      return QStringLiteral("Coil");
    case ModbusTable::InputRegister:
      return QStringLiteral("Input register");
    case ModbusTable::HoldingRegister:
      return QStringLiteral("Holding register");
    case ModbusTable::None:
      break;
  }
  return {};
}

bool isFormulaStart(QChar c) {
  return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// Whether the text, after any apostrophes at its start, begins with a formula start.
bool needsGuard(QStringView text) {
  // Apostrophes are skipped so that a text which already looks guarded is guarded once more. An
  // empty text, or one of apostrophes only, runs to its end and needs no guard.
  qsizetype i = 0;
  while (i < text.size() && text[i] == u'\'') ++i;
  return i < text.size() && isFormulaStart(text[i]);
}

}  // namespace

std::optional<ExportFormat> formatOfName(const QString& name) {
  const QString n = name.trimmed().toLower();
  if (n == u"xlsx") return ExportFormat::Xlsx;
  if (n == u"csv") return ExportFormat::Csv;
  if (n == u"plcopen" || n == u"xml") return ExportFormat::PlcOpen;
  if (n == u"st") return ExportFormat::St;
  return std::nullopt;
}

std::optional<ExportFormat> formatOfPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"xml") return ExportFormat::PlcOpen;
  // "plcopen" is a format name but no file extension; without this line formatOfName would accept
  // it as one.
  if (suffix == u"plcopen") return std::nullopt;
  return formatOfName(suffix);
}

// The column order is shared with tableRow, and the workbook picks its number columns by index (0,
// 3 and 11), so a column inserted or moved here must be followed in both. The Modbus columns come
// last, which keeps the first ten in place on every bus node.
QStringList tableHeader(const ChannelList& list) {
  QStringList h{
      QStringLiteral("Position"),  QStringLiteral("Module type"), QStringLiteral("Article number"),
      QStringLiteral("Channel"),   QStringLiteral("Kind"),        QStringLiteral("Direction"),
      QStringLiteral("Data type"), QStringLiteral("Address"),     QStringLiteral("Tag"),
      QStringLiteral("Comment")};
  if (list.image.modbusTcp)
    h << QStringLiteral("Modbus table") << QStringLiteral("Register")
      << QStringLiteral("Register (1-based)");
  return h;
}

QStringList tableRow(const ChannelList& list, const Channel& c) {
  QStringList r{
      QString::number(c.position),
      c.moduleType,
      c.articleNumber,
      QString::number(c.channel),
      c.kindName(),
      c.direction == Direction::Input ? QStringLiteral("Input") : QStringLiteral("Output"),
      c.dataType(),
      c.address,
      c.tag,
      c.comment};
  // The same condition as in tableHeader keeps each row as long as the header. Register 0 is a
  // real register and is written; -1 leaves the cell empty.
  if (list.image.modbusTcp)
    r << fileModbusTable(c.modbusTable)
      << (c.modbusRegister >= 0 ? QString::number(c.modbusRegister) : QString())
      << modbusFiveDigit(c.modbusTable, c.modbusRegister);
  return r;
}

QString guardFormula(const QString& text) {
  return needsGuard(text) ? u'\'' + text : text;
}

// Takes off one apostrophe, and only where guardFormula would have put it: "'=1" becomes "=1" and
// "''=1" becomes "'=1", while "'abc" stays as it is. Guarding and then unguarding therefore
// returns the original text.
QString unguardFormula(const QString& text) {
  if (text.startsWith(u'\'') && needsGuard(QStringView(text).mid(1))) return text.mid(1);
  return text;
}

QString csvField(const QString& text, QChar separator) {
  // The guard comes before the quoting so that its apostrophe ends up inside the quotes: with ";"
  // as separator, =a;b is written as "'=a;b".
  const QString guarded = guardFormula(text);
  if (guarded.contains(separator) || guarded.contains(u'"') || guarded.contains(u'\n') ||
      guarded.contains(u'\r')) {
    QString quoted = guarded;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
  }
  return guarded;
}

QByteArray csvBytes(const ChannelList& list, QChar separator) {
  // Checked before any line is built, so another separator yields no bytes at all.
  if (separator != u';' && separator != u',')
    throw CommandError(QCoreApplication::translate("channels::Export",
                                                   "The CSV separator must be \";\" or \",\"."));
  auto line = [&](const QStringList& cells) {
    QStringList fields;
    for (const QString& c : cells) fields << csvField(c, separator);
    return fields.join(separator) + QStringLiteral("\r\n");
  };
  // The header passes through the same quoting as the rows. An empty list gives a file of just
  // this line.
  QString text = line(tableHeader(list));
  for (const Channel& c : list.channels) text += line(tableRow(list, c));
  // The byte-order mark is added as raw bytes after the conversion; it lets spreadsheets recognise
  // the file as UTF-8.
  return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray exportBytes(const ChannelList& list, ExportFormat format, const ExportOptions& options) {
  // The current time is read once here, for the two formats that store a time. Passing a valid one
  // makes repeated exports comparable.
  const QDateTime created =
      options.created.isValid() ? options.created : QDateTime::currentDateTimeUtc();
  switch (format) {
    case ExportFormat::Xlsx:
      return xlsxBytes(list, created);
    case ExportFormat::Csv:
      return csvBytes(list, options.separator);
    case ExportFormat::PlcOpen:
      return plcopenBytes(list, created);
    case ExportFormat::St:
      // Structured Text is written after the switch, so that the function returns a value on every
      // path.
      break;
  }
  return stBytes(list);
}

}  // namespace channels
