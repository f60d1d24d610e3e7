#include "app/appsetup.h"

#include <QApplication>

void setUpApplication(QApplication& app) {
  app.setApplicationName(QStringLiteral("Velta Tavrix configurator"));
  app.setOrganizationName(QStringLiteral("Velta"));
}
