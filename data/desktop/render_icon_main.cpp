// tavrix-render-icon DIR ID: writes the program's icon into DIR in the layout of an icon theme:
// scalable/apps/ID.svg and NxN/apps/ID.png for the sizes a desktop asks for.
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "picture/programicon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tavrix-render-icon DIR ID\n");
    return 1;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  const QString id = QString::fromLocal8Bit(argv[2]);
  auto made = [&](const QString& sub) {
    if (dir.mkpath(sub)) return true;
    std::fprintf(stderr, "tavrix-render-icon: cannot make %s\n", qPrintable(dir.filePath(sub)));
    return false;
  };
  if (!made(QStringLiteral("scalable/apps"))) return 1;
  QFile svg(dir.filePath(QStringLiteral("scalable/apps/%1.svg").arg(id)));
  if (!svg.open(QIODevice::WriteOnly) || svg.write(programicon::svg()) < 0 || !svg.flush()) {
    std::fprintf(stderr, "tavrix-render-icon: %s\n", qPrintable(svg.errorString()));
    return 1;
  }
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString sub = QStringLiteral("%1x%1/apps").arg(size);
    if (!made(sub)) return 1;
    const QString png = dir.filePath(sub + QStringLiteral("/%1.png").arg(id));
    if (!programicon::image(size).save(png, "PNG")) {
      std::fprintf(stderr, "tavrix-render-icon: cannot write %s\n", qPrintable(png));
      return 1;
    }
  }
  return 0;
}
