#pragma once

#include <QString>
#include <optional>

#include "channels/channellist.h"
#include "channels/exports.h"
#include "channels/tagimport.h"

class StationDocument;
struct AppSettings;

// The channel list of the document's station and the commands on it: the export, the typed tag
// and comment of a channel, and the import of tags. The window and tavrix-cli call the same.
namespace channelcommands {

// The addresses of the station: the base bytes given, the tag pattern and the counting of word
// addresses from the settings ("ChannelTagPattern", "WordAddressesInWords").
channels::AddressSettings addressSettings(const AppSettings& settings, int inputBase,
                                          int outputBase);
// The addresses of the document's station: its own base bytes (each lowered to the even byte
// below where word addresses count words), and the settings as above.
channels::AddressSettings addressSettings(const StationDocument& doc);

// The list of the document's station with the layout of its bus node.
channels::ChannelList channelList(const StationDocument& doc,
                                  const channels::AddressSettings& settings);

// Writes the list whole or not at all; the format by the file's extension where none is given.
// A path without a known extension, with no format given, throws a CommandError naming them.
void exportChannelList(const StationDocument& doc, const channels::AddressSettings& settings,
                       const QString& path, std::optional<channels::ExportFormat> format,
                       const channels::ExportOptions& options);

// The typed tag of a channel, kept with its comment; an empty tag gives the channel its default
// again. A tag that is refused (channels::tagRefusal) throws a CommandError with the reason and
// changes nothing; a tag as the channel shows it already changes nothing. One step of the
// history.
void setChannelTag(StationDocument& doc, const channels::AddressSettings& settings, int position,
                   int channel, const QString& tag);
// The comment of a channel, kept with its typed tag. One step of the history.
void setChannelComment(StationDocument& doc, int position, int channel, const QString& comment);

// The file's rows matched to the station's channels; nothing changes yet.
channels::TagImport readTagImport(const StationDocument& doc,
                                  const channels::AddressSettings& settings, const QString& path);
// The edits of an import as one step of the history; none, no step.
void applyTagImport(StationDocument& doc, const channels::TagImport& import);

}  // namespace channelcommands
