// No text cut: with every text of the program (and of Qt) 40 % longer than in English, as a
// pseudo-translation makes it, each window's labels, buttons, check boxes, radio buttons and
// group boxes still show their whole text; and in English no control is cut either.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <cmath>

#include "app/aboutbox.h"
#include "app/appwindows.h"
#include "app/bomopt.h"
#include "app/openbckup.h"
#include "app/prjinfo.h"
#include "app/savebckup.h"
#include "app/tavrixmain.h"
#include "app/tchannels.h"
#include "app/tcompare.h"
#include "app/textfit.h"
#include "app/toaddnew.h"
#include "app/wiznew.h"
#include "windowfixture.h"

using namespace Qt::StringLiterals;

namespace {

// Each line (and each part of a "caption|hint") lengthened by 40 % with letters of its own, so
// that the longer text is as wide as a real one; placeholders and access keys stay.
QString lengthened(const QString& text) {
  QStringList lines = text.split(u'\n');
  for (QString& line : lines) {
    QStringList parts = line.split(u'|');
    for (QString& part : parts) {
      QString letters;
      for (const QChar c : part)
        if (c.isLetter()) letters += c;
      if (letters.isEmpty()) letters = u"x"_s;
      const int extra = static_cast<int>(std::ceil(part.size() * 0.4));
      QString pad;
      for (int i = 0; i < extra; ++i) pad += letters.at(i % letters.size()).toLower();
      part += pad;
    }
    line = parts.join(u'|');
  }
  return lines.join(u'\n');
}

class PseudoTranslator : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    return source && *source ? lengthened(QString::fromUtf8(source)) : QString();
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

class TextFitUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

  // Every window of the run, shown: the controls that cut their text.
  QStringList clippedInEveryWindow() {
    TTavrix& main = f_.start();
    AppWindows& w = f_.windows();
    QStringList clipped;
    const QList<QWidget*> windows = {&main,        &w.aboutBox(),  &w.bomOpt(),    &w.wizNew(),
                                     &w.prjInfo(), &w.openBckUp(), &w.saveBckUp(), &w.toAddNew(),
                                     &w.compare(), &w.channels()};
    for (QWidget* window : windows) {
      window->show();
      if (!QTest::qWaitForWindowExposed(window)) clipped << window->objectName() + u" not shown"_s;
      for (const QString& c : textfit::clippedControls(window))
        clipped << QLatin1String(window->metaObject()->className()) + u": "_s + c;
      if (window != &main) window->hide();
    }
    return clipped;
  }

 private Q_SLOTS:
  void init() { QVERIFY(f_.enter()); }
  void cleanup() { f_.leave(); }

  void theLengthenedTextIsLonger() {
    QCOMPARE(lengthened(u"Cancel"_s), u"Cancelcan"_s);
    QCOMPARE(lengthened(u"New|Create a new file"_s).split(u'|').size(), 2);
    QVERIFY(lengthened(u"Position %1, %2: "_s).startsWith(u"Position %1, %2: "_s));
  }

  // A dialog placed by hand: what fits stays where it is; a label too narrow grows, the label
  // beside it on its row moves on, and the fixed-size window grows around them; a button in the
  // right half grows to the left.
  void fittingGrowsOnlyWhatIsCut() {
    QDialog d;
    d.setFixedSize(300, 120);
    auto* fits = new QLabel(u"OK"_s, &d);
    fits->setGeometry(10, 80, 60, 20);
    auto* cut = new QLabel(u"A label whose text is much longer than its place"_s, &d);
    cut->setGeometry(10, 10, 60, 20);
    auto* beside = new QLabel(u"Beside"_s, &d);
    beside->setGeometry(80, 10, 60, 20);
    auto* button = new QPushButton(u"A button with a long caption"_s, &d);
    button->setGeometry(220, 80, 70, 25);
    const QRect fitsBefore = fits->geometry();
    const QRect buttonBefore = button->geometry();
    QCOMPARE(textfit::clippedControls(&d).size(), 2);

    textfit::fitTexts(&d);
    QCOMPARE(textfit::clippedControls(&d), QStringList());
    QCOMPARE(fits->geometry(), fitsBefore);
    QCOMPARE(cut->x(), 10);
    QVERIFY(beside->x() > cut->geometry().right());
    QVERIFY(d.width() > beside->geometry().right());
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QCOMPARE(button->geometry().right(), buttonBefore.right());
    QVERIFY(button->x() < buttonBefore.x());

    // Fitting again changes nothing.
    const QSize size = d.size();
    textfit::fitTexts(&d);
    QCOMPARE(d.size(), size);
  }

  void noTextIsCutInEnglish() {
    const QStringList clipped = clippedInEveryWindow();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"; "_s)));
  }

  void noTextIsCutWhenEveryTextIsLonger() {
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    QVERIFY(QCoreApplication::translate("TTavrix", "&File").size() > 5);
    const QStringList clipped = clippedInEveryWindow();
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u"; "_s)));
  }
};

QTEST_MAIN(TextFitUiTest)
#include "textfit_ui_test.moc"
