/*
 * Builds a command's resulting station in a SysInfo of its own, leaving the current one as it is,
 * and measures it against the module limit. The message functions word the refusal for a station
 * that fits turns down.
 */
#include "wizards/plannedstation.h"

#include <algorithm>

#include "calc/berekenvoeding.h"
#include "wizards/addchannels.h"

namespace wizards {

int moduleCount(const SysInfo& sysInfo) {
  // An empty station has no bus node to take off and counts 0, not -1.
  return std::max(0, sysInfo.count() - 1);
}

SysInfo wizardStation(const Catalogue& catalogue, Network network, const ChannelCounts& counts) {
  SysInfo station;
  station.append(busNodeType(network));
  AddChannels(station, counts);
  // This comes last because the power modules depend on the modules already in the station.
  BerekenVoeding(catalogue, station);
  return station;
}

SysInfo bulkAddStation(const Catalogue& catalogue, const SysInfo& current,
                       const ChannelCounts& counts) {
  SysInfo station = current;
  AddChannels(station, counts);
  // The placement covers the whole station, so power modules already in it are placed anew, not
  // just added to.
  BerekenVoeding(catalogue, station);
  return station;
}

bool fits(const SysInfo& planned, const SysInfo& current) {
  // With 73 modules now, 73 may stay and 74 are refused; with 10 now, the limit is 64.
  return moduleCount(planned) <= std::max(kMaxModules, moduleCount(current));
}

QString wizardTooLargeMessage(int neededModules) {
  return QStringLiteral(
             "These counts need %1 modules, power modules included, but a system holds at most "
             "%2 modules.\nPlease lower the counts. The current system has not been changed.")
      .arg(neededModules)
      .arg(kMaxModules);
}

QString bulkAddTooLargeMessage(int neededModules, int room) {
  const QString need = neededModules == 1 ? QStringLiteral("1 more module")
                                          : QStringLiteral("%1 more modules").arg(neededModules);
  // A station already past the limit can give a negative room, which also reads as full.
  const QString fit = room > 0 ? QStringLiteral("only %1 more fit").arg(room)
                               : QStringLiteral("the system is full");
  // The two texts go in with one arg call, which fills %1 and %2 together; the limit then takes
  // %3.
  return QStringLiteral(
             "These counts need %1, power modules included, but %2: a system holds at most %3 "
             "modules.\nPlease lower the counts. The system has not been changed.")
      .arg(need, fit)
      .arg(kMaxModules);
}

}  // namespace wizards
