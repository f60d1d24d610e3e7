#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMenu;

// Access keys for the menu entries whose texts name none: while such a menu is open, typing
// the first letter of an entry chooses it, and where several entries begin with that letter
// each stroke moves to the next of them (Enter then chooses it). An entry's own access key
// ("&File") is left to the menu. The texts of the entries stay as they are.
class MenuAccessKeys : public QObject {
  Q_OBJECT

 public:
  // Watches the menu and every menu below it, as long as the menu lives.
  static void watch(QMenu* menu);

  // What a letter does in the menu: the entry chosen or made the active one, or nothing.
  // Returns true where the letter was taken.
  static bool typeLetter(QMenu* menu, QChar letter);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};
