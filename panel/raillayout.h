#pragma once

#include <QString>
#include <vector>

#include "base/amount.h"
#include "calc/stationlength.h"
#include "store/catalogue.h"

// The station on its mounting rail, in millimetres at 1:1, for the panel builder: where every
// entry stands along the rail, what it is, and how long the rail is cut. The x axis runs along
// the rail from its left cut end, the y axis upward from the modules' lower edge.
namespace panel {

// The measures of the parts around the station, each as the panel builder finds it on the rail:
// left to right, an end bracket, the bus node, the modules, the end plate (the bus cover that
// closes the last module), another end bracket.
// The end bracket that holds the station on the rail, one at each end.
inline constexpr Amount kEndBracketWidth = Amount::fromInt(10);
inline constexpr Amount kEndBracketHeight = Amount::fromInt(50);
// The bus cover and end plate after the last module.
inline constexpr Amount kEndPlateWidth = Amount::fromInt(6);
// The top-hat rail, 35 mm high, centred on the modules.
inline constexpr Amount kRailHeight = Amount::fromInt(35);
inline constexpr Amount kModuleHeight = stationlength::kHeight;

// The rail's cut length for a station of that many entries: the station's length
// (stationlength::systemLength) with the end plate and both end brackets.
constexpr Amount cutLength(int entries) {
  return stationlength::systemLength(entries) + kEndPlateWidth + kEndBracketWidth * 2;
}

// One entry of the station on the rail.
struct PlacedModule {
  int position = 0;   // 0 the bus node, 1 to 64 the modules
  QString type;       // the catalogue Type
  QString article;    // Velnr, the firm's article number
  QString deviceTag;  // "A<position>"
  QString marker;     // what the module's marker says: "<device tag> <type>"
  Amount x;           // left edge
  Amount width;
  bool powerModule = false;  // "PM" or "PM2" by its supplier number
};

struct RailLayout {
  std::vector<PlacedModule> modules;  // in rail order, the bus node first
  Amount stationX;                    // the bus node's left edge
  Amount stationLength;               // the info panel's "System_Length"
  Amount endPlateX;
  Amount cutLength;
  // Not empty: why the station cannot be drawn (a station without a type, more than a bus node
  // and 64 modules, an entry the catalogue lacks), in the bill of material's words; nothing
  // else is then filled in. An empty entry among others keeps its place and is not drawn.
  QString refusal;
};

// The layout of the station whose types are given, the bus node first. A supplier number that
// is not a whole number throws the calculation's CommandError.
RailLayout railLayout(const Catalogue& catalogue, const std::vector<QString>& types);

}  // namespace panel
