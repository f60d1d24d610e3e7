/*
 * Builds the captions of undo steps, one function per kind of command. Each looks its pattern up
 * through QCoreApplication::translate in the context "steptext" and fills in the positions, counts
 * or names it is given. The functions keep no state and change nothing, so a caption shows the
 * values passed at the call, not the station as it stands later. Positions are printed as they
 * come, except for a range removal, which puts its two ends in order first.
 */
#include "document/undostep.h"

#include <QCoreApplication>
#include <algorithm>

namespace steptext {

QString add(const QString& type) {
  return QCoreApplication::translate("steptext", "add %1").arg(type);
}

QString removeModule(int position) {
  return QCoreApplication::translate("steptext", "remove position %1").arg(position);
}

QString editMode(editing::EditMode mode, int s, int t) {
  using editing::EditMode;
  switch (mode) {
    // With s = 5 and t = 0 the lower end is raised from 0 to 1, and the text reads "remove
    // positions 1 to 5".
    case EditMode::RemoveRange:
      // As the range removal takes it: from the lower to the higher, never the bus node.
      return QCoreApplication::translate("steptext", "remove positions %1 to %2")
          .arg(std::max(std::min(s, t), 1))
          .arg(std::max(s, t));
    case EditMode::Exchange:
      return QCoreApplication::translate("steptext", "exchange of positions %1 and %2")
          .arg(s)
          .arg(t);
    case EditMode::CutInsertBefore:
      return QCoreApplication::translate("steptext", "move of position %1 before position %2")
          .arg(s)
          .arg(t);
    case EditMode::CutInsertAfter:
      return QCoreApplication::translate("steptext", "move of position %1 after position %2")
          .arg(s)
          .arg(t);
    case EditMode::CopyInsertBefore:
      return QCoreApplication::translate("steptext", "copy of position %1 before position %2")
          .arg(s)
          .arg(t);
    case EditMode::CopyInsertAfter:
      return QCoreApplication::translate("steptext", "copy of position %1 after position %2")
          .arg(s)
          .arg(t);
    // None has no caption of its own and leaves the switch for the general "edit", as would a
    // value outside the enumeration.
    case EditMode::None:
      break;
  }
  return QCoreApplication::translate("steptext", "edit");
}

QString wizard(wizards::Network network, int moduleCount) {
  const QStringList& names = wizards::networkItems();
  const int i = static_cast<int>(network);
  // The enumerator's value serves as the index into the list, so both must keep the same order. A
  // value outside the list gives an empty name instead of a read past its end.
  const QString name = i >= 0 && i < names.size() ? names[i] : QString();
  return moduleCount == 1
             ? QCoreApplication::translate("steptext", "wizard (%1, 1 module)").arg(name)
             : QCoreApplication::translate("steptext", "wizard (%1, %2 modules)")
                   .arg(name)
                   .arg(moduleCount);
}

QString bulkAdd() {
  return QCoreApplication::translate("steptext", "bulk add");
}

QString channelNote(int position, int channel) {
  return QCoreApplication::translate("steptext", "tag of position %1, channel %2")
      .arg(position)
      .arg(channel);
}

QString channelNotes(int count) {
  return count == 1 ? QCoreApplication::translate("steptext", "tags of 1 channel")
                    : QCoreApplication::translate("steptext", "tags of %1 channels").arg(count);
}

QString imageBases() {
  return QCoreApplication::translate("steptext", "base bytes");
}

QString newSystem() {
  return QCoreApplication::translate("steptext", "new system");
}

QString open(qint64 slot, const QString& name) {
  // Both values go in with one arg call, so a "%1" or "%2" inside the name stays plain text. That
  // overload takes strings only, hence the conversion of the slot number.
  return QCoreApplication::translate("steptext", "open of slot %1 \"%2\"")
      .arg(QString::number(slot), name);
}

}  // namespace steptext
