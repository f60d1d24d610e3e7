/*
 * Holds the networks' labels and bus node types in two tables, which must both follow the order of
 * the Network enum.
 */
#include "wizards/network.h"

#include <array>

namespace wizards {

const QStringList& networkItems() {
  static const QStringList items = {
      QStringLiteral("Modbus TCP"), QStringLiteral("Profinet"),  QStringLiteral("Profibus"),
      QStringLiteral("CANopen"),    QStringLiteral("DeviceNet"), QStringLiteral("EtherCAT"),
  };
  return items;
}

QString busNodeType(Network network) {
  static const std::array<const char*, kNetworkCount> types = {"BN-MB", "BN-PN", "BN-DP",
                                                               "BN-CN", "BN-DN", "BN-EC"};
  // Profibus has the value 2 and gives "BN-DP"; at() throws std::out_of_range for a value outside
  // the table.
  return QString::fromLatin1(types.at(static_cast<std::size_t>(network)));
}

}  // namespace wizards
