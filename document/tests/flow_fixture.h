#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "document/stationdocument.h"
#include "store/schema.h"
#include "store/station.h"
#include "store/store.h"
#include "testsupport/scripteduserinterface.h"
#include "testsupport/testcatalogue.h"

namespace flowtest {

// A document in a work directory of its own, which is the process's current directory while a
// test runs, with a scripted user and a log of every signal the document sent, in order:
// "picture", "panel", "zoomReset", "text:<label text>", "hidden", "popup:edit", "popup:item",
// "status:<text>", "busNodeGroup", "wiring", "closeSoon".
class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(dir_.isValid());
    saved_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    doc = newDocument();
    listen();
  }
  // The settings' defaults, whatever a settings file of another test run holds meanwhile: the
  // tests' settings file is shared by every test of the user.
  std::unique_ptr<StationDocument> newDocument() {
    AppSettings settings = AppSettings::load();
    settings.databasePassword = QStringLiteral("72908");
    return std::make_unique<StationDocument>(ui, settings);
  }
  void TearDown() override {
    doc.reset();
    QDir::setCurrent(saved_);
  }

  QString dir() const { return dir_.path(); }
  QString dataFile() const { return QDir(dir_.path()).filePath(Store::dataFileName()); }

  // The small catalogue of the tests, whose modules draw no current, with the working
  // configuration given.
  void write(const QStringList& working) { testdata::write(dir(), working); }
  void write(const datafile::Contents& contents) { datafile::write(dataFile(), contents); }

  // The disclaimer answered, then the start sequence.
  void start(bool yes = true) {
    ui.answer({yes});
    doc->FormCreate();
    doc->FormActivate();
  }
  // start() on a station, then the log and the user's record cleared.
  void startOn(const QStringList& working) {
    write(working);
    start();
    ASSERT_TRUE(doc->store().isOpen());
    ASSERT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
    clear();
  }
  void clear() {
    ui.clear();
    log.clear();
  }

  QStringList station() const {
    return QStringList(doc->sysInfo().entries().begin(), doc->sysInfo().entries().end());
  }
  // All 65 fields of the working configuration as the data file holds them, read by a store of
  // its own.
  QStringList storedFields() const {
    Store s;
    if (s.Open(dir(), QStringLiteral("72908")) != Store::OpenResult::Opened) return {};
    QStringList fields;
    for (const QString& name : schema::configFieldNames()) fields << s.workingField(name);
    s.Close();
    return fields;
  }
  // The stored station: the fields up to the first empty one.
  QStringList storedStation() const {
    QStringList fields = storedFields();
    const qsizetype empty = fields.indexOf(QString());
    if (empty >= 0) fields.resize(empty);
    return fields;
  }

  int count(const QString& event) const { return static_cast<int>(log.count(event)); }

  ScriptedUserInterface ui;
  std::unique_ptr<StationDocument> doc;
  QStringList log;

 private:
  void listen() {
    StationDocument* d = doc.get();
    auto note = [this](const QString& e) { return [this, e] { log << e; }; };
    QObject::connect(d, &StationDocument::pictureChanged, note(QStringLiteral("picture")));
    QObject::connect(d, &StationDocument::infoPanelChanged, note(QStringLiteral("panel")));
    QObject::connect(d, &StationDocument::zoomReset, note(QStringLiteral("zoomReset")));
    QObject::connect(d, &StationDocument::editingTextShown,
                     [this](const QString& t) { log << QStringLiteral("text:") + t; });
    QObject::connect(d, &StationDocument::editingTextHidden, note(QStringLiteral("hidden")));
    QObject::connect(d, &StationDocument::popupRequested, [this](StationDocument::Popup p) {
      log << (p == StationDocument::Popup::EditMenu ? QStringLiteral("popup:edit")
                                                    : QStringLiteral("popup:item"));
    });
    QObject::connect(d, &StationDocument::statusTextChanged,
                     [this](const QString& t) { log << QStringLiteral("status:") + t; });
    QObject::connect(d, &StationDocument::busNodeGroupRequested,
                     note(QStringLiteral("busNodeGroup")));
    QObject::connect(d, &StationDocument::wiringDiagramReady, note(QStringLiteral("wiring")));
    QObject::connect(d, &StationDocument::closeSoonRequested, note(QStringLiteral("closeSoon")));
  }

  QTemporaryDir dir_;
  QString saved_;
};

inline QStringList modules(const QString& type, int n) {
  QStringList out;
  for (int i = 0; i < n; ++i) out << type;
  return out;
}

}  // namespace flowtest
