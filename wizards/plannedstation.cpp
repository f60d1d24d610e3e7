/*
 * Plans a station on a separate SysInfo and measures it, so the result can be compared with the
 * current station before replacing it. Both builders add the channel modules first and run
 * BerekenVoeding last, so the counts compared in fits include power modules.
 */
#include "wizards/plannedstation.h"

#include <QCoreApplication>
#include <algorithm>

#include "calc/berekenvoeding.h"
#include "wizards/addchannels.h"

namespace wizards {

int moduleCount(const SysInfo& sysInfo) {
  // An empty SysInfo gives 0 here, not -1.
  return std::max(0, sysInfo.count() - 1);
}

SysInfo wizardStation(const Catalogue& catalogue, Network network, const ChannelCounts& counts) {
  SysInfo station;
  station.append(busNodeType(network));
  AddChannels(station, counts);
  BerekenVoeding(catalogue, station);
  return station;
}

SysInfo bulkAddStation(const Catalogue& catalogue, const SysInfo& current,
                       const ChannelCounts& counts) {
  SysInfo station = current;
  AddChannels(station, counts);
  // Placement reworks the whole list, so existing power modules may move or go: in the tests, 21
  // modules including a "PM" plus 10 "DO8" become 31, not 32.
  BerekenVoeding(catalogue, station);
  return station;
}

bool fits(const SysInfo& planned, const SysInfo& current) {
  // With 73 modules now, 73 pass and 74 fail; with 10 or none, the limit is 64.
  return moduleCount(planned) <= std::max(kMaxModules, moduleCount(current));
}

QString wizardTooLargeMessage(int neededModules) {
  return QCoreApplication::translate(
             "wizards",
             "These counts need %1 modules, power modules included, but a system holds at most "
             "%2 modules.\nPlease lower the counts. The current system has not been changed.")
      .arg(neededModules)
      .arg(kMaxModules);
}

QString bulkAddTooLargeMessage(int neededModules, int room) {
  // Zero or negative room gets the full-system wording below.
  if (room > 0)
    return QCoreApplication::translate(
               "wizards",
               "These counts need %1 more modules, power modules included, but only %2 more fit: "
               "a system holds at most %3 modules.\nPlease lower the counts. The system has not "
               "been changed.")
        .arg(neededModules)
        .arg(room)
        .arg(kMaxModules);
  // A need above a positive room is at least 2, so only a full system needs the singular.
  if (neededModules == 1)
    return QCoreApplication::translate(
               "wizards",
               "These counts need 1 more module, power modules included, but the system is full: "
               "a system holds at most %1 modules.\nPlease lower the counts. The system has not "
               "been changed.")
        .arg(kMaxModules);
  return QCoreApplication::translate(
             "wizards",
             "These counts need %1 more modules, power modules included, but the system is full: "
             "a system holds at most %2 modules.\nPlease lower the counts. The system has not "
             "been changed.")
      .arg(neededModules)
      .arg(kMaxModules);
}

}  // namespace wizards
