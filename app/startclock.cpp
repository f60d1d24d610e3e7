#include "app/startclock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "app/tavrixmain.h"
#include "base/execclock.h"

namespace startclock {
namespace {

// Watches the paints of the whole application. The paint events are seen before the widget
// paints; what follows a paint is queued, so it runs once the painted window has been flushed
// to the window system.
class StartWatch : public QObject {
 public:
  StartWatch(QString reportPath, QObject* parent)
      : QObject(parent), reportPath_(std::move(reportPath)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* main = qobject_cast<TTavrix*>(watched); main && !main_) {
        main_ = main;
        // The start sequence's redraw ends with the info panel; the picture painted next is
        // the first drawn station.
        connect(&main->document(), &StationDocument::infoPanelChanged, this, [this] {
          if (main_ && main_->document().started()) stationDrawn_ = true;
        });
      }
    } else if (event->type() == QEvent::Paint) {
      if (auto* box = qobject_cast<QMessageBox*>(watched); box && !answered_) {
        answered_ = true;
        QPointer<QMessageBox> painted(box);
        QTimer::singleShot(0, this, [painted] {
          if (!painted) return;
          if (QAbstractButton* yes = painted->button(QMessageBox::Yes)) yes->click();
        });
      } else if (stationDrawn_ && !reported_ && watched->objectName() == QLatin1String("Image1")) {
        reported_ = true;
        QTimer::singleShot(0, this, [this] { report(); });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void report() {
    const double ms = execclock::millisecondsSinceExec();
    QFile file(reportPath_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
      file.write(QByteArray::number(ms, 'f', 3) + '\n');
    if (main_) main_->close();
  }

  QString reportPath_;
  QPointer<TTavrix> main_;
  bool answered_ = false;
  bool stationDrawn_ = false;
  bool reported_ = false;
};

}  // namespace

void installFromEnvironment(QApplication& app) {
  const QString path = qEnvironmentVariable(kVariable);
  if (path.isEmpty()) return;
  app.installEventFilter(new StartWatch(path, &app));
}

}  // namespace startclock
