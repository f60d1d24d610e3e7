// The program entry: the command line first (--help and --version answer without a window),
// the application, the work directory, then the windows in their order (the main window first,
// whose creation asks the disclaimer) while the data file is opened beside them, then the message
// loop until the main window has closed.
#include <QApplication>
#include <iostream>

#include "app/appsetup.h"
#include "app/appwindows.h"
#include "app/commandline.h"
#include "app/startclock.h"
#include "app/tavrixmain.h"
#include "app/workdirectory.h"
#include "document/startpreparation.h"
#include "store/settings.h"
#include "store/workdir.h"

int main(int argc, char* argv[]) {
  if (const auto exitCode = handleCommandLine(argc, argv, std::cout, std::cerr)) return *exitCode;
  QApplication app(argc, argv);
  setUpApplication(app);
  startclock::installFromEnvironment(app);
  const datafilelocation::Choice place = enterWorkDirectory();
  // The data file opened and its station drawn on a thread of their own while the windows are
  // made and the disclaimer waits; the start sequence takes them.
  const StartPreparation preparation(currentWorkDir(), AppSettings::load().databasePassword);

  AppWindows windows;
  if (!place.missingMessage.isEmpty())
    windows.main().document().setMissingFileMessage(place.missingMessage);
  windows.main().show();
  return app.exec();
}
