/*
 * Turns a tab-separated file into a header and rows of cells that know their line and column, and
 * joins cells back into such a line. readTsv looks at the file as a whole first, then decodes,
 * splits and checks it line by line. Faults go into the caller's Problems, and a faulty row does
 * not stop the reading, so a returned file can still have errors reported against it.
 */
#include "tools/catalogue/tsvfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace cataloguetool {

namespace {

// The column, counted from 1 in characters, of the UTF-16 index i of the text.
int columnAt(const QString& text, qsizetype i) {
  int column = 1;
  // A character outside the basic plane takes two UTF-16 units; skipping the low surrogate counts
  // it once.
  for (qsizetype k = 0; k < i && k < text.size(); ++k)
    if (!text.at(k).isLowSurrogate()) ++column;
  return column;
}

std::vector<TsvCell> splitCells(const QString& line) {
  std::vector<TsvCell> cells;
  qsizetype start = 0;
  while (true) {
    const qsizetype tab = line.indexOf(u'\t', start);
    const qsizetype end = tab < 0 ? line.size() : tab;
    // An empty cell is kept, also after a final tab: "a" and a tab give "a" at column 1 and an
    // empty cell at column 3. The result thus has at least one cell, which readTsv needs for
    // cells.back().
    cells.push_back({line.mid(start, end - start), columnAt(line, start)});
    if (tab < 0) break;
    start = tab + 1;
  }
  return cells;
}

}  // namespace

std::optional<TsvFile> readTsv(const QDir& folder, const QString& name, bool required,
                               Problems& problems) {
  const QString path = folder.filePath(name);
  if (!QFileInfo(path).exists()) {
    if (required) problems.error(name, 1, 1, QStringLiteral("the file is missing"));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    problems.error(name, 1, 1,
                   QStringLiteral("the file cannot be read: %1").arg(file.errorString()));
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    problems.error(name, 1, 1, QStringLiteral("the file is UTF-16; save it as UTF-8"));
    return std::nullopt;
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);

  TsvFile tsv;
  tsv.name = name;
  // Splitting the bytes before decoding works because a line feed byte is never part of a longer
  // UTF-8 sequence. An empty file still gives one empty line, which the header check reports.
  const QList<QByteArray> lines = bytes.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    QByteArray raw = lines[i];
    if (raw.endsWith('\r')) raw.chop(1);
    // A new decoder for each line keeps an error from carrying over to the next; Stateless makes a
    // sequence cut off at the line's end an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString line = decoder.decode(raw);
    if (decoder.hasError()) {
      const qsizetype bad = line.indexOf(QChar::ReplacementCharacter);
      problems.error(name, lineNo, bad < 0 ? 1 : columnAt(line, bad),
                     QStringLiteral("the line is not UTF-8 text"));
      // The row stays, so that nothing else is reported missing for it.
      if (i == 0) return std::nullopt;
    }
    if (i == 0) {
      if (line.trimmed().isEmpty()) {
        problems.error(name, 1, 1, QStringLiteral("the first line must name the columns"));
        return std::nullopt;
      }
      tsv.header = splitCells(line);
      continue;
    }
    // A line of only tabs and spaces is skipped as well, but still counts in lineNo.
    if (line.trimmed().isEmpty()) continue;
    std::vector<TsvCell> cells = splitCells(line);
    if (cells.size() != tsv.header.size()) {
      problems.error(name, lineNo, cells.back().column,
                     QStringLiteral("the line has %1 cells, the header %2")
                         .arg(cells.size())
                         .arg(tsv.header.size()));
      // Filled-up cells point just past the line's end: under a three-column header, "a", tab, "b"
      // is reported at column 3 and gets an empty third cell at column 4.
      const int end = columnAt(line, line.size());
      cells.resize(tsv.header.size(), TsvCell{QString(), end});
      tsv.rows.push_back({lineNo, std::move(cells), true});
      continue;
    }
    tsv.rows.push_back({lineNo, std::move(cells), false});
  }
  return tsv;
}

// Nothing is escaped, so a cell must not hold a tab or line feed itself; readTsv would split
// there.
QByteArray tsvLine(const QStringList& cells) {
  return cells.join(u'\t').toUtf8() + '\n';
}

}  // namespace cataloguetool
