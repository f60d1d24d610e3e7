// The crash test's driver: the program's windows, started on the data file of a work directory
// as a user starts them, then a long run of random commands that each end in a store (adds from
// the catalogue tree, the editing commands on the picture, the cancel that redraws, Save into a
// slot, Open, New, the new-system wizard and the bulk add; now and then the zoom or the empty
// background between them, and the CSV bill of material), until it is killed or has run the
// number of commands asked for. Every
// store is logged (storelog.h), so that after a kill the checker knows which stations the file may
// hold.
//
//   tavrix-crash-driver WORKDIR LOGFILE SEED [COMMANDS]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <random>

#include "app/appwindows.h"
#include "app/crashtest/crashcheck.h"
#include "app/crashtest/storelog.h"
#include "app/tavrixmain.h"
#include "bom/csvexport.h"
#include "editing/catalogus.h"
#include "testsupport/scripteduserinterface.h"
#include "wizards/channelcounts.h"
#include "wizards/network.h"

namespace {

// The x of the middle of position k of the picture (0 the bus node).
int xOf(int k) {
  return k == 0 ? 180 : 375 + 102 * (k - 1) + 51;
}

class Driver {
 public:
  Driver(TTavrix& window, ScriptedUserInterface& ui, unsigned seed)
      : window_(window), doc_(window.document()), ui_(ui), random_(seed) {}

  void runOne() {
    const int n = doc_.sysInfo().count();
    const int r = pick(100);
    if (r < 40) {
      add(1 + pick(static_cast<int>(catalogus::groups().size()) - 1));
    } else if (r < 43) {
      add(0);
    } else if (r < 50) {
      leftClick(position(n));
      window_.Removemodulefromsystem1Click();
    } else if (r < 80) {
      using Start = void (TTavrix::*)();
      static constexpr Start kModes[] = {&TTavrix::Removearangefromthesystem1Click,
                                         &TTavrix::MenuItem5Click,
                                         &TTavrix::Insertmodulebefore1Click,
                                         &TTavrix::Cutmoduleandinsertafter1Click,
                                         &TTavrix::Copymoduleandinsertmodulebefore1Click,
                                         &TTavrix::Copymoduleandinsertmoduleafter1Click};
      twoClicks(kModes[(r - 50) / 5], n);
    } else if (r < 82) {
      leftClick(position(n));
      window_.Cancel3Click();
    } else if (r < 84) {
      // No store of its own: the zoom, which the next command sets back to 100, or the File
      // menu's New, which draws the empty background over the station.
      if (pick(2))
        doc_.MsliderChange(10 + pick(90));
      else
        doc_.FileNew1Execute();
    } else if (r < 89) {
      save();
    } else if (r < 93) {
      const bool chosen = pick(8) != 0;
      const int item = pick(11) - 1;
      if (chosen)
        doc_.runCommand([this, item] {
          const configs::OpenItems items = doc_.openItems();
          if (const auto id = configs::slotOfItem(items, item)) doc_.openSlot(*id);
        });
    } else if (r < 95) {
      doc_.newSystem();
    } else if (r < 97) {
      const auto network = static_cast<wizards::Network>(pick(wizards::kNetworkCount));
      wizards::ChannelCounts c;
      counts(c);
      doc_.newFromWizard(network, c);
    } else if (r < 96) {
      wizards::ChannelCounts c;
      counts(c);
      doc_.bulkAdd(c);
    } else {
      exportCsv();
    }
    closePopups();
    // A pending mode that its second click did not complete is cancelled by the next left
    // click's menu; the scripted user's texts are not kept.
    ui_.clear();
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // Mostly a module of the station, now and then the bus node or one past the end.
  int position(int n) { return pick(20) == 0 ? pick(2) * n : 1 + pick(std::max(1, n - 1)); }

  // Save into one ticked slot under a name of its own, now and then one with a quote in it.
  void save() {
    const int slot = pick(10);
    const QString name = QStringLiteral("Station %1 of %2%3")
                             .arg(slot + 1)
                             .arg(doc_.sysInfo().count())
                             .arg(pick(4) == 0 ? QStringLiteral(" 'north'") : QString());
    if (pick(8) == 0) return;  // the dialog cancelled
    doc_.runCommand(
        [&] { doc_.saveIntoSlot(configs::saveInto(doc_.slotNames(), slot + 1, name)); });
  }
  // The CSV bill of material, its bytes logged before the export begins and its end after.
  void exportCsv() {
    const bom::CsvLines csv = bom::csvLines(doc_.catalogue(), doc_.sysInfo(), doc_.bomSelection());
    if (csv.complete()) crashtest::logLine("V " + crashtest::csvHash(bom::csvBytes(csv.lines)));
    doc_.exportCsvAndShow();
    if (csv.complete()) crashtest::logLine(ui_.errors().isEmpty() ? "X" : "XF");
  }
  // A few channels of a few kinds.
  void counts(wizards::ChannelCounts& c) {
    c = wizards::ChannelCounts();
    for (int* field :
         {&c.DI_U, &c.DO_U, &c.DO_2A, &c.DO_REL, &c.AI_U, &c.AI_I, &c.AI_UPN, &c.AO_U, &c.AO_UPN})
      if (pick(3) == 0) *field = pick(40);
  }

  void add(int group) {
    const QStringList& nodes = catalogus::groups()[static_cast<std::size_t>(group)].nodes;
    if (nodes.isEmpty()) return;
    doc_.addFromCatalogue(nodes[pick(static_cast<int>(nodes.size()))]);
  }
  void leftClick(int k) {
    window_.Image1MouseDown(Qt::LeftButton, xOf(k));
    closePopups();
  }
  void twoClicks(void (TTavrix::*start)(), int n) {
    leftClick(position(n));
    (window_.*start)();
    window_.Image1MouseDown(Qt::LeftButton, xOf(position(n)));
  }
  static void closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  TTavrix& window_;
  StationDocument& doc_;
  ScriptedUserInterface& ui_;
  std::mt19937 random_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s WORKDIR LOGFILE SEED [COMMANDS]\n", argv[0]);
    return 2;
  }
  // Offscreen unless a platform is asked for (to watch the driver on a display).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform's notes on what it cannot do (raise, grab) say nothing here.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type >= QtCriticalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  const QStringList args = app.arguments();
  crashtest::logStoresTo(args[2]);
  if (!QDir::setCurrent(args[1])) return 2;
  const unsigned seed = args[3].toUInt();
  const long commands = args.size() > 4 ? args[4].toLong() : -1;

  ScriptedUserInterface ui;
  ui.setDefaultAnswer(true);  // the disclaimer, the range removal
  AppWindows windows(ui);
  windows.main().document().setStoreWatch(&crashtest::storeLog());
  windows.main().show();
  StationDocument& doc = windows.main().document();
  QElapsedTimer started;
  started.start();
  while (doc.workDir().isEmpty() && started.elapsed() < 10000) app.processEvents();
  if (!doc.store().isOpen()) {
    std::fprintf(stderr, "the data file did not open: %s\n",
                 qPrintable(ui.errors().join(u'\n') + ui.messages().join(u'\n')));
    return 3;
  }

  Driver driver(windows.main(), ui, seed);
  long done = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &app, [&] {
    if (commands >= 0 && done >= commands) {
      windows.main().close();
      app.quit();
      return;
    }
    driver.runOne();
    ++done;
  });
  tick.start(0);
  return app.exec();
}
