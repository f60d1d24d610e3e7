// The program entry: the command line first (--help and --version answer without a window),
// then the data work begun on threads of their own before the application is made (the work
// directory chosen, the data file opened and its station drawn; the program's icon drawn), the
// application, and the one creator of the run: the user interface, the document on the project
// and its user interface, and the windows over both in their order (the main window first,
// whose creation asks the disclaimer) while the data work goes on beside them; then the message
// loop until the main window has closed.
#include <QApplication>
#include <QThread>
#include <clocale>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <optional>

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
#include "picture/logos.h"
#include "store/settings.h"
#include "store/workdir.h"

namespace {

// The start's data work: the work directory chosen and entered, the settings read, and the
// data file opened and its station drawn on a thread of their own, for the start sequence to
// take (document/startpreparation.h).
struct DataWork {
  datafilelocation::Choice place;
  QString workDir;
  AppSettings settings;
  std::unique_ptr<StartPreparation> preparation;
};

DataWork beginDataWork(const std::function<void()>& beforeDrawing) {
  DataWork work;
  work.place = enterWorkDirectory();
  work.workDir = currentWorkDir();
  work.settings = AppSettings::load();
  work.preparation = std::make_unique<StartPreparation>(
      work.workDir, work.settings.databasePassword, Store::kDefaultBusyTimeoutMs, beforeDrawing);
  return work;
}

}  // namespace

int main(int argc, char* argv[]) {
  setUpMalloc();
  if (const auto exitCode = handleCommandLine(argc, argv, std::cout, std::cerr)) return *exitCode;
  // This thread is Qt's main thread, whatever the other threads meet of Qt first; the locale
  // the application takes is the one the data work runs in, set before it begins.
  QThread::currentThread();
  std::setlocale(LC_ALL, "");
  setUpApplicationNames();
  const QString languageCode = windowstate::languageAtStart();
  // A painter takes the application's font: the other threads paint once the application is
  // made, not while it is being made.
  std::promise<void> applicationMade;
  const std::shared_future<void> painting = applicationMade.get_future().share();
  const auto afterTheApplication = [painting] { painting.wait(); };
  std::future<std::vector<QImage>> iconImages =
      std::async(std::launch::async, [afterTheApplication] {
        afterTheApplication();
        return programIconImages();
      });
  // The firm's logo at the foot of the main window, and with it the fonts, beside the window.
  std::future<void> logo = std::async(std::launch::async, [afterTheApplication] {
    afterTheApplication();
    logos::firmLogo();
  });
  // The texts the data work may say (a failure to open, the info panel's) are formed where it
  // meets them. In English, the language they are written in, they need no translation and the
  // work begins before the application; in another language it begins once the translations
  // are in.
  std::optional<DataWork> work;
  if (languageCode == QLatin1String("en")) work = beginDataWork(afterTheApplication);

  QApplication app(argc, argv);
  applicationMade.set_value();
  language::install(languageCode);
  startclock::installFromEnvironment(app);
  if (!work) work = beginDataWork({});
  Project project(work->workDir, work->settings);
  project.setPreparation(work->preparation.get());
  if (!work->place.missingMessage.isEmpty())
    project.setMissingFileMessage(work->place.missingMessage);
  // The icon on every window, the disclaimer's box among them.
  setUpApplication(app, iconImages.get());

  QtUserInterface ui;
  StationDocument document(project, ui);
  AppWindows windows(document, ui);
  windows.main().show();
  return app.exec();
}
