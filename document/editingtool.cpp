/*
 * Reduces mouse and keyboard input to one x on the full-size picture and runs editing as two
 * steps. The first click is remembered, and a menu command takes its source position from it and
 * sets a mode; the next click or Enter supplies the target and calls the document. The source
 * position has meaning only while a mode is pending. The document can end that mode through its
 * signal.
 */
#include "document/editingtool.h"

#include "base/geometry.h"
#include "document/stationdocument.h"
#include "document/userinterface.h"

using editing::EditMode;

EditingTool::EditingTool(StationDocument& doc, UserInterface& ui, QObject* parent)
    : QObject(parent), doc_(doc), ui_(ui) {
  // The source is kept as a bare position number, which could stand for another module once the
  // station has changed in between.
  connect(&doc_, &StationDocument::editingInterrupted, this, &EditingTool::cancelPendingMode);
}

void EditingTool::press(Qt::MouseButton button, int x) {
  doc_.runCommand([this, button, x] {
    // A click on the zoomed picture only brings it back to full size; a pending mode stays.
    if (doc_.zoomPercent() < 100) {
      doc_.zoomToFull();
      return;
    }
    // Tested before the button is looked at, so a right click completes a pending mode just as a
    // left click does.
    if (editMode_ != EditMode::None) {
      completeMode(x);
      return;
    }
    if (button == Qt::LeftButton) {
      doc_.markModule(x);
      Q_EMIT editingTextShown(editing::leftButtonText());
      // Stored before the menu is asked for, because removeClickedModule and startMode read the
      // position from here.
      clickX_ = x;
      Q_EMIT popupRequested(Popup::EditMenu);
    } else if (button == Qt::RightButton) {
      Q_EMIT editingTextHidden();
      // Kept apart from clickX_, so a right click does not move the place the editing menu works
      // on.
      infoClickX_ = x;
      Q_EMIT popupRequested(Popup::ItemMenu);
    }
  });
}

void EditingTool::completeMode(int x) {
  if (!editing::completesAt(editMode_, x)) return;
  // Mode and source are copied because editMode_ is cleared before the document is called. If the
  // change raises editingInterrupted, cancelPendingMode then finds nothing left to end.
  const EditMode mode = editMode_;
  const int source = sourcePos_;
  const int target = geometry::PositionAtX(x);
  // The question is asked while the label still shows and the mode is pending. The answer goes to
  // removeRange either way, so a "no" also reaches the document.
  if (mode == EditMode::RemoveRange) {
    const bool confirmed = ui_.confirm(editing::rangeQuestion());
    editMode_ = EditMode::None;
    Q_EMIT editingTextHidden();
    doc_.removeRange(source, target, confirmed);
    return;
  }
  Q_EMIT editingTextHidden();
  editMode_ = EditMode::None;
  switch (mode) {
    case EditMode::Exchange:
      doc_.exchange(source, target);
      break;
    case EditMode::CutInsertBefore:
      doc_.move(source, target, StationDocument::Insert::Before);
      break;
    case EditMode::CutInsertAfter:
      doc_.move(source, target, StationDocument::Insert::After);
      break;
    case EditMode::CopyInsertBefore:
      doc_.copy(source, target, StationDocument::Insert::Before);
      break;
    case EditMode::CopyInsertAfter:
      doc_.copy(source, target, StationDocument::Insert::After);
      break;
    // Neither gets this far: the callers test for None and RemoveRange has returned above.
    case EditMode::None:
    case EditMode::RemoveRange:
      break;
  }
}

void EditingTool::removeClickedModule() {
  const editing::ModeStart removal = editing::removalAt(clickX_);
  switch (removal.kind) {
    case editing::ModeStart::Kind::Started:
      Q_EMIT editingTextHidden();
      doc_.removePosition(removal.sourcePos);
      break;
    case editing::ModeStart::Kind::Refused:
      ui_.message(removal.message);
      break;
    case editing::ModeStart::Kind::Ignored:
      break;
  }
}

void EditingTool::startMode(EditMode mode) {
  // The source comes from the last left click. A refused or ignored start leaves the mode and
  // source as they were.
  const editing::ModeStart start = editing::startMode(mode, clickX_);
  switch (start.kind) {
    case editing::ModeStart::Kind::Started:
      Q_EMIT editingTextShown(editing::modeText(mode));
      sourcePos_ = start.sourcePos;
      editMode_ = mode;
      break;
    case editing::ModeStart::Kind::Refused:
      ui_.message(start.message);
      break;
    case editing::ModeStart::Kind::Ignored:
      break;
  }
}

void EditingTool::cancelEditMenu() {
  doc_.runCommand([this] {
    Q_EMIT editingTextHidden();
    doc_.ReImage();
  });
}

void EditingTool::cancelItemMenu() {
  Q_EMIT editingTextHidden();
}

void EditingTool::cancelPendingMode() {
  // With no mode pending the label stays, since it may belong to an open editing menu.
  if (editMode_ == EditMode::None) return;
  editMode_ = EditMode::None;
  Q_EMIT editingTextHidden();
}

int EditingTool::xOfPosition(int position) {
  if (position <= 0) return geometry::kBusNodeWidth / 2;
  // Modules count from 1 behind the bus node: position 3 skips the bus node and two module widths,
  // then adds half a width.
  return geometry::kBusNodeWidth + (position - 1) * geometry::kModuleWidth +
         geometry::kModuleWidth / 2;
}

void EditingTool::enterAt(int position) {
  const int x = xOfPosition(position);
  // Goes straight to completeMode, so unlike a click it is not used up by restoring the zoom.
  if (editMode_ != EditMode::None) {
    doc_.runCommand([this, x] { completeMode(x); });
    return;
  }
  infoClickX_ = x;
  doc_.showItemInformation(x);
}

void EditingTool::editMenuAt(int position) {
  if (editMode_ != EditMode::None) return;
  // Without this, press would spend the call on the zoom and return before opening the menu.
  if (doc_.zoomPercent() < 100) doc_.runCommand([this] { doc_.zoomToFull(); });
  press(Qt::LeftButton, xOfPosition(position));
}

void EditingTool::itemMenuAt(int position) {
  if (editMode_ != EditMode::None) return;
  doc_.runCommand([this, position] {
    Q_EMIT editingTextHidden();
    infoClickX_ = xOfPosition(position);
    Q_EMIT popupRequested(Popup::ItemMenu);
  });
}

void EditingTool::removeAt(int position) {
  if (editMode_ != EditMode::None) return;
  doc_.runCommand([this, position] {
    // removeClickedModule takes its module from clickX_, so the key first puts the position there.
    clickX_ = xOfPosition(position);
    removeClickedModule();
  });
}

void EditingTool::cancelByKey() {
  if (editMode_ == EditMode::None) {
    cancelEditMenu();
    return;
  }
  doc_.runCommand([this] {
    cancelPendingMode();
    doc_.ReImage();
  });
}
