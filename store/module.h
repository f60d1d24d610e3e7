#pragma once

#include <QString>
#include <map>

// What a user typed for one channel of a module: its tag and its comment. A channel without
// either has no note; its tag is then derived from its place whenever it is shown.
struct ChannelNote {
  QString tag;
  QString comment;
  bool isEmpty() const { return tag.isEmpty() && comment.isEmpty(); }
  bool operator==(const ChannelNote&) const = default;
};

// A module's notes by channel number, counted from 1 within the module; channels without a
// note have no entry.
using ChannelNotes = std::map<int, ChannelNote>;

// One entry of a station: the module's type as the catalogue spells it, and the notes typed
// for its channels, which travel with the module wherever it goes.
struct Module {
  QString type;
  ChannelNotes notes;
  bool operator==(const Module&) const = default;
};

// A change of one channel's note: the module's position in the station (0 the bus node), the
// channel counted from 1 within the module, and its new note (an empty note takes the typed tag
// and comment away).
struct ChannelNoteChange {
  int position = 0;
  int channel = 0;
  ChannelNote note;
  bool operator==(const ChannelNoteChange&) const = default;
};

// The first byte of a station's input image and of its output image, from which its channels'
// addresses count: 0 for both unless set for the station. Kept with the station, in the working
// configuration and in each slot.
struct ImageBases {
  static constexpr int kMaxByte = 65534;
  int input = 0;
  int output = 0;
  bool isDefault() const { return input == 0 && output == 0; }
  bool operator==(const ImageBases&) const = default;
};
