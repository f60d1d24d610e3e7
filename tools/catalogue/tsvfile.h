#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "tools/catalogue/problems.h"

// The tab-separated text files of a catalogue folder: UTF-8 (a byte-order mark at the start is
// allowed), the first line a header naming the columns, then one row a line; a cell is the text
// between two tabs, as it is, with no quoting. Empty lines are skipped.
namespace cataloguetool {

struct TsvCell {
  QString text;
  int column = 1;  // of its first character, counted from 1
};

struct TsvRow {
  int line = 0;
  std::vector<TsvCell> cells;  // as many as the header has
  // The line had another number of cells (reported): cut or filled up with empty ones.
  bool malformed = false;
};

struct TsvFile {
  QString name;
  std::vector<TsvCell> header;
  std::vector<TsvRow> rows;
};

// Reads folder/name. A file that is missing is an error only when required; one that cannot
// be read, or has a line that is not UTF-8, is always one. A row with another number of cells
// than the header is an error, and marked malformed.
std::optional<TsvFile> readTsv(const QDir& folder, const QString& name, bool required,
                               Problems& problems);

// One line of cells joined by tabs, ending in a line feed, in UTF-8.
QByteArray tsvLine(const QStringList& cells);

}  // namespace cataloguetool
