/*
 * Builds the station's channel list anew on each call from the document's catalogue, entries and
 * bus node, then writes it to a file or uses it to check typed tags and match imported ones.
 * Nothing is kept between calls. A change is read as a whole note, altered and handed back to the
 * document, which checks the channel number and commits the change.
 */
#include "document/channelcommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/commanderror.h"
#include "document/stationdocument.h"
#include "document/wholefile.h"
#include "store/settings.h"

namespace channelcommands {

namespace {

// A channel without an entry yields an empty note, so the setters can change one half of the note
// without first asking whether it exists.
ChannelNote noteOf(const StationDocument& doc, int position, int channel) {
  const ChannelNotes& notes = doc.sysInfo().notes(position);
  const auto it = notes.find(channel);
  return it == notes.end() ? ChannelNote{} : it->second;
}

// The reference comes from the list passed in, so a caller keeps that list in a local for as long
// as it uses the channel.
const channels::Channel& channelOf(const channels::ChannelList& list, int position, int channel) {
  const channels::Channel* c = list.find(position, channel);
  if (!c)
    throw CommandError(QCoreApplication::translate("channelcommands",
                                                   "The station has no channel %1 at position %2.")
                           .arg(channel)
                           .arg(position));
  return *c;
}

}  // namespace

channels::AddressSettings addressSettings(const AppSettings& settings, int inputBase,
                                          int outputBase) {
  channels::AddressSettings s;
  s.inputBase = inputBase;
  s.outputBase = outputBase;
  // Only the text 1, with blanks around it allowed, turns word counting on; an empty setting or
  // any other text leaves it off.
  s.wordsCountWords = settings.wordAddressesInWords.trimmed() == u"1";
  s.tagPattern = settings.channelTagPattern.trimmed();
  return s;
}

channels::AddressSettings addressSettings(const StationDocument& doc) {
  const ImageBases& bases = doc.sysInfo().bases();
  channels::AddressSettings s = addressSettings(doc.settings(), bases.input, bases.output);
  // A base of 7 becomes 6 and a base of 6 stays. Only this overload rounds; the one above takes
  // its bases as given.
  if (s.wordsCountWords) {
    s.inputBase -= s.inputBase % 2;
    s.outputBase -= s.outputBase % 2;
  }
  return s;
}

channels::ChannelList channelList(const StationDocument& doc,
                                  const channels::AddressSettings& settings) {
  const SysInfo& station = doc.sysInfo();
  // Entry 0 is read only where the station has one; an empty station passes on a null name.
  const QString busNode = station.count() > 0 ? station.get(0) : QString();
  return channels::channelList(
      doc.catalogue(), channels::StationEntries::of(station),
      channels::busNodeImage(doc.catalogue(), busNode, doc.store().busNodeImages()), settings);
}

void exportChannelList(const StationDocument& doc, const channels::AddressSettings& settings,
                       const QString& path, std::optional<channels::ExportFormat> format,
                       const channels::ExportOptions& options) {
  // A format given by the caller wins over the extension, which is then not looked at.
  if (!format) format = channels::formatOfPath(path);
  if (!format)
    throw CommandError(QCoreApplication::translate(
                           "channelcommands",
                           "The channel list is written as .xlsx, .csv, .xml (PLCopen) or .st, "
                           "not as \"%1\".")
                           .arg(QFileInfo(path).fileName()));
  // The bytes are complete before writeWhole starts, so an error while building the list leaves
  // the file untouched.
  writeWhole(path, channels::exportBytes(channelList(doc, settings), *format, options));
}

void setChannelTag(StationDocument& doc, const channels::AddressSettings& settings, int position,
                   int channel, const QString& tag) {
  const channels::ChannelList list = channelList(doc, settings);
  const channels::Channel& c = channelOf(list, position, channel);
  const QString wanted = tag.trimmed();
  // Compared before the refusal check, so confirming the tag already shown is accepted without
  // asking tagRefusal.
  if (wanted == c.tag) return;
  const QString refusal = channels::tagRefusal(list, position, channel, wanted);
  if (!refusal.isNull()) throw CommandError(refusal);
  ChannelNote note = noteOf(doc, position, channel);
  note.tag = wanted;
  doc.setChannelNote(position, channel, note);
}

void setChannelComment(StationDocument& doc, int position, int channel, const QString& comment) {
  ChannelNote note = noteOf(doc, position, channel);
  // The comment is compared and kept as typed, blanks included. An empty comment on a channel
  // without a note ends here, before the document checks the channel number.
  if (note.comment == comment) return;
  note.comment = comment;
  doc.setChannelNote(position, channel, note);
}

channels::TagImport readTagImport(const StationDocument& doc,
                                  const channels::AddressSettings& settings, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw CommandError(QCoreApplication::translate("channelcommands", "Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
  return channels::matchTags(channelList(doc, settings),
                             channels::importRows(path, file.readAll()));
}

void applyTagImport(StationDocument& doc, const channels::TagImport& import) {
  if (import.edits.empty()) return;
  std::vector<ChannelNoteChange> changes;
  // Each edit replaces tag and comment together, so it has to carry both.
  for (const channels::ChannelEdit& e : import.edits)
    changes.push_back({e.position, e.channel, ChannelNote{e.tag, e.comment}});
  doc.setChannelNotes(changes);
}

}  // namespace channelcommands
