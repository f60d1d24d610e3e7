// The dialogs of the saved configurations and the wizards as users meet them, on the offscreen
// platform: their controls and texts, what they answer, and what they keep from one opening to
// the next.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include "app/countedits.h"
#include "app/openbckup.h"
#include "app/savebckup.h"
#include "app/tests/modaldialog.h"
#include "app/toaddnew.h"
#include "app/wiznew.h"

using namespace Qt::StringLiterals;

namespace {

// The tests build a dialog, register a WhenModal with the steps a user would take, and then call
// choose, which returns once those steps have closed the dialog. An empty answer stands for a
// cancelled dialog. What a lambda sees while the dialog is open goes into local variables that are
// checked afterwards. Calling choose repeatedly on one object shows what the dialog keeps between
// openings, so the order of the blocks within a test matters. The helpers find controls by object
// name and check the traits the dialogs share.
template <typename T>
T* child(QWidget* parent, const QString& name) {
  return parent->findChild<T*>(name);
}

QPushButton* button(QWidget* dialog, const char* name) {
  return child<QPushButton>(dialog, QLatin1String(name));
}

bool closeOnlyWindow(const QWidget& w) {
  const Qt::WindowFlags f = w.windowFlags();
  // Equal minimum and maximum sizes mean that the window cannot be resized.
  return (f & Qt::WindowCloseButtonHint) && !(f & Qt::WindowMinimizeButtonHint) &&
         !(f & Qt::WindowMaximizeButtonHint) && w.minimumSize() == w.maximumSize();
}

bool centredOnScreen(const QWidget& w) {
  const QPoint centre = w.screen()->availableGeometry().center();
  // The distance is the sum of both axes: one pixel off in each direction gives 2 and passes,
  // three pixels off in one direction fails. The slack leaves room for the rounding of centres to
  // whole pixels.
  return (w.frameGeometry().center() - centre).manhattanLength() <= 2;
}

// Every control with an object name carries a readable name too.
void verifyNames(QWidget* dialog) {
  // The search covers nested children too. A failing check marks the running test as failed but
  // returns only from this function, so the caller goes on.
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    // Names beginning with qt_ belong to parts that Qt creates itself, such as the line edit
    // inside a spin box.
    if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"_s)) continue;
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w) ||
        qobject_cast<QGroupBox*>(w))
      QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
  }
}

// The text goes in as key presses, so the spin box judges each character as it would for a user;
// setValue would bypass that. An empty text leaves the field empty after the Delete key.
void typeInto(QSpinBox* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

}  // namespace

class ConfigDialogsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Test mode points the standard paths at separate locations, so a run does not touch the
  // settings and data of the user's account.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // -------------------------------------------------------------------------------------------
  // Save

  void saveLayout() {
    TSaveBckUp d;
    QCOMPARE(d.objectName(), u"SaveBckUp"_s);
    QCOMPARE(d.windowTitle(), u"Save the active configuration to a backup location..."_s);
    QCOMPARE(d.size(), QSize(562, 439));
    QVERIFY(closeOnlyWindow(d));
    // Tahoma where the machine has it, else a sans face in its place
    QVERIFY(d.font().families().contains(u"Tahoma"_s));
    QCOMPARE(d.font().styleHint(), QFont::SansSerif);
    QCOMPARE(child<QLabel>(&d, u"Label1"_s)->text(),
             u"Select the ID in which you want to save and give it a name."_s);
    QCOMPARE(child<QLabel>(&d, u"Label2"_s)->text(), u"Number"_s);
    QCOMPARE(child<QLabel>(&d, u"Label3"_s)->text(), u"Name"_s);
    // id and naam count the rows from 1 to 10, whereas the name and tick arrays used further down
    // count from 0.
    for (int nr = 1; nr <= 10; ++nr) {
      QCheckBox* box = d.id(nr);
      QLineEdit* edit = d.naam(nr);
      QCOMPARE(box->objectName(), u"ID%1"_s.arg(nr));
      QCOMPARE(box->text(), u"ID%1"_s.arg(nr));
      QVERIFY(!box->isChecked());
      QCOMPARE(edit->objectName(), u"Naam%1"_s.arg(nr));
      QCOMPARE(edit->text(), u"RIO system %1"_s.arg(nr));
      QCOMPARE(edit->maxLength(), 49);
      QVERIFY(edit->geometry().left() > box->geometry().right());
      QCOMPARE(edit->y(), box->y());
      if (nr > 1) QCOMPARE(box->y() - d.id(nr - 1)->y(), 30);
    }
    QPushButton* cancel = button(&d, "CancelBtn");
    QPushButton* save = button(&d, "OKBtn");
    QCOMPARE(cancel->text(), u"Cancel"_s);
    QCOMPARE(save->text(), u"Save the configuration."_s);
    QVERIFY(cancel->x() < save->x());
    QVERIFY(cancel->y() > d.id(10)->geometry().bottom());
    verifyNames(&d);

    // at most 49 characters typed
    d.naam(1)->clear();
    // Of the 60 key presses the last 11 have no effect.
    QTest::keyClicks(d.naam(1), QString(60, u'x'));
    QCOMPARE(d.naam(1)->text().size(), 49);
  }

  // The stored names replace what the boxes held, the others keep the user's text; ticks stay
  // from one Save to the next; Cancel and the close button answer nothing.
  void saveAnswersAndKeeps() {
    TSaveBckUp d;
    configs::SlotNames stored;
    // Index 0 belongs to row 1 and index 4 to row 5. An entry that is not set here leaves the text
    // of its row alone, so row 2 still shows its default.
    stored[0] = u"Mixer"_s;
    stored[4] = u"Press"_s;

    bool shownCentred = false;
    // The handler must exist before choose is called, since choose does not return while the
    // dialog is open.
    WhenModal first(&d, [&] {
      shownCentred = centredOnScreen(d);
      QCOMPARE(d.naam(1)->text(), u"Mixer"_s);
      QCOMPARE(d.naam(2)->text(), u"RIO system 2"_s);
      // Row 7 is ticked before row 3, so the expected 3 below depends on the lowest number and not
      // on the first click.
      QTest::mouseClick(d.id(7), Qt::LeftButton);
      QTest::mouseClick(d.id(3), Qt::LeftButton);
      d.naam(3)->clear();
      QTest::keyClicks(d.naam(3), u"Conveyor"_s);
      // Rows 2 and 5 are both changed, but only row 5 has a stored name. At the next opening row 2
      // must keep the typed text and row 5 must go back to Press.
      d.naam(2)->setText(u"Typed in 2"_s);
      d.naam(5)->setText(u"Typed in 5"_s);
      QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton);
    });
    const std::optional<configs::SaveChoice> choice = d.choose(stored);
    QVERIFY(first.seen());
    QVERIFY(shownCentred);
    QVERIFY(choice);
    // lowestTicked answers with the row number counted from 1, while ticked[6] on the next line is
    // row 7.
    QCOMPARE(configs::lowestTicked(*choice), 3);
    QVERIFY(choice->ticked[6]);
    QCOMPARE(choice->names[2], u"Conveyor"_s);

    // the next opening: ticks as left, the stored names back, the name of row 2 as typed
    stored[2] = u"Conveyor"_s;
    WhenModal second(&d, [&] { QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton); });
    const std::optional<configs::SaveChoice> again = d.choose(stored);
    QVERIFY(second.seen());
    QVERIFY(again);
    // Nothing is clicked but the save button in this opening, so both ticks come from the one
    // before.
    QVERIFY(again->ticked[2] && again->ticked[6]);
    QCOMPARE(again->names[1], u"Typed in 2"_s);
    QCOMPARE(again->names[4], u"Press"_s);

    WhenModal cancel(&d, [&] { QTest::mouseClick(button(&d, "CancelBtn"), Qt::LeftButton); });
    QVERIFY(!d.choose(stored));
    QVERIFY(cancel.seen());
    // Closing the window from code takes the same way as its close button and has to give the same
    // empty answer as Cancel.
    WhenModal closed(&d, [&] { d.close(); });
    QVERIFY(!d.choose(stored));
    QVERIFY(closed.seen());
    // Enter in a name box closes nothing
    WhenModal enter(&d, [&] {
      d.naam(4)->setFocus();
      QTest::keyClick(d.naam(4), Qt::Key_Return);
      // The dialog must still be open here; the click that follows is what ends it and gives
      // choose its answer.
      QVERIFY(d.isVisible());
      QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton);
    });
    QVERIFY(d.choose(stored));
  }

  // The limit of 49 characters is for typing: a longer stored name (an older or hand-edited
  // file) is shown and answered whole, and typing does not lengthen it.
  void aLongStoredNameIsKeptWhole() {
    TSaveBckUp d;
    const QString longName = u"Packing line hall 3, north wall, cabinet 12, rail 4 of 6"_s;
    // The name has 56 characters. This check keeps the test meaningful if the limit is ever
    // raised, because a name within the limit would prove nothing.
    QVERIFY(longName.size() > configs::kNameLength);
    configs::SlotNames stored;
    stored[1] = longName;
    WhenModal save(&d, [&] {
      QTest::mouseClick(d.id(2), Qt::LeftButton);
      QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton);
    });
    std::optional<configs::SaveChoice> choice = d.choose(stored);
    QVERIFY(save.seen());
    QVERIFY(choice);
    // QLineEdit cuts a text that is set beyond its maxLength, so with a fixed limit the end of the
    // name would be lost at opening, without the user typing anything.
    QCOMPARE(choice->names[1], longName);

    WhenModal typed(&d, [&] {
      d.naam(2)->setFocus();
      // The cursor goes to the end with nothing selected. Over a selection the keys would replace
      // text instead of trying to lengthen it.
      d.naam(2)->end(false);
      QTest::keyClicks(d.naam(2), u"xyz"_s);
      QCOMPARE(d.naam(2)->text(), longName);
      // Deleting is still possible in an overlong name, and it takes away one character only: the
      // result has 55 and is not cut down to the limit.
      QTest::keyClick(d.naam(2), Qt::Key_Backspace);
      QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton);
    });
    choice = d.choose(stored);
    QVERIFY(typed.seen());
    QVERIFY(choice);
    QCOMPARE(choice->names[1], longName.chopped(1));

    // a short name stored later brings the limit back
    stored[1] = u"Short"_s;
    // Short fills 5 places, so 44 of the 60 key presses are taken before the limit of 49 stops the
    // rest.
    WhenModal limit(&d, [&] {
      d.naam(2)->setFocus();
      d.naam(2)->end(false);
      QTest::keyClicks(d.naam(2), QString(60, u'y'));
      QCOMPARE(d.naam(2)->text().size(), configs::kNameLength);
      QTest::mouseClick(button(&d, "CancelBtn"), Qt::LeftButton);
    });
    QVERIFY(!d.choose(stored));
    QVERIFY(limit.seen());
  }

  // -------------------------------------------------------------------------------------------
  // Open

  void openLayoutAndAnswers() {
    TOpenBckUp d;
    QCOMPARE(d.objectName(), u"OpenBckUp"_s);
    QCOMPARE(d.windowTitle(), u"Open a backup configuration...."_s);
    QCOMPARE(d.size(), QSize(539, 231));
    QVERIFY(closeOnlyWindow(d));
    QCOMPARE(child<QLabel>(&d, u"Label1"_s)->text(),
             u"Select the configuration that you want to load."_s);
    QComboBox* list = d.openBackUp();
    QCOMPARE(list->objectName(), u"OpenBackUp"_s);
    QCOMPARE(list->width(), 489);
    QCOMPARE(button(&d, "CancelBtn")->text(), u"Cancel"_s);
    QCOMPARE(button(&d, "OKBtn")->text(), u"Load configuration"_s);
    QVERIFY(button(&d, "CancelBtn")->x() < button(&d, "OKBtn")->x());
    verifyNames(&d);

    const QStringList names{u"Mixer"_s, u"Conveyor"_s, u"Press"_s};
    QStringList shown;
    // The value starts at 0 so that the -1 expected below can only have been read from the open
    // dialog.
    int chosenAtOpening = 0;
    bool shownCentred = false;
    WhenModal pick(&d, [&] {
      shownCentred = centredOnScreen(d);
      for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
      chosenAtOpening = list->currentIndex();
      list->setCurrentIndex(2);
      QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton);
    });
    // The answer is the position in the list passed in, counted from 0, so 2 stands for Press.
    QCOMPARE(d.choose(names), 2);
    QVERIFY(pick.seen());
    QVERIFY(shownCentred);
    QCOMPARE(shown, names);
    QCOMPARE(chosenAtOpening, -1);

    // filled anew at every opening, nothing chosen
    WhenModal none(&d, [&] { QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton); });
    // The load button with nothing chosen answers -1, which is a value; only a cancelled dialog
    // gives an empty optional. Callers have to tell the two apart.
    QCOMPARE(d.choose({u"One"_s}), -1);
    // Three names were listed before, so a count of 1 shows that the list is replaced and not
    // added to.
    QCOMPARE(list->count(), 1);
    WhenModal cancel(&d, [&] {
      // An entry is chosen first, to show that Cancel discards the choice.
      list->setCurrentIndex(0);
      QTest::mouseClick(button(&d, "CancelBtn"), Qt::LeftButton);
    });
    QVERIFY(!d.choose(names));
    QVERIFY(cancel.seen());
  }

  // Enter and Return press the focused button in both dialogs; Enter in a name box or on the
  // drop-down list closes nothing (the other cases are above).
  void enterPressesTheFocusedButton() {
    TSaveBckUp save;
    TOpenBckUp open;
    // Return and the keypad's Enter are different key codes in Qt, and the keypad one arrives with
    // its own modifier.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      for (const char* name : {"OKBtn", "CancelBtn"}) {
        const bool ok = qstrcmp(name, "OKBtn") == 0;
        auto press = [key, name](QDialog* d) {
          QPushButton* b = button(d, name);
          // The focus is set first because Return pressed elsewhere in a dialog may go to the
          // default button, which would hide whether the Cancel button reacts by itself.
          b->setFocus();
          QTest::keyClick(b, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };
        // It starts as true, so it turns false only if the handler ran and the key had already
        // closed the dialog.
        bool stillOpen = true;
        WhenModal s(&save, [&] {
          press(&save);
          stillOpen = save.isVisible();
        });
        QCOMPARE(save.choose({}).has_value(), ok);
        QVERIFY(s.seen());
        QVERIFY2(!stillOpen, name);

        WhenModal o(&open, [&] {
          open.openBackUp()->setCurrentIndex(1);
          press(&open);
          stillOpen = open.isVisible();
        });
        const std::optional<int> chosen = open.choose({u"A"_s, u"B"_s});
        QVERIFY(o.seen());
        QVERIFY2(!stillOpen, name);
        // The load button answers index 1, which is B; with the focus on Cancel the same selection
        // gives no answer.
        QCOMPARE(chosen, ok ? std::optional<int>(1) : std::nullopt);
      }
    }
    WhenModal list(&open, [&] {
      open.openBackUp()->setFocus();
      QTest::keyClick(open.openBackUp(), Qt::Key_Return);
      QVERIFY(open.isVisible());
      QTest::mouseClick(button(&open, "OKBtn"), Qt::LeftButton);
    });
    // The list was filled anew and Return chose nothing in it, so the load button answers -1.
    QCOMPARE(open.choose({u"A"_s}), -1);
    QVERIFY(list.seen());
  }

  // -------------------------------------------------------------------------------------------
  // The wizard

  void wizardLayout() {
    TWizNew d;
    QCOMPARE(d.objectName(), u"WizNew"_s);
    QCOMPARE(d.windowTitle(), u"Wizard new Remote I/O sytem"_s);
    QCOMPARE(d.size(), QSize(569, 489));
    QVERIFY(closeOnlyWindow(d));
    QCOMPARE(child<QLabel>(&d, u"Label1"_s)->text(), u"What do you need in your application ?"_s);

    auto* group = child<QGroupBox>(&d, u"Network"_s);
    QCOMPARE(group->title(), u"Network"_s);
    const QList<QAbstractButton*> radios = d.network()->buttons();
    QCOMPARE(radios.size(), 6);
    const QStringList items{u"Modbus TCP"_s, u"Profinet"_s,  u"Profibus"_s,
                            u"CANopen"_s,    u"DeviceNet"_s, u"EtherCAT"_s};
    // The ids of the button group follow this order, and the tests below rely on it: 1 is Profinet
    // and 3 is CANopen.
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(d.network()->button(i)->text(), items[i]);
      QCOMPARE(d.network()->button(i)->parentWidget(), group);
    }
    // three columns of two, filled from the top
    QCOMPARE(d.network()->button(1)->x(), d.network()->button(0)->x());
    QVERIFY(d.network()->button(1)->y() > d.network()->button(0)->y());
    QCOMPARE(d.network()->button(2)->y(), d.network()->button(0)->y());
    QVERIFY(d.network()->button(2)->x() > d.network()->button(0)->x());
    QVERIFY(d.network()->button(4)->x() > d.network()->button(2)->x());

    verifyCounts(d.countEdits());
    QPushButton* ok = button(&d, "OKBtn");
    QCOMPARE(ok->text(), u"Create a new remote I/O system"_s);
    // Being the default button is what lets Return in a count field finish the wizard.
    QVERIFY(ok->isDefault());
    QCOMPARE(button(&d, "CancelBtn")->text(), u"Cancel"_s);
    verifyNames(&d);
  }

  // "Profinet" at every opening, the counts of the time before, the focus on DI_U, the keyboard
  // order, OK by Enter and Cancel by Escape.
  void wizardAnswersAndKeeps() {
    TWizNew d;
    bool focusOnDiU = false;
    bool shownCentred = false;
    WhenModal first(&d, [&] {
      shownCentred = centredOnScreen(d);
      focusOnDiU = QApplication::focusWidget() == d.countEdits()->first();
      d.network()->button(3)->click();  // CANopen
      // The number is only typed here. Return on the next line must both take it over and press
      // the default button, or the 13 would be missing from the answer.
      typeInto(d.countEdits()->first(), u"13"_s);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // OK is the default
    });
    const std::optional<TWizNew::Choice> choice = d.choose();
    QVERIFY(first.seen());
    QVERIFY(shownCentred);
    QVERIFY(focusOnDiU);
    QVERIFY(choice);
    QCOMPARE(choice->network, wizards::Network::CANopen);
    QCOMPARE(choice->counts.DI_U, 13);

    QStringList order;
    int checkedAtOpening = -1;
    WhenModal second(&d, [&] {
      checkedAtOpening = d.network()->checkedId();
      // Twelve stops are read, each before Tab moves on: nine count fields, the two buttons and
      // one stop for the whole radio group. Network1 comes last because Tab enters a group at its
      // checked button, here the one with id 1.
      for (int i = 0; i < 12; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    QVERIFY(!d.choose());
    QVERIFY(second.seen());
    // CANopen was accepted in the opening before, so id 1 shows that the network is reset while
    // the counts are kept.
    QCOMPARE(checkedAtOpening, 1);
    QCOMPARE(order, (QStringList{u"DI_U"_s, u"DO_U"_s, u"DO_2A"_s, u"DO_REL"_s, u"AI_U"_s,
                                 u"AI_I"_s, u"AI_UPN"_s, u"AO_U"_s, u"AO_UPN"_s, u"OKBtn"_s,
                                 u"CancelBtn"_s, u"Network1"_s}));

    WhenModal third(&d, [&] { QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton); });
    const std::optional<TWizNew::Choice> kept = d.choose();
    QVERIFY(kept);
    QCOMPARE(kept->network, wizards::Network::Profinet);
    // The 13 from the first opening has also survived the second one, which Escape ended without
    // an answer.
    QCOMPARE(kept->counts.DI_U, 13);

    // the arrow keys move the choice within the group, which stays one stop of the order
    QString afterGroup;
    WhenModal arrows(&d, [&] {
      QAbstractButton* profinet = d.network()->button(1);
      profinet->setFocus(Qt::TabFocusReason);
      // The test leaves open which neighbour the arrow key reaches and asks only that it is no
      // longer Profinet. A single Tab must then leave the group for the first count field.
      QTest::keyClick(profinet, Qt::Key_Right);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      afterGroup = QApplication::focusWidget()->objectName();
      QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton);
    });
    const std::optional<TWizNew::Choice> moved = d.choose();
    QVERIFY(moved);
    QVERIFY(moved->network != wizards::Network::Profinet);
    QCOMPARE(afterGroup, u"DI_U"_s);
  }

  // A number typed outside 0 to 350 is brought into the range when it is taken, an empty text
  // counts as 0, and letters cannot be typed.
  void countsTypedOutsideTheRange() {
    TWizNew d;
    auto* diU = child<CountSpinEdit>(&d, u"DI_U"_s);
    auto* doU = child<CountSpinEdit>(&d, u"DO_U"_s);
    auto* aoU = child<CountSpinEdit>(&d, u"AO_U"_s);
    // A value other than 0 is set first, since a spin box by default returns to its previous value
    // when its text is empty. The expected 0 can therefore not be a leftover.
    aoU->setValue(7);
    WhenModal typed(&d, [&] {
      typeInto(doU, u"12"_s);
      typeInto(aoU, QString());
      // The x is refused, which leaves 400, and that is brought down to 350 when the number is
      // taken.
      typeInto(diU, u"4x00"_s);
      QTest::keyClick(diU, Qt::Key_Return);
    });
    const std::optional<TWizNew::Choice> choice = d.choose();
    QVERIFY(typed.seen());
    QVERIFY(choice);
    QCOMPARE(choice->counts.DI_U, 350);
    // The field shows the corrected number too, not just the answer.
    QCOMPARE(diU->text(), u"350"_s);
    QCOMPARE(choice->counts.DO_U, 12);
    QCOMPARE(choice->counts.AO_U, 0);

    WhenModal negative(&d, [&] {
      // The minus sign has to be accepted while typing: were it dropped, 20 would be answered
      // instead of 0.
      typeInto(diU, u"-20"_s);
      QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton);
    });
    QCOMPARE(d.choose()->counts.DI_U, 0);
  }

  // -------------------------------------------------------------------------------------------
  // The bulk add

  void bulkAddLayout() {
    TToAddNew d;
    QCOMPARE(d.objectName(), u"ToAddNew"_s);
    QCOMPARE(d.windowTitle(), u"To add new components to your remote I/O system"_s);
    QCOMPARE(d.size(), QSize(569, 488));
    QVERIFY(closeOnlyWindow(d));
    QCOMPARE(child<QLabel>(&d, u"Label1"_s)->text(),
             u"What do you want to add to your remote I/O system"_s);
    QVERIFY(!child<QGroupBox>(&d, u"Network"_s));

    // our slice module, a JPEG among the program's resources, stretched into 51 x 105
    QCOMPARE(d.picture().size(), QSize(102, 210));
    auto* image = child<QLabel>(&d, u"Image1"_s);
    QCOMPARE(image->size(), QSize(51, 105));
    QVERIFY(image->hasScaledContents());
    QVERIFY(!image->pixmap().isNull());
    QCOMPARE(image->pos(), QPoint(12, 12));
    QVERIFY(child<QLabel>(&d, u"Label1"_s)->x() > image->geometry().right());

    verifyCounts(d.countEdits());
    QPushButton* ok = button(&d, "OKBtn");
    QCOMPARE(ok->text(), u"Add to the current configuration"_s);
    QVERIFY(ok->isDefault());
    QCOMPARE(button(&d, "CancelBtn")->text(), u"Cancel"_s);
    verifyNames(&d);
  }

  // Unlike the wizard, the answer is just the counts. They are compared as a whole, so a number
  // that lands in the wrong field fails the test as well.
  void bulkAddAnswersAndKeeps() {
    TToAddNew d;
    bool shownCentred = false;
    WhenModal first(&d, [&] {
      shownCentred = centredOnScreen(d);
      typeInto(child<QSpinBox>(&d, u"DI_U"_s), u"10"_s);
      typeInto(child<QSpinBox>(&d, u"AO_U"_s), u"3"_s);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    const std::optional<wizards::ChannelCounts> counts = d.choose();
    QVERIFY(first.seen());
    QVERIFY(shownCentred);
    QVERIFY(counts);
    // The fields that are not set stand for the count fields left at 0.
    wizards::ChannelCounts expected;
    expected.DI_U = 10;
    expected.AO_U = 3;
    QVERIFY(*counts == expected);

    WhenModal escape(&d, [&] { QTest::keyClick(&d, Qt::Key_Escape); });
    QVERIFY(!d.choose());
    QVERIFY(escape.seen());
    WhenModal again(&d, [&] { QTest::mouseClick(button(&d, "OKBtn"), Qt::LeftButton); });
    // An empty optional is unequal to any value, so this one comparison shows both that the dialog
    // answered and that the counts outlived the cancelled opening.
    QVERIFY(d.choose() == expected);
  }

 private:
  // The nine spin edits: names, labels above them, places and range.
  void verifyCounts(ChannelCountEdits* edits) {
    // The values are expected to be 0 further down, so this check belongs before the first choose
    // on a newly built dialog. A failure returns only from this function.
    QVERIFY(edits);
    const std::array<const char*, 9> names = {"DI_U", "DO_U",   "DO_2A", "DO_REL", "AI_U",
                                              "AI_I", "AI_UPN", "AO_U",  "AO_UPN"};
    const std::array<const char*, 9> labels = {
        "DI 24Vdc",      "DO 24Vdc /0,5A", "DO 24Vdc 2A", "DO relay",      "AI 0..10Vdc",
        "AI 0(4)..20mA", "AI -10..+10Vdc", "AO 0..10Vdc", "AO -10..+10Vdc"};
    // The points hold grid places and not pixels: x is the row and y is the column. AO_U at (3, 1)
    // is in the third row, directly below AI_U at (2, 1).
    const std::array<QPoint, 9> places = {QPoint(1, 1), {1, 2}, {1, 3}, {1, 4}, {2, 1},
                                          {2, 2},       {2, 3}, {3, 1}, {3, 2}};
    for (std::size_t i = 0; i < names.size(); ++i) {
      CountSpinEdit* edit = edits->edits()[i];
      QCOMPARE(edit->objectName(), QLatin1String(names[i]));
      QCOMPARE(edit->minimum(), 0);
      QCOMPARE(edit->maximum(), 350);
      QCOMPARE(edit->value(), 0);
      // The label is found by its object name, Label_ followed by the name of its field, for
      // example Label_DI_U.
      auto* label = edits->findChild<QLabel*>(u"Label_"_s + QLatin1String(names[i]));
      QVERIFY2(label, names[i]);
      QCOMPARE(label->text(), QString::fromUtf8(labels[i]));
      QCOMPARE(label->x(), edit->x());
      QVERIFY(label->geometry().bottom() < edit->y());
      // the same column shares x, the same row shares y
      for (std::size_t j = 0; j < i; ++j) {
        // Each field is compared with those before it, so each pair is checked once. DO_U and DI_U
        // share row 1 and must have the same y; AI_U and DI_U share column 1 and must have the
        // same x.
        CountSpinEdit* other = edits->edits()[j];
        if (places[j].x() == places[i].x()) QCOMPARE(other->y(), edit->y());
        if (places[j].y() == places[i].y()) QCOMPARE(other->x(), edit->x());
        // A smaller row number must lie higher in the window, where y grows downwards.
        if (places[j].x() < places[i].x()) QVERIFY(other->y() < edit->y());
      }
    }
  }
};

QTEST_MAIN(ConfigDialogsTest)
#include "configdialogs_test.moc"
