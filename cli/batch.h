#pragma once

#include <QString>
#include <vector>

#include "cli/options.h"
#include "cli/runner.h"

// The batch of tavrix-cli: one station a line of a tab-separated file, each made by a process
// of its own (tavrix-cli batch-row), as many at a time as the process may use cores.
namespace cli {

struct BatchRow {
  int line = 0;
  QString name;
  wizards::Network network = wizards::Network::Profinet;
  wizards::ChannelCounts counts;
  // The optional columns; an empty cell leaves what the command line gave.
  QString project;
  QString customer;
  QString author;
  QStringList optionIds;  // "options": article ids separated by commas
  QStringList specials;   // "specials": "QTY;ARTICLE;DESCRIPTION;PRICE" rows separated by "|"
};

struct BatchFile {
  std::vector<BatchRow> rows;
  QStringList problems;  // "FILE:LINE: what is wrong", in line order
};

// Reads the rows: a name, the network and the nine counts, tab-separated. Empty lines and lines
// beginning with "#" are passed over. A first line beginning with "name" is the header: beyond
// the eleven columns it may name the optional ones, "project", "customer", "author",
// "options" and "specials", in any order; a row may leave out its last empty cells.
BatchFile readBatchFile(const QString& path, const QByteArray& bytes);

// The cores this process may run on.
int usableCores();

Outcome runBatch(const Options& options, const QString& program);

}  // namespace cli
