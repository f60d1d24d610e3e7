// Bad data files, each started in the real program (offscreen, the user a script): every one
// ends in a clear message and a usable window, never a crash or a hang, and never changes the
// file the user gave us. Files that open change in one place only, legitimately: the working
// configuration SysSetup, which every redraw stores (and the exit store once more); their
// catalogue and slots stay as they were.
#include <sys/stat.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/tests/filetroubles.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "base/commanderror.h"
#include "base/geometry.h"
#include "editing/catalogus.h"
#include "picture/decode.h"
#include "store/schema.h"
#include "store/sqlitedb.h"
#include "store/store.h"
#include "testsupport/badpictures.h"
#include "testsupport/encode.h"

using namespace Qt::StringLiterals;

namespace {

const QString kPassword = u"72908"_s;
const QString kNotOpen = u"The data file \"Tavrix.dat\" is not open."_s;
const QString kNotADatabase = u"file is encrypted or is not a database"_s;
const QStringList kStation{u"BN-PN"_s, u"DI8"_s, u"DO8"_s};

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write the test file");
}

// The catalogue and the slots as the file holds them, row by row (pictures by their hash).
QStringList catalogueAndSlots(const QString& path) {
  QStringList out;
  SqliteDb db;
  try {
    db.open(path, kPassword);
  } catch (const CommandError& e) {
    return {u"cannot open: "_s + e.text()};
  }
  for (const char* table : {schema::kCatalogueTable, schema::kSlotTable}) {
    try {
      const QByteArray sql = QByteArray("SELECT rowid, * FROM \"") + table + "\" ORDER BY rowid";
      SqliteDb::Statement rows(db, sql.constData());
      while (rows.step()) {
        QStringList cells{QString::fromLatin1(table)};
        for (int c = 0; c < rows.columnCount(); ++c) {
          const QVariant v = rows.value(c);
          cells << (v.typeId() == QMetaType::QByteArray
                        ? QString::fromLatin1(
                              QCryptographicHash::hash(v.toByteArray(), QCryptographicHash::Md5)
                                  .toHex())
                    : v.isValid() ? v.toString()
                                  : u"NULL"_s);
        }
        out << cells.join(u'|');
      }
    } catch (const CommandError& e) {
      out << QString::fromLatin1(table) + u": "_s + e.text();
    }
  }
  return out;
}

// The window's catalogue, with a wiring picture for the modules of the station.
datafile::Contents baseContents() {
  datafile::Contents data = testdata::catalogue();
  data.working = {kStation};
  for (auto& row : data.catalogue)
    if (row.type == u"BN-PN"_s || row.type == u"DI8"_s || row.type == u"DO8"_s)
      row.wire = testsupport::jpeg(QSize(200, 150), 0xff2060a0);
  return data;
}

datafile::CatalogueRow& rowOf(datafile::Contents& data, const QString& type) {
  for (auto& row : data.catalogue)
    if (row.type == type) return row;
  throw std::runtime_error("no such row");
}

// What stands in the way besides the file's content.
enum class Trouble { None, ReadOnlyFile, ReadOnlyDir, HeldInWrite, HeldExclusive };
// What the user does once the window is there.
enum class Then { AddModule, WiringDiagram };

struct Case {
  std::function<void(const QString& path)> write;  // writes Tavrix.dat at path
  QString password = kPassword;                    // the setting DatabasePassword
  Trouble trouble = Trouble::None;
  bool opens = true;            // the store is open after the start
  QStringList startErrors;      // the error boxes of the start sequence
  Then then = Then::AddModule;  // one more command, in the usable window
  QStringList thenErrors;       // its error boxes
  QStringList shownAfter;       // the station on screen after it
  bool anyStartErrors = false;  // the start's error boxes are not compared, only counted
  bool untouched = false;       // the file keeps its bytes although it opens
  QString skip;                 // set: the row is skipped with this note
};

std::function<void(const QString&)> contents(std::function<void(datafile::Contents&)> change) {
  return [change](const QString& path) {
    datafile::Contents data = baseContents();
    change(data);
    datafile::write(path, data);
  };
}

std::function<void(const QString&)> goodFileThen(std::function<void(QByteArray&)> spoil) {
  return [spoil](const QString& path) {
    datafile::write(path, baseContents());
    QByteArray bytes = bytesOf(path);
    spoil(bytes);
    writeBytes(path, bytes);
  };
}

// A file that does not open: the start ends with the message, the store stays closed, every
// later command that needs it says so, and the station stays empty.
Case refused(std::function<void(const QString&)> write, const QString& message) {
  Case c;
  c.write = std::move(write);
  c.opens = false;
  c.startErrors = {message};
  c.thenErrors = {kNotOpen};
  c.shownAfter = {};
  return c;
}

// A file that opens; the start shows startErrors (none by default), and adding DI8 appends it,
// or, when the add fails (thenErrors), leaves the station as it was.
Case opens(std::function<void(const QString&)> write, QStringList startErrors = {},
           QStringList thenErrors = {}) {
  Case c;
  c.write = std::move(write);
  c.startErrors = std::move(startErrors);
  c.shownAfter = thenErrors.isEmpty() ? kStation + QStringList{u"DI8"_s} : kStation;
  c.thenErrors = std::move(thenErrors);
  return c;
}

Case wiring(std::function<void(QByteArray&)> spoil, const QString& message) {
  Case c = opens(contents([spoil](datafile::Contents& d) { spoil(rowOf(d, u"DI8"_s).wire); }));
  c.then = Then::WiringDiagram;
  c.thenErrors = {message};
  c.shownAfter = kStation;
  return c;
}

Case picture(std::function<void(QByteArray&)> spoil, const QString& message) {
  // Every redraw stops at DI8 with the decoder's text.
  return opens(contents([spoil](datafile::Contents& d) { spoil(rowOf(d, u"DI8"_s).afb0); }),
               {message}, {message});
}

// The good file's tables in a plain SQLite file, without a key.
void writePlainSqlite(const QString& path) {
  datafile::write(path, baseContents());
  const QString plain = path + u".plain"_s;
  {
    SqliteDb db;
    db.open(path, kPassword, true);  // the attached file is made
    SqliteDb::Statement attach(db, "ATTACH DATABASE ? AS plaintext KEY ''");
    attach.bind(1, plain);
    attach.step();
    db.exec("SELECT sqlcipher_export('plaintext')");
    db.exec("DETACH DATABASE plaintext");
  }
  writeBytes(path, bytesOf(plain));
  QFile::remove(plain);
  if (!bytesOf(path).startsWith("SQLite format 3")) throw std::runtime_error("not plain");
}

// The good file with every column of the first row of a table set to NULL.
std::function<void(const QString&)> nullRow(const char* table) {
  return [table](const QString& path) {
    datafile::write(path, baseContents());
    SqliteDb db;
    db.open(path, kPassword);
    QStringList columns;
    SqliteDb::Statement names(db, (QByteArray("SELECT * FROM \"") + table + "\"").constData());
    for (int c = 0; c < names.columnCount(); ++c)
      if (names.columnName(c) != u"Id"_s) columns << u'"' + names.columnName(c) + u"\" = NULL"_s;
    const QByteArray sql =
        QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = (SELECT MIN(rowid) FROM \"%1\")")
            .arg(QString::fromLatin1(table), columns.join(u", "_s))
            .toUtf8();
    db.exec(sql.constData());
  };
}

std::vector<std::pair<const char*, Case>> cases() {
  std::vector<std::pair<const char*, Case>> t;
  const auto writeGood = [](const QString& path) { datafile::write(path, baseContents()); };

  // The key and the file as a whole.
  {
    Case c = refused(writeGood, kNotADatabase);
    c.password = u"wrong"_s;
    t.emplace_back("wrong password", c);
  }
  {
    Case c = refused(writeGood, Store::emptyPasswordMessage());
    c.password = QString(u""_s);
    t.emplace_back("empty password", c);
  }
  t.emplace_back("plain SQLite file", refused(writePlainSqlite, kNotADatabase));
  t.emplace_back("random bytes", refused(
                                     [](const QString& path) {
                                       QByteArray bytes(16384, '\0');
                                       QRandomGenerator random(7);
                                       for (char& b : bytes) b = char(random.bounded(256));
                                       writeBytes(path, bytes);
                                     },
                                     kNotADatabase));
  t.emplace_back("empty file", refused([](const QString& path) { writeBytes(path, {}); },
                                       u"no such table: Tavrix"_s));
  t.emplace_back("cut in half",
                 refused(goodFileThen([](QByteArray& b) { b.truncate(b.size() / 2); }),
                         u"database disk image is malformed"_s));
  t.emplace_back(
      "flipped bits in a page",
      refused(goodFileThen([](QByteArray& b) { b[b.size() / 2 / 1024 * 1024 + 100] ^= 0x24; }),
              u"database disk image is malformed"_s));

  // Tables and columns.
  const std::pair<const char*, const char*> tables[] = {{"no table Tavrix", "Tavrix"},
                                                        {"no table SysSetup", "SysSetup"},
                                                        {"no table BackUp", "BackUp"}};
  for (const auto& [name, table] : tables)
    t.emplace_back(name, refused(contents([table](datafile::Contents& d) {
                                   d.omitTables << QString::fromLatin1(table);
                                 }),
                                 u"no such table: "_s + QString::fromLatin1(table)));
  const auto omit = [](const char* table, const char* column) {
    return contents([table, column](datafile::Contents& d) {
      d.omitColumns[QString::fromLatin1(table)] << QString::fromLatin1(column);
    });
  };
  t.emplace_back("no column Levnr", opens(omit("Tavrix", "Levnr"), {u"no such column: Levnr"_s},
                                          {u"no such column: Levnr"_s}));
  // Not even the empty background can be drawn: the start ends before the station is loaded,
  // and the store is closed, so that no later store writes an empty station over the file's.
  t.emplace_back("no column Afb_0", refused(omit("Tavrix", "Afb_0"), u"no such column: Afb_0"_s));
  t.emplace_back("no column pos2", refused(omit("SysSetup", "pos2"), u"no such column: pos2"_s));
  {
    // The station loads (it ends at pos3), and every store of all 65 fields fails whole.
    Case c = opens(omit("SysSetup", "pos64"), {u"no such column: pos64"_s},
                   {u"no such column: pos64"_s});
    c.untouched = true;
    t.emplace_back("no column pos64", c);
  }
  t.emplace_back("no column Naam", opens(omit("BackUp", "Naam")));

  // Odd values in the catalogue.
  const auto allNull = [](datafile::CatalogueRow& row, bool keepType) {
    for (int f = 0; f < schema::kFieldCount; ++f) {
      const auto field = static_cast<schema::Field>(f);
      if (keepType && field == schema::Field::Type) continue;
      row.overrides.insert(QString::fromLatin1(schema::fieldName(field)), QVariant());
    }
  };
  {
    // DI8 is then no type of the catalogue: it is not drawn and takes no width.
    Case c =
        opens(contents([allNull](datafile::Contents& d) { allNull(rowOf(d, u"DI8"_s), false); }));
    c.shownAfter = kStation;  // DI8 is no node of the catalogue any more
    t.emplace_back("NULL in every column", c);
  }
  {
    // Read as empty texts: an empty station, onto which DI8 cannot go without a bus node.
    Case c = opens(nullRow(schema::kWorkingTable));
    c.shownAfter = {};
    t.emplace_back("NULL in every column of SysSetup", c);
  }
  t.emplace_back("NULL in every column of a slot", opens(nullRow(schema::kSlotTable)));
  t.emplace_back(
      "NULL in every column but Type",
      opens(contents([allNull](datafile::Contents& d) { allNull(rowOf(d, u"DI8"_s), true); }),
            {u"Not a PNG file"_s}, {u"'' is not a valid supplier number."_s}));
  t.back().second.shownAfter = kStation;  // width 0: the add refuses it
  t.emplace_back("text in Mw", opens(contents([](datafile::Contents& d) {
                                       rowOf(d, u"DI8"_s).overrides[u"Mw"_s] = u"wide"_s;
                                     }),
                                     {u"'wide' is not a valid integer value"_s},
                                     {u"'wide' is not a valid integer value"_s}));
  t.back().second.shownAfter = kStation;  // the add reads the width first
  t.emplace_back("text in VerbSys", opens(contents([](datafile::Contents& d) {
                                            d.decimalType = QString(u""_s);
                                            rowOf(d, u"DO8"_s).verbSys = u"lots"_s;
                                          }),
                                          {u"'lots' is not a valid decimal value"_s},
                                          {u"'lots' is not a valid decimal value"_s}));
  t.emplace_back("empty PNG",
                 picture([](QByteArray& b) { b = QByteArray(""); }, u"Not a PNG file"_s));
  t.emplace_back(
      "broken PNG",
      picture([](QByteArray& b) { b = QByteArray("not a picture at all"); }, u"Not a PNG file"_s));
  t.emplace_back("truncated PNG",
                 picture([](QByteArray& b) { b.truncate(b.size() / 2); }, u"Read Error"_s));
  t.emplace_back("oversized PNG",
                 picture([](QByteArray& b) { b = testsupport::pngClaiming(100000, 100000); },
                         picturelimits::tooLargeMessage(100000, 100000)));
  t.emplace_back(
      "PNG text chunk of 1 GB",
      picture([](QByteArray& b) { b = testsupport::pngWithTextChunkClaiming(1000000000); },
              u"Read Error"_s));
  t.emplace_back("broken JPEG", wiring([](QByteArray& b) { b = QByteArray("JFIF? no"); },
                                       u"Not a JPEG file: starts with 0x4a 0x46"_s));
  t.emplace_back("truncated JPEG", wiring([](QByteArray& b) { b.truncate(b.size() / 2); },
                                          u"Premature end of JPEG file"_s));
  t.emplace_back("oversized JPEG",
                 wiring([](QByteArray& b) { b = testsupport::jpegClaiming(16000, 16000); },
                        picturelimits::tooLargeMessage(16000, 16000)));
  const auto mw = [](qint64 width) {
    return contents([width](datafile::Contents& d) {
      rowOf(d, u"DI8"_s).overrides[u"Mw"_s] = QVariant(width);
    });
  };
  // A width that is neither a bus node's nor a module's adds nothing; drawn, it ends the redraw
  // with the drawing's own width check, at the start and at every later redraw, never in a
  // crash.
  for (const auto& [name, width] : {std::pair<const char*, qint64>{"Mw huge", 10000000},
                                    {"Mw negative", -102},
                                    {"Mw 2^40", qint64{1} << 40}}) {
    const QString refused =
        u"The catalogue gives \"DI8\" a width (Mw) of %1 pixels; a module can be 0 to %2 "
        "pixels wide."_s.arg(width)
            .arg(geometry::kMaxModuleWidth);
    Case c = opens(mw(width), {refused}, {refused});
    c.shownAfter = kStation;
    t.emplace_back(name, c);
  }
  t.emplace_back(
      "Levnr 63x57",
      opens(contents([](datafile::Contents& d) { rowOf(d, u"DI8"_s).levnr = u"63x57"_s; }),
            {u"'63x57' is not a valid supplier number."_s},
            {u"'63x57' is not a valid supplier number."_s}));
  {
    const QString longType(300, u'L');
    Case c = opens(contents([longType](datafile::Contents& d) {
      d.catalogue.push_back(testdata::row(longType, 102, u"63910"_s, u"Long type"_s));
      d.working = {kStation + QStringList{longType}};
    }));
    c.shownAfter = kStation + QStringList{longType, u"DI8"_s};
    t.emplace_back("Type of 300 characters", c);
  }

  // The file's surroundings: a station that cannot be stored does not replace the one on
  // screen.
  {
    Case c = opens(writeGood, {u"attempt to write a readonly database"_s},
                   {u"attempt to write a readonly database"_s});
    c.trouble = Trouble::ReadOnlyFile;
    t.emplace_back("read-only Tavrix.dat", c);
  }
  {
    Case c =
        opens(writeGood, {u"unable to open database file"_s}, {u"unable to open database file"_s});
    c.trouble = Trouble::ReadOnlyDir;
    t.emplace_back("read-only work directory", c);
  }
  {
    Case c = opens(writeGood, {u"database is locked"_s}, {u"database is locked"_s});
    c.trouble = Trouble::HeldInWrite;
    t.emplace_back("held in a write transaction", c);
  }
  {
    Case c = refused(writeGood, u"database is locked"_s);
    c.trouble = Trouble::HeldExclusive;
    t.emplace_back("held in an exclusive transaction", c);
  }
  return t;
}

}  // namespace

class BadDataFileTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir home_;
  WindowFixture f_;
  std::vector<std::pair<const char*, Case>> cases_;

  QString dataFile() const { return QDir(f_.dir()).filePath(Store::dataFileName()); }
  QTreeWidget* tree() { return f_.control<QTreeWidget>("Catalogus"); }

  void writeSetting(const QString& password) {
    QFile::remove(AppSettings::filePath());
    QSettings s(AppSettings::filePath(), QSettings::IniFormat);
    s.setValue(u"DatabasePassword"_s, password);
  }

  // Adds DI8 as the tree's "Add to system" does, on the selected node.
  bool addFromTree(const QString& type) {
    for (QTreeWidgetItem* item :
         tree()->findItems(type + u' ', Qt::MatchStartsWith | Qt::MatchRecursive)) {
      if (FilterType(item->text(0)) != type) continue;
      tree()->clearSelection();
      item->setSelected(true);
      f_.window().CatalogusDblClick();
      return true;
    }
    return false;
  }

  // A right click on the first module and "Wiring diagram off the module"; answers whether
  // the wiring window opened (it is closed again at once).
  bool wiringDiagram() {
    QWidget* image1 = f_.control("Image1");
    QTest::mousePress(image1, Qt::RightButton, {}, QPoint(450, 300));
    QTest::mouseRelease(image1, Qt::RightButton, {}, QPoint(450, 300));
    auto* menu = f_.control<QMenu>("PM1");
    if (!menu || !QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) return false;
    auto* item = menu->findChild<QAction*>(u"Wiringdiagramoffthemodule1"_s);
    menu->close();
    bool opened = false;
    QTimer closer;
    closer.setInterval(50);
    connect(&closer, &QTimer::timeout, this, [&opened] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        opened = true;
        modal->close();
      }
    });
    closer.start();
    if (item) item->trigger();
    return opened;
  }

 private Q_SLOTS:
  void initTestCase() {
    // The settings of the test mode live under the home directory, shared with every other
    // test running at the same time: the password settings of this test get a home of their
    // own.
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(AppSettings::filePath().startsWith(home_.path()));
    cases_ = cases();
  }
  void init() { QVERIFY(f_.enter()); }
  void cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    filetroubles::permissionsBind(false);
    chmod(QFile::encodeName(f_.dir()).constData(), 0700);
    if (QFile::exists(dataFile())) chmod(QFile::encodeName(dataFile()).constData(), 0600);
    f_.leave();
    QFile::remove(AppSettings::filePath());
  }

  void badFile_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases().size(); ++i)
      QTest::newRow(cases()[i].first) << static_cast<int>(i);
  }
  void badFile() {
    QFETCH(int, index);
    const Case& c = cases_[static_cast<std::size_t>(index)].second;
    if (!c.skip.isEmpty()) QSKIP(qPrintable(c.skip));
    try {
      c.write(dataFile());
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    writeSetting(c.password);
    const QByteArray before = bytesOf(dataFile());
    const QStringList tablesBefore = catalogueAndSlots(dataFile());

    std::unique_ptr<filetroubles::Holder> holder;
    if (c.trouble == Trouble::HeldInWrite || c.trouble == Trouble::HeldExclusive) {
      holder = std::make_unique<filetroubles::Holder>(dataFile(), kPassword,
                                                      c.trouble == Trouble::HeldExclusive);
      QVERIFY(holder->held());
    }
    if (c.trouble == Trouble::ReadOnlyFile || c.trouble == Trouble::ReadOnlyDir) {
      QVERIFY(filetroubles::permissionsBind(true));
      const QString target = c.trouble == Trouble::ReadOnlyFile ? dataFile() : f_.dir();
      QCOMPARE(chmod(QFile::encodeName(target).constData(),
                     c.trouble == Trouble::ReadOnlyFile ? 0444 : 0555),
               0);
    }

    // A file held by another program is waited for a short time only: the same paths as the
    // default wait, sooner.
    f_.busyTimeoutMs = holder ? 200 : -1;
    TTavrix& w = f_.start();
    if (c.anyStartErrors) {
      for (const QString& e : f_.ui.errors()) QVERIFY(!e.isEmpty());
    } else {
      QCOMPARE(f_.ui.errors(), c.startErrors);
    }
    QVERIFY(f_.ui.messages().isEmpty());
    QCOMPARE(w.store().isOpen(), c.opens);

    // The window is usable: the next command runs and ends in a message or does its work.
    f_.ui.clear();
    if (c.then == Then::AddModule) {
      QVERIFY(addFromTree(u"DI8"_s) || c.shownAfter == kStation);
    } else {
      QVERIFY2(!wiringDiagram(), "the wiring window opened");
    }
    QCOMPARE(f_.ui.errors(), c.thenErrors);
    QCOMPARE(entriesOf(w.sysInfo()), c.shownAfter);
    QVERIFY(w.isVisible());

    f_.window().close();
    QVERIFY(!w.store().isOpen());
    if (holder) QVERIFY(holder->release());
    filetroubles::permissionsBind(false);

    // Never a change to the file, except the station stored into the working configuration.
    if (!c.opens || c.untouched || c.trouble != Trouble::None) {
      QVERIFY(bytesOf(dataFile()) == before);
    } else {
      QCOMPARE(catalogueAndSlots(dataFile()), tablesBefore);
    }
    const QStringList files = QDir(f_.dir()).entryList(QDir::Files);
    QCOMPARE(files, QStringList{Store::dataFileName()});
  }
};

QTEST_MAIN(BadDataFileTest)
#include "baddatafile_test.moc"
