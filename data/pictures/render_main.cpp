// tavrix-render-pictures TSV OUT: draws the pictures of every bus node, slice module and the
// rail tile of the catalogue source TSV and packs them into the bundle OUT. Run by the build.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "base/commanderror.h"
#include "data/cataloguetsv.h"
#include "data/picturebundle.h"
#include "data/pictures/pictures.h"
#include "store/wholefile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tavrix-render-pictures CATALOGUE.tsv OUT\n");
    return 2;
  }
  // Fonts need a GUI application; no display is needed for drawing on images. The offscreen
  // platform wants a runtime directory, which a build machine may not have.
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  static char platform[] = "-platform";
  static char offscreen[] = "offscreen";
  int qargc = 3;
  char* qargv[] = {argv[0], platform, offscreen, nullptr};
  QGuiApplication app(qargc, qargv);
  try {
    QFile source(QFile::decodeName(argv[1]));
    if (!source.open(QIODevice::ReadOnly))
      throw CommandError(source.fileName() + QStringLiteral(": ") + source.errorString());
    sample::PictureBundle bundle;
    for (const sample::Article& a : sample::parseCatalogue(source.readAll())) {
      const pictures::ModuleInfo m = pictures::describe(a.row);
      const QImage picture = pictures::modulePicture(m);
      if (picture.isNull()) continue;
      sample::PictureSet set;
      set.afb0 = pictures::encodePng(picture);
      if (m.kind != pictures::Kind::Tile)
        set.wire = pictures::encodeJpeg(pictures::wiringDiagram(m, a.row.omsch));
      bundle.insert(a.row.type, set);
    }
    const QString out = QFile::decodeName(argv[2]);
    const QString failure = writeWholeFile(out, sample::packPictures(bundle));
    if (!failure.isNull()) throw CommandError(out + QStringLiteral(": ") + failure);
  } catch (const CommandError& e) {
    std::fprintf(stderr, "%s\n", e.text().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
