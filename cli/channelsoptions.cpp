/*
 * Reads the options peculiar to the channels command and composes its help text. The parser hands
 * channelsOption one option word at a time with a callback for its value; the result is stored in
 * ChannelsOptions, or a message is left in error. An option left out keeps its default there,
 * which writeChannels later reads as the station's own base byte or as no tags to import.
 * channelsHelp joins its own text to sections its caller has already translated.
 */
#include "cli/channelsoptions.h"

#include <QCoreApplication>

#include "base/numbertext.h"
#include "channels/channellist.h"

namespace cli {

ChannelsWord channelsOption(const QString& word, const std::function<bool(QString&)>& value,
                            ChannelsOptions& options, QString& error) {
  QString v;
  if (word == QLatin1String("--format")) {
    if (!value(v)) return ChannelsWord::Error;
    options.format = channels::formatOfName(v);
    // options.format is overwritten before the check, so after Error its content must not be used.
    // The word xml is refused in any letter case, and with spaces around it, whatever formatOfName
    // makes of it.
    if (!options.format || v.trimmed().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0) {
      error = QCoreApplication::translate("cli", "--format takes xlsx, csv, plcopen or st");
      return ChannelsWord::Error;
    }
    return ChannelsWord::Taken;
  }
  if (word == QLatin1String("--tags")) {
    if (!value(options.tagsFile)) return ChannelsWord::Error;
    return ChannelsWord::Taken;
  }
  if (word == QLatin1String("--input-base") || word == QLatin1String("--output-base")) {
    if (!value(v)) return ChannelsWord::Error;
    const auto n = numbertext::readInt(v);
    // Both ends are allowed: 0 and kMaxBaseByte pass, -1 and text that is no number do not.
    if (!n || *n < 0 || *n > channels::kMaxBaseByte) {
      error = QCoreApplication::translate("cli", "%1 takes a byte from 0 to %2")
                  .arg(word)
                  .arg(channels::kMaxBaseByte);
      return ChannelsWord::Error;
    }
    (word == QLatin1String("--input-base") ? options.inputBase : options.outputBase) = *n;
    return ChannelsWord::Taken;
  }
  if (word == QLatin1String("--separator")) {
    if (!value(v)) return ChannelsWord::Error;
    if (v != QLatin1String(";") && v != QLatin1String(",")) {
      error = QCoreApplication::translate("cli", "--separator takes \";\" or \",\"");
      return ChannelsWord::Error;
    }
    // The check above leaves exactly one character, so front() has one to return.
    options.separator = v.front();
    return ChannelsWord::Taken;
  }
  // Neither options nor error has been touched here, so the caller can try the word elsewhere.
  return ChannelsWord::NotMine;
}

// The newline that opens the Common heading makes a blank line only when station already ends in
// one.
QString channelsHelp(const QString& station, const QString& common) {
  return QCoreApplication::translate(
             "tavrix-cli",
             "usage: tavrix-cli channels [STATION] --out FILE [--format xlsx|csv|plcopen|st]\n"
             "                           [--tags FILE] [--input-base N] [--output-base N]\n"
             "                           [--separator ;|,]\n"
             "\n"
             "Writes the station's channel list, the files the program's Export channel list\n"
             "writes: every channel of its input and output modules with its address in the\n"
             "process image (laid out as the bus node's catalogue row says), its tag and its\n"
             "comment. The format is the --format given, or FILE's extension: .xlsx, .csv\n"
             "(UTF-8, --separator, default \";\"), .xml (PLCopen XML) or .st (Structured Text).\n"
             "STATION may also be given as a slot number or a list of types.\n"
             "  --tags FILE     tags and comments read from a CSV or xlsx file first (columns\n"
             "                  Position, Channel, Tag, Comment); a refused row is said with\n"
             "                  its line and nothing is written\n"
             "  --input-base N, --output-base N\n"
             "                  the first byte of the input and the output image (default: the\n"
             "                  station's, 0 unless set; with --store or --save-slot kept\n"
             "                  with the station)\n"
             "\n") +
         station + QCoreApplication::translate("tavrix-cli", "\nCommon:\n") + common;
}

}  // namespace cli
