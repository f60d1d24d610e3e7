// Editing the station on its picture: a left click opens the editing menu, a mode command waits
// for a second click at the target, and a right click opens the item menu.
#include <QLabel>
#include <QMenu>
#include <QSlider>

#include "berekenvoeding.h"
#include "editops.h"
#include "geometry.h"
#include "knip.h"
#include "stationimage.h"
#include "tavrixmain.h"
#include "userinterface.h"

using editing::EditMode;

void TTavrix::showTopText(const QString& text) {
  TopText->setText(text);
  TopText->show();
}

void TTavrix::hideTopText() {
  TopText->hide();
}

// The popup menus open at the screen point of half the window's outer width and height.
void TTavrix::openPopup(QMenu* menu) {
  const QRect outer = frameGeometry();
  menu->popup(editing::popupPoint(outer.width(), outer.height()));
}

void TTavrix::Image1MouseDown(Qt::MouseButton button, int x, int /*y*/) {
  runCommand([this, button, x] {
    // A click on the zoomed picture only brings it back to full size; a pending mode stays.
    if (Mslider->value() < 100) {
      zoomToFull();
      return;
    }
    if (editMode_ != EditMode::None) {
      completeMode(x);
      return;
    }
    if (button == Qt::LeftButton) {
      drawKnip(view_.picture, x);
      showPicture();
      showTopText(editing::leftButtonText());
      ClickX = x;
      openPopup(PM3);
    } else if (button == Qt::RightButton) {
      hideTopText();
      InfoClickX = x;
      openPopup(PM1);
    }
  });
}

void TTavrix::completeMode(int x) {
  if (!editing::completesAt(editMode_, x)) return;  // the mode stays pending
  if (editMode_ == EditMode::RemoveRange) {
    editing::EditResult result;
    if (ui_->confirm(editing::rangeQuestion()))
      result = editing::removeRange(sysInfo_, SourcePos, geometry::PositionAtX(x));
    editMode_ = EditMode::None;
    hideTopText();
    if (!result.message.isEmpty()) ui_->message(result.message);
    BerekenVoeding(store_, sysInfo_);
    redraw();
    return;
  }
  hideTopText();
  const editing::EditResult result =
      editing::completeMode(sysInfo_, editMode_, SourcePos, geometry::PositionAtX(x));
  editMode_ = EditMode::None;
  if (!result.message.isEmpty()) ui_->message(result.message);
  if (result.applied) BerekenVoeding(store_, sysInfo_);
  redraw();
}

void TTavrix::startMode(EditMode mode) {
  runCommand([this, mode] {
    const editing::ModeStart start = editing::startMode(mode, ClickX);
    switch (start.kind) {
      case editing::ModeStart::Kind::Started:
        showTopText(editing::modeText(mode));
        SourcePos = start.sourcePos;
        editMode_ = mode;
        break;
      case editing::ModeStart::Kind::Refused:
        ui_->message(start.message);
        break;
      case editing::ModeStart::Kind::Ignored:
        break;
    }
  });
}

void TTavrix::Removemodulefromsystem1Click() {
  runCommand([this] {
    const editing::EditResult result = editing::removeModule(sysInfo_, ClickX);
    if (!result.message.isEmpty()) ui_->message(result.message);
    if (!result.applied) return;
    hideTopText();
    redraw();  // no power module placement after a single removal
  });
}

void TTavrix::Removearangefromthesystem1Click() {
  startMode(EditMode::RemoveRange);
}
void TTavrix::MenuItem5Click() {
  startMode(EditMode::Exchange);
}
void TTavrix::Insertmodulebefore1Click() {
  startMode(EditMode::CutInsertBefore);
}
void TTavrix::Cutmoduleandinsertafter1Click() {
  startMode(EditMode::CutInsertAfter);
}
void TTavrix::Copymoduleandinsertmodulebefore1Click() {
  startMode(EditMode::CopyInsertBefore);
}
void TTavrix::Copymoduleandinsertmoduleafter1Click() {
  startMode(EditMode::CopyInsertAfter);
}

// Cancel of the editing menu: the label goes and the redraw takes the marker away; a pending
// mode is not touched.
void TTavrix::Cancel3Click() {
  runCommand([this] {
    hideTopText();
    redraw();
  });
}

void TTavrix::Cancel2Click() {
  hideTopText();
}
