#pragma once

#include <array>

// The nine channel counts of the new-system wizard and of the bulk add, one for each of their
// spin edits, each a whole number from 0 to 350.
namespace wizards {

inline constexpr int kMinCount = 0;
inline constexpr int kMaxCount = 350;

struct ChannelCounts {
  int DI_U = 0;
  int DO_U = 0;
  int DO_2A = 0;
  int DO_REL = 0;
  int AI_U = 0;
  int AI_I = 0;
  int AI_UPN = 0;
  int AO_U = 0;
  int AO_UPN = 0;
  bool operator==(const ChannelCounts&) const = default;
};

// One spin edit of the two dialogs: its name, the label above it, its place in the grid of the
// dialog (row and column from 1) and the count it holds.
struct CountField {
  const char* name;
  const char* label;
  int row;
  int column;
  int ChannelCounts::*count;
};

// The nine spin edits in the keyboard order of the dialogs: row 1, row 2, row 3, each from the
// left.
const std::array<CountField, 9>& countFields();

// Every count brought into 0 to 350.
ChannelCounts clamped(ChannelCounts counts);

}  // namespace wizards
