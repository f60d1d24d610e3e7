#include "app/qtuserinterface.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "app/openbckup.h"
#include "app/savebckup.h"
#include "app/screencentre.h"
#include "app/toaddnew.h"
#include "app/wiznew.h"

namespace {

// A confirmation box centred on the screen, also when it is modal over a window that the user
// has moved: placed once its size is known, as it is shown.
class ScreenCentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // sizes the box
    screencentre::centre(this);
  }
};

// Every box shows its text as typed: texts quote the data file, and a box that guessed rich
// text would render markup, pictures and links from it.
void showPlain(QMessageBox::Icon icon, const QString& text, QWidget* parent) {
  QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

QWidget* QtUserInterface::parentForBox() const {
  // A box over a hidden window would be placed by the hidden geometry; without a parent Qt
  // centres it on the screen.
  return window_ && window_->isVisible() ? window_ : nullptr;
}

void QtUserInterface::message(const QString& text) {
  showPlain(QMessageBox::Information, text, parentForBox());
}

void QtUserInterface::error(const QString& text) {
  showPlain(QMessageBox::Critical, text, parentForBox());
}

// The disclaimer and the range question are centred on the screen.
bool QtUserInterface::confirm(const QString& text) {
  ScreenCentredBox box(QMessageBox::Question, QApplication::applicationName(), text,
                       QMessageBox::Yes | QMessageBox::No, parentForBox());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

void QtUserInterface::openWithShell(const QString& documentOrUrl) {
  // A web address opens as it is; a bare or relative file name is resolved against the
  // current directory. Nothing is ever handed to a command line.
  QUrl url;
  const QUrl asUrl(documentOrUrl, QUrl::StrictMode);
  if (asUrl.isValid() && asUrl.scheme().size() > 1)
    url = asUrl;
  else if (QFileInfo::exists(QDir::current().absoluteFilePath(documentOrUrl)))
    url = QUrl::fromLocalFile(QDir::current().absoluteFilePath(documentOrUrl));
  else
    url = QUrl::fromUserInput(documentOrUrl, QDir::currentPath(), QUrl::AssumeLocalFile);
  if (url.isValid()) QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------------------------------------
// The dialogs of the saved configurations and the wizards

std::optional<configs::SaveChoice> QtUserInterface::saveBackUp(
    const configs::SlotNames& storedNames) {
  if (!saveBckUp_) return std::nullopt;
  return saveBckUp_->choose(storedNames);
}

std::optional<int> QtUserInterface::openBackUp(const QStringList& slotNames) {
  if (!openBckUp_) return std::nullopt;
  return openBckUp_->choose(slotNames);
}

std::optional<UserInterface::WizardChoice> QtUserInterface::wizNew() {
  if (!wizNew_) return std::nullopt;
  return wizNew_->choose();
}

std::optional<wizards::ChannelCounts> QtUserInterface::toAddNew() {
  if (!toAddNew_) return std::nullopt;
  return toAddNew_->choose();
}
