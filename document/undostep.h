#pragma once

#include <QString>
#include <QUndoCommand>
#include <optional>

#include "calc/infopanel.h"
#include "editing/editops.h"
#include "store/sysinfo.h"
#include "wizards/network.h"

class StationDocument;

// One step of the document's history: the station before and after a command (with its info
// panel, never its picture). StationDocument::commit pushes it once the command's station is the
// document's, so its first redo (the push) does nothing; every later undo and redo applies its
// earlier or later station through the document (StationDocument::applyStep), which draws,
// stores and shows it as a command would. A step that cannot be applied leaves the document as
// it was, and the document then moves the history back to where the document stands, so
// QUndoStack::undo(), redo(), setIndex() and a QUndoView all drive it.
class StationStep : public QUndoCommand {
 public:
  // A station as the document showed it: New draws the empty station in a form of its own, and
  // the panel is kept as shown (the calculation starts from the panel it is given).
  struct Side {
    SysInfo station;
    bool newStation = false;
    InfoPanel panel;
  };

  StationStep(StationDocument& doc, const QString& text, Side before, Side after)
      : QUndoCommand(text), doc_(doc), before_(std::move(before)), after_(std::move(after)) {}

  void undo() override;
  void redo() override;

  const Side& before() const { return before_; }
  const Side& after() const { return after_; }

 private:
  StationDocument& doc_;
  Side before_;
  Side after_;
  bool pushed_ = false;  // the push's redo is behind it: the command itself has run
};

// The texts the Edit menu shows after "Undo " and "Redo ".
namespace steptext {

QString add(const QString& type);                           // "add DI8"
QString removeModule(int position);                         // "remove position 3"
QString editMode(editing::EditMode mode, int s, int t);     // "exchange of positions 2 and 7"
QString wizard(wizards::Network network, int moduleCount);  // "wizard (Profinet, 43 modules)"
QString bulkAdd();                                          // "bulk add"
QString channelNote(int position, int channel);             // "tag of position 3, channel 2"
QString channelNotes(int count);                            // "tags of 5 channels"
QString imageBases();                                       // "base bytes"
QString newSystem();                                        // "new system"
QString open(qint64 slot, const QString& name);             // "open of slot 4 "Hall B""

}  // namespace steptext
