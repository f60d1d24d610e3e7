/*
 * Empties a station in place by clearing the caller's SysInfo.
 */
#include "configs/newstation.h"

#include "store/sysinfo.h"

namespace configs {

void emptyStation(SysInfo& sysInfo) {
  sysInfo.clear();
}

}  // namespace configs
