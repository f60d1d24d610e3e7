#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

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

// Runs the hand on the next modal window of that class as soon as one shows: a timer looks for
// it every 20 ms, for three seconds at most, without waiting inside another window's loop.
template <typename T>
void whenModal(std::function<void(T*)> hand, bool* seen) {
  *seen = false;
  auto* poll = new QTimer(qApp);
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, hand, seen, tries] {
    T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!modal && ++*tries < 150) return;
    poll->stop();
    poll->deleteLater();
    *seen = modal != nullptr;
    if (modal) hand(modal);
  });
  poll->start(20);
}

// What the next file dialog for saving showed; it is answered with the path, or cancelled when
// there is none.
struct SaveFileAnswer {
  bool seen = false;
  QString caption;
  QString proposed;  // the file it proposed, as a whole path
  QStringList filters;
};
inline std::shared_ptr<SaveFileAnswer> answerSaveFile(std::optional<QString> path) {
  auto answer = std::make_shared<SaveFileAnswer>();
  whenModal<QFileDialog>(
      [answer, path](QFileDialog* d) {
        answer->caption = d->windowTitle();
        answer->proposed = d->selectedFiles().value(0);
        answer->filters = d->nameFilters();
        if (!path) {
          d->reject();
          return;
        }
        // Typed into the name box, then the Save button.
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
          name->setText(*path);
        static_cast<QDialog*>(d)->accept();
      },
      &answer->seen);
  return answer;
}
