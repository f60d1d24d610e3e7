#include "document/project.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "editing/catalogus.h"

Project::Project(QString workDir, AppSettings settings)
    : workDir_(std::move(workDir)),
      settings_(std::move(settings)),
      catalogueTree_(catalogus::groups()) {}

Project::~Project() {
  close();
}

QString Project::dataFilePath() const {
  return QDir(workDir_).filePath(Store::dataFileName());
}

std::optional<StartPreparation::Result> Project::takePreparation() {
  if (!preparation_) return std::nullopt;
  std::optional<StartPreparation::Result> prepared =
      preparation_->take(workDir_, settings_.databasePassword, busyTimeoutMs_);
  // Another program has the file open: the start asks, and reads afresh what it wrote.
  if (prepared && prepared->othersHeld) prepared.reset();
  if (prepared) lock_ = std::move(prepared->lock);
  return prepared;
}

// A second program on the same data file would overwrite the first one's slots and station,
// neither of them told: the second asks first. A file that is not there needs no lock.
bool Project::lock(const std::function<bool(const DataFileLock::Holder&)>& ask) {
  if (!QFileInfo(dataFilePath()).isFile()) return true;
  const std::optional<DataFileLock::Holder> holder = lock_.take(workDir_);
  return !holder || ask(*holder);
}

Store::OpenResult Project::open(std::optional<StartPreparation::Result>& prepared) {
  if (!prepared) return store_.Open(workDir_, settings_.databasePassword, busyTimeoutMs_);
  if (prepared->openFailure) std::rethrow_exception(prepared->openFailure);
  store_ = std::move(prepared->store);
  return prepared->opened;
}

bool Project::takeCatalogueTree() {
  const auto& tree = store_.catalogueTree();
  if (!tree) return false;
  catalogueTree_ = *tree;
  return true;
}

void Project::close() {
  store_.Close();
  lock_.release();
}

void Project::releaseLockIfClosed() {
  if (!store_.isOpen()) lock_.release();
}
