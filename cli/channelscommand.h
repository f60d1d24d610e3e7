#pragma once

#include <QString>
#include <QStringList>

#include "cli/channelsoptions.h"

class StationDocument;

// "tavrix-cli channels": the channel list of the document's station, written as the window's
// Export channel list writes it.
namespace cli {

// Imports the tags file when one is given (every refused row is said, with its line, in the
// texts thrown as a CommandError, and nothing is written), then writes the list to path, its
// addresses from the station's base bytes or those the options give.
void writeChannels(StationDocument& doc, const ChannelsOptions& options, const QString& path);

}  // namespace cli
