#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/sample.h"
#include "document/editingtool.h"
#include "document/stationdocument.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/station.h"
#include "store/store.h"
#include "store/workdir.h"
#include "testsupport/scripteduserinterface.h"
#include "testsupport/stations.h"
#include "testsupport/testcatalogue.h"

// A station document and its editing tool on a project of a work directory of their own, which
// is the process's current directory while a test runs; the user is a script. The log holds every
// signal the document and the tool sent, in order: "picture", "panel", "zoomReset",
// "text:<label text>", "hidden", "popup:edit", "popup:item", "status:<text>", "busNodeGroup",
// "wiring", "closeSoon". What the data file holds is read back by a store of its own.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(dir.isValid());
    saved_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    create();
  }
  void TearDown() override {
    if (doc) doc->FormClose();
    tool.reset();
    doc.reset();
    workProject.reset();
    file_.Close();
    QDir::setCurrent(saved_);
  }

  // The settings' defaults with the data file's password and the sales and technical addresses
  // of the bill of material, whatever a settings file of another test run holds meanwhile: the
  // tests' settings file is shared by every test of the user.
  AppSettings settings() const {
    AppSettings s = AppSettings::load();
    s.databasePassword = password;
    s.salesMailAddress = QStringLiteral("sales@velta.example");
    s.salesWebAddress = QStringLiteral("https://velta.example/quote");
    s.techMailAddress = QStringLiteral("tps@velta.example");
    s.techWebAddress = QStringLiteral("https://velta.example/tps");
    return s;
  }

  QString dataFile() const { return dir.filePath(Store::dataFileName()); }

  // The data file: the small catalogue of the tests, whose modules draw no current, with the
  // working configuration given; or contents of the test's own.
  void write(const QStringList& working) { testdata::write(dir.path(), working); }
  void write(const datafile::Contents& contents) {
    password = contents.password;
    datafile::write(dataFile(), contents);
  }

  // The disclaimer answered, then the start sequence, as the program runs them.
  void start(bool yes = true) {
    ui.answer({yes});
    doc->FormCreate();
    doc->FormActivate();
  }
  // start() on the data file written, which must open (for startOn without an error), by a
  // document of its own when the fixture's has started already; then the log and the user's
  // record cleared.
  void startOn(const QStringList& working) {
    write(working);
    startOpened(true);
  }
  void startWith(const datafile::Contents& contents = sample::contents()) {
    write(contents);
    startOpened(false);
  }
  // The sample catalogue, as the test changes it, with that station in the working
  // configuration.
  void startSample(const QStringList& working,
                   const std::function<void(datafile::Contents&)>& edit = {}) {
    datafile::Contents c = sample::contents();
    if (edit) edit(c);
    c.working = {working};
    startWith(c);
  }
  // Closes the program and starts it anew on the same data file, with a user of its own.
  void restart() {
    doc->FormClose();
    tool.reset();
    doc.reset();
    ui = ScriptedUserInterface();
    create();
    startOpened(false);
  }
  // The station written into the working configuration, and the program started anew on it
  // (the user and what the dialogs hold kept): the station as the commands leave it (drawn,
  // calculated and stored). Nothing else puts a station into the document that no operation
  // could build, such as one without a bus node.
  void setStation(const SysInfo& s) {
    doc->FormClose();
    Store& file = reopened();
    station::storeFull(file, s);
    file.Close();
    tool.reset();
    doc.reset();
    create();
    startOpened(false);
  }
  // A document on a new project of the current directory with the fixture's settings, in place
  // of the fixture's document and tool; not started and not listened to.
  void makeDocument() {
    tool.reset();
    doc.reset();
    workProject = std::make_unique<Project>(currentWorkDir(), settings());
    doc = std::make_unique<StationDocument>(*workProject, ui);
  }
  // A new document and tool in place of the fixture's, not started and not listened to.
  void newDocument() {
    tool.reset();
    doc.reset();
    create(false);
  }
  void clear() {
    ui.clear();
    log.clear();
  }
  int count(const QString& event) const { return static_cast<int>(log.count(event)); }

  // The station shown.
  QStringList station() const {
    return QStringList(doc->sysInfo().entries().begin(), doc->sysInfo().entries().end());
  }
  // The 65 fields of the working configuration or of a slot, as the file holds them.
  QStringList workingFields() {
    Store& file = reopened();
    QStringList fields;
    for (const QString& f : schema::configFieldNames()) fields << file.workingField(f);
    return fields;
  }
  QStringList storedFields() { return workingFields(); }
  // The stored station: the fields up to the first empty one.
  QStringList storedStation() {
    QStringList fields = workingFields();
    const qsizetype empty = fields.indexOf(QString());
    if (empty >= 0) fields.resize(empty);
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
  // A store of its own on the data file, opened anew: what the file holds now; its lookups
  // leave the document's current record alone.
  Store& reopened() {
    file_.Close();
    EXPECT_EQ(file_.Open(dir.path(), password), Store::OpenResult::Opened);
    return file_;
  }

  // The bill of material's file in the work directory.
  QString csvPath() const { return dir.filePath(QStringLiteral("Tavrix.csv")); }
  QByteArray csv() const {
    QFile f(csvPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void writeEarlierCsv(const QByteArray& bytes) {
    QFile f(csvPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The options of the started document as the hand leaves them, as the options dialog hands
  // them over.
  void editOptions(const std::function<void(bom::Selection&)>& hand) {
    bom::Selection s = doc->bomSelection();
    hand(s);
    doc->setBomSelection(std::move(s));
  }
  // Ticks the rows of these article ids, in this order.
  void tick(const QStringList& ids) {
    editOptions([&ids](bom::Selection& s) {
      for (const QString& id : ids) ASSERT_TRUE(s.tick(id)) << id.toStdString();
    });
  }

  QTemporaryDir dir;
  QString password = QStringLiteral("72908");
  ScriptedUserInterface ui;
  // The project on the work directory, as the program makes it, and the document on it.
  std::unique_ptr<Project> workProject;
  std::unique_ptr<StationDocument> doc;
  std::unique_ptr<EditingTool> tool;
  QStringList log;

 private:
  // A document and its tool on the fixture's settings, listened to when asked.
  void create(bool listened = true) {
    tool.reset();
    doc.reset();
    workProject = std::make_unique<Project>(currentWorkDir(), settings());
    doc = std::make_unique<StationDocument>(*workProject, ui);
    tool = std::make_unique<EditingTool>(*doc, ui);
    if (listened) listen();
  }
  void startOpened(bool withoutErrors) {
    if (doc->started() || doc->settings().databasePassword != password) {
      tool.reset();
      doc.reset();
      create();
    }
    start();
    ASSERT_TRUE(doc->store().isOpen()) << ui.errors().join(u'\n').toStdString();
    if (withoutErrors) {
      ASSERT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
    }
    clear();
  }
  void listen() {
    StationDocument* d = doc.get();
    EditingTool* t = tool.get();
    auto note = [this](const QString& e) { return [this, e] { log << e; }; };
    QObject::connect(d, &StationDocument::pictureChanged, note(QStringLiteral("picture")));
    QObject::connect(d, &StationDocument::infoPanelChanged, note(QStringLiteral("panel")));
    QObject::connect(d, &StationDocument::zoomReset, note(QStringLiteral("zoomReset")));
    QObject::connect(t, &EditingTool::editingTextShown,
                     [this](const QString& text) { log << QStringLiteral("text:") + text; });
    QObject::connect(t, &EditingTool::editingTextHidden, note(QStringLiteral("hidden")));
    QObject::connect(t, &EditingTool::popupRequested, [this](EditingTool::Popup p) {
      log << (p == EditingTool::Popup::EditMenu ? QStringLiteral("popup:edit")
                                                : QStringLiteral("popup:item"));
    });
    QObject::connect(d, &StationDocument::statusTextChanged,
                     [this](const QString& text) { log << QStringLiteral("status:") + text; });
    QObject::connect(d, &StationDocument::busNodeGroupRequested,
                     note(QStringLiteral("busNodeGroup")));
    QObject::connect(d, &StationDocument::wiringDiagramReady, note(QStringLiteral("wiring")));
    QObject::connect(d, &StationDocument::closeSoonRequested, note(QStringLiteral("closeSoon")));
  }

  QString saved_;
  Store file_;
};

inline QStringList modules(const QString& type, int n) {
  QStringList out;
  for (int i = 0; i < n; ++i) out << type;
  return out;
}

// Rows of the sample catalogue, for a test that changes them before the start.
inline datafile::CatalogueRow& rowOf(datafile::Contents& c, const char* type) {
  for (datafile::CatalogueRow& r : c.catalogue)
    if (r.type == QLatin1String(type)) return r;
  throw std::runtime_error(std::string("no row ") + type);
}

inline void removeRow(datafile::Contents& c, const char* type) {
  std::erase_if(c.catalogue,
                [type](const datafile::CatalogueRow& r) { return r.type == QLatin1String(type); });
}
