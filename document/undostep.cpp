#include "document/undostep.h"

#include <QCoreApplication>
#include <algorithm>

namespace steptext {

QString add(const QString& type) {
  return QCoreApplication::translate("undostep", "add %1").arg(type);
}

QString removeModule(int position) {
  return QCoreApplication::translate("undostep", "remove position %1").arg(position);
}

QString editMode(editing::EditMode mode, int s, int t) {
  using editing::EditMode;
  switch (mode) {
    case EditMode::RemoveRange:
      // As the range removal takes it: from the lower to the higher, never the bus node.
      return QCoreApplication::translate("undostep", "remove positions %1 to %2")
          .arg(std::max(std::min(s, t), 1))
          .arg(std::max(s, t));
    case EditMode::Exchange:
      return QCoreApplication::translate("undostep", "exchange of positions %1 and %2")
          .arg(s)
          .arg(t);
    case EditMode::CutInsertBefore:
      return QCoreApplication::translate("undostep", "move of position %1 before position %2")
          .arg(s)
          .arg(t);
    case EditMode::CutInsertAfter:
      return QCoreApplication::translate("undostep", "move of position %1 after position %2")
          .arg(s)
          .arg(t);
    case EditMode::CopyInsertBefore:
      return QCoreApplication::translate("undostep", "copy of position %1 before position %2")
          .arg(s)
          .arg(t);
    case EditMode::CopyInsertAfter:
      return QCoreApplication::translate("undostep", "copy of position %1 after position %2")
          .arg(s)
          .arg(t);
    case EditMode::None:
      break;
  }
  return QCoreApplication::translate("undostep", "edit");
}

QString wizard(wizards::Network network, int moduleCount) {
  const QStringList& names = wizards::networkItems();
  const int i = static_cast<int>(network);
  const QString name = i >= 0 && i < names.size() ? names[i] : QString();
  return moduleCount == 1
             ? QCoreApplication::translate("undostep", "wizard (%1, 1 module)").arg(name)
             : QCoreApplication::translate("undostep", "wizard (%1, %2 modules)")
                   .arg(name)
                   .arg(moduleCount);
}

QString bulkAdd() {
  return QCoreApplication::translate("undostep", "bulk add");
}

QString newSystem() {
  return QCoreApplication::translate("undostep", "new system");
}

QString open(qint64 slot, const QString& name) {
  return QCoreApplication::translate("undostep", "open of slot %1 \"%2\"")
      .arg(QString::number(slot), name);
}

QString save(qint64 slot) {
  return QCoreApplication::translate("undostep", "save into slot %1").arg(slot);
}

}  // namespace steptext
