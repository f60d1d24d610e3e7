#pragma once

#include <QString>
#include <QStringView>
#include <span>

#include "base/amount.h"

// The supplier number: the catalogue column Levnr read as a whole number, and the classes and
// channel rows it gives a module.
namespace supplier {

// The text as a whole number: optional blanks around it, an optional sign and one or more
// decimal digits, within the range of a 32-bit integer. Anything else, the empty text
// included, throws a CommandError naming the text: "'63A47' is not a valid supplier number."
int toNumber(const QString& levnr);

inline constexpr int kBusNodeFirst = 63727;
inline constexpr int kBusNodeLast = 63737;
inline constexpr int kPm = 63757;
inline constexpr int kPm2 = 63758;
inline constexpr int kInputFirst = 63827;
inline constexpr int kInputLast = 63926;
inline constexpr int kOutputFirst = 63927;
inline constexpr int kOutputLast = 64026;

// The supply budgets, in amperes: what a power module adds to the system and the I/O supply,
// and what the power module placement takes a bus node to offer (it does not read the bus
// node's own VoedSys and VoedIO; the info panel does).
inline constexpr Amount kPmIoAmps = Amount::fromInt(10);
inline constexpr Amount kPm2SystemAmps = Amount::fromInt(2);
inline constexpr Amount kPm2IoAmps = Amount::fromInt(4);
inline constexpr Amount kBusNodeSystemAmps = Amount::fromInt(3);
inline constexpr Amount kBusNodeIoAmps = Amount::fromInt(10);

// The number range of the bus nodes, as the power module placement knows it.
constexpr bool isBusNode(int number) {
  return number >= kBusNodeFirst && number <= kBusNodeLast;
}

// The class of a slice module.
enum class SliceClass { PowerModule, PowerModule2, Input, Output, Other };
constexpr SliceClass classOf(int number) {
  if (number == kPm) return SliceClass::PowerModule;
  if (number == kPm2) return SliceClass::PowerModule2;
  if (number >= kInputFirst && number <= kInputLast) return SliceClass::Input;
  if (number >= kOutputFirst && number <= kOutputLast) return SliceClass::Output;
  return SliceClass::Other;
}

// The type lists of the info panel.
enum class TypeList { DI, DO, AI, AO };

// A row of a type list that the modules of one supplier number feed.
struct ChannelRow {
  int number;
  TypeList list;
  QStringView row;
  int channels;
};

// All 36 rows, one per supplier number.
std::span<const ChannelRow> channelRows();
// The row of that supplier number, or nullptr.
const ChannelRow* channelRow(int number);

}  // namespace supplier
