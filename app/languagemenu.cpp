// View > Language: "System" (the environment's language) and each language the program speaks,
// named in that language; the choice is kept for the next start.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/tavrixmain.h"
#include "app/windowstate.h"
#include "base/language.h"
#include "document/userinterface.h"

// Builds the submenu from one lambda, so that "System" and the language entries behave alike; an
// empty code stands for "System" throughout.
void TTavrix::addLanguageMenu() {
  Language1 = View1->addMenu(tr("&Language"));
  Language1->setObjectName(QStringLiteral("Language1"));
  Language1->menuAction()->setStatusTip(tr("The language of the program from its next start"));
  // The action group is exclusive by default, so checking one entry unchecks the one before it.
  auto* group = new QActionGroup(Language1);
  const std::optional<QString> chosen = windowstate::chosenLanguage();
  auto add = [&](const QString& caption, const std::optional<QString>& code) {
    QAction* action = Language1->addAction(caption);
    action->setObjectName(QStringLiteral("Language_") + code.value_or(QStringLiteral("System")));
    action->setCheckable(true);
    // Two empty optionals compare equal, so "System" carries the mark when no language has been
    // chosen.
    action->setChecked(code == chosen);
    group->addAction(action);
    // The code is captured by value: the parameter is gone once add returns, long before a click.
    connect(action, &QAction::triggered, this, [this, code] { Language1Click(code); });
  };
  add(tr("System"), std::nullopt);
  Language1->addSeparator();
  for (const QString& code : language::available()) add(language::nativeName(code), code);
}

void TTavrix::Language1Click(const std::optional<QString>& code) {
  // Picking the entry already in force stores nothing and shows no message.
  if (code == windowstate::chosenLanguage()) return;
  windowstate::setChosenLanguage(code);
  ui().message(tr("The language changes at the next start of the program."));
}
