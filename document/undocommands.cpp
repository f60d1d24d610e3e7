// The history of the station: the steps commit records, and Undo and Redo, which apply a step
// through the same drawing and commit as every command.
#include <utility>

#include "base/commanderror.h"
#include "document/stationdocument.h"
#include "document/undostep.h"

void StationStep::undo() {
  doc_.applyStep(*this, true);
}

void StationStep::redo() {
  if (!pushed_) {
    pushed_ = true;  // pushed by commit, after the command's station became the document's
    return;
  }
  doc_.applyStep(*this, false);
}

// A commit that changed the station: one step, from the station shown before to the one shown
// now.
void StationDocument::recordStep(const QString& text, Shown before) {
  undoStack_.push(new StationStep(
      *this, text, StationStep::Side{std::move(before.station), before.newStation, before.panel},
      StationStep::Side{sysInfo_, newStation_, panel_}));
}

// The station as the step found or left it, drawn as it was (New's form for New's station),
// with its power modules where they stood. A failure leaves the document as it was and is kept,
// with the place in the history where the document then stands, for historyMoved; the steps
// after it in the same move of the history do nothing.
void StationDocument::applyStep(const StationStep& step, bool backwards) {
  if (replayingHistory_ || stepFailure_) return;
  try {
    Q_EMIT editingInterrupted();
    const StationStep::Side& side = backwards ? step.before() : step.after();
    // A step that changed only notes gives them back without a redraw.
    if (side.station.entries() == sysInfo_.entries() && side.newStation == newStation_ &&
        side.panel == panel_) {
      commitNotes(side.station, {});
      return;
    }
    zoomToFull();
    complete(draft(side.newStation ? SysInfo() : side.station), [this, &side](Draft& d) {
      if (side.newStation) {
        drawNewStation(d);
        // New's empty station keeps the base bytes set on it since.
        d.station.setBases(side.station.bases());
      } else
        draw(d);
      d.panel = side.panel;
    });
  } catch (...) {
    stepFailure_ = std::current_exception();
    int index = 0;
    while (index < undoStack_.count() && undoStack_.command(index) != &step) ++index;
    failedIndex_ = backwards ? index + 1 : index;
  }
}

// After every move of the history: a step that failed on the way puts the history back where
// the document stands, without applying anything, and its failure is shown.
void StationDocument::historyMoved() {
  if (stepFailure_) {
    const std::exception_ptr failure = std::exchange(stepFailure_, nullptr);
    replayingHistory_ = true;
    undoStack_.setIndex(failedIndex_);
    replayingHistory_ = false;
    runCommand([&failure] { std::rethrow_exception(failure); });
  }
  Q_EMIT undoHistoryChanged();
}

void StationDocument::undo() {
  runCommand([this] {
    Q_EMIT editingInterrupted();
    undoStack_.undo();
  });
}

void StationDocument::redo() {
  runCommand([this] {
    Q_EMIT editingInterrupted();
    undoStack_.redo();
  });
}
