/*
 * Turns the bytes of a tag file into rows of text cells, and the rows into channel edits and
 * refusals. The first row serves as the header, and the others are matched in file order. Two maps
 * of typed tags move along with the rows, so each row is judged against what the rows above it
 * leave. The channel list itself is not changed: the caller gets the edits and the refusals
 * together, and one bad row does not stop the rest.
 */
#include "channels/tagimport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "base/commanderror.h"
#include "channels/exports.h"
#include "channels/tags.h"

namespace channels {

namespace {

// The first match wins where a header names a column twice; -1 means the column is missing.
int columnOf(const QStringList& header, const char* name) {
  for (int i = 0; i < header.size(); ++i)
    if (header[i].trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool isEmptyRow(const QStringList& cells) {
  for (const QString& c : cells)
    if (!c.trimmed().isEmpty()) return false;
  return true;
}

// A whole number from 0 to 100000 written in the cell, or -1.
int wholeOf(const QString& cell) {
  bool ok = false;
  const int n = cell.trimmed().toInt(&ok);
  if (ok && n >= 0 && n <= 100000) return n;
  // A workbook's number may come as "3.0".
  const double d = cell.trimmed().toDouble(&ok);
  // The range is tested before the cast, because casting a double that int cannot hold is
  // undefined. "3.0" gives 3; "3.5" gives -1.
  if (ok && d >= 0 && d <= 100000 && d == static_cast<int>(d)) return static_cast<int>(d);
  return -1;
}

// The pair goes first: replacing single carriage returns before it would turn one line break into
// two feeds.
QString lineBreaksAsFeeds(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

}  // namespace

std::vector<SourceRow> csvRows(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  // Left in, the mark would stick to the first header cell, and trimming would not take it off, so
  // that column would not be found.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  // The separator the header line uses.
  const qsizetype headerEnd = text.indexOf(u'\n');
  const QStringView header = QStringView(text).left(headerEnd < 0 ? text.size() : headerEnd);
  // A semicolon wins a tie but must occur at least once; a header with neither character falls
  // back to the comma.
  const QChar sep =
      header.count(u';') >= header.count(u',') && header.contains(u';') ? QChar(u';') : QChar(u',');
  std::vector<SourceRow> rows;
  SourceRow row{1, {}};
  QString field;
  bool quoted = false, fieldQuoted = false;
  int line = 1;
  auto endField = [&] {
    row.cells << field;
    field.clear();
    fieldQuoted = false;
  };
  auto endRow = [&] {
    endField();
    if (!isEmptyRow(row.cells)) rows.push_back(row);
    row = SourceRow{line, {}};
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // Inside quotes, separators and line breaks are text; only a quote that is not doubled ends
    // this state.
    if (quoted) {
      if (c == u'"') {
        if (i + 1 < text.size() && text.at(i + 1) == u'"') {
          field += u'"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == u'\n') ++line;
        field += c;
      }
    } else if (c == u'"' && field.isEmpty()) {
      // A quote opens a quoted field only while the field is empty; after other text it is an
      // ordinary character.
      quoted = true;
      fieldQuoted = true;
    } else if (c == sep) {
      endField();
    } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
      continue;
    } else if (c == u'\n') {
      ++line;
      endRow();
    } else {
      field += c;
    }
  }
  // A last line without a line feed is still a row; after a closing feed nothing is pending here.
  if (!field.isEmpty() || !row.cells.isEmpty() || fieldQuoted) endRow();
  // The guard goes on before the quotes, so it comes off after them.
  for (SourceRow& r : rows)
    for (QString& cell : r.cells) cell = unguardFormula(cell);
  return rows;
}

std::vector<SourceRow> importRows(const QString& path, const QByteArray& bytes) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == u"csv") return csvRows(bytes);
  if (suffix == u"xlsx") return xlsxRows(bytes);
  throw CommandError(
      QCoreApplication::translate(
          "channels::TagImport", "Tags are imported from a .csv or an .xlsx file, not from \"%1\".")
          .arg(QFileInfo(path).fileName()));
}

TagImport matchTags(const ChannelList& list, const std::vector<SourceRow>& rows) {
  if (rows.empty())
    throw CommandError(
        QCoreApplication::translate("channels::TagImport", "The file holds no rows."));
  const QStringList& header = rows.front().cells;
  const int position = columnOf(header, "Position");
  const int channel = columnOf(header, "Channel");
  const int tag = columnOf(header, "Tag");
  const int comment = columnOf(header, "Comment");
  if (position < 0 || channel < 0 || tag < 0)
    throw CommandError(QCoreApplication::translate(
        "channels::TagImport",
        "The first row of the file names no \"Position\", \"Channel\" and "
        "\"Tag\" columns."));

  // The typed tags as they stand after the rows read so far, by their key.
  QHash<QString, const Channel*> typed;
  // The same state seen from the channel, with the spelling as typed. Both maps must change
  // together. Their pointers lead into list.channels, which stays as it is throughout.
  QHash<const Channel*, QString> typedOf;
  for (const Channel& c : list.channels)
    if (c.tagTyped) {
      typed.insert(tags::key(c.tag), &c);
      typedOf.insert(&c, c.tag);
    }
  QSet<const Channel*> named;
  TagImport result;
  // A short row reads as if its missing cells were empty, so a row without its tag cell gives the
  // channel its default again.
  auto cellOf = [](const SourceRow& r, int col) {
    return col < r.cells.size() ? r.cells[col] : QString();
  };
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const SourceRow& r = rows[i];
    const int pos = wholeOf(cellOf(r, position));
    const int ch = wholeOf(cellOf(r, channel));
    const Channel* c = pos < 0 || ch < 0 ? nullptr : list.find(pos, ch);
    if (!c) {
      result.refused.push_back(
          {r.line, QCoreApplication::translate("channels::TagImport",
                                               "The station has no channel %1 at position %2.")
                       .arg(cellOf(r, channel).trimmed(), cellOf(r, position).trimmed())});
      continue;
    }
    if (named.contains(c)) {
      result.refused.push_back(
          {r.line, QCoreApplication::translate(
                       "channels::TagImport",
                       "The channel %1 at position %2 is named in a row above already.")
                       .arg(ch)
                       .arg(pos)});
      continue;
    }
    const QString wanted = cellOf(r, tag).trimmed();
    // The tag it gets: as it is where the row shows the tag it has now, none where the row's
    // tag is empty, else the row's.
    QString newTyped = typedOf.value(c);
    // A channel showing the default DI_3_1 whose row says DI_3_1 keeps an empty typed tag, so
    // exporting and importing again does not turn defaults into typed tags.
    if (wanted.isEmpty())
      newTyped.clear();
    else if (wanted != c->tag)
      newTyped = wanted;
    // Only a tag that changes is checked; one that stays passes as it is.
    if (!newTyped.isEmpty() && newTyped != typedOf.value(c)) {
      QString refusal = tags::identifierRefusal(newTyped);
      if (refusal.isNull()) {
        // Looked up by key, so letter case does not matter. The channel itself may be the holder,
        // which lets "pump" become "Pump".
        const Channel* holder = typed.value(tags::key(newTyped));
        if (holder && holder != c)
          refusal = QCoreApplication::translate(
                        "channels::TagImport",
                        "The tag \"%1\" is the tag of the channel %2 at position %3 already.")
                        .arg(newTyped)
                        .arg(holder->channel)
                        .arg(holder->position);
      }
      if (!refusal.isNull()) {
        result.refused.push_back({r.line, refusal});
        continue;
      }
    }
    // A row refused for its tag does not get this far, so a later row may still set the same
    // channel.
    named.insert(c);
    QString newComment = comment < 0 ? c->comment : cellOf(r, comment);
    // A workbook keeps a line break as a line feed: the comment it shows is the same.
    if (lineBreaksAsFeeds(newComment) == lineBreaksAsFeeds(c->comment)) newComment = c->comment;
    if (newTyped == typedOf.value(c) && newComment == c->comment) continue;
    // The old key goes before the new one is added: "pump" and "Pump" share a key, and removing it
    // afterwards would drop the new entry. The freed tag is open to the rows below.
    if (typedOf.contains(c)) typed.remove(tags::key(typedOf.value(c)));
    typedOf.remove(c);
    if (!newTyped.isEmpty()) {
      typed.insert(tags::key(newTyped), c);
      typedOf.insert(c, newTyped);
    }
    result.edits.push_back({c->position, c->channel, newTyped, newComment});
  }
  return result;
}

QStringList refusalLines(const std::vector<RefusedRow>& refused) {
  QStringList lines;
  // The reason is filled in last, because it can quote text from the file, and a "%1" in that text
  // would be replaced by a later arg.
  for (const RefusedRow& r : refused)
    lines << QCoreApplication::translate("channels::TagImport", "Line %1: %2")
                 .arg(r.line)
                 .arg(r.reason);
  return lines;
}

}  // namespace channels
