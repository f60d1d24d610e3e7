// Report > "Export rail drawing..." and "Export markers..." in the window: the menu entries, the
// file dialogs, and the files the document writes for what was chosen.
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "app/tests/modaldialog.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened yields an empty array, so a check that some text is present fails
// for a missing file, while a check that text is absent would pass.
QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The next file dialog answered with the name typed and the file type chosen.
std::shared_ptr<SaveFileAnswer> answerSaveFile(const QString& name, const QString& filter) {
  // Shared with the lambda, because the dialog opens only after this function has returned; the
  // caller reads the same object once its action has run.
  auto answer = std::make_shared<SaveFileAnswer>();
  whenModal<QFileDialog>(
      [answer, name, filter](QFileDialog* d) {
        // What the dialog offered is recorded before the answer changes it.
        answer->caption = d->windowTitle();
        answer->proposed = d->selectedFiles().value(0);
        answer->filters = d->nameFilters();
        // The type is chosen before the name is typed, since choosing one can change the suffix of
        // a name already in the edit.
        d->selectNameFilter(filter);
        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
          edit->setText(name);
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own handling still runs.
        static_cast<QDialog*>(d)->accept();
      },
      &answer->seen);
  return answer;
}

}  // namespace

// Each test runs between enter() and leave() of the fixture, writes its station with startWith()
// and arms an answer before it triggers an export.
class PanelExportUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  void startWith(const QStringList& station) {
    datafile::Contents data = testdata::catalogue();
    data.working = {station};
    // Written before the window starts, so that the start finds this station.
    datafile::write(QDir(f_.dir()).filePath(u"Tavrix.dat"_s), data);
    f_.start();
  }
  QString inDir(const QString& name) const { return QDir(f_.dir()).filePath(name); }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() { QVERIFY(f_.enter()); }
  void cleanup() { f_.leave(); }

  void theRailDrawingByTheTypeChosen() {
    startWith({u"BN-PN"_s, u"DI8"_s, u"PM"_s});
    QAction* entry = f_.action("ExportRailDrawing1");
    QVERIFY(entry);
    QCOMPARE(entry->text(), u"Export rail drawing..."_s);
    QVERIFY(f_.control<QMenu>("Print")->actions().contains(entry));

    // The name has no suffix: "rail" with the SVG type must become rail.svg, and the same name
    // with the DXF type below rail.dxf.
    auto file = answerSaveFile(inDir(u"rail"_s), u"SVG drawing (*.svg)"_s);
    entry->trigger();
    QVERIFY(file->seen);
    QCOMPARE(file->caption, u"Export rail drawing"_s);
    QCOMPARE(file->proposed, inDir(u"Tavrix-rail.dxf"_s));
    QCOMPARE(file->filters, (QStringList{u"DXF drawing (*.dxf)"_s, u"SVG drawing (*.svg)"_s}));
    QVERIFY(contentsOf(inDir(u"rail.svg"_s)).contains("<svg"));

    file = answerSaveFile(inDir(u"rail"_s), u"DXF drawing (*.dxf)"_s);
    entry->trigger();
    QVERIFY(file->seen);
    QVERIFY(contentsOf(inDir(u"rail.dxf"_s)).contains("AC1009"));
    QVERIFY(f_.ui.errors().isEmpty());
  }

  void theMarkersOfTheRowsChosen() {
    startWith({u"BN-PN"_s, u"DI8"_s});
    QAction* entry = f_.action("ExportMarkers1");
    QVERIFY(entry);
    QCOMPARE(entry->text(), u"Export markers..."_s);
    QVERIFY(f_.control<QMenu>("Print")->actions().contains(entry));

    auto file = answerSaveFile(inDir(u"m.csv"_s), u"Markers of modules only (*.csv)"_s);
    entry->trigger();
    QVERIFY(file->seen);
    QCOMPARE(file->caption, u"Export markers"_s);
    QCOMPARE(file->proposed, inDir(u"Tavrix-markers.csv"_s));
    QCOMPARE(file->filters, (QStringList{u"Markers of modules and channels (*.csv)"_s,
                                         u"Markers of modules only (*.csv)"_s}));
    const QString text = QString::fromUtf8(contentsOf(inDir(u"m.csv"_s)));
    // DI8 is the second entry of the station, yet its row carries 1. This check also proves the
    // file was read; on empty text the next one would pass by itself.
    QVERIFY(text.contains(u"\r\nmodule,1,,DI8,"_s));
    QVERIFY(!text.contains(u"\r\nchannel,"_s));
  }

  // An empty station: said before any file dialog, nothing written.
  void anEmptyStationIsRefusedBeforeTheDialog() {
    startWith({});
    // A file dialog shown all the same is cancelled and counted.
    int dialogs = 0;
    // A modal dialog would hold up trigger(), but the timer still fires inside its event loop, so
    // an unwanted dialog ends in a failed count and not in a hanging test.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&dialogs] {
      if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        ++dialogs;
        d->reject();
      }
    });
    watch.start(10);
    f_.action("ExportRailDrawing1")->trigger();
    f_.action("ExportMarkers1")->trigger();
    watch.stop();
    const QString refusal = u"There is no data, please create a valid configuration!"_s;
    // One refusal for each of the two exports.
    QCOMPARE(f_.ui.messages(), (QStringList{refusal, refusal}));
    QCOMPARE(dialogs, 0);
    QVERIFY(QDir(f_.dir()).entryList({u"x*"_s}, QDir::Files).isEmpty());
  }

  void aCancelledDialogWritesNothing() {
    startWith({u"BN-PN"_s, u"DI8"_s});
    auto file = ::answerSaveFile(std::nullopt);
    f_.action("ExportRailDrawing1")->trigger();
    // Shows that the dialog did open, so the empty listing at the end comes from the cancelling
    // and not from an export that never asked.
    QVERIFY(file->seen);
    file = ::answerSaveFile(std::nullopt);
    f_.action("ExportMarkers1")->trigger();
    QVERIFY(file->seen);
    QCOMPARE(QDir(f_.dir()).entryList({u"*.dxf"_s, u"*.svg"_s, u"*.csv"_s}, QDir::Files),
             QStringList());
  }
};

QTEST_MAIN(PanelExportUiTest)
#include "panelexport_ui_test.moc"
