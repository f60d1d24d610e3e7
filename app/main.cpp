// The program entry: the command line first (--help and --version answer without a window),
// the application, the work directory and the project on its data file, then the one creator of
// the run: the user interface, the document on the project and its user interface, and the
// windows over both in their order (the main window first, whose creation asks the disclaimer)
// while the data file is opened beside them; then the message loop until the main window has
// closed.
#include <QApplication>
#include <iostream>

#include "app/appsetup.h"
#include "app/appwindows.h"
#include "app/commandline.h"
#include "app/qtuserinterface.h"
#include "app/startclock.h"
#include "app/tavrixmain.h"
#include "app/windowstate.h"
#include "app/workdirectory.h"
#include "base/language.h"
#include "base/mallocarenas.h"
#include "document/project.h"
#include "document/startpreparation.h"
#include "document/stationdocument.h"
#include "store/settings.h"
#include "store/workdir.h"

int main(int argc, char* argv[]) {
  setUpMalloc();
  if (const auto exitCode = handleCommandLine(argc, argv, std::cout, std::cerr)) return *exitCode;
  QApplication app(argc, argv);
  setUpApplication(app);
  language::install(windowstate::languageAtStart());
  startclock::installFromEnvironment(app);
  const datafilelocation::Choice place = enterWorkDirectory();
  // The project on the work directory's data file; the file opened and its station drawn on a
  // thread of their own while the windows are made and the disclaimer waits, and the start
  // sequence takes them.
  const QString workDir = currentWorkDir();
  Project project(workDir);
  StartPreparation preparation(workDir, project.settings().databasePassword);
  project.setPreparation(&preparation);
  if (!place.missingMessage.isEmpty()) project.setMissingFileMessage(place.missingMessage);

  QtUserInterface ui;
  StationDocument document(project, ui);
  AppWindows windows(document, ui);
  windows.main().show();
  return app.exec();
}
