#include "data/samplefolder.h"

#include "data/sample.h"
#include "editing/catalogus.h"

namespace sample {

datafile::Contents folderContents() {
  datafile::Contents contents = sample::contents();
  contents.tree = catalogus::groups();
  contents.options = sample::optionLists();
  // The PROFINET bus node lays its image out per module, every other one analogue first; the
  // Modbus TCP node gives its channels Modbus registers.
  contents.busNodes = busnodeimages::Rows{
      {QStringLiteral("BN-PN"), QStringLiteral("per module"), QStringLiteral("PROFINET")},
      {QStringLiteral("BN-MB"), QStringLiteral("analogue first"), QStringLiteral("Modbus TCP")},
      {QStringLiteral("BN-DP"), QStringLiteral("analogue first"), QStringLiteral("PROFIBUS DP")},
      {QStringLiteral("BN-CN"), QStringLiteral("analogue first"), QStringLiteral("CANopen")},
      {QStringLiteral("BN-DN"), QStringLiteral("analogue first"), QStringLiteral("DeviceNet")},
      {QStringLiteral("BN-EC"), QStringLiteral("analogue first"), QStringLiteral("EtherCAT")},
  };
  return contents;
}

}  // namespace sample
