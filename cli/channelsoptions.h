#pragma once

#include <QChar>
#include <QString>
#include <functional>
#include <optional>

#include "channels/exports.h"

// The options of "tavrix-cli channels", apart from the station's: parsed by channelsOption
// word by word, so the command line's parser hands each word it does not know itself here.
namespace cli {

struct ChannelsOptions {
  std::optional<channels::ExportFormat> format;  // none: by the --out file's extension
  QString tagsFile;                              // --tags: imported before the export
  // --input-base, --output-base: in place of the station's base bytes; none: the station's.
  std::optional<int> inputBase;
  std::optional<int> outputBase;
  QChar separator = u';';
};

// What a word was to the channels command.
enum class ChannelsWord { NotMine, Taken, Error };

// Takes one option of the command: --format, --tags, --input-base, --output-base, --separator.
// value asks for the option's value (false when there is none: "needs a value" said already).
ChannelsWord channelsOption(const QString& word, const std::function<bool(QString&)>& value,
                            ChannelsOptions& options, QString& error);

// The help of the command.
QString channelsHelp(const QString& station, const QString& common);

}  // namespace cli
