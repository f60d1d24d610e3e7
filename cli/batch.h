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
};

struct BatchFile {
  std::vector<BatchRow> rows;
  QStringList problems;  // "FILE:LINE: what is wrong", in line order
};

// Reads the rows: a name, the network and the nine counts, tab-separated. Empty lines, lines
// beginning with "#" and a first line beginning with "name" are passed over.
BatchFile readBatchFile(const QString& path, const QByteArray& bytes);

// The cores this process may run on.
int usableCores();

Outcome runBatch(const Options& options, const QString& program);

}  // namespace cli
