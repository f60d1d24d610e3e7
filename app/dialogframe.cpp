/*
 * Builds named labels and buttons at fixed places, and turns Enter on a push button into a click
 * through an event filter. The filter reaches just the buttons that exist at the call, so
 * enterPressesFocusedButton comes after they are made.
 */
#include "app/dialogframe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace dialogframe {

namespace {

class EnterPressesFocusedButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // The keypad's Enter carries KeypadModifier, so it still counts as plain; with Shift or Ctrl
    // held the key passes on.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->isEnabled()) return false;
    button->click();
    // The key ends here and does not reach the button or its dialog.
    return true;
  }
};

}  // namespace

void enterPressesFocusedButton(QDialog* dialog) {
  auto* filter = new EnterPressesFocusedButton(dialog);
  for (QPushButton* b : dialog->findChildren<QPushButton*>()) b->installEventFilter(filter);
}

QLabel* label(QWidget* parent, const char* objectName, const QString& text, const QRect& at) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(objectName));
  l->setAccessibleName(text);
  l->setGeometry(at);
  return l;
}

QPushButton* button(QWidget* parent, const char* objectName, const QString& text, const QRect& at) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QLatin1String(objectName));
  b->setAccessibleName(text);
  b->setGeometry(at);
  return b;
}

}  // namespace dialogframe
