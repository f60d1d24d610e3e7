#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <thread>

#include "calc/infopanel.h"
#include "picture/compose.h"
#include "store/datafilelock.h"
#include "store/store.h"
#include "store/sysinfo.h"

// What the start sequence does with the data file, done on a thread of its own while the windows
// are built and the disclaimer waits for its answer, as the start would do it: the lock beside
// the file taken, the file opened, its station loaded, the empty background and the station
// drawn and calculated, and the station stored. The program makes one, right after choosing its
// work directory, and hands it to its Project (document/project.h); the start sequence takes it
// (take) instead of doing that work itself, when it was made for the same file and password.
// Nothing of it is shown or said before the start sequence takes it: a failure to open or to store
// is said there, at the point where the start would have met it; a failure to draw leaves the
// drawing and the store to the start, which then meets and says it itself. Where another program
// holds the lock, nothing is stored: the start asks its question and reads the file afresh.
class StartPreparation {
 public:
  struct Result {
    QString workDir;
    QString password;
    int busyTimeoutMs = 0;
    DataFileLock lock;               // taken, where the file is there
    bool othersHeld = false;         // another program held the lock
    std::exception_ptr openFailure;  // what Store::Open threw
    Store::OpenResult opened = Store::OpenResult::FileMissing;
    Store store;
    // Set only when everything up to them went through.
    std::optional<SysInfo> station;    // the station the file holds
    std::optional<StationView> drawn;  // the station drawn over the empty background
    std::optional<InfoPanel> panel;    // and calculated
    bool storeDone = false;            // the drawn station's store was tried
    std::exception_ptr storeFailure;   // and threw this
  };

  // Starts the work at once. beforeDrawing, where given, is waited for before the first picture
  // is drawn (the file opened and its station loaded by then): the program begins its
  // preparation before its application object, whose making no painter on another thread may
  // meet (a painter takes the application's font).
  StartPreparation(QString workDir, QString password,
                   int busyTimeoutMs = Store::kDefaultBusyTimeoutMs,
                   std::function<void()> beforeDrawing = {});
  ~StartPreparation();
  StartPreparation(const StartPreparation&) = delete;
  StartPreparation& operator=(const StartPreparation&) = delete;

  // Waits until the work is done; the start sequence's take waits by itself.
  void wait();

  // The result, once the work is done (waiting for it), if it was made for that work directory,
  // password and busy timeout; none otherwise, and none a second time.
  std::optional<Result> take(const QString& workDir, const QString& password, int busyTimeoutMs);

 private:
  void run();

  Result result_;
  std::function<void()> beforeDrawing_;
  std::thread thread_;
  bool taken_ = false;
};
