// The two paths users feel, against the serial decoding of the pictures they draw with libpng
// (a yardstick outside our own code), in paired rounds (every round runs each side once, in
// turn; the figures are the medians of the per-round ratios):
//   the start to the first drawn full station in this process (the window made, shown and
//   activated: the data file opened, the station loaded, drawn, stored and calculated), against
//   opening the data file plus decoding the station's 66 pictures on one thread: target at most
//   0.8, 1.2 on two cores or fewer;
//   a double click that appends a module (the placement, the redraw and the calculation, and the
//   durable store of the station), at every station size of a table (onto 0, 7, 15, 31, 47, 49
//   and 63 modules, or one more where the placement's power module makes it so: the stations are
//   made click by click), against decoding the pictures of the station it draws: the work before
//   the store at most 0.25, 0.45 on two cores or fewer, from 7 modules on (onto the bare bus node
//   the figure is shown without a target: the redraw still makes and tiles the whole working
//   canvas for 3 pictures); the store, timed apart from the moment it begins to write until it is
//   durable (Store::StoreWatch), with its spread and without a target: it is the disk's.
// The process exits with 1 when a target is missed, and with 2 when the work did not happen (a
// start or a double click that did not draw its station).
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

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

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::exit(2);
}

// The time from the moment a store of the station begins to write until it is durable, summed
// while timing is set.
class StoreTimer : public Store::StoreWatch {
 public:
  void storing(const char*, qint64, const Store::Pairs&) override {
    began_ = std::chrono::steady_clock::now();
  }
  void stored(bool) override {
    if (timing)
      ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began_)
                .count();
  }
  bool timing = false;
  double ms = 0;

 private:
  std::chrono::steady_clock::time_point began_;
};

constexpr int kSizes[] = {1, 8, 16, 32, 48, 50, 64};

// A window on a station of modules - 1 modules, the DI2 node chosen, whose double click appends
// one; after each click an undo gives it its station back.
struct AddAt {
  int modules;
  QStringList before;                // the station it starts on
  std::vector<QByteArray> pictures;  // the tile and the pictures of the station after the click
  ScriptedUserInterface ui;
  // The windows of a run, as the program makes them, and their main window.
  std::unique_ptr<AppWindows> run;
  TTavrix* window = nullptr;
  StoreTimer timer;

  AddAt(Work& work, int n) : modules(n) {
    Store store;
    if (store.Open(work.dir.path(), kPassword) != Store::OpenResult::Opened)
      fail("no data file to open");
    setWorking(work.dir.path(), {QStringLiteral("BN-PN")});
    run = std::make_unique<AppWindows>(ui);
    window = &run->main();
    window->show();
    window->document().FormActivate();
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("Catalogus"));
    tree->setCurrentItem(
        tree->findItems(QStringLiteral("DI2 "), Qt::MatchStartsWith | Qt::MatchRecursive).first());
    ui.clear();
    // The station as the placement makes it, click by click, up to modules - 1 modules.
    while (window->sysInfo().count() - 1 < n - 1) appendOne();
    before = entriesOf(window->sysInfo());
    window->document().setStoreWatch(&timer);
    // The pictures of the station the click draws, once to learn it.
    appendOne();
    pictures.push_back(work.pictures.front());
    for (const QString& t : window->sysInfo().entries())
      pictures.push_back(store.catalogue().LookupType(t)->bytes(schema::Field::Afb_0));
    undo();
  }
  void appendOne() {
    const int count = window->sysInfo().count();
    window->CatalogusDblClick();
    if (window->sysInfo().count() <= count || !ui.entries().empty())
      fail("the double click onto " + std::to_string(count - 1) + " modules appended nothing");
  }
  std::string name(const char* side) const {
    return std::string(side) + " " + std::to_string(modules);
  }
  void click() {
    timer.ms = 0;
    timer.timing = true;
    window->CatalogusDblClick();
    timer.timing = false;
  }
  void check(benchreport::PairedRounds& rounds) {
    if (window->sysInfo().count() != static_cast<int>(pictures.size()) - 1 ||
        !ui.entries().empty() || timer.ms <= 0)
      fail("the double click did not append and store the module");
    rounds.note(name("add before the store"), rounds.last(name("add")) - timer.ms);
    rounds.note(name("add store"), timer.ms);
    undo();
  }
  void undo() {
    window->document().undo();
    if (window->sysInfo().count() != before.size() || !ui.entries().empty())
      fail("the undo did not take the module away");
  }
};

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

  std::vector<std::unique_ptr<AddAt>> adds;
  for (int n : kSizes) adds.push_back(std::make_unique<AddAt>(work, n));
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
      "open",
      [&] {
        if (opened.Open(work.dir.path(), kPassword) != Store::OpenResult::Opened)
          fail("no data file to open");
      },
      [&] { opened.Close(); });
  rounds.side("decoding", [&] {
    for (const QByteArray& bytes : work.pictures) (void)pngdecoders::decodeWithLibpng(bytes);
  });
  for (auto& a : adds) {
    AddAt& at = *a;
    rounds.side(at.name("decoding"), [&at] {
      for (const QByteArray& bytes : at.pictures) (void)pngdecoders::decodeWithLibpng(bytes);
    });
    rounds.side(
        at.name("add"), [&at] { at.click(); },
        [&at, &rounds, &work] {
          at.check(rounds);
          setWorking(work.dir.path(), work.full);  // the undo stored its station: the start's
        });
  }
  rounds.run(31);

  std::printf(
      "Paired rounds (%d), median times: start %.2f ms, open %.2f ms, decoding %.2f ms "
      "(%d decoding threads and the GUI thread)\n",
      rounds.rounds(), rounds.median("start"), rounds.median("open"), rounds.median("decoding"),
      DecodePool::shared().threadCount());
  for (const auto& a : adds)
    std::printf("  add onto %2d modules: decoding %.2f ms, add %.2f ms, of it the store %.2f ms\n",
                static_cast<int>(a->before.size()) - 1, rounds.median(a->name("decoding")),
                rounds.median(a->name("add")), rounds.median(a->name("add store")));
  const bool small = DecodePool::usableCores() <= 2;
  bool ok = benchreport::result(
      "start in-process to the first drawn full station / (opening the data file + libpng "
      "serial decoding)",
      rounds.ratioOfSums({"start"}, {"open", "decoding"}), small ? 1.2 : 0.8);
  for (const auto& a : adds) {
    const std::string measure = "catalogue add onto " + std::to_string(a->before.size() - 1) +
                                " modules before the store / libpng serial decoding of its " +
                                std::to_string(a->pictures.size()) + " pictures";
    const double ratio = rounds.ratio(a->name("add before the store"), a->name("decoding"));
    if (a->before.size() < 8)
      benchreport::info(measure + " (3 pictures, each decoded by one thread: no target)", ratio);
    else
      ok = benchreport::result(measure, ratio, small ? 0.45 : 0.25) && ok;
  }
  benchreport::spread("durable store of the add at 63 modules, ms (median, middle half, max)",
                      rounds, adds.back()->name("add store"));
  adds.clear();
  QDir::setCurrent(savedCurrent);
  return ok ? 0 : 1;
}
