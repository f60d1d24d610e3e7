/*
 * Writes a station's channel list to a file, after settling the base bytes and importing the tags
 * file if there is one, both steps using the same address settings.
 */
#include "cli/channelscommand.h"

#include <QCoreApplication>

#include "base/commanderror.h"
#include "document/channelcommands.h"
#include "document/stationdocument.h"

namespace cli {

void writeChannels(StationDocument& doc, const ChannelsOptions& options, const QString& path) {
  // The station's base bytes, unless given: those given are taken as they are.
  channels::AddressSettings settings = channelcommands::addressSettings(doc);
  // Presence is tested, not the value, so --input-base 0 replaces a station base of 4.
  if (options.inputBase) settings.inputBase = *options.inputBase;
  if (options.outputBase) settings.outputBase = *options.outputBase;
  if (!options.tagsFile.isEmpty()) {
    const channels::TagImport import =
        channelcommands::readTagImport(doc, settings, options.tagsFile);
    if (!import.refused.empty())
      throw CommandError(channels::refusalLines(import.refused).join(u'\n') + u'\n' +
                         QCoreApplication::translate("cli", "The channel list was not written."));
    // The import is applied before the export, so the list written holds the new tags and
    // comments.
    channelcommands::applyTagImport(doc, import);
  }
  channels::ExportOptions exportOptions;
  exportOptions.separator = options.separator;
  channelcommands::exportChannelList(doc, settings, path, options.format, exportOptions);
}

}  // namespace cli
