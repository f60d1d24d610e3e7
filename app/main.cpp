// The program entry: the application, then the windows in their order (the main window first,
// whose creation asks the disclaimer), then the message loop until the main window has closed.
#include <QApplication>

#include "app/appsetup.h"
#include "app/appwindows.h"
#include "app/tavrixmain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  setUpApplication(app);

  AppWindows windows;
  windows.main().show();
  return app.exec();
}
