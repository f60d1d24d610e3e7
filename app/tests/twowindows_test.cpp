// Two program windows on one data file, with the real windows and dialogs under the offscreen
// platform: the second asks before it opens the file (No closes it), and each one's Save and
// Open dialogs show the slots the other has saved meanwhile, and open them.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <memory>

#include "app/appwindows.h"
#include "app/openbckup.h"
#include "app/qtuserinterface.h"
#include "app/savebckup.h"
#include "app/tavrixmain.h"
#include "app/tests/modaldialog.h"
#include "data/sample.h"
#include "store/datafile.h"

using namespace Qt::StringLiterals;

namespace {

// The real dialogs; the boxes are recorded, and the questions answered in turn (then Yes).
class RecordingUi : public QtUserInterface {
 public:
  void message(const QString& text) override { messages << text; }
  void error(const QString& text) override { errors << text; }
  bool confirm(const QString& text) override {
    questions << text;
    if (answers.empty()) return true;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  QStringList messages, errors, questions;
  std::deque<bool> answers;
};

QStringList entriesOf(const SysInfo& s) {
  return QStringList(s.entries().begin(), s.entries().end());
}

QPushButton* okOf(QWidget* dialog) {
  return dialog->findChild<QPushButton*>(u"OKBtn"_s);
}

// One program: its windows and its user.
struct Program {
  RecordingUi ui;
  std::unique_ptr<AppWindows> windows;

  TTavrix& start() {
    windows = std::make_unique<AppWindows>(ui);
    windows->main().show();
    if (!QTest::qWaitFor([this] { return !windows->main().workDir().isEmpty(); }, 5000))
      qFatal("the start sequence did not run");
    return windows->main();
  }
  TTavrix& window() { return windows->main(); }
  void click(const char* toolButton) {
    QTest::mouseClick(window().findChild<QToolButton*>(QLatin1String(toolButton)), Qt::LeftButton);
  }
  // Save into slot nr under the name, through the real dialog; answers the name box of slot 1
  // as the dialog showed it.
  QString save(int nr, const QString& name) {
    TSaveBckUp* dialog = &windows->saveBckUp();
    QString shown;
    WhenModal w(dialog, [&] {
      shown = dialog->naam(1)->text();
      for (int k = 1; k <= 10; ++k) dialog->id(k)->setChecked(k == nr);
      dialog->naam(nr)->setText(name);
      QTest::mouseClick(okOf(dialog), Qt::LeftButton);
    });
    click("ToolButton2");
    if (!w.seen()) qWarning("the save dialog did not open");
    return shown;
  }
  // Open the item of the real open dialog; answers the items it listed.
  QStringList open(int item) {
    TOpenBckUp* dialog = &windows->openBckUp();
    QStringList items;
    WhenModal w(dialog, [&] {
      for (int k = 0; k < dialog->openBackUp()->count(); ++k)
        items << dialog->openBackUp()->itemText(k);
      dialog->openBackUp()->setCurrentIndex(item);
      QTest::mouseClick(okOf(dialog), Qt::LeftButton);
    });
    click("ToolButton1");
    if (!w.seen()) qWarning("the open dialog did not open");
    return items;
  }
  void close() {
    if (windows) window().close();
    windows.reset();
  }
};

}  // namespace

class TwoWindowsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString savedCurrent_;

 private Q_SLOTS:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    datafile::write(dir_.filePath(Store::dataFileName()), sample::contents());
    savedCurrent_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
  }
  void cleanupTestCase() { QDir::setCurrent(savedCurrent_); }

  void theSecondWindowAsksAndNoClosesIt() {
    Program first, second;
    first.start();
    QVERIFY(first.ui.questions.size() == 1);  // the disclaimer only
    second.ui.answers = {true, false};        // the disclaimer, then No
    TTavrix& w = second.start();
    QCOMPARE(second.ui.questions.size(), 2);
    QVERIFY2(second.ui.questions[1].startsWith(u"The data file \"Tavrix.dat\" is open in "_s),
             qPrintable(second.ui.questions[1]));
    QVERIFY(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    QVERIFY(!w.document().store().isOpen());
    QVERIFY(first.window().document().store().isOpen());
    second.close();
    first.close();
  }

  void eachWindowShowsAndOpensWhatTheOtherSaved() {
    Program first, second;
    first.start();
    second.start();  // Yes to the question
    QCOMPARE(second.ui.questions.size(), 2);
    QVERIFY(second.window().document().store().isOpen());
    // The second window's Open dialog has been filled once before the first one saves.
    QCOMPARE(second.open(-1).value(0), u"RIO system 1"_s);

    StationDocument& doc = first.window().document();
    const QStringList built{u"BN-MB"_s, u"AI4_U"_s, u"AI4_U"_s};
    doc.addFromCatalogue(u"BN-MB"_s);
    doc.removeRange(1, 64);
    for (int i = 0; i < 2; ++i) doc.addFromCatalogue(u"AI4_U"_s);
    QCOMPARE(entriesOf(doc.sysInfo()), built);
    first.save(1, u"A-one"_s);

    QCOMPARE(second.save(2, u"B-two"_s), u"A-one"_s);
    const QStringList items = second.open(0);
    QCOMPARE(items.mid(0, 2), (QStringList{u"A-one"_s, u"B-two"_s}));
    QCOMPARE(entriesOf(second.window().sysInfo()), built);
    QCOMPARE(first.open(-1).mid(0, 2), (QStringList{u"A-one"_s, u"B-two"_s}));
    QVERIFY2(first.ui.errors.isEmpty(), qPrintable(first.ui.errors.join(u'\n')));
    QVERIFY2(second.ui.errors.isEmpty(), qPrintable(second.ui.errors.join(u'\n')));
    second.close();
    first.close();
  }
};

QTEST_MAIN(TwoWindowsTest)
#include "twowindows_test.moc"
