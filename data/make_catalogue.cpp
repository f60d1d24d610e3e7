// make-catalogue PATH: writes a fresh data file at PATH holding the sample catalogue, one empty
// working configuration and the ten slots.
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cstdio>
#include <exception>

#include "data/datafile.h"
#include "data/sample.h"
#include "store/commanderror.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-catalogue PATH\n");
    return 1;
  }
  QCoreApplication app(argc, argv);
  const QString path = QFile::decodeName(argv[1]);
  try {
    datafile::write(path, sample::contents());
  } catch (const CommandError& e) {
    std::fprintf(stderr, "make-catalogue: %s: %s\n", argv[1], e.text().toLocal8Bit().constData());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make-catalogue: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
