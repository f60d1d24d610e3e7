// The channels window on a station of 64 modules of the sample catalogue, PROFINET laid out per
// module: its opening (the list made, the rows read and the window painted) and its refresh after
// an edit (the list made anew and the table painted), medians of repeated rounds. For
// information, a tag's whole edit (its step stored into the data file) with the window shown and
// hidden. Target: each within one frame, 16 ms. The process exits with 1 when a target
// is missed. (A hidden window does no work at an edit: the redraw and the add stay as they were.)
#include <QApplication>
#include <QDir>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/channeltable.h"
#include "app/tchannels.h"
#include "base/mallocarenas.h"
#include "data/samplefolder.h"
#include "document/project.h"
#include "document/stationdocument.h"
#include "store/datafile.h"
#include "store/store.h"
#include "testsupport/benchreport.h"
#include "testsupport/scripteduserinterface.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(2);
}

QStringList station() {
  const char* kinds[] = {"DI8", "DO8", "AI4_U", "DI4", "AO2_U", "DO4", "DI2", "AI2_I"};
  QStringList s{QStringLiteral("BN-PN")};
  for (int i = 0; i < 64; ++i) s << QLatin1String(kinds[i % 8]);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  setUpMalloc();
  std::vector<char*> args(argv, argv + argc);
  char platform[] = "-platform";
  char offscreen[] = "offscreen";
  args.insert(args.begin() + 1, {platform, offscreen});
  int qtArgc = static_cast<int>(args.size());
  QApplication app(qtArgc, args.data());
  QStandardPaths::setTestModeEnabled(true);
  const QString savedCurrent = QDir::currentPath();

  QTemporaryDir dir;
  datafile::Contents data = sample::folderContents();
  data.working = {station()};
  datafile::write(dir.filePath(Store::dataFileName()), data);
  QDir::setCurrent(dir.path());

  ScriptedUserInterface ui;
  ui.setDefaultAnswer(true);
  Project project(dir.path());
  StationDocument doc(project, ui);
  doc.FormActivate();
  if (doc.sysInfo().count() != 65) fail("the station is not there");

  constexpr int kRounds = 51;
  std::vector<double> open, refresh, edit, hiddenEdit;
  for (int r = 0; r < kRounds; ++r) {
    TChannels window(doc);
    window.resize(1240, 640);
    auto* table = window.findChild<QTableView*>(QStringLiteral("ChannelList"));
    auto* base = window.findChild<QSpinBox*>(QStringLiteral("InputBase"));
    open.push_back(benchreport::milliseconds([&] {
      window.showWindow();
      window.repaint();
    }));
    if (window.table().rowCount() < 300) fail("the window lists too few channels");
    // The window's own work after an edit: the list made anew and painted.
    refresh.push_back(benchreport::milliseconds([&] {
      base->setValue(r % 2 == 0 ? 2 : 0);
      table->viewport()->repaint();
    }));
    // The whole edit of a tag, the step stored into the data file included; and the same with
    // the window hidden.
    edit.push_back(benchreport::milliseconds([&] {
      doc.setChannelNote(1, 1 + r % 8, ChannelNote{QStringLiteral("Tag_%1").arg(r), QString()});
      table->viewport()->repaint();
    }));
    window.hide();
    hiddenEdit.push_back(benchreport::milliseconds([&] {
      doc.setChannelNote(1, 1 + r % 8, ChannelNote{QStringLiteral("Tag_%1").arg(r + 1), {}});
    }));
  }
  if (!ui.errors().isEmpty()) fail("a command failed");
  std::printf(
      "Channels window of a 64-module station (%d rounds): open %.2f ms, refresh %.2f ms; "
      "a tag's edit with the window shown %.2f ms, hidden %.2f ms\n",
      kRounds, benchreport::medianOf(open), benchreport::medianOf(refresh),
      benchreport::medianOf(edit), benchreport::medianOf(hiddenEdit));
  const bool opened =
      benchreport::result("channels window open, ms", benchreport::medianOf(open), 16);
  const bool ok = opened && benchreport::result("channels window refresh after an edit, ms",
                                                benchreport::medianOf(refresh), 16);
  benchreport::info("a tag's edit, window shown, ms", benchreport::medianOf(edit));
  benchreport::info("a tag's edit, window hidden, ms", benchreport::medianOf(hiddenEdit));
  QDir::setCurrent(savedCurrent);
  return ok ? 0 : 1;
}
