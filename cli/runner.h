#pragma once

#include <QByteArray>
#include <QString>

#include "cli/options.h"

// Runs one command of tavrix-cli on a station document, as the program's window would drive it.
namespace cli {

struct Outcome {
  int exitCode = 0;
  QByteArray out;  // for standard output
  QString err;     // for standard error, each message a line
};

Outcome run(const Options& options);

// What a batch row makes in DIR: LINE-NAME, the line number first and of the name only letters,
// digits, "-", "_" and "." kept (anything else a "_"), so a name can never reach outside DIR.
QString batchFileStem(int line, const QString& name);

}  // namespace cli
