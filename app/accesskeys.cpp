/*
 * Lets a typed letter choose a menu entry by filtering the menu's key presses. watch() puts one
 * filter on a menu and on its submenus, eventFilter() passes single characters to typeLetter(),
 * and a true answer swallows the key. On false the event goes on to QMenu, which handles its own
 * access keys and navigation.
 */
#include "app/accesskeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace {

// The entry's own access key, or a null character.
QChar ownKey(const QAction* action) {
  const QString& text = action->text();
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != QLatin1Char('&')) continue;
    // A doubled ampersand stands for a literal one, so both are skipped: "Save && &Close" yields
    // 'c'.
    if (text.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text.at(i + 1).toLower();
  }
  return {};
}

QChar firstLetter(const QAction* action) {
  for (const QChar c : action->text())
    if (c.isLetterOrNumber()) return c.toLower();
  return {};
}

bool choosable(const QAction* action) {
  return action->isVisible() && action->isEnabled() && !action->isSeparator() &&
         !action->text().isEmpty();
}

}  // namespace

void MenuAccessKeys::watch(QMenu* menu) {
  // The filter is the menu's child, so it dies with the menu and also marks it as watched. Only
  // direct children count, since a submenu's filter says nothing about this menu.
  if (!menu || menu->findChild<MenuAccessKeys*>(QString(), Qt::FindDirectChildrenOnly)) return;
  menu->installEventFilter(new MenuAccessKeys(menu));
  for (QAction* action : menu->actions())
    if (action->menu()) watch(action->menu());
}

bool MenuAccessKeys::typeLetter(QMenu* menu, QChar letter) {
  letter = letter.toLower();
  if (!letter.isLetterOrNumber()) return false;
  const QList<QAction*> actions = menu->actions();
  for (const QAction* action : actions)
    if (choosable(action) && ownKey(action) == letter) return false;  // the menu's own
  QList<QAction*> matching;
  for (QAction* action : actions)
    if (choosable(action) && ownKey(action).isNull() && firstLetter(action) == letter)
      matching << action;
  if (matching.isEmpty()) return false;
  if (matching.size() == 1) {
    QAction* chosen = matching.first();
    if (chosen->menu()) {
      menu->setActiveAction(chosen);
      return true;
    }
    // As Enter on it does: the menus close first, then the entry runs.
    menu->setActiveAction(chosen);
    // This event passes through the filter again, but its text is empty, so it goes on to QMenu.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &enter);
    return true;
  }
  // indexOf gives -1 when no match is active, which selects the first; with three matches, index 2
  // wraps to 0.
  const qsizetype at = matching.indexOf(menu->activeAction());
  menu->setActiveAction(matching.at((at + 1) % matching.size()));
  return true;
}

bool MenuAccessKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* menu = qobject_cast<QMenu*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift and Alt are ignored; Ctrl, Meta or the keypad flag leaves the key to the menu.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier);
    if (menu && mods == Qt::NoModifier && key->text().size() == 1 &&
        typeLetter(menu, key->text().at(0)))
      return true;
  }
  return QObject::eventFilter(watched, event);
}
