// make-help-html ARCHIVE PAGE: writes the help archive's page with its pictures embedded.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "base/commanderror.h"
#include "data/helphtml.h"

// Returns 2 for wrong usage and 1 when reading, converting or writing fails.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fputs("usage: make-help-html ARCHIVE PAGE\n", stderr);
    return 2;
  }
  QFile in(args[1]);
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "make-help-html: cannot read %s\n", qPrintable(args[1]));
    return 1;
  }
  try {
    const QByteArray page = helphtml::selfContained(in.readAll());
    // QSaveFile collects the output in a temporary file and replaces the target only in commit().
    // A short write skips the commit, so a page already there survives a failure.
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size() || !out.commit()) {
      std::fprintf(stderr, "make-help-html: cannot write %s\n", qPrintable(args[2]));
      return 1;
    }
  } catch (const CommandError& e) {
    std::fprintf(stderr, "make-help-html: %s\n", qPrintable(e.text()));
    return 1;
  }
  return 0;
}
