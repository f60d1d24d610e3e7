#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "document/startpreparation.h"
#include "store/cataloguelists.h"
#include "store/datafilelock.h"
#include "store/settings.h"
#include "store/store.h"

// The project: the data file "Tavrix.dat" of one work directory, named by its path (never by the
// process's current directory), with its lock, its catalogue, its catalogue tree and BOM option
// lists, its working configuration and its slots, and the work directory where the program's
// files go (the bill of material, the order list). It holds no station and shows nothing: a
// StationDocument on it edits the station, and its start opens the project (document/
// stationdocument.h). The start's preparation, where the program made one, is handed in here.
class Project {
 public:
  explicit Project(QString workDir, AppSettings settings = AppSettings::load());
  ~Project();
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;

  const QString& workDir() const { return workDir_; }
  QString dataFilePath() const;
  const AppSettings& settings() const { return settings_; }
  const Store& store() const { return store_; }
  Store& store() { return store_; }
  const Catalogue& catalogue() const { return store_.catalogue(); }
  // The catalogue tree shown: the fixed one, or the data file's own once it was opened.
  const cataloguelists::Tree& catalogueTree() const { return catalogueTree_; }

  // How long the store waits for another program's lock on the data file; set before the open.
  void setBusyTimeout(int ms) { busyTimeoutMs_ = ms; }
  int busyTimeout() const { return busyTimeoutMs_; }
  // Told of every store into the data file (the kill test's log); the program sets none.
  void setStoreWatch(Store::StoreWatch* watch) { store_.setStoreWatch(watch); }
  // What the start says when the work directory holds no data file; the store's message unless
  // the program says where else it looked.
  void setMissingFileMessage(const QString& text) { missingFileMessage_ = text; }
  const QString& missingFileMessage() const { return missingFileMessage_; }
  // The lock taken, the file opened and its station drawn beforehand, on a thread of their own:
  // the open takes its result when it was made for this work directory, password and busy
  // timeout. The preparation must outlive the open.
  void setPreparation(StartPreparation* preparation) { preparation_ = preparation; }

  // The open, as the start runs it: the preparation's result (none when there is none for this
  // project, or when another program held the lock), then the lock (false when another program
  // holds it and ask, given the holder, answers no), then the file opened, or the prepared one
  // adopted. A failure to open throws and leaves the store closed.
  std::optional<StartPreparation::Result> takePreparation();
  bool lock(const std::function<bool(const DataFileLock::Holder&)>& ask);
  Store::OpenResult open(std::optional<StartPreparation::Result>& prepared);
  // The tree and the option lists the open file holds, in place of the fixed ones: the tree
  // kept here (answering whether the file has one of its own), the option lists read from the
  // store.
  bool takeCatalogueTree();
  // The data file closed and its lock released; the lock alone where the file is not open.
  void close();
  void releaseLockIfClosed();

 private:
  QString workDir_;
  AppSettings settings_;
  DataFileLock lock_;
  int busyTimeoutMs_ = Store::kDefaultBusyTimeoutMs;
  Store store_;
  QString missingFileMessage_ = Store::missingFileMessage();
  cataloguelists::Tree catalogueTree_;
  StartPreparation* preparation_ = nullptr;
};
