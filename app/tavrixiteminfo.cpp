// The item menu of the picture, the help menu, the logo and the about box: what tells the user
// about a module or about the program and leads out of it. Nothing here changes the station.
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "clipboard.h"
#include "geometry.h"
#include "schema.h"
#include "tavrixmain.h"
#include "twire.h"
#include "userinterface.h"
#include "weblinks.h"

void TTavrix::Image1DblClick() {
  runCommand([this] { ::Image1DblClick(view_); });
}

void TTavrix::Copyimagetoclipboard1Click() {
  runCommand([this] {
    ::Image1DblClick(view_);
    ui_->message(kImageCopiedMessage.toString());
  });
}

// From the working configuration, which holds the station as the last redraw stored it.
void TTavrix::Informationonitem1Click() {
  runCommand([this] {
    const std::optional<QString> field = weblinks::itemInformationField(InfoClickX);
    if (!field) return;
    if (!store_.LookupType(store_.workingField(*field))) return;
    ui_->message(weblinks::itemInformation(store_.text(schema::Field::Levnr),
                                           store_.text(schema::Field::Type),
                                           store_.text(schema::Field::Omsch)));
  });
}

void TTavrix::Wiringdiagramoffthemodule1Click() {
  runCommand([this] {
    if (wire_) wire_->showDiagram(store_, sysInfo_, InfoClickX);
  });
}

// From the station sequence: a position past the last entry is its out-of-range error.
void TTavrix::WebTechnicaldocs1Click() {
  runCommand([this] {
    const std::optional<int> position = geometry::hitTest(InfoClickX);
    if (!position) return;
    if (!store_.LookupType(sysInfo_.get(*position))) return;
    const std::optional<QString> address =
        weblinks::technicalDocsAddress(settings_.makerShopSite, store_.text(schema::Field::Levnr));
    if (address) ui_->openWithShell(*address);
  });
}

void TTavrix::Specifications1Click() {
  ui_->openWithShell(weblinks::helpFileName());
}

void TTavrix::GotoVeltawebsite1Click() {
  ui_->openWithShell(weblinks::firmInfoAddress(settings_));
}

void TTavrix::GotoVeltaForum1Click() {
  ui_->openWithShell(weblinks::firmShopAddress(settings_));
}

void TTavrix::GotoKestwebsite1Click() {
  ui_->openWithShell(weblinks::makerAddress(settings_));
}

void TTavrix::Image3Click() {
  ui_->openWithShell(weblinks::productPageAddress(settings_));
}

void TTavrix::HelpAbout1Execute() {
  if (aboutBox_) aboutBox_->exec();
}

bool TTavrix::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && Image3->rect().contains(mouse->position().toPoint()))
      Image3Click();
  }
  return QMainWindow::eventFilter(watched, event);
}
