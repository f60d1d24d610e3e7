// The program entry: the command line first (--help and --version answer without a window),
// the application, the work directory, then the one creator of the run: the user interface, the
// document on it, and the windows over both in their order (the main window first, whose
// creation asks the disclaimer); then the message loop until the main window has closed.
#include <QApplication>
#include <iostream>

#include "app/appsetup.h"
#include "app/appwindows.h"
#include "app/commandline.h"
#include "app/qtuserinterface.h"
#include "app/tavrixmain.h"
#include "app/workdirectory.h"
#include "base/mallocarenas.h"
#include "document/stationdocument.h"

int main(int argc, char* argv[]) {
  useTwoMallocArenas();
  if (const auto exitCode = handleCommandLine(argc, argv, std::cout, std::cerr)) return *exitCode;
  QApplication app(argc, argv);
  setUpApplication(app);
  const datafilelocation::Choice place = enterWorkDirectory();

  QtUserInterface ui;
  StationDocument document(ui);
  if (!place.missingMessage.isEmpty()) document.setMissingFileMessage(place.missingMessage);
  AppWindows windows(document, ui);
  windows.main().show();
  return app.exec();
}
