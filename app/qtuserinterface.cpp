#include "app/qtuserinterface.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QUrl>
#include <algorithm>
#include <iostream>

#include "app/screencentre.h"
#include "app/workdirectory.h"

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

QString cannotOpenMessage(const QString& name, bool missing) {
  if (missing)
    return QCoreApplication::translate("QtUserInterface",
                                       "\"%1\" could not be opened: there is no such file.")
        .arg(name);
  return QCoreApplication::translate(
             "QtUserInterface",
             "\"%1\" could not be opened: the desktop has no program for it.\n"
             "(On Linux the package xdg-utils provides one.)")
      .arg(name);
}

}  // namespace

QWidget* QtUserInterface::parentForBox() const {
  // A box asked for from a modal dialog (the options dialog's "Reset All") stands over that
  // dialog: over the main window it would bring the window up in front of the dialog.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  // A box over a hidden window would be placed by the hidden geometry; without a parent Qt
  // centres it on the screen.
  QWidget* over = window_;
  if (!over) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto main = std::find_if(windows.begin(), windows.end(), [](QWidget* w) {
      return qobject_cast<QMainWindow*>(w) && w->isVisible();
    });
    if (main != windows.end()) over = *main;
  }
  return over && over->isVisible() ? over : nullptr;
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
  // current directory, else against the installed data directory (the help document of an
  // installed program). Nothing is ever handed to a command line.
  QUrl url;
  const QUrl asUrl(documentOrUrl, QUrl::StrictMode);
  const QString installed = installedDataDirectory();
  if (asUrl.isValid() && asUrl.scheme().size() > 1)
    url = asUrl;
  else if (QFileInfo::exists(QDir::current().absoluteFilePath(documentOrUrl)))
    url = QUrl::fromLocalFile(QDir::current().absoluteFilePath(documentOrUrl));
  else if (!installed.isEmpty() &&
           QFileInfo::exists(QDir(installed).absoluteFilePath(documentOrUrl)))
    url = QUrl::fromLocalFile(QDir(installed).absoluteFilePath(documentOrUrl));
  else
    url = QUrl::fromUserInput(documentOrUrl, QDir::currentPath(), QUrl::AssumeLocalFile);
  // A failure is said, with the file or address named: a file that is not there (which the
  // desktop's opener would not say), or nothing on the desktop that opens it.
  const QString name = url.isValid() ? url.toDisplayString(QUrl::PreferLocalFile) : documentOrUrl;
  const bool missing = url.isLocalFile() && !QFileInfo::exists(url.toLocalFile());
  if (missing || !url.isValid() || !QDesktopServices::openUrl(url)) {
    const QString text = cannotOpenMessage(name, missing);
    std::cerr << text.toLocal8Bit().constData() << '\n';
    showStatus(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    message(text);
  }
}
