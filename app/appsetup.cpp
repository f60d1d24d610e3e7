/*
 * Gives the application object its names and an icon holding one pixmap per size.
 */
#include "app/appsetup.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "picture/programicon.h"

QIcon programWindowIcon() {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(programicon::image(size)));
  return icon;
}

void setUpApplication(QApplication& app) {
  // QStandardPaths builds application paths from this name and the organisation's, so changing
  // either moves them.
  app.setApplicationName(QStringLiteral("Velta Tavrix configurator"));
  app.setOrganizationName(QStringLiteral("Velta"));
  QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Velta.TavrixConfigurator"));
  QApplication::setWindowIcon(programWindowIcon());
}
