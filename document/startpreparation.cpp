/*
 * Does the start's file work on a worker thread and hands the outcome over once. The worker fills
 * result_ without a mutex, so take reads it only after joining. Open and store failures travel as
 * exception pointers, while a failed drawing just leaves drawn and panel empty and storeDone
 * false.
 */
#include "document/startpreparation.h"

#include <QDir>
#include <QFileInfo>

#include "document/reimage.h"
#include "store/station.h"

StartPreparation::StartPreparation(QString workDir, QString password, int busyTimeoutMs,
                                   std::function<void()> beforeDrawing)
    : beforeDrawing_(std::move(beforeDrawing)) {
  result_.workDir = std::move(workDir);
  result_.password = std::move(password);
  result_.busyTimeoutMs = busyTimeoutMs;
  // Started last, because run reads result_ and beforeDrawing_ at once.
  thread_ = std::thread([this] { run(); });
}

StartPreparation::~StartPreparation() {
  if (thread_.joinable()) thread_.join();
}

void StartPreparation::run() {
  Result& r = result_;
  if (QFileInfo(QDir(r.workDir).filePath(Store::dataFileName())).isFile())
    r.othersHeld = r.lock.take(r.workDir).has_value();
  // The store stays unopened, and opened keeps its FileMissing default.
  if (r.othersHeld) return;
  try {
    r.opened = r.store.Open(r.workDir, r.password, r.busyTimeoutMs);
  } catch (...) {
    r.openFailure = std::current_exception();
    return;
  }
  if (r.opened != Store::OpenResult::Opened) return;
  try {
    SysInfo station;
    station::load(r.store, station);
    if (beforeDrawing_) beforeDrawing_();
    StationView view;
    drawEmptyBackground(r.store.catalogue(), view);
    // Set before drawStation, so station can hold a value while drawn and panel are empty.
    r.station = station;
    InfoPanel panel;
    // The station is drawn in the background's own memory, so that the start holds one
    // picture; should the drawing fail, the start draws the background again itself.
    drawStation(r.store.catalogue(), station, view, panel);
    r.drawn = std::move(view);
    r.panel = std::move(panel);
  } catch (...) {
    // The start draws again and says what fails.
    return;
  }
  // Set before the attempt: a store that throws also counts as tried, and storeFailure tells the
  // two apart.
  r.storeDone = true;
  try {
    station::storeFull(r.store, *r.station);
  } catch (...) {
    r.storeFailure = std::current_exception();
  }
}

void StartPreparation::wait() {
  if (thread_.joinable()) thread_.join();
}

std::optional<StartPreparation::Result> StartPreparation::take(const QString& workDir,
                                                               const QString& password,
                                                               int busyTimeoutMs) {
  if (taken_) return std::nullopt;
  // A call with other arguments uses up the result too.
  taken_ = true;
  if (thread_.joinable()) thread_.join();
  Result& r = result_;
  // Closing the store and releasing the lock lets the caller lock and open the file itself.
  if (r.workDir != workDir || r.password != password || r.busyTimeoutMs != busyTimeoutMs) {
    r.store.Close();
    r.lock.release();
    return std::nullopt;
  }
  return std::move(r);
}
