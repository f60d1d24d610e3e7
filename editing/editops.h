#pragma once

#include <QPoint>
#include <QString>

#include "base/geometry.h"

class SysInfo;

// The editing of the station on its picture, as data and pure functions: the pending mode, the
// texts of the mode label and the messages, which clicks a command accepts, and the change each
// command makes to the station sequence. The editing tool (document/editingtool.h) holds the
// state (EditMode, ClickX, SourcePos, InfoClickX) and shows the texts; the document's operations
// run the placement and the redraw.
namespace editing {

// Which editing command waits for its second click.
enum class EditMode {
  None,
  Exchange,
  CutInsertBefore,
  CutInsertAfter,
  CopyInsertBefore,
  CopyInsertAfter,
  RemoveRange
};

// The mode label after a left click while no mode is pending.
QString leftButtonText();
// The mode label while a mode is pending; empty for None.
QString modeText(EditMode mode);

// Refusals of a click on the bus node: the module commands, and the range removal.
QString busNodeMessage();
QString couplerMessage();
// The confirmation asked before a range is removed.
QString rangeQuestion();
// Both ends of a range on the same module.
QString singleModuleRangeMessage();
// A copy into a station that already holds as many entries as it can store.
QString stationFullMessage();

// Accepted x of a click, in picture pixels at full size.
// Single-module commands and completing clicks: 376 <= x <= 10000.
constexpr bool acceptsModuleClick(int x) {
  return x >= geometry::kModuleClickFirst && x <= geometry::kHitLimit;
}
// The two ends of a range: 344 <= x <= 10000 (the last 32 pixels of the bus node pick module 1).
constexpr bool acceptsRangeClick(int x) {
  return x >= geometry::kRangeClickFirst && x <= geometry::kHitLimit;
}
// Whether a click at x completes the pending mode; outside its range the mode stays pending.
constexpr bool completesAt(EditMode mode, int x) {
  if (mode == EditMode::None) return false;
  return mode == EditMode::RemoveRange ? acceptsRangeClick(x) : acceptsModuleClick(x);
}

// Top-left corner of the scissors marker for a left click at x (base/geometry.h); the marker
// itself is drawn by picture/knip.h.
using geometry::knipPosition;

// The screen point where the popup menus open: half the main window's outer width and height.
constexpr QPoint popupPoint(int outerWidth, int outerHeight) {
  return QPoint(outerWidth / 2, outerHeight / 2);
}

// What a mode command of the editing menu does with ClickX.
struct ModeStart {
  enum class Kind {
    Started,  // show modeText(mode) in the label, set SourcePos and EditMode
    Refused,  // show the message; no mode starts, the label stays as it is
    Ignored,  // ClickX right of the hit test: nothing
  };
  Kind kind = Kind::Ignored;
  int sourcePos = 0;
  QString message;
};
ModeStart startMode(EditMode mode, int clickX);

// What a change of the station did.
struct EditResult {
  // The command ran as it is meant to (the sequence may read the same as before, as for a
  // module cut and put back before itself). After a completing click the window runs
  // BerekenVoeding and then ReImage when applied, and ReImage alone when not.
  bool applied = false;
  // A text for a message box, or empty.
  QString message;
};

// "Remove a module from system" at ClickX. Left of 376: the bus-node message, nothing changes.
// 376 to 10000: the module at PositionAtX(ClickX) is removed (nothing when no module stands
// there) and the result is applied: the window hides the label and runs ReImage, without the
// placement. Right of 10000: nothing, not applied.
EditResult removeModule(SysInfo& sysInfo, int clickX);
// The same for the click alone: Started with the position to remove in sourcePos, Refused with
// the bus-node message, or Ignored.
ModeStart removalAt(int clickX);

// Completes Exchange, CutInsertBefore, CutInsertAfter, CopyInsertBefore or CopyInsertAfter with
// the source s and the target t = PositionAtX of the completing click. The sequence never loses
// an entry and never moves the bus node:
// - a source with no entry, or a position below 1: nothing happens, not applied;
// - Exchange with a target that has no entry: nothing happens, not applied;
// - Cut with a target right of the last module: the module moves to the end;
// - Copy with a target right of the last module: the copy is appended;
// - a moved module keeps the notes of its channels, a copy gets none;
// - Copy into a station of 65 entries or more: refused with stationFullMessage(), not applied.
EditResult completeMode(SysInfo& sysInfo, EditMode mode, int s, int t);

// Removes the range between the positions s and t, both included, after the user said Yes.
// s == t removes nothing and answers singleModuleRangeMessage(). Positions past the last entry
// remove nothing; the bus node is never part of a range. Always applied: the window runs
// BerekenVoeding and ReImage (as it does on No).
EditResult removeRange(SysInfo& sysInfo, int s, int t);

}  // namespace editing
