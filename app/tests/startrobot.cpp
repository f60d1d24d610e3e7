// A user of the real program for the installed-package check: loaded into the installed
// tavrix-configurator with LD_PRELOAD, it answers the message boxes (Yes, else OK) and writes
// their texts to the log, then works the main window once the start is over:
//   TAVRIX_ROBOT=add   double-clicks "BN-PN" in the catalogue tree, writes the CSV bill of
//                      material, logs the info panel, closes
//   TAVRIX_ROBOT=look  logs the info panel, closes
// The log is the file TAVRIX_ROBOT_LOG. A run that does not end within 30 s ends with code 3.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

void log(const QString& line) {
  QFile f(qEnvironmentVariable("TAVRIX_ROBOT_LOG"));
  if (f.open(QIODevice::Append | QIODevice::Text)) f.write((line + QLatin1Char('\n')).toUtf8());
}

void logPanel(QMainWindow* main) {
  auto* panel = main->findChild<QTableWidget*>(QStringLiteral("INFlist"));
  if (!panel) return log(QStringLiteral("no info panel"));
  for (int r = 0; r < panel->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < panel->columnCount(); ++c)
      cells << (panel->item(r, c) ? panel->item(r, c)->text() : QString());
    log(QStringLiteral("panel: ") + cells.join(QStringLiteral(" | ")));
  }
}

void step(QElapsedTimer& clock, QElapsedTimer& calm) {
  if (clock.elapsed() > 30000) {
    log(QStringLiteral("timeout"));
    QCoreApplication::exit(3);
    return;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      log(QStringLiteral("message: ") + box->text());
      QAbstractButton* answer = box->button(QMessageBox::Yes);
      if (!answer) answer = box->button(QMessageBox::Ok);
      if (!answer && !box->buttons().isEmpty()) answer = box->buttons().first();
      if (answer) answer->click();
      calm.restart();
      return;
    }
    // Any other dialog (the BOM options before the CSV) is confirmed with its OK button.
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
      log(QStringLiteral("dialog: ") + dialog->windowTitle());
      for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK")) {
          button->click();
          return;
        }
      dialog->accept();
      return;
    }
  }
  QMainWindow* main = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMainWindow*>(w); m && m->isVisible()) main = m;
  // The start sequence runs once the window is shown; give it a moment without boxes.
  if (!main || calm.elapsed() < 1500) return;

  // A command that runs a modal dialog is queued, not run here: this timer does not fire again
  // while its own handler runs, and the dialog needs the steps to be answered.
  static enum { Start, Exporting, Done } phase = Start;
  static bool exported = false;
  if (phase == Start && qEnvironmentVariable("TAVRIX_ROBOT") == QLatin1String("add")) {
    auto* tree = main->findChild<QTreeWidget*>();
    const auto found =
        tree ? tree->findItems(QStringLiteral("BN-PN"), Qt::MatchStartsWith | Qt::MatchRecursive)
             : QList<QTreeWidgetItem*>();
    if (found.isEmpty()) {
      log(QStringLiteral("no BN-PN in the catalogue tree"));
    } else {
      tree->setCurrentItem(found.first());
      QMetaObject::invokeMethod(main, "CatalogusDblClick");
    }
    auto* csv = main->findChild<QAction*>(QStringLiteral("GenerateBOMinaCSVfile1"));
    if (!csv) log(QStringLiteral("no CSV command"));
    QTimer::singleShot(0, qApp, [csv] {
      if (csv) csv->trigger();
      exported = true;
    });
    phase = Exporting;
    return;
  }
  if (phase == Exporting && !exported) return;
  if (phase == Done) return;
  phase = Done;
  logPanel(main);
  log(QStringLiteral("closing"));
  main->close();
}

void startRobot() {
  QTimer::singleShot(0, qApp, [] {
    auto* clock = new QElapsedTimer;
    auto* calm = new QElapsedTimer;
    clock->start();
    calm->start();
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [clock, calm] { step(*clock, *calm); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [clock, calm] {
      delete clock;
      delete calm;
    });
    timer->start(100);
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startRobot)
