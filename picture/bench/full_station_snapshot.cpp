// full_station_snapshot PATH [PERCENT]: composes a full station (a bus node and 64 modules)
// from the sample catalogue, as the program draws it after the start, zooms it to PERCENT
// (default 100) and saves the picture as PNG.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "base/commanderror.h"
#include "base/mallocarenas.h"
#include "calc/infopanel.h"
#include "data/sample.h"
#include "document/reimage.h"
#include "picture/bench/sample_station.h"
#include "picture/compose.h"
#include "picture/zoom.h"
#include "store/datafile.h"
#include "store/store.h"

int main(int argc, char** argv) {
  setUpMalloc();
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: full_station_snapshot PATH [PERCENT]\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  try {
    QTemporaryDir dir;
    const datafile::Contents& contents = sample::contents();
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    Store store;
    store.Open(dir.path(), contents.password);
    const SysInfo sysInfo = sampleFullStation(contents);
    StationView view;
    InfoPanel panel;
    drawEmptyBackground(store.catalogue(), view);
    ReImage(store, sysInfo, view, panel);
    if (argc == 3) zoomPicture(store.catalogue(), view, std::atoi(argv[2]));
    if (!view.picture.save(QFile::decodeName(argv[1]), "PNG")) {
      std::fprintf(stderr, "full_station_snapshot: cannot write %s\n", argv[1]);
      return 1;
    }
    std::printf("%s: %d x %d, %d entries\n", argv[1], view.picture.width(), view.picture.height(),
                sysInfo.count());
  } catch (const CommandError& e) {
    std::fprintf(stderr, "full_station_snapshot: %s\n", e.text().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
