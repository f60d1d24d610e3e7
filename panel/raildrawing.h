#pragma once

#include <QString>
#include <vector>

#include "base/amount.h"
#include "panel/raillayout.h"

// The rail drawing as shapes on layers, in millimetres, y upward: what the DXF and the SVG file
// both write, so that the two show the same drawing.
namespace panel {

enum class Layer { Rail, Modules, Texts, Dimensions };
inline constexpr int kLayerCount = 4;
// "RAIL", "MODULES", "TEXTS", "DIMENSIONS".
QString layerName(Layer layer);

// What a shape stands for, for the SVG's class and the tests.
enum class Part { Rail, EndBracket, EndPlate, BusNode, Module, PowerModule, PowerMark };
QString partName(Part part);

// A closed outline; a filled one is a marking.
struct Outline {
  Layer layer;
  Part part;
  Amount x, y, width, height;
  bool filled = false;
};

struct Line {
  Layer layer;
  Amount x1, y1, x2, y2;
};

struct Text {
  QString text;
  Amount x, y;  // the baseline's start, or its middle when centred
  Amount height;
  bool vertical = false;  // read from below, turned 90° counter-clockwise
  bool centred = false;
};

// A horizontal dimension between two points at the height origin, its line at lineY.
struct Dimension {
  Amount x1, x2, origin, lineY;
  QString value;  // the measured length as written
};

struct RailDrawing {
  std::vector<Outline> outlines;
  std::vector<Line> lines;
  std::vector<Text> texts;
  std::vector<Dimension> dimensions;
  // The extents of everything drawn.
  Amount minX, minY, maxX, maxY;
};

// The height of the texts and of the dimensions' figures, and the arrow of a dimension.
inline constexpr Amount kTextHeight = Amount::fromRaw(35000);   // 3.5
inline constexpr Amount kArrowLength = Amount::fromRaw(25000);  // 2.5
inline constexpr Amount kArrowWing = Amount::fromRaw(4200);     // half an arrow's width
// An extension line starts this far from its origin and ends this far past the dimension
// line; the figure stands the gap above the line.
inline constexpr Amount kDimensionGap = Amount::fromRaw(6250);         // 0.625
inline constexpr Amount kDimensionOvershoot = Amount::fromRaw(12500);  // 1.25

RailDrawing railDrawing(const RailLayout& layout);

}  // namespace panel
