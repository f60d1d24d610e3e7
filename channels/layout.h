#pragma once

#include <QString>
#include <optional>

#include "store/busnodeimages.h"

class Catalogue;

// How a bus node lays its modules' channels out in the process image, and whether it speaks
// Modbus TCP. The catalogue carries both per bus node type (store/busnodeimages.h).
namespace channels {

enum class Layout {
  // Inputs and outputs each from byte 0: every analogue channel of the station in rail order,
  // a 16-bit word each, then every digital channel in rail order, packed bit by bit across
  // module borders.
  AnalogueFirst,
  // Inputs and outputs each from byte 0: the modules in rail order, each starting at the next
  // whole byte, an analogue channel at the next even byte; the bits skipped are padding.
  PerModule,
};

// "analogue first", "per module": the catalogue's words for the layouts.
QString layoutName(Layout layout);
// The layout a catalogue word names, without regard to letter case or blanks around it; none
// for any other text.
std::optional<Layout> layoutOfName(const QString& name);

// The catalogue's protocol word of a Modbus TCP bus node.
inline constexpr const char* kModbusTcp = "Modbus TCP";

struct BusNodeImage {
  Layout layout = Layout::AnalogueFirst;
  bool modbusTcp = false;
  bool operator==(const BusNodeImage&) const = default;
};

// The image of the bus node of that type as the catalogue's bus node table holds it: the row of
// exactly the type the lookup finds for it. A bus node without a row, or a file without the
// table, lays out analogue first and is no Modbus TCP node; an unknown layout word reads as
// analogue first too (the catalogue tool refuses it before it gets here).
BusNodeImage busNodeImage(const Catalogue& catalogue, const QString& busNode,
                          const std::optional<busnodeimages::Rows>& rows);

}  // namespace channels
