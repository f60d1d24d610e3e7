#include "app/plaintooltips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace plaintooltips {

namespace {

class PlainToolTips : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QString text = widget->toolTip();
    // Plain texts and widgets that show tool tips of their own (item views, tab bars) are
    // left to Qt.
    if (text.isEmpty() || !Qt::mightBeRichText(text)) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap),
                       widget, QRect(), widget->toolTipDuration());
    return true;
  }
};

QPointer<PlainToolTips> installed;

}  // namespace

void install(QObject* owner) {
  if (installed || !qApp) return;
  installed = new PlainToolTips(owner);
  qApp->installEventFilter(installed);
}

}  // namespace plaintooltips
