/*
 * Checks the about box through its named child widgets: fixed size and texts, logos that are
 * loaded but not shown, comments that fit without wrapping, and closing by the default button.
 * Each test builds its own box, so they share no widget state. Tests that depend on visibility or
 * text layout first show the box and wait until it is exposed; the modal test drives exec() from
 * timers.
 */
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include "app/aboutbox.h"
#include "picture/logos.h"

class AboutBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Test mode redirects the standard paths to separate locations, away from the user's own files.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void layoutAndTexts() {
    TAboutBox box;
    QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.size(), QSize(358, 281));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());

    auto* panel = box.findChild<QFrame*>(QStringLiteral("Panel1"));
    QVERIFY(panel);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);

    auto* product = box.findChild<QLabel*>(QStringLiteral("ProductName"));
    QVERIFY(product);
    QCOMPARE(product->text(), QStringLiteral("The Velta Tavrix configurator"));
    QCOMPARE(product->font().pixelSize(), 19);
    QVERIFY(product->alignment() & Qt::AlignHCenter);
    QCOMPARE(product->parentWidget(), panel);

    auto* comments = box.findChild<QPlainTextEdit*>(QStringLiteral("Comments"));
    QVERIFY(comments);
    QVERIFY(comments->isReadOnly());
    // Compared character by character, including the space before the line break and the twenty
    // spaces that indent the second line.
    QCOMPARE(comments->toPlainText(),
             QStringLiteral("Comments : This program is deliverd as is. \n") + QString(20, u' ') +
                 QStringLiteral("We do not take any liability for the use of this program."));
    QCOMPARE(comments->palette().color(QPalette::Base), QColor(0xff, 0xfb, 0xf0));

    // Five one-line labels below the comments, the version of this build among them.
    const char* names[] = {"Author", "Licence", "FirstRelease", "ThisRelease", "Contact"};
    // Walks down the panel: each label must start below the bottom of the one before and end
    // inside the panel, so overlapping or clipped labels fail. Geometry is relative to the parent,
    // so the start value counts on the comments sharing the labels' parent.
    int lastY = comments->geometry().bottom();
    for (const char* name : names) {
      auto* label = panel->findChild<QLabel*>(QLatin1String(name));
      QVERIFY2(label, name);
      QVERIFY(!label->text().isEmpty());
      QVERIFY(label->geometry().top() > lastY);
      QVERIFY(label->geometry().bottom() < panel->height());
      lastY = label->geometry().bottom();
    }
    QVERIFY(panel->findChild<QLabel*>(QStringLiteral("ThisRelease"))
                ->text()
                .contains(QStringLiteral(TAVRIX_VERSION)));
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("Licence"))->text(),
             QStringLiteral("This program is freeware."));
  }

  void hiddenLogos() {
    TAboutBox box;
    QCOMPARE(box.programIcon().size(), QSize(322, 63));
    QCOMPARE(box.iconKest().size(), QSize(221, 68));
    QCOMPARE(box.programIcon(), logos::firmLogo());
    QCOMPARE(box.iconKest(), logos::makerLogo());

    // A child of an unshown window is never visible, so the check on the labels means something
    // only after the box is on screen.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (const char* name : {"ProgramIcon", "IconKest"}) {
      auto* label = box.findChild<QLabel*>(QLatin1String(name));
      QVERIFY2(label, name);
      QVERIFY(!label->isVisible());
      QVERIFY(!label->pixmap().isNull());
    }
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().size(),
             QSize(322, 63));
  }

  // The two comment lines show as two lines, each whole within the box.
  void commentsShowAsTwoLines() {
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* comments = box.findChild<QPlainTextEdit*>(QStringLiteral("Comments"));
    QVERIFY(comments);
    const QTextDocument* doc = comments->document();
    // A block is a paragraph of the text, so the single line break gives two.
    QCOMPARE(doc->blockCount(), 2);
    const int room = comments->viewport()->width();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      QVERIFY(b.layout());
      // One layout line per block shows that nothing wrapped. That alone would also hold for a
      // long line with wrapping off, so the text width is measured against the viewport too.
      QCOMPARE(b.layout()->lineCount(), 1);
      const int width = QFontMetrics(comments->font()).horizontalAdvance(b.text());
      QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 > %2").arg(width).arg(room)));
    }
  }

  void okIsTheDefaultAndCloses() {
    TAboutBox box;
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(ok->geometry().top() >
            box.findChild<QFrame*>(QStringLiteral("Panel1"))->geometry().bottom());

    // Shown modally, centred on the screen; Return presses the default button.
    QRect shownAt;
    // exec() blocks until the box closes, so the timer is set beforehand and fires inside its
    // event loop. The frame is recorded before Return closes the box.
    QTimer::singleShot(0, &box, [&] {
      shownAt = box.frameGeometry();
      QTest::keyClick(&box, Qt::Key_Return);
    });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
    const QPoint centre = box.screen()->availableGeometry().center();
    QVERIFY2(
        (shownAt.center() - centre).manhattanLength() <= 2,
        qPrintable(QStringLiteral("%1,%2").arg(shownAt.center().x()).arg(shownAt.center().y())));

    // A second showing, as the window does for every "About...", closes with OK again.
    QTimer::singleShot(0, ok, [ok] { ok->click(); });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
  }
};

// Supplies main() with an application object. The moc file is included because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(AboutBoxTest)
#include "aboutbox_test.moc"
