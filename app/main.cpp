// The program entry: the application, then the windows in their order (the main window first,
// whose creation asks the disclaimer), then the message loop until the main window has closed.
#include <QApplication>

#include "app/appwindows.h"
#include "app/tavrixmain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Velta Tavrix configurator"));
  app.setOrganizationName(QStringLiteral("Velta"));

  AppWindows windows;
  windows.main().show();
  return app.exec();
}
