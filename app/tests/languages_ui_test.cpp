// The window in German, French and Dutch: a start of the real windows with the language's
// translations loaded speaks it in its menus, its dialogs and its boxes, Qt's own buttons
// included; English, with nothing loaded, is the text as written. View > Language keeps the
// choice for the next start.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/appwindows.h"
#include "app/qtuserinterface.h"
#include "app/tavrixmain.h"
#include "app/windowstate.h"
#include "app/wiznew.h"
#include "base/language.h"
#include "windowfixture.h"

using namespace Qt::StringLiterals;

namespace {

struct Box {
  bool seen = false;
  QString text;
  QStringList buttons;
};

// Reads the next message box as it shows and answers it with its Yes button.
std::shared_ptr<Box> answerNextBoxYes(QObject* owner) {
  auto box = std::make_shared<Box>();
  auto* poll = new QTimer(owner);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, owner, [poll, box] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!shown || !shown->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    box->seen = true;
    box->text = shown->text();
    for (QAbstractButton* b : shown->buttons()) box->buttons << b->text();
    shown->button(QMessageBox::Yes)->click();
  });
  poll->start();
  return box;
}

// The access key of a caption ("&Datei": "d"), or none.
QChar accessKey(const QString& caption) {
  for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size();
       i = caption.indexOf(u'&', i + 2))
    if (caption.at(i + 1) != u'&') return caption.at(i + 1).toLower();
  return {};
}

// The captions of the menu bar and of each menu that share an access key with another there.
QStringList sharedAccessKeys(const QMenuBar* bar) {
  QStringList shared;
  QList<QList<QAction*>> groups{bar->actions()};
  for (const QAction* a : bar->actions())
    if (a->menu()) groups << a->menu()->actions();
  for (const QList<QAction*>& group : groups) {
    QMap<QChar, QString> seen;
    for (const QAction* a : group) {
      const QChar key = accessKey(a->text());
      if (key.isNull() || !a->isVisible()) continue;
      if (seen.contains(key)) shared << seen.value(key) + u" / "_s + a->text();
      seen.insert(key, a->text());
    }
  }
  return shared;
}

QStringList menuTitles(const QMenuBar* bar) {
  QStringList titles;
  for (const QAction* a : bar->actions()) titles << a->text();
  return titles;
}

}  // namespace

class LanguagesUiTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture f_;

 private Q_SLOTS:
  void init() { QVERIFY(f_.enter()); }
  void cleanup() {
    f_.leave();
    windowstate::setChosenLanguage(std::nullopt);
    language::install(u"en"_s);
  }

  void theWindowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("wizardTitle");
    QTest::addColumn<QString>("removeModule");
    QTest::addColumn<QString>("disclaimerStart");
    QTest::addColumn<QStringList>("boxButtons");
    QTest::addColumn<QString>("cancelCaption");
    QTest::newRow("en") << u"en"_s
                        << QStringList{u"&File"_s, u"&Edit"_s, u"&Report"_s, u"&View"_s, u"&Help"_s}
                        << u"Wizard new Remote I/O sytem"_s << u"Remove a module from system"_s
                        << u"The Velta Tavrix configurator is a standalone edition."_s
                        << QStringList{u"&Yes"_s, u"&No"_s} << u"Cancel"_s;
    QTest::newRow("de") << u"de"_s
                        << QStringList{u"&Datei"_s, u"&Bearbeiten"_s, u"Be&richt"_s, u"&Ansicht"_s,
                                       u"&Hilfe"_s}
                        << u"Assistent: neues Remote-I/O-System"_s
                        << u"Ein Modul aus dem System entfernen"_s
                        << u"Der Velta Tavrix Konfigurator ist eine eigenst\u00E4ndige Ausgabe."_s
                        << QStringList{u"&Ja"_s, u"&Nein"_s} << u"Abbrechen"_s;
    QTest::newRow("fr") << u"fr"_s
                        << QStringList{u"&Fichier"_s, u"\u00C9&dition"_s, u"&Rapport"_s,
                                       u"&Affichage"_s, u"A&ide"_s}
                        << u"Assistant nouveau syst\u00E8me d'E/S d\u00E9port\u00E9es"_s
                        << u"Retirer un module du syst\u00E8me"_s
                        << u"Le configurateur Velta Tavrix est une \u00E9dition autonome."_s
                        << QStringList{u"&Oui"_s, u"&Non"_s} << u"Annuler"_s;
    QTest::newRow("nl") << u"nl"_s
                        << QStringList{u"&Bestand"_s, u"Be&werken"_s, u"&Rapport"_s, u"Beel&d"_s,
                                       u"&Help"_s}
                        << u"Wizard nieuw remote-I/O-systeem"_s
                        << u"Een module uit het systeem verwijderen"_s
                        << u"De Velta Tavrix configurator is een zelfstandige editie."_s
                        << QStringList{u"&Ja"_s, u"&Nee"_s} << u"Annuleren"_s;
  }
  // The real windows on the real boxes (the disclaimer is the first box of every start).
  void theWindowSpeaksTheLanguage() {
    QFETCH(QString, code);
    QVERIFY(language::install(code));
    QtUserInterface ui;
    const std::shared_ptr<Box> disclaimer = answerNextBoxYes(this);
    AppWindows windows(ui);
    QVERIFY(disclaimer->seen);
    QFETCH(QString, disclaimerStart);
    QVERIFY2(disclaimer->text.startsWith(disclaimerStart), qPrintable(disclaimer->text));
    QFETCH(QStringList, boxButtons);
    QCOMPARE(disclaimer->buttons, boxButtons);

    TTavrix& main = windows.main();
    main.show();
    QFETCH(QStringList, menus);
    QCOMPARE(menuTitles(main.menuBar()), menus);
    // Each access key opens one menu, and one entry within its menu.
    const QStringList shared = sharedAccessKeys(main.menuBar());
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u"; "_s)));
    QFETCH(QString, removeModule);
    auto* remove = main.findChild<QAction*>(u"MenuItem3"_s);
    QVERIFY(remove);
    QCOMPARE(remove->text(), removeModule);
    // The language menu names each language in itself, in every language.
    auto* german = main.findChild<QAction*>(u"Language_de"_s);
    QVERIFY(german);
    QCOMPARE(german->text(), u"Deutsch"_s);

    QFETCH(QString, wizardTitle);
    QCOMPARE(windows.wizNew().windowTitle(), wizardTitle);
    auto* cancel = windows.wizNew().findChild<QPushButton*>(u"CancelBtn"_s);
    QVERIFY(cancel);
    QFETCH(QString, cancelCaption);
    QCOMPARE(cancel->text(), cancelCaption);
  }

  void theLanguageMenuKeepsTheChoiceForTheNextStart() {
    TTavrix& w = f_.start();
    QCOMPARE(windowstate::chosenLanguage(), std::nullopt);
    QVERIFY(f_.action("Language_System")->isChecked());
    f_.ui.clear();
    f_.action("Language_fr")->trigger();
    QCOMPARE(windowstate::chosenLanguage(), std::optional<QString>(u"fr"_s));
    QCOMPARE(f_.ui.messages(),
             QStringList{u"The language changes at the next start of the program."_s});
    // This run keeps its language; the next start takes the choice.
    QCOMPARE(w.menuBar()->actions().first()->text(), u"&File"_s);
    QCOMPARE(windowstate::languageAtStart(), u"fr"_s);
    f_.restart();
    QVERIFY(f_.action("Language_fr")->isChecked());
    QVERIFY(!f_.action("Language_System")->isChecked());
    // Choosing it again says nothing; "System" goes back to the environment's language.
    f_.ui.clear();
    f_.action("Language_fr")->trigger();
    QVERIFY(f_.ui.messages().isEmpty());
    f_.action("Language_System")->trigger();
    QCOMPARE(windowstate::chosenLanguage(), std::nullopt);
    QCOMPARE(windowstate::languageAtStart(), language::fromEnvironment());
    QCOMPARE(f_.ui.messages().size(), 1);
  }
};

QTEST_MAIN(LanguagesUiTest)
#include "languages_ui_test.moc"
