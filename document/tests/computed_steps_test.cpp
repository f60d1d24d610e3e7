// A document that computes its steps (the command line's) ends every command as the program's
// document does: the same station, info panel and, once asked for, the same picture, drawn
// over the same earlier pictures; its data file gets the station once, at the close, and
// nothing before.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "data/sample.h"
#include "document/stationdocument.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/store.h"
#include "testsupport/scripteduserinterface.h"
#include "wizards/channelcounts.h"

using namespace Qt::StringLiterals;

namespace {

// Counts the stores that were committed into the data file.
class StoreCount : public Store::StoreWatch {
 public:
  void storing(const char*, qint64, const Store::Pairs&) override {}
  void stored(bool committed) override {
    if (committed) ++count;
  }
  int count = 0;
};

// One document on a data file of its own.
struct Side {
  explicit Side(StationDocument::Steps steps, const datafile::Contents& contents) {
    EXPECT_TRUE(dir.isValid());
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    AppSettings settings = AppSettings::load();
    settings.databasePassword = contents.password;
    project = std::make_unique<Project>(dir.path(), settings);
    doc = std::make_unique<StationDocument>(*project, ui, steps);
    doc->setStoreWatch(&stores);
    doc->FormActivate();
  }
  // The working configuration as another program reads it from the file now.
  QStringList storedStation() const {
    Store file;
    EXPECT_EQ(file.Open(dir.path(), project->settings().databasePassword),
              Store::OpenResult::Opened);
    QStringList types;
    for (const QString& f : schema::configFieldNames())
      if (const QString t = file.workingField(f); !t.isEmpty()) types << t;
    return types;
  }

  QTemporaryDir dir;
  ScriptedUserInterface ui;
  StoreCount stores;
  std::unique_ptr<Project> project;
  std::unique_ptr<StationDocument> doc;
};

QStringList typesOf(const SysInfo& s) {
  return QStringList(s.entries().begin(), s.entries().end());
}

wizards::ChannelCounts counts(int di, int doU, int ai) {
  wizards::ChannelCounts c;
  c.DI_U = di;
  c.DO_U = doU;
  c.AI_U = ai;
  return c;
}

void addTypes(StationDocument& d, const QStringList& types) {
  d.newSystem();
  for (const QString& t : types) d.addFromCatalogue(t);
}

}  // namespace

TEST(ComputedSteps, SameStationPanelAndPictureAsTheProgram) {
  QStandardPaths::setTestModeEnabled(true);
  QStringList sixty{u"BN-PN"_s};
  for (int i = 0; i < 20; ++i) sixty << u"DI8"_s << u"DI4"_s << u"AI2_U"_s;
  struct Case {
    const char* name;
    std::function<void(StationDocument&)> commands;
  };
  const Case cases[] = {
      {"the working configuration", [](StationDocument&) {}},
      {"New", [](StationDocument& d) { d.newSystem(); }},
      {"one module",
       [](StationDocument& d) {
         addTypes(d, {u"BN-PN"_s, u"DI8"_s});
       }},
      // Wider than the tiles: the earlier pictures show beyond them.
      {"60 modules", [&sixty](StationDocument& d) { addTypes(d, sixty); }},
      {"the wizard, then the bulk add",
       [](StationDocument& d) {
         d.newFromWizard(wizards::Network::Profinet, counts(40, 30, 9));
         d.bulkAdd(counts(16, 0, 4));
       }},
      {"a zoom between the steps",
       [](StationDocument& d) {
         addTypes(d, {u"BN-MB"_s, u"DI8"_s, u"DO8"_s});
         d.MsliderChange(40);
         d.addFromCatalogue(u"AI2_U"_s);
         d.MsliderChange(70);
       }},
      {"undo and redo",
       [&sixty](StationDocument& d) {
         addTypes(d, sixty.mid(0, 30));
         d.removePosition(3);
         d.undo();
         d.undo();
         d.redo();
       }},
      {"the background of New, then a redraw",
       [](StationDocument& d) {
         addTypes(d, {u"BN-PN"_s, u"DI4"_s});
         d.FileNew1Execute();
         d.ReImage();
       }},
  };
  datafile::Contents contents = sample::contents();
  contents.working = {QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"AI2_U"_s}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Side program(StationDocument::Steps::DrawnAndStored, contents);
    Side computed(StationDocument::Steps::Computed, contents);
    c.commands(*program.doc);
    c.commands(*computed.doc);
    ASSERT_TRUE(program.ui.errors().isEmpty()) << program.ui.errors().join(u'\n').toStdString();
    EXPECT_EQ(computed.ui.errors(), program.ui.errors());
    EXPECT_EQ(computed.ui.messages(), program.ui.messages());

    EXPECT_EQ(typesOf(computed.doc->sysInfo()), typesOf(program.doc->sysInfo()));
    EXPECT_TRUE(computed.doc->infoPanel() == program.doc->infoPanel());
    EXPECT_EQ(computed.doc->undoStack().count(), program.doc->undoStack().count());
    // Nothing stored before the close; the program stores every step.
    EXPECT_EQ(computed.stores.count, 0);
    EXPECT_GT(program.stores.count, 0);
    EXPECT_EQ(computed.storedStation(), contents.working.front());

    const StationView& drawn = computed.doc->drawnView();
    const StationView& shown = program.doc->view();
    EXPECT_TRUE(drawn.picture == shown.picture) << "the pictures differ";
    EXPECT_TRUE(drawn.zoomSource == shown.zoomSource) << "the zoom sources differ";

    program.doc->FormClose();
    computed.doc->FormClose();
    EXPECT_EQ(computed.stores.count, 1);
    EXPECT_EQ(computed.storedStation(), program.storedStation());
  }
}
