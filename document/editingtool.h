#pragma once

#include <QObject>
#include <QString>

#include "editing/editops.h"

class StationDocument;
class UserInterface;

// The editing on the station picture, kept apart from the document it edits: where the last
// left and right clicks were made, and the mode that waits for its second click with its
// source. It turns the clicks and the editing menu's commands into the document's operations,
// with positions; it changes nothing of the station itself. It holds no widgets: the red label
// and the popup menus are told through its signals.
class EditingTool : public QObject {
  Q_OBJECT

 public:
  // The popup menus a click on the station picture opens.
  enum class Popup {
    EditMenu,  // PM3, after a left click
    ItemMenu,  // PM1, after a right click
  };

  EditingTool(StationDocument& doc, UserInterface& ui, QObject* parent = nullptr);

  editing::EditMode editMode() const { return editMode_; }
  int clickX() const { return clickX_; }
  int infoClickX() const { return infoClickX_; }
  int sourcePos() const { return sourcePos_; }

  // A press on the picture at x (full size): on a zoomed picture the zoom only comes back to
  // 100; with a mode pending it is the mode's second click; else a left click marks the module
  // and opens the editing menu, a right click opens the item menu.
  void press(Qt::MouseButton button, int x);
  // The editing menu: the module at the left click removed, or a mode started from it.
  void removeClickedModule();
  void startMode(editing::EditMode mode);
  // Cancel of the editing menu: the label goes and the redraw takes the marker away; Cancel of
  // the item menu: the label goes. Neither ends a pending mode.
  void cancelEditMenu();
  void cancelItemMenu();
  // A pending mode ends, its label hidden (as before an undo).
  void cancelPendingMode();

  // The keyboard on the picture, at a position (0 the bus node) instead of a click's x: each
  // runs what the click at the middle of that position's column runs, at full size.
  static int xOfPosition(int position);
  // Enter or Space: with a mode pending, its completing click at the position; else the
  // item information of the position.
  void enterAt(int position);
  // The context menu key: the left click at the position (the marker, the label and the
  // editing menu), brought to full size first where the picture is zoomed out. With a mode
  // pending it does nothing: only Enter completes and Escape ends a mode.
  void editMenuAt(int position);
  // The item menu for the position, as a right click opens it.
  void itemMenuAt(int position);
  // Delete: "Remove a module from system" at the position, with its refusal on the bus node.
  void removeAt(int position);
  // Escape: the pending mode ends and the redraw takes the marker away; with none pending, as
  // the editing menu's Cancel (the label and a marker left by a menu closed unchosen go).
  void cancelByKey();

 Q_SIGNALS:
  // The red editing label TopText: a text to show, or hidden.
  void editingTextShown(const QString& text);
  void editingTextHidden();
  void popupRequested(EditingTool::Popup popup);

 private:
  // The second click of the pending mode; outside the mode's range the mode stays pending.
  // The mode ends with the completing click, also when the change then fails.
  void completeMode(int x);

  StationDocument& doc_;
  UserInterface& ui_;
  editing::EditMode editMode_ = editing::EditMode::None;
  int clickX_ = 0;
  int infoClickX_ = 0;
  int sourcePos_ = 0;
};
