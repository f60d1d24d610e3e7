#pragma once

#include <QString>
#include <QUndoCommand>
#include <optional>

#include "calc/infopanel.h"
#include "editing/editops.h"
#include "store/store.h"
#include "store/sysinfo.h"
#include "wizards/network.h"

// One step of the document's history: the station before and after a command (with its info
// panel, never its picture), and for a Save
// the slot's row before and after it. The step itself does nothing when the stack moves over
// it: the document applies it first, through its own commit, and moves the stack only once
// that succeeded, so a step that cannot be applied leaves the history where it was.
class StationStep : public QUndoCommand {
 public:
  // A station as the document showed it: New draws the empty station in a form of its own, and
  // the panel is kept as shown (the calculation starts from the panel it is given).
  struct Side {
    SysInfo station;
    bool newStation = false;
    InfoPanel panel;
  };
  // A Save's slot: its Id and its fields (Naam, BN and the 64 positions) as the file held them.
  struct Slot {
    qint64 id = 0;
    Store::Values before;
    Store::Values after;
  };

  StationStep(const QString& text, Side before, Side after)
      : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)) {}
  StationStep(const QString& text, const Side& station, Slot slot)
      : QUndoCommand(text), before_(station), after_(station), slot_(std::move(slot)) {}

  void undo() override {}
  void redo() override {}

  const Side& before() const { return before_; }
  const Side& after() const { return after_; }
  const std::optional<Slot>& slot() const { return slot_; }

 private:
  Side before_;
  Side after_;
  std::optional<Slot> slot_;
};

// The texts the Edit menu shows after "Undo " and "Redo ".
namespace steptext {

QString add(const QString& type);                           // "add DI8"
QString removeModule(int position);                         // "remove position 3"
QString editMode(editing::EditMode mode, int s, int t);     // "exchange of positions 2 and 7"
QString wizard(wizards::Network network, int moduleCount);  // "wizard (Profinet, 43 modules)"
QString bulkAdd();                                          // "bulk add"
QString newSystem();                                        // "new system"
QString open(qint64 slot, const QString& name);             // "open of slot 4 "Hall B""
QString save(qint64 slot);                                  // "save into slot 3"

}  // namespace steptext
