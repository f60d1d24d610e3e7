// The real boxes: the confirmations (the disclaimer and the range question) are centred on the
// screen, also over a main window that has been moved away from the centre; the messages stay
// over the window. Each box is answered by a key press as soon as it shows.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/appwindows.h"
#include "app/qtuserinterface.h"
#include "app/tavrixmain.h"
#include "bom/reportlayout.h"

// Stands in for the desktop's opener of a scheme: QDesktopServices hands it the address.
class Opener : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }
};

class QtUserInterfaceTest : public QObject {
  Q_OBJECT

 private:
  // Answers the next modal box with the key; last_ tells where it was shown and which button
  // was its default.
  struct Shown {
    QRect frame;
    QString defaultButton;
    QString title;
  };
  void answerNextBox(Qt::Key key) {
    auto shown = std::make_shared<Shown>();
    QTimer* poll = new QTimer(this);
    poll->setInterval(10);
    connect(poll, &QTimer::timeout, this, [poll, shown, key] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      shown->frame = box->frameGeometry();
      shown->title = box->windowTitle();
      if (QPushButton* b = box->defaultButton()) shown->defaultButton = b->text();
      poll->stop();
      poll->deleteLater();
      QTest::keyClick(box, key);
    });
    poll->start();
    last_ = shown;
  }
  std::shared_ptr<Shown> last_;

  static QPoint screenCentre(const QWidget& w) { return w.screen()->availableGeometry().center(); }

  // The texts of the message boxes shown while the function runs, each answered by Return.
  QStringList boxesDuring(const std::function<void()>& run) {
    auto texts = std::make_shared<QStringList>();
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [texts] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      *texts << box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start();
    run();
    return *texts;
  }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void confirmationsAreCentredOnTheScreen_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Return takes the default, Yes") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape is No") << int(Qt::Key_Escape) << false;
  }
  void confirmationsAreCentredOnTheScreen() {
    QFETCH(int, key);
    QFETCH(bool, answer);
    QMainWindow window;
    window.setGeometry(10, 10, 400, 300);  // moved to the top-left corner
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtUserInterface ui(&window);

    answerNextBox(static_cast<Qt::Key>(key));
    QCOMPARE(ui.confirm(QStringLiteral("You are about to remove a range. Do you really want to "
                                       "continue?")),
             answer);
    QVERIFY(last_->frame.isValid());
    QCOMPARE(last_->defaultButton.remove(QLatin1Char('&')), QStringLiteral("Yes"));
    const QPoint off = last_->frame.center() - screenCentre(window);
    QVERIFY2(off.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 off the centre").arg(off.x()).arg(off.y())));
  }

  // Before the window is shown (the disclaimer) there is no window to be over.
  void confirmationWithoutAWindow() {
    QMainWindow window;  // created, not shown
    QtUserInterface ui(&window);
    answerNextBox(Qt::Key_Return);
    QVERIFY(ui.confirm(QStringLiteral("If you agree to this, click on the yes button.")));
    const QPoint off =
        last_->frame.center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY(off.manhattanLength() <= 2);
  }

  // Opening a file or an address that the desktop cannot open says so and names it; what the
  // desktop opens goes without a word. The offscreen platform opens nothing by itself.
  void openingThatFailsIsSaid() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QFile help(dir.filePath(QStringLiteral("help.html")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    const QString helpPath = QFileInfo(help).absoluteFilePath();
    QtUserInterface ui;

    QStringList boxes = boxesDuring([&] {
      ui.openWithShell(QStringLiteral("help.html"));
      ui.openWithShell(QStringLiteral("https://shop.example.org/p?x=1"));
    });
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[0].startsWith(u'"' + helpPath + QStringLiteral("\" could not be opened")),
             qPrintable(boxes[0]));
    QVERIFY(boxes[0].contains(QStringLiteral("xdg-utils")));
    QVERIFY2(boxes[1].startsWith(QStringLiteral("\"https://shop.example.org/p?x=1\"")),
             qPrintable(boxes[1]));

    Opener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opener, "open");
    boxes = boxesDuring([&] {
      ui.openWithShell(QStringLiteral("help.html"));
      ui.openWithShell(QStringLiteral("https://shop.example.org/p?x=1"));
      ui.openWithShell(QStringLiteral("Tavrix.csv"));  // not there: the opener would not say
    });
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(opener.opened, (QList<QUrl>{QUrl::fromLocalFile(helpPath),
                                         QUrl(QStringLiteral("https://shop.example.org/p?x=1"))}));
    QCOMPARE(boxes, QStringList{u'"' + dir.filePath(QStringLiteral("Tavrix.csv")) +
                                QStringLiteral("\" could not be opened: there is no such file.")});
    QDir::setCurrent(saved);
  }

  // What the desktop cannot open is said in the main window's status bar too, beside the box;
  // where the report went is said there as well.
  void failuresAndTheReportSaidInTheStatusBar() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QtUserInterface ui;
    std::unique_ptr<AppWindows> windows;
    (void)boxesDuring([&] { windows = std::make_unique<AppWindows>(ui); });  // the disclaimer
    QStatusBar* bar = windows->main().statusBar();
    const QStringList boxes = boxesDuring([&] { ui.openWithShell(QStringLiteral("Tavrix.csv")); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(bar->currentMessage(), QString(boxes[0]).replace(u'\n', u' '));
    QVERIFY(bar->currentMessage().contains(QStringLiteral("could not be opened")));

    // The print dialog answered with a PDF file: the status bar names it.
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      poll.stop();
      dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog->printer()->setOutputFileName(pdf);
      dialog->done(QDialog::Accepted);
    });
    poll.start();
    const bool printed =
        ui.printReport([](int, const bom::TextWidth&) { return bom::ReportLayout(); });
    QVERIFY(printed);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Report written to %1").arg(pdf));
    windows.reset();
    QDir::setCurrent(saved);
  }

  // A message box is modal over the window it belongs to.
  void messagesStayOverTheWindow() {
    QMainWindow window;
    window.setGeometry(10, 10, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtUserInterface ui(&window);
    answerNextBox(Qt::Key_Return);
    ui.message(QStringLiteral("Please add a bus node first !"));
    QVERIFY(last_->frame.isValid());
    const QPoint off = last_->frame.center() - window.frameGeometry().center();
    QVERIFY2(off.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 off the window").arg(off.x()).arg(off.y())));
  }
};

QTEST_MAIN(QtUserInterfaceTest)
#include "qtuserinterface_test.moc"
