#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

// Acts on a modal dialog once it is the active modal window: queued before the call that shows
// it, polled from the event loop that the dialog's exec runs. A dialog that does not appear in
// time is counted as a failure and nothing is done; one that stays open after the action is
// closed with Cancel, so a test never hangs.
class WhenModal {
 public:
  WhenModal(QDialog* dialog, std::function<void()> act) {
    auto* timer = new QTimer(dialog);
    timer->setInterval(5);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, dialog, [seen = seen_, dialog, timer, clock, act] {
      if (QApplication::activeModalWidget() == dialog && dialog->isVisible()) {
        timer->stop();
        timer->deleteLater();
        *seen = true;
        act();
        if (dialog->isVisible()) dialog->reject();
      } else if (clock->elapsed() > 5000) {
        timer->stop();
        timer->deleteLater();
      }
    });
    timer->start();
  }
  bool seen() const { return *seen_; }

 private:
  std::shared_ptr<bool> seen_ = std::make_shared<bool>(false);
};
