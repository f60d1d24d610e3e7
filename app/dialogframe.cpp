#include "app/dialogframe.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace dialogframe {

void centreOnScreen(QWidget* window) {
  if (const QScreen* s = window->screen()) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    window->move(frame.topLeft());
  }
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
