#include "editing/editops.h"

#include <QCoreApplication>
#include <algorithm>

#include "base/geometry.h"
#include "store/sysinfo.h"

namespace editing {

QString leftButtonText() {
  return QCoreApplication::translate("editing", "  Left mouse button pressed.");
}

QString modeText(EditMode mode) {
  switch (mode) {
    case EditMode::None:
      return {};
    case EditMode::Exchange:
      return QCoreApplication::translate("editing", "  Exchange of a module activated...");
    case EditMode::CutInsertBefore:
      return QCoreApplication::translate("editing", "  Cut and insert before activated...");
    case EditMode::CutInsertAfter:
      return QCoreApplication::translate("editing", "  Cut and insert after activated...");
    case EditMode::CopyInsertBefore:
      return QCoreApplication::translate("editing", "  Copy and insert before activated...");
    case EditMode::CopyInsertAfter:
      return QCoreApplication::translate("editing", "  Copyy and insert after activated...");
    case EditMode::RemoveRange:
      return QCoreApplication::translate("editing", "  Remove a range activated...");
  }
  return {};
}

QString busNodeMessage() {
  return QCoreApplication::translate(
      "editing",
      "You can not delete a Bus Node !\nJust select a new Bus Node to replace this one.");
}

QString couplerMessage() {
  return QCoreApplication::translate(
      "editing",
      "You can not delete a coupler!\nJust select a new field bus coupler to replace this one.");
}

QString rangeQuestion() {
  return QCoreApplication::translate(
      "editing", "You are about to remove a range. Do you really want to continue?");
}

QString singleModuleRangeMessage() {
  return QCoreApplication::translate(
      "editing",
      "You did not select a range but just one module, please use the remove module option for "
      "this!");
}

QString stationFullMessage() {
  return QCoreApplication::translate(
      "editing",
      "The station is full: it holds a bus node and at most 64 modules, so the module was not "
      "copied.");
}

ModeStart startMode(EditMode mode, int clickX) {
  ModeStart r;
  if (mode == EditMode::None || clickX > geometry::kHitLimit) return r;
  const bool range = mode == EditMode::RemoveRange;
  if (range ? !acceptsRangeClick(clickX) : !acceptsModuleClick(clickX)) {
    r.kind = ModeStart::Kind::Refused;
    r.message = range ? couplerMessage() : busNodeMessage();
    return r;
  }
  r.kind = ModeStart::Kind::Started;
  r.sourcePos = geometry::PositionAtX(clickX);
  return r;
}

ModeStart removalAt(int clickX) {
  ModeStart r;
  if (clickX > geometry::kHitLimit) return r;
  if (!acceptsModuleClick(clickX)) {
    r.kind = ModeStart::Kind::Refused;
    r.message = busNodeMessage();
    return r;
  }
  r.kind = ModeStart::Kind::Started;
  r.sourcePos = geometry::PositionAtX(clickX);
  return r;
}

EditResult removeModule(SysInfo& sysInfo, int clickX) {
  const ModeStart removal = removalAt(clickX);
  if (removal.kind != ModeStart::Kind::Started) return {false, removal.message};
  sysInfo.remove(removal.sourcePos);
  return {true, {}};
}

namespace {

// Cuts the module at s and inserts it at `at`, its channels' notes with it. When the target t
// stands right of s, the module is inserted first and the original removed after; otherwise the
// original is removed first and the module inserted at `at` of the shortened sequence. An index
// past the end puts the module at the end, so a cut never loses its module.
void cutAndInsert(SysInfo& sysInfo, int s, int t, int at) {
  const Module m = sysInfo.module(s);
  if (t > s) {
    sysInfo.insert(std::min(at, sysInfo.count()), m);
    sysInfo.remove(s);
  } else {
    sysInfo.remove(s);
    sysInfo.insert(std::min(at, sysInfo.count()), m);
  }
}

}  // namespace

EditResult completeMode(SysInfo& sysInfo, EditMode mode, int s, int t) {
  const int n = sysInfo.count();
  if (s < 1 || t < 1 || s >= n) return {};
  switch (mode) {
    case EditMode::None:
    case EditMode::RemoveRange:
      return {};
    case EditMode::Exchange:
      if (t >= n) return {};
      sysInfo.exchange(s, t);
      return {true, {}};
    case EditMode::CutInsertBefore:
      cutAndInsert(sysInfo, s, t, t);
      return {true, {}};
    case EditMode::CutInsertAfter:
      // Cut after itself moves the module one place back, behind its neighbour.
      cutAndInsert(sysInfo, s, t, t + 1);
      return {true, {}};
    case EditMode::CopyInsertBefore:
    case EditMode::CopyInsertAfter: {
      if (n >= geometry::kMaxEntries) return {false, stationFullMessage()};
      const int at = mode == EditMode::CopyInsertBefore ? t : t + 1;
      // A copy is a new module of the same type: the notes stay with the original.
      sysInfo.insert(std::min(at, n), sysInfo.get(s));
      return {true, {}};
    }
  }
  return {};
}

EditResult removeRange(SysInfo& sysInfo, int s, int t) {
  if (s == t) return {true, singleModuleRangeMessage()};
  const int lo = std::max(std::min(s, t), 1);
  // Positions past the last entry hold nothing to remove.
  const int hi = std::min(std::max(s, t), sysInfo.count() - 1);
  for (int i = hi; i >= lo; --i) sysInfo.remove(i);
  return {true, {}};
}

}  // namespace editing
