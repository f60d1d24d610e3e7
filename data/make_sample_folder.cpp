// tavrix-sample-folder FOLDER: writes the sample catalogue as a catalogue folder. Run by the
// build.
#include <QCoreApplication>
#include <cstdio>

#include "base/commanderror.h"
#include "data/samplefolder.h"
#include "tools/catalogue/folderwrite.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tavrix-sample-folder FOLDER\n");
    return 2;
  }
  QCoreApplication app(argc, argv);
  try {
    cataloguetool::writeFolder(sample::folderContents(), QString::fromLocal8Bit(argv[1]));
  } catch (const CommandError& e) {
    std::fprintf(stderr, "tavrix-sample-folder: %s\n", e.text().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
