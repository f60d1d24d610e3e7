// The start with its data file opened and its station drawn beforehand, on a thread of their
// own: what it shows, says, signals and stores is what the start without that shows, says,
// signals and stores, for a good file and for each that fails; a file another program has open
// is read afresh once the question is answered; a preparation for another file is not taken.
#include <QFile>
#include <functional>

#include "document/startpreparation.h"
#include "document/tests/document_fixture.h"
#include "store/datafilelock.h"

using namespace Qt::StringLiterals;

namespace {

const QString kPassword = u"72908"_s;

// Everything a start leaves to see.
struct Outcome {
  QStringList errors, messages, confirmations, signals;
  QStringList station, stored;
  QImage picture, zoomSource;
  InfoPanel panel;
  bool open = false;
};

void expectSame(const Outcome& prepared, const Outcome& plain) {
  EXPECT_EQ(prepared.errors, plain.errors);
  EXPECT_EQ(prepared.messages, plain.messages);
  EXPECT_EQ(prepared.confirmations, plain.confirmations);
  EXPECT_EQ(prepared.signals, plain.signals);
  EXPECT_EQ(prepared.station, plain.station);
  EXPECT_EQ(prepared.stored, plain.stored);
  EXPECT_EQ(prepared.open, plain.open);
  EXPECT_EQ(prepared.picture.isNull(), plain.picture.isNull());
  EXPECT_TRUE(prepared.picture == plain.picture);
  EXPECT_TRUE(prepared.zoomSource == plain.zoomSource);
  EXPECT_EQ(prepared.panel, plain.panel);
}

}  // namespace

class StartPreparedTest : public DocumentTest {
 protected:
  // The working configuration as the file holds it; none for a file no store opens.
  QStringList fieldsIfOpens() const {
    QStringList fields;
    try {
      Store s;
      if (s.Open(dir.path(), kPassword) != Store::OpenResult::Opened) return fields;
      for (const QString& name : schema::configFieldNames()) fields << s.workingField(name);
    } catch (const std::exception&) {
      // A file no store opens holds no station to compare.
    }
    return fields;
  }
  // A new document started on the file as it is, with a preparation made for it first when
  // asked.
  // With beforeDrawing, the preparation waits for it before it draws, as the program's does.
  Outcome startAnew(bool prepared, std::function<void()> beforeDrawing = {}) {
    newDocument();
    ui.clear();
    QStringList signals;
    QObject::connect(doc.get(), &StationDocument::pictureChanged, [&] { signals << u"picture"_s; });
    QObject::connect(doc.get(), &StationDocument::infoPanelChanged, [&] { signals << u"panel"_s; });
    QObject::connect(doc.get(), &StationDocument::closeSoonRequested,
                     [&] { signals << u"closeSoon"_s; });
    std::optional<StartPreparation> preparation;
    if (prepared) {
      preparation.emplace(dir.path(), kPassword, Store::kDefaultBusyTimeoutMs,
                          std::move(beforeDrawing));
      workProject->setPreparation(&*preparation);
    }
    start(false);
    Outcome o{ui.errors(),         ui.messages(),
              ui.confirmations(),  signals,
              station(),           {},
              doc->view().picture, doc->view().zoomSource,
              doc->infoPanel(),    doc->store().isOpen()};
    doc->FormClose();
    o.stored = fieldsIfOpens();
    return o;
  }
};

TEST_F(StartPreparedTest, ShowsSaysAndStoresWhatTheStartWithoutShowsSaysAndStores) {
  const auto catalogueWith = [](QStringList working) {
    datafile::Contents c = testdata::catalogue();
    c.working = {std::move(working)};
    return c;
  };
  const struct {
    const char* name;
    std::function<void(const QString& path)> make;
  } cases[] = {
      {"a station of three",
       [&](const QString& path) {
         datafile::write(path, catalogueWith({u"BN-PN"_s, u"DI8"_s, u"DO8"_s}));
       }},
      {"no working configuration",
       [](const QString& path) {
         datafile::Contents c = testdata::catalogue();
         c.working.clear();
         datafile::write(path, c);
       }},
      {"a picture that cannot be decoded",
       [&](const QString& path) {
         datafile::Contents c = catalogueWith({u"BN-PN"_s, u"DO8"_s, u"DI8"_s, u"DO8"_s});
         for (auto& row : c.catalogue)
           if (row.type == u"DI8"_s) row.afb0 = QByteArray("not a picture");
         datafile::write(path, c);
       }},
      {"no file", [](const QString&) {}},
      {"wrong password",
       [](const QString& path) {
         datafile::Contents c = testdata::catalogue();
         c.password = u"another"_s;
         datafile::write(path, c);
       }},
      {"not a database",
       [](const QString& path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray(4096, 'x'));
       }},
      {"no working configuration table",
       [](const QString& path) {
         datafile::Contents c = testdata::catalogue();
         c.omitTables << u"SysSetup"_s;
         datafile::write(path, c);
       }},
      {"a working configuration the start cannot store",
       [&](const QString& path) {
         datafile::Contents c = catalogueWith({u"BN-PN"_s, u"DI8"_s});
         c.omitColumns[u"SysSetup"_s] = QStringList{u"pos64"_s};
         datafile::write(path, c);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(dataFile());
    c.make(dataFile());
    const Outcome plain = startAnew(false);
    QFile::remove(dataFile());
    c.make(dataFile());
    expectSame(startAnew(true), plain);
    // The program's preparation, begun before its application object, waits for it before
    // drawing: the same again, and the wait asked for once where there is a station to draw,
    // never where the file does not open.
    QFile::remove(dataFile());
    c.make(dataFile());
    int asked = 0;
    expectSame(startAnew(true, [&asked] { ++asked; }), plain);
    if (!plain.open) {
      EXPECT_EQ(asked, 0);
    } else if (plain.errors.isEmpty()) {
      EXPECT_EQ(asked, 1);
    }
    EXPECT_LE(asked, 1);
  }
}

// Another program holds the file: what it stored while the question waited is what the start
// shows once the user opens the file all the same.
TEST_F(StartPreparedTest, AFileAnotherProgramHasOpenIsReadAfreshAfterTheQuestion) {
  write({u"BN-PN"_s, u"DI8"_s});
  DataFileLock other;
  ASSERT_FALSE(other.take(dir.path()).has_value());
  StartPreparation preparation(dir.path(), kPassword);
  workProject->setPreparation(&preparation);
  preparation.wait();
  {
    Store s;
    ASSERT_EQ(s.Open(dir.path(), kPassword), Store::OpenResult::Opened);
    SysInfo changed;
    for (const QString& t : {u"BN-MB"_s, u"DO8"_s, u"DO8"_s}) changed.append(t);
    station::storeFull(s, changed);
  }
  ui.answer({true, true});  // the disclaimer, then open all the same
  doc->FormCreate();
  doc->FormActivate();
  ASSERT_EQ(ui.confirmations().size(), 2);
  EXPECT_TRUE(ui.confirmations()[1].startsWith(u"The data file \"Tavrix.dat\" is open"_s));
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
  EXPECT_EQ(station(), (QStringList{u"BN-MB"_s, u"DO8"_s, u"DO8"_s}));
  EXPECT_EQ(doc->view().picture.width(), 375 + 3 * 102 + 5);  // the last module counts twice
}

// A preparation made for another work directory, or with another password, is left alone.
TEST_F(StartPreparedTest, APreparationForAnotherFileIsNotTaken) {
  QTemporaryDir elsewhere;
  testdata::write(elsewhere.path(), {u"BN-MB"_s, u"DO8"_s});
  write({u"BN-PN"_s, u"DI8"_s});
  for (const auto& [workDir, key] :
       {std::pair{elsewhere.path(), kPassword}, std::pair{dir.path(), u"another"_s}}) {
    SCOPED_TRACE(key.toStdString());
    newDocument();
    ui.clear();
    StartPreparation preparation(workDir, key);
    workProject->setPreparation(&preparation);
    start();
    EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(u'\n').toStdString();
    EXPECT_EQ(station(), (QStringList{u"BN-PN"_s, u"DI8"_s}));
    doc->FormClose();
  }
}
