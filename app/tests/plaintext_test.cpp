// Text from the data file is shown as text: in the real program (offscreen, the real message
// boxes) each box that quotes a catalogue or station text shows it as typed, never as markup,
// a picture or a link.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/appwindows.h"
#include "app/qtuserinterface.h"
#include "app/tavrixmain.h"
#include "app/tests/testcatalogue.h"
#include "document/stationdocument.h"

using namespace Qt::StringLiterals;

namespace {

const char* const kHostile[] = {
    R"(<img src="x.png"><a href="file:///etc/passwd">click me</a>)",
    "<b>63907</b>",
    "<u>9</u>",
    "&lt;not a tag&gt; &amp;",
    "<html><body><h1>big</h1></body></html>",
    "<qt>x<br>y</qt>",
};

struct Box {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  Qt::TextFormat labelFormat = Qt::AutoText;
  QString labelText;
};

// Records every message box as it shows and answers it with Return (Yes, or OK); accepts any
// other dialog (the options of the bill of material).
class BoxWatcher : public QObject {
 public:
  BoxWatcher() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Box seen;
        seen.text = box->text();
        seen.format = box->textFormat();
        if (auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s)) {
          seen.labelFormat = label->textFormat();
          seen.labelText = label->text();
        }
        boxes.push_back(seen);
        QTest::keyClick(box, Qt::Key_Return);
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->accept();
      }
    });
    timer_.start();
  }
  std::vector<Box> boxes;

 private:
  QTimer timer_;
};

}  // namespace

class PlainTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Every kind of box the user interface shows, whatever it is given.
  void everyBoxIsPlain() {
    QtUserInterface ui(nullptr);
    for (const char* hostile : kHostile) {
      const QString text = QString::fromUtf8(hostile);
      BoxWatcher watcher;
      ui.message(text);
      ui.error(text);
      ui.confirm(text);
      QCOMPARE(watcher.boxes.size(), std::size_t(3));
      for (const Box& b : watcher.boxes) {
        QCOMPARE(b.format, Qt::PlainText);
        QCOMPARE(b.labelFormat, Qt::PlainText);
        QCOMPARE(b.text, text);
        QCOMPARE(b.labelText, text);
      }
    }
  }

  void dataFileTextsShowAsTyped_data() {
    QTest::addColumn<QString>("hostile");
    for (const char* hostile : kHostile) QTest::newRow(hostile) << QString::fromUtf8(hostile);
  }
  // The CSV export's "not found" box quoting a station entry of SysSetup, the item information
  // quoting Levnr, Type and Omsch, and the error of a supplier number that is no number.
  void dataFileTextsShowAsTyped() {
    QFETCH(QString, hostile);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString saved = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    datafile::Contents data = testdata::catalogue();
    for (datafile::CatalogueRow& r : data.catalogue)
      if (r.type == u"BN-MB"_s) {
        r.levnr = hostile;
        r.omsch = hostile;
      }
    data.catalogue.push_back(testdata::row(hostile, 102, u"<i>1</i>"_s, hostile));
    // The second entry is in the catalogue with a supplier number that is no number; the
    // third is not in the catalogue, which stops the export.
    data.working = {{u"BN-MB"_s, hostile, u"X"_s + hostile}};
    datafile::write(QDir(work.path()).filePath(u"Tavrix.dat"_s), data);

    std::vector<Box> boxes;
    {
      BoxWatcher watcher;
      QtUserInterface ui;
      AppWindows windows(ui);
      windows.main().show();
      QVERIFY(QTest::qWaitFor([&] { return !windows.main().workDir().isEmpty(); }, 5000));
      StationDocument& doc = windows.main().document();
      windows.main().Image1MouseDown(Qt::RightButton, 10);  // on the bus node
      windows.main().Informationonitem1Click();
      doc.exportCsvAndShow();
      boxes = watcher.boxes;
      windows.main().close();
    }
    QDir::setCurrent(saved);

    QStringList texts;
    for (const Box& b : boxes) {
      texts << b.text;
      QCOMPARE(b.format, Qt::PlainText);
      QCOMPARE(b.labelFormat, Qt::PlainText);
      QCOMPARE(b.labelText, b.text);
    }
    QVERIFY2(texts.contains(hostile + u" / BN-MB\r\n"_s + hostile), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(u"Error: X"_s + hostile + u" not found in the database."_s),
             qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(u"'<i>1</i>' is not a valid supplier number."_s),
             qPrintable(texts.join(u'|')));
  }
};

QTEST_MAIN(PlainTextTest)
#include "plaintext_test.moc"
