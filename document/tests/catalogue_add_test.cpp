// Adding from the catalogue tree on the document: the description click, a bus node, a module,
// a module without a bus node, a full station, a broken width, an odd width and a group node;
// every add runs the placement and the redraw, also after its message.
#include "document/tests/document_fixture.h"

using namespace Qt::StringLiterals;

using CatalogueAddTest = DocumentTest;

TEST_F(CatalogueAddTest, ClickShowsTheDescription) {
  startOn({u"BN-PN"_s});
  doc->describeNode(u"DI8 Tavrix DI8"_s);
  doc->describeNode(u"Digital Inputs"_s);
  doc->describeNode(u"BN-PN Tavrix PROFINET Device"_s);
  doc->describeNode(QString());  // no node selected: nothing
  EXPECT_EQ(log, (QStringList{u"status:Digital input module 8 x DC 24 V"_s, u"status:"_s,
                              u"status:PROFINET bus node"_s}));
  EXPECT_TRUE(ui.entries().empty());
}

TEST_F(CatalogueAddTest, AddsByTheRecordsWidth) {
  const struct {
    const char* name;
    QStringList before;
    QString node;
    QStringList after;
    QStringList messages;
    bool busNodeGroup;
  } cases[] = {
      {"a bus node on an empty station",
       {},
       u"BN-MB Tavrix Modbus TCP-Slave"_s,
       {u"BN-MB"_s},
       {},
       false},
      {"a bus node replaces the bus node",
       {u"BN-MB"_s, u"DI8"_s, u"DO8"_s},
       u"BN-PN Tavrix PROFINET Device"_s,
       {u"BN-PN"_s, u"DI8"_s, u"DO8"_s},
       {},
       false},
      {"a module is appended",
       {u"BN-MB"_s, u"DI8"_s},
       u"DI4_NPN Tavrix DI4 NPN"_s,
       {u"BN-MB"_s, u"DI8"_s, u"DI4_NPN"_s},
       {},
       false},
      {"the node above adds its own type",
       {u"BN-MB"_s},
       u"DI4_PARA Tavrix DI4 parameterizable"_s,
       {u"BN-MB"_s, u"DI4_PARA"_s},
       {},
       false},
      {"a module without a bus node",
       {},
       u"DI8 Tavrix DI8"_s,
       {},
       {u"Please add a bus node first !"_s},
       true},
      {"the 64th module",
       QStringList{u"BN-MB"_s} + modules(u"DO8"_s, 63),
       u"DI8 Tavrix DI8"_s,
       QStringList{u"BN-MB"_s} + modules(u"DO8"_s, 63) + QStringList{u"DI8"_s},
       {},
       false},
      {"a full station",
       QStringList{u"BN-MB"_s} + modules(u"DO8"_s, 64),
       u"DI2 Tavrix DI2"_s,
       QStringList{u"BN-MB"_s} + modules(u"DO8"_s, 64),
       {u"You can not add modules any more..."_s},
       false},
      {"a broken width",
       {u"BN-MB"_s, u"DI8"_s},
       u"AO4_UPN Tavrix AO4X16Bit U= -10V…+10Vdc"_s,
       {u"BN-MB"_s, u"DI8"_s},
       {u"Database error on field Module Width !"_s},
       false},
      {"an odd width",
       {u"BN-MB"_s, u"DI8"_s},
       u"AO2_U Tavrix AO2X16 Bit U= 0…10 Vdc"_s,
       {u"BN-MB"_s, u"DI8"_s},
       {},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newDocument();
    bool busNodeGroup = false;
    int panels = 0;
    QObject::connect(doc.get(), &StationDocument::busNodeGroupRequested,
                     [&] { busNodeGroup = true; });
    QObject::connect(doc.get(), &StationDocument::infoPanelChanged, [&] { ++panels; });
    startOn(c.before);
    panels = 0;
    doc->addFromCatalogue(c.node);
    EXPECT_EQ(station(), c.after);
    EXPECT_EQ(ui.messages(), c.messages);
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
    EXPECT_EQ(busNodeGroup, c.busNodeGroup);
    // The redraw ran in every case, after the message too: stored and calculated.
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(storedStation(), c.after);
    EXPECT_EQ(doc->infoPanel().INFlist.value(u"Number_off_Modules"_s),
              QString::number(c.after.size()));
  }
}

// A group node finds no record: the zoom comes back to 100 and nothing else happens.
TEST_F(CatalogueAddTest, AGroupNodeOnlyBringsTheZoomBack) {
  startOn({u"BN-PN"_s, u"DI8"_s});
  doc->MsliderChange(50);
  ASSERT_EQ(doc->zoomPercent(), 50);
  clear();
  doc->addFromCatalogue(u"Digital Inputs"_s);
  EXPECT_EQ(doc->zoomPercent(), 100);
  EXPECT_EQ(log, (QStringList{u"zoomReset"_s, u"picture"_s}));
  EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s}));
  EXPECT_TRUE(ui.entries().empty());
  // No node selected: nothing at all.
  doc->addFromCatalogue(QString());
  EXPECT_EQ(log.size(), 2);
}

// Every add runs the power module placement before the redraw: a power module added by hand
// is taken out again, and one goes where the I/O supply runs out.
TEST_F(CatalogueAddTest, AnAddRunsThePlacement) {
  datafile::Contents c = testdata::catalogue();
  for (auto& r : c.catalogue)
    if (r.type == u"DO8"_s) r.verbIO = u"6"_s;
  c.working = {{u"BN-PN"_s, u"DI8"_s}};
  write(c);
  start();
  ASSERT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  doc->addFromCatalogue(u"PM Power Module I/O 24Vdc/10A"_s);
  EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s}));
  doc->addFromCatalogue(u"DO8 Tavrix DO8"_s);
  doc->addFromCatalogue(u"DO8 Tavrix DO8"_s);
  EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"PM"_s, u"DO8"_s}));
  EXPECT_EQ(storedStation(), station());
  EXPECT_EQ(doc->infoPanel().INFlist.value(u"IO_Power_Amps"_s), u"20"_s);
  EXPECT_TRUE(ui.errors().isEmpty());
}

// The zoom comes back to 100 before the add.
TEST_F(CatalogueAddTest, AnAddStartsAtFullSize) {
  startOn({u"BN-PN"_s});
  doc->MsliderChange(30);
  clear();
  doc->addFromCatalogue(u"DI8 Tavrix DI8"_s);
  EXPECT_EQ(doc->zoomPercent(), 100);
  ASSERT_FALSE(log.isEmpty());
  EXPECT_EQ(log.first(), u"zoomReset"_s);
  EXPECT_EQ(doc->view().picture.size(), QSize(375 + 2 * 102 + 5, 850));
}

// The document works the budget along the rail out with the panel, for the station on screen:
// at the start, after a command and after an undo; nothing once the data file is closed.
TEST_F(CatalogueAddTest, TheBudgetAlongTheRailComesWithThePanel) {
  datafile::Contents c = testdata::catalogue();
  for (auto& r : c.catalogue)
    if (r.type == u"DO8"_s) r.verbIO = u"6"_s;
  c.working = {{u"BN-PN"_s, u"DI8"_s}};
  write(c);
  start();
  ASSERT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  auto expectBudgetOfTheStation = [&] {
    const RailBudget shown = doc->budgetAlongTheRail();
    const RailBudget expected = railBudget(doc->catalogue(), doc->sysInfo());
    ASSERT_EQ(shown.positions.size(), expected.positions.size());
    EXPECT_EQ(shown.inputCapacity, expected.inputCapacity);
    for (std::size_t i = 0; i < shown.positions.size(); ++i) {
      EXPECT_EQ(shown.positions[i].type, expected.positions[i].type);
      EXPECT_EQ(shown.positions[i].io, expected.positions[i].io);
      EXPECT_EQ(shown.positions[i].reason, expected.positions[i].reason);
    }
  };
  EXPECT_EQ(doc->budgetAlongTheRail().positions.size(), 2u);
  expectBudgetOfTheStation();
  doc->addFromCatalogue(u"DO8 Tavrix DO8"_s);
  doc->addFromCatalogue(u"DO8 Tavrix DO8"_s);
  ASSERT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s, u"DO8"_s, u"PM"_s, u"DO8"_s}));
  ASSERT_EQ(doc->budgetAlongTheRail().positions.size(), 5u);
  EXPECT_FALSE(doc->budgetAlongTheRail().positions[3].reason.isEmpty());
  expectBudgetOfTheStation();
  doc->undo();
  EXPECT_EQ(doc->budgetAlongTheRail().positions.size(), 3u);
  expectBudgetOfTheStation();
  doc->FormClose();
  EXPECT_TRUE(doc->budgetAlongTheRail().positions.empty());
}
