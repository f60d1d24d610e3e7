#pragma once

#include <QString>
#include <QStringList>

// The networks of the wizard's radio group and the bus node each one puts into the station.
namespace wizards {

// In the order of the radio group's items.
enum class Network { ModbusTcp, Profinet, Profibus, CANopen, DeviceNet, EtherCAT };
inline constexpr int kNetworkCount = 6;

// "Modbus TCP", "Profinet", "Profibus", "CANopen", "DeviceNet", "EtherCAT".
const QStringList& networkItems();

// The bus node's type, as a literal text: "BN-MB", "BN-PN", "BN-DP", "BN-CN", "BN-DN", "BN-EC".
QString busNodeType(Network network);

}  // namespace wizards
