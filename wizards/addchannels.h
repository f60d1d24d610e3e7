#pragma once

#include "wizards/channelcounts.h"

class SysInfo;

namespace wizards {

// Appends to the end of the station the fewest modules that cover each of the nine counts,
// count after count in the order DI_U, DO_U, DO_2A, DO_REL, AI_U, AI_I, AI_UPN, AO_UPN, AO_U,
// the large modules of a count first and its one remainder module last. The counts are taken as
// they are: it neither clears, looks up, limits, places power modules nor redraws.
void AddChannels(SysInfo& sysInfo, const ChannelCounts& counts);

}  // namespace wizards
