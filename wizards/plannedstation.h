#pragma once

#include <QString>

#include "store/sysinfo.h"
#include "wizards/channelcounts.h"
#include "wizards/network.h"

class Catalogue;

// The stations the new-system wizard and the bulk add would build, worked out aside, with the
// power modules of BerekenVoeding in place, so that the commands can refuse a station that
// passes 64 modules before they change anything. The placement's failure (a supplier number
// that is not a whole number) is thrown from here, before anything has changed.
namespace wizards {

// A station holds a bus node and at most this many modules.
inline constexpr int kMaxModules = 64;

// The modules of a station: its entries behind the bus node's place.
int moduleCount(const SysInfo& sysInfo);

// The wizard's station: the network's bus node, AddChannels, BerekenVoeding.
SysInfo wizardStation(const Catalogue& catalogue, Network network, const ChannelCounts& counts);
// The current station with AddChannels behind its last module, then BerekenVoeding.
SysInfo bulkAddStation(const Catalogue& catalogue, const SysInfo& current,
                       const ChannelCounts& counts);

// Whether a planned station may replace the current one: it holds at most 64 modules, or, for a
// station that already held more, no more than it did.
bool fits(const SysInfo& planned, const SysInfo& current);

// The refusals, saying how many modules the counts need and how many fit.
QString wizardTooLargeMessage(int neededModules);
QString bulkAddTooLargeMessage(int neededModules, int room);

}  // namespace wizards
