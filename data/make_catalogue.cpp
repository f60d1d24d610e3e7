// make-catalogue PATH: writes a fresh data file at PATH holding the sample catalogue, one empty
// working configuration and the ten slots: the sample folder, built as tavrix-catalogue builds
// any catalogue folder.
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <exception>

#include "base/commanderror.h"
#include "data/samplefolder.h"
#include "tools/catalogue/cataloguetool.h"
#include "tools/catalogue/folderwrite.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-catalogue PATH\n");
    return 1;
  }
  QCoreApplication app(argc, argv);
  const QString path = QFile::decodeName(argv[1]);
  QTextStream err(stderr);
  try {
    QTemporaryDir temp;
    if (!temp.isValid()) throw CommandError(temp.errorString());
    const QString folder = temp.filePath(QStringLiteral("catalogue"));
    cataloguetool::writeFolder(sample::folderContents(), folder);
    if (!cataloguetool::build(folder, path, datafile::Contents(), err)) return 1;
  } catch (const CommandError& e) {
    std::fprintf(stderr, "make-catalogue: %s: %s\n", argv[1], e.text().toLocal8Bit().constData());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make-catalogue: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
