// The history of the station: the steps the commands record, and Undo and Redo, which apply a
// step through the same drawing and commit as every command.
#include "base/commanderror.h"

#include <QCoreApplication>
#include "document/stationdocument.h"
#include "document/undostep.h"

void StationDocument::recordStep(const QString& text, const Shown& before) {
  if (sysInfo_ == before.station) return;  // nothing changed: no step
  pushStep(new StationStep(text, StationStep::Side{before.station, before.newStation, before.panel},
                           StationStep::Side{sysInfo_, newStation_, panel_}));
}

void StationDocument::pushStep(StationStep* step) {
  undoStack_.push(step);  // the step's own redo does nothing: the command has run
  Q_EMIT undoHistoryChanged();
}

// The station as the step found or left it, drawn as it was (New's form for New's station),
// with its power modules where they stood; a Save's slot row written back as one store.
void StationDocument::applyStep(const StationStep& step, bool backwards) {
  if (const auto& slot = step.slot()) {
    if (!store_.findSlot(slot->id))
      throw CommandError(QCoreApplication::translate("StationDocument",
                                                     "The data file has no backup location ID%1.")
                             .arg(slot->id));
    store_.storeSlotValues(backwards ? slot->before : slot->after);
    return;
  }
  const StationStep::Side& side = backwards ? step.before() : step.after();
  zoomToFull();
  complete(draft(side.newStation ? SysInfo() : side.station), [this, &side](Draft& d) {
    if (side.newStation)
      drawNewStation(d);
    else
      draw(d);
    d.panel = side.panel;
  });
}

void StationDocument::undo() {
  runCommand([this] {
    Q_EMIT editingInterrupted();
    if (!undoStack_.canUndo()) return;
    applyStep(*static_cast<const StationStep*>(undoStack_.command(undoStack_.index() - 1)), true);
    undoStack_.undo();
    Q_EMIT undoHistoryChanged();
  });
}

void StationDocument::redo() {
  runCommand([this] {
    Q_EMIT editingInterrupted();
    if (!undoStack_.canRedo()) return;
    applyStep(*static_cast<const StationStep*>(undoStack_.command(undoStack_.index())), false);
    undoStack_.redo();
    Q_EMIT undoHistoryChanged();
  });
}
