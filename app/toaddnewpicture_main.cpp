// tavrix-render-toaddnew OUT: draws the picture of the bulk add dialog, the head of a slice
// module (the upper part of our own DI8 picture on white, 102 x 210 pixels, shown at half size)
// and writes it as a JPEG to OUT. Run by the build.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "base/commanderror.h"
#include "data/pictures/pictures.h"
#include "store/wholefile.h"

namespace {

QImage moduleHead() {
  datafile::CatalogueRow row;
  row.type = QStringLiteral("DI8");
  row.mw = pictures::kSliceWidth;
  row.levnr = QStringLiteral("63907");
  row.channels[0] = 8;  // DI
  const QImage module = pictures::slicePicture(pictures::describe(row));

  QImage head(pictures::kSliceWidth, 210, QImage::Format_RGB32);
  head.fill(Qt::white);
  QPainter p(&head);
  p.drawImage(0, 0, module);
  return head;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tavrix-render-toaddnew OUT\n");
    return 2;
  }
  // Text needs a GUI application, drawing on images no display; the offscreen platform wants
  // a runtime directory, which a build machine may not have.
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  static char platform[] = "-platform";
  static char offscreen[] = "offscreen";
  int qargc = 3;
  char* qargv[] = {argv[0], platform, offscreen, nullptr};
  QGuiApplication app(qargc, qargv);
  try {
    const QString out = QFile::decodeName(argv[1]);
    const QString failure = writeWholeFile(out, pictures::encodeJpeg(moduleHead()));
    if (!failure.isNull()) throw CommandError(out + QStringLiteral(": ") + failure);
  } catch (const CommandError& e) {
    std::fprintf(stderr, "%s\n", e.text().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
