// tavrix-catalogue: builds a data file from a catalogue folder, refreshes the catalogue of one,
// and writes a data file's catalogue back out as a folder (docs/catalogue.md).
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "tools/catalogue/cataloguetool.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  return cataloguetool::run(QCoreApplication::arguments().mid(1), out, err);
}
