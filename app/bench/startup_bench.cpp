// The two paths users feel, against the serial decoding of the pictures they draw with libpng
// (a yardstick outside our own code), in paired rounds (every round runs each side once, in
// turn; the figures are the medians of the per-round ratios):
//   the start to the first drawn full station in this process (the window made, shown and
//   activated: the data file opened, the station loaded, drawn, stored and calculated), against
//   opening the data file plus decoding the station's 66 pictures on one thread: target at most
//   0.8, 1.2 on two cores or fewer;
//   a double click that appends a module to a 63-module station (the placement, the redraw,
//   the store and the calculation), against the same decoding: target at most 0.25, 0.60 on
//   two cores or fewer.
// The process exits with 1 when a target is missed.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

#include "app/appwindows.h"
#include "app/tavrixmain.h"
#include "base/mallocarenas.h"
#include "calc/berekenvoeding.h"
#include "data/sample.h"
#include "picture/decode.h"
#include "picture/decodepool.h"
#include "picture/pngdecoders.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/station.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "testsupport/benchreport.h"
#include "testsupport/scripteduserinterface.h"

namespace {

const QString kPassword = QStringLiteral("72908");

QStringList entriesOf(const SysInfo& s) {
  return QStringList(s.entries().begin(), s.entries().end());
}

// A station as the placement leaves it: the bus node and modules up to `modules` slices.
QStringList placedStation(const Catalogue& catalogue, int modules) {
  SysInfo s;
  for (int k = 1; k < 200; ++k) {
    s.clear();
    s.append(QStringLiteral("BN-PN"));
    for (int i = 0; i < k; ++i) s.append(i % 2 ? QStringLiteral("DI8") : QStringLiteral("DO8"));
    BerekenVoeding(catalogue, s);
    if (s.count() - 1 >= modules) break;
  }
  return entriesOf(s).mid(0, modules + 1);
}

struct Work {
  QTemporaryDir dir;
  QStringList full;                  // 65 entries
  QStringList almost;                // 64 entries: 63 modules
  std::vector<QByteArray> pictures;  // the tile and the full station's 65 pictures
  Work() {
    datafile::Contents data = sample::contents();
    const QString path = dir.filePath(Store::dataFileName());
    datafile::write(path, data);
    Store store;
    store.Open(dir.path(), kPassword);
    full = placedStation(store.catalogue(), 64);
    almost = placedStation(store.catalogue(), 63);
    pictures.push_back(
        store.catalogue().LookupType(QStringLiteral("WIS"))->bytes(schema::Field::Afb_0));
    for (const QString& t : full) {
      pictures.push_back(store.catalogue().LookupType(t)->bytes(schema::Field::Afb_0));
    }
    store.Close();
    data.working = {full};
    datafile::write(path, data);
    QDir::setCurrent(dir.path());
  }
};

void setWorking(const QString& dir, const QStringList& entries) {
  Store store;
  store.Open(dir, kPassword);
  SysInfo s;
  for (const QString& e : entries) s.append(e);
  station::storeFull(store, s);
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  setUpMalloc();
  // The window runs on the offscreen platform, with the test locations for the settings.
  std::vector<char*> args(argv, argv + argc);
  char platform[] = "-platform";
  char offscreen[] = "offscreen";
  args.insert(args.begin() + 1, {platform, offscreen});
  int qtArgc = static_cast<int>(args.size());
  QApplication app(qtArgc, args.data());
  QStandardPaths::setTestModeEnabled(true);
  const QString savedCurrent = QDir::currentPath();
  Work work;

  // The window that takes the double clicks: started on the 63-module station, the DI2 node
  // chosen; after each click an undo gives it the 63 modules back.
  setWorking(work.dir.path(), work.almost);
  ScriptedUserInterface clickUi;
  // The windows of a run, as the program makes them: a document on the user interface, the main
  // window first, then the dialogs.
  auto clickRun = std::make_unique<AppWindows>(clickUi);
  TTavrix* clicked = &clickRun->main();
  clicked->show();
  clicked->document().FormActivate();
  auto* tree = clicked->findChild<QTreeWidget*>(QStringLiteral("Catalogus"));
  tree->setCurrentItem(
      tree->findItems(QStringLiteral("DI2 "), Qt::MatchStartsWith | Qt::MatchRecursive).first());
  clickUi.clear();
  setWorking(work.dir.path(), work.full);

  benchreport::PairedRounds rounds;
  ScriptedUserInterface startUi;
  startUi.setDefaultAnswer(true);
  std::unique_ptr<AppWindows> startRun;
  TTavrix* started = nullptr;
  rounds.side(
      "start",
      [&] {
        startRun = std::make_unique<AppWindows>(startUi);
        started = &startRun->main();
        started->show();
        started->document().FormActivate();
        QCoreApplication::processEvents();
      },
      [&] {
        if (started->sysInfo().count() != 65 || !startUi.errors().isEmpty())
          fail("the start did not draw the full station");
        started->close();
        startRun.reset();
        started = nullptr;
        QCoreApplication::processEvents();
        setWorking(work.dir.path(), work.full);  // the close stored it; as it was, all the same
      });
  Store opened;
  rounds.side(
      "open", [&] { opened.Open(work.dir.path(), kPassword); }, [&] { opened.Close(); });
  rounds.side("decoding", [&] {
    for (const QByteArray& bytes : work.pictures) (void)pngdecoders::decodeWithLibpng(bytes);
  });
  rounds.side(
      "add", [&] { clicked->CatalogusDblClick(); },
      [&] {
        if (clicked->sysInfo().count() != 65 || !clickUi.entries().empty())
          fail("the double click did not append the module");
        clicked->document().undo();  // the 63 modules back
        if (clicked->sysInfo().count() != 64 || !clickUi.entries().empty())
          fail("the undo did not take the module away");
        setWorking(work.dir.path(), work.full);  // the undo stored the 63: the start's station
      });
  rounds.run(31);

  std::printf(
      "Paired rounds (%d), median times: start %.2f ms, open %.2f ms, decoding %.2f ms, "
      "add %.2f ms (%d decoding threads and the GUI thread)\n",
      rounds.rounds(), rounds.median("start"), rounds.median("open"), rounds.median("decoding"),
      rounds.median("add"), DecodePool::shared().threadCount());
  const bool small = DecodePool::usableCores() <= 2;
  bool ok = benchreport::result(
      "start in-process to the first drawn full station / (opening the data file + libpng "
      "serial decoding)",
      rounds.ratioOfSums({"start"}, {"open", "decoding"}), small ? 1.2 : 0.8);
  ok = benchreport::result("catalogue add at 63 modules / libpng serial decoding",
                           rounds.ratio("add", "decoding"), small ? 0.60 : 0.25) &&
       ok;
  clickRun.reset();
  QDir::setCurrent(savedCurrent);
  return ok ? 0 : 1;
}
