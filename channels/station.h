#pragma once

#include <QString>
#include <vector>

class SysInfo;

// What the channel list is made from, as plain values: the station's entries in rail order
// (position 0 the bus node, 1 to 64 the modules), each its module type and the tags and
// comments typed for its channels. A channel without a text of its own shows its default tag
// and no comment.
namespace channels {

// The texts typed for one channel of a module; channel counts from 1 within the module. An
// empty tag is no typed tag: the channel shows its default.
struct ChannelText {
  int channel = 0;
  QString tag;
  QString comment;
  bool operator==(const ChannelText&) const = default;
};

struct ModuleEntry {
  QString type;
  std::vector<ChannelText> texts;
  bool operator==(const ModuleEntry&) const = default;

  // The texts of a channel, or null.
  const ChannelText* textOf(int channel) const;
};

struct StationEntries {
  std::vector<ModuleEntry> entries;  // [0] the bus node
  bool operator==(const StationEntries&) const = default;

  // A station of types alone, without typed texts.
  static StationEntries ofTypes(const std::vector<QString>& types);
  // The station's modules with the notes typed for their channels.
  static StationEntries of(const SysInfo& station);
};

}  // namespace channels
