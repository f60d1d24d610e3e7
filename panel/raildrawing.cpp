/*
 * Turns a finished rail layout into outlines, lines, texts and dimensions. The origin is the
 * rail's left end at the foot of the modules, with y upward, so the dimensions lie at negative y.
 * Horizontal places come from the layout; the heights are fixed here or centred on the module
 * height.
 */
#include "panel/raildrawing.h"

namespace panel {

namespace {

constexpr Amount mm(int whole) {
  return Amount::fromInt(whole);
}
// Halves the raw integer, so an odd raw value loses its last half unit.
constexpr Amount half(Amount a) {
  return Amount::fromRaw(a.raw() / 2);
}

// The rail's flanges stand this far inside its edges.
constexpr Amount kFlange = mm(5);
// The texts of a module: the position number centred at its top, the type and the article
// number read upward from its foot, each on a baseline of its own.
constexpr Amount kNumberBaseline = mm(103);
constexpr Amount kVerticalStart = mm(8);
// These texts are turned, so their baselines are x offsets from the module's left edge. Raw values
// count ten-thousandths.
constexpr Amount kTypeBaseline = Amount::fromRaw(55000);      // 5.5 right of the left edge
constexpr Amount kArticleBaseline = Amount::fromRaw(105000);  // 10.5
// The band that marks a power module, below its position number.
constexpr Amount kMarkBottom = mm(92);
// The band runs from 92 to 98, clear of the number's baseline at 103.
constexpr Amount kMarkHeight = mm(6);
constexpr Amount kMarkInset = mm(1);
// The dimensions below the station: its length, then the rail's cut length.
constexpr Amount kStationDimension = mm(-10);
constexpr Amount kRailDimension = mm(-20);
// Becomes the drawing's lower bound, so it must stay below the lowest dimension, now at -20.
constexpr Amount kBottomMargin = mm(-25);

}  // namespace

QString layerName(Layer layer) {
  switch (layer) {
    case Layer::Rail:
      return QStringLiteral("RAIL");
    case Layer::Modules:
      return QStringLiteral("MODULES");
    case Layer::Texts:
      return QStringLiteral("TEXTS");
    case Layer::Dimensions:
      return QStringLiteral("DIMENSIONS");
  }
  return {};
}

QString partName(Part part) {
  switch (part) {
    case Part::Rail:
      return QStringLiteral("rail");
    case Part::EndBracket:
      return QStringLiteral("end-bracket");
    case Part::EndPlate:
      return QStringLiteral("end-plate");
    case Part::BusNode:
      return QStringLiteral("bus-node");
    case Part::Module:
      return QStringLiteral("module");
    case Part::PowerModule:
      return QStringLiteral("power-module");
    case Part::PowerMark:
      return QStringLiteral("power-mark");
  }
  return {};
}

RailDrawing railDrawing(const RailLayout& layout) {
  RailDrawing d;
  const Amount cut = layout.cutLength;
  // Rail and brackets are centred on the module height, so both follow if that height changes.
  const Amount railY = half(kModuleHeight - kRailHeight);
  const Amount bracketY = half(kModuleHeight - kEndBracketHeight);

  d.outlines.push_back({Layer::Rail, Part::Rail, Amount(), railY, cut, kRailHeight});
  d.lines.push_back({Layer::Rail, Amount(), railY + kFlange, cut, railY + kFlange});
  d.lines.push_back(
      {Layer::Rail, Amount(), railY + kRailHeight - kFlange, cut, railY + kRailHeight - kFlange});
  d.outlines.push_back(
      {Layer::Rail, Part::EndBracket, Amount(), bracketY, kEndBracketWidth, kEndBracketHeight});
  // Set back by its own width, so that the bracket's right edge meets the rail's cut end.
  d.outlines.push_back({Layer::Rail, Part::EndBracket, cut - kEndBracketWidth, bracketY,
                        kEndBracketWidth, kEndBracketHeight});
  d.outlines.push_back(
      {Layer::Rail, Part::EndPlate, layout.endPlateX, Amount(), kEndPlateWidth, kModuleHeight});

  for (const PlacedModule& m : layout.modules) {
    // Position 0 is tested first and is a bus node whatever its power flag says; the band below
    // goes by the flag alone.
    const Part part = m.position == 0 ? Part::BusNode
                      : m.powerModule ? Part::PowerModule
                                      : Part::Module;
    d.outlines.push_back({Layer::Modules, part, m.x, Amount(), m.width, kModuleHeight});
    // The inset counts on both sides: a module 12 wide at x 100 gets a band 10 wide from x 101.
    if (m.powerModule)
      d.outlines.push_back({Layer::Modules, Part::PowerMark, m.x + kMarkInset, kMarkBottom,
                            m.width - kMarkInset * 2, kMarkHeight, true});
    d.texts.push_back({QString::number(m.position), m.x + half(m.width), kNumberBaseline,
                       kTextHeight, false, true});
    d.texts.push_back({m.type, m.x + kTypeBaseline, kVerticalStart, kTextHeight, true, false});
    d.texts.push_back(
        {m.article, m.x + kArticleBaseline, kVerticalStart, kTextHeight, true, false});
  }

  // The figure shown is the layout's own station length, not the distance between the two ends
  // given here, so the layout must keep them equal.
  d.dimensions.push_back({layout.stationX, layout.endPlateX, Amount(), kStationDimension,
                          layout.stationLength.toString(QLocale::c())});
  d.dimensions.push_back({Amount(), cut, railY, kRailDimension, cut.toString(QLocale::c())});

  // The bounds are set, not gathered from the shapes; whatever is added beyond them needs them
  // widened too.
  d.minX = Amount();
  d.maxX = cut;
  d.minY = kBottomMargin;
  d.maxY = kModuleHeight;
  return d;
}

}  // namespace panel
