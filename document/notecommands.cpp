// The notes of the channels: the tags and comments typed for them, carried by their modules; and
// the base bytes of the station's images.
#include <QCoreApplication>
#include <algorithm>

#include "base/commanderror.h"
#include "document/stationdocument.h"
#include "document/undostep.h"
#include "store/schema.h"

namespace {

// The change made to the notes of next, whose modules are those of the document's station.
void applyChange(const StationDocument& doc, SysInfo& next, const ChannelNoteChange& change) {
  // Works on a copy that is put back only at the end, so a refused channel leaves the notes of
  // next as they were.
  ChannelNotes notes = next.notes(change.position);
  const int channels = doc.moduleChannels(change.position);
  // Channels count from 1: with four channels, 1 and 4 pass while 0 and 5 are refused.
  if (change.channel < 1 || change.channel > channels)
    throw CommandError(QCoreApplication::translate("StationDocument",
                                                   "Position %1 (%2) has no channel %3: it has %4.")
                           .arg(change.position)
                           .arg(next.get(change.position))
                           .arg(change.channel)
                           .arg(channels));
  // An empty note removes the entry instead of being stored, so clearing both texts leaves no
  // trace in the map.
  if (change.note.isEmpty())
    notes.erase(change.channel);
  else
    notes[change.channel] = change.note;
  next.setNotes(change.position, std::move(notes));
}

}  // namespace

int StationDocument::moduleChannels(int position) const {
  const Catalogue::Row* row = store_.catalogue().LookupType(sysInfo_.get(position));
  // A type the catalogue does not know has no channels, so applyChange refuses every note for it.
  if (!row) return 0;
  qint64 channels = 0;
  // A negative field counts as 0, so fields of 8, -1 and 4 give 12. The sum is held in 64 bits and
  // capped at 65536 before it is narrowed to int.
  for (const schema::Field f : schema::kChannelFields)
    channels += std::max<qint64>(row->integer(f), 0);
  return static_cast<int>(std::min<qint64>(channels, 1 << 16));
}

void StationDocument::setChannelNote(int position, int channel, const ChannelNote& note) {
  // The change is made on a copy; if applyChange throws, the station is untouched and nothing is
  // committed.
  SysInfo next = sysInfo_;
  applyChange(*this, next, {position, channel, note});
  commitNotes(std::move(next), steptext::channelNote(position, channel));
}

void StationDocument::setImageBases(const ImageBases& bases) {
  // Both bases are checked before either is set, and both limits are themselves allowed.
  if (bases.input < 0 || bases.input > ImageBases::kMaxByte)
    throw CommandError(tr("The input base byte %1 lies outside 0 to %2.")
                           .arg(bases.input)
                           .arg(ImageBases::kMaxByte));
  if (bases.output < 0 || bases.output > ImageBases::kMaxByte)
    throw CommandError(tr("The output base byte %1 lies outside 0 to %2.")
                           .arg(bases.output)
                           .arg(ImageBases::kMaxByte));
  // Setting the bases the station already has commits nothing.
  if (bases == sysInfo_.bases()) return;
  SysInfo next = sysInfo_;
  next.setBases(bases);
  commitNotes(std::move(next), steptext::imageBases());
}

void StationDocument::setChannelNotes(const std::vector<ChannelNoteChange>& changes) {
  SysInfo next = sysInfo_;
  // Changes apply in order to one copy, so a later one for the same channel wins and a single
  // refused one drops them all. The step's text counts the changes given, not the distinct
  // channels.
  for (const ChannelNoteChange& change : changes) applyChange(*this, next, change);
  commitNotes(std::move(next), steptext::channelNotes(static_cast<int>(changes.size())));
}
