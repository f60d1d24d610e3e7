#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "data/datafile.h"
#include "data/sample.h"
#include "document/stationdocument.h"
#include "store/schema.h"
#include "store/station.h"
#include "testsupport/scripteduserinterface.h"

// A station document in a work directory of its own, started as the program starts it, the
// user a script. What the data file holds is read back by a store of its own.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    if (doc) doc->FormClose();
  }

  // Writes the data file and runs the start sequence.
  void start(const datafile::Contents& contents = sample::contents()) {
    password = contents.password;
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    launch();
  }
  // Closes the program and starts it anew on the same data file.
  void restart() {
    doc->FormClose();
    doc.reset();
    ui = ScriptedUserInterface();
    launch();
  }
  // The station as the commands leave it, and as the working configuration holds it.
  void setStation(const SysInfo& s) {
    doc->sysInfo() = s;
    doc->runCommand([this] { doc->ReImage(); });
  }

  // The 65 fields of the working configuration or of a slot, as the file holds them.
  QStringList workingFields() {
    Store& file = reopened();
    QStringList fields;
    for (const QString& f : schema::configFieldNames()) fields << file.workingField(f);
    return fields;
  }
  QStringList slotFields(int nr) {
    Store& file = reopened();
    QStringList fields;
    if (!file.findSlot(nr)) return fields;
    for (const QString& f : schema::configFieldNames()) fields << file.slotField(f);
    return fields;
  }
  QStringList slotNames() {
    Store& file = reopened();
    QStringList names;
    for (const Store::SlotInfo& slot : file.listSlots()) names << slot.naam;
    return names;
  }
  static QStringList padded(QStringList fields) {
    while (fields.size() < schema::kConfigFieldCount) fields << QString();
    return fields;
  }

  QTemporaryDir dir;
  ScriptedUserInterface ui;
  std::unique_ptr<StationDocument> doc;
  QString password;

 private:
  void launch() {
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    AppSettings settings;
    settings.databasePassword = password;
    doc = std::make_unique<StationDocument>(ui, settings);
    doc->FormActivate();
    QDir::setCurrent(saved);
    ASSERT_TRUE(doc->store().isOpen()) << ui.errors();
  }
  Store file_;

 protected:
  // A store of its own on the data file, opened anew: what the file holds now.
  Store& reopened() {
    file_.Close();
    EXPECT_EQ(file_.Open(dir.path(), password), Store::OpenResult::Opened);
    return file_;
  }
};
