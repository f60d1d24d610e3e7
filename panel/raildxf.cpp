// The rail drawing as DXF.
#include "panel/dxfwriter.h"
#include "panel/railfiles.h"

namespace panel {

namespace {

using dxf::Writer;

// The layers' colours, by the format's colour numbers: the rail grey, the modules blue, the
// texts white (black on paper), the dimensions green; the power modules' marking red.
constexpr int kLayerColours[kLayerCount] = {8, 5, 7, 3};
// Set on the solid itself, so a filled outline shows red whatever the colour of its layer.
constexpr int kMarkColour = 1;
// Runs parallel to kLayerColours: tables() pairs the two by index, so a layer added or moved here
// needs its colour at the same place there.
constexpr Layer kLayers[kLayerCount] = {Layer::Rail, Layer::Modules, Layer::Texts,
                                        Layer::Dimensions};

// Halves the raw count in whole numbers, so an odd raw loses its last half unit. 87.5 is raw
// 875000 and gives 43.75.
constexpr Amount half(Amount a) {
  return Amount::fromRaw(a.raw() / 2);
}

// Group 9 names a variable and the groups after it carry its value, so each name must stay
// directly before its values. The extents are taken as the drawing gives them; nothing is measured
// again here.
void header(Writer& w, const RailDrawing& d) {
  w.beginSection(u"HEADER");
  w.text(9, u"$ACADVER");
  w.text(1, u"AC1009");
  w.text(9, u"$DWGCODEPAGE");
  w.text(3, u"ANSI_1252");
  w.text(9, u"$INSBASE");
  w.point(10, Amount(), Amount());
  w.text(9, u"$EXTMIN");
  w.point(10, d.minX, d.minY);
  w.text(9, u"$EXTMAX");
  w.point(10, d.maxX, d.maxY);
  w.text(9, u"$LIMMIN");
  w.number(10, d.minX);
  w.number(20, d.minY);
  w.text(9, u"$LIMMAX");
  w.number(10, d.maxX);
  w.number(20, d.maxY);
  w.text(9, u"$INSUNITS");
  w.whole(70, 4);  // millimetres
  w.text(9, u"$MEASUREMENT");
  w.whole(70, 1);  // metric
  w.text(9, u"$LUNITS");
  w.whole(70, 2);  // decimal
  w.text(9, u"$DIMSCALE");
  w.number(40, Amount::fromInt(1));
  w.text(9, u"$DIMTXT");
  w.number(40, kTextHeight);
  w.text(9, u"$DIMASZ");
  w.number(40, kArrowLength);
  w.endSection();
}

// Opens the table and states its number of entries. The caller writes the entries and the closing
// ENDTAB itself.
void beginTable(Writer& w, QStringView name, int entries) {
  w.text(0, u"TABLE");
  w.text(2, name);
  w.whole(70, entries);
}

// Defines the names that blocks() and entities() refer to later: the layers, the text style
// STANDARD and the dimension style STANDARD. A shape on a new layer needs that layer entered here.
void tables(Writer& w) {
  w.beginSection(u"TABLES");
  beginTable(w, u"VPORT", 0);
  w.text(0, u"ENDTAB");
  beginTable(w, u"LTYPE", 1);
  w.text(0, u"LTYPE");
  w.text(2, u"CONTINUOUS");
  w.whole(70, 0);
  w.text(3, u"Solid line");
  w.whole(72, 65);
  w.whole(73, 0);
  w.number(40, Amount());
  w.text(0, u"ENDTAB");
  // The drawing's four layers, and 0 and Defpoints besides them: 6 entries.
  beginTable(w, u"LAYER", kLayerCount + 2);
  auto layer = [&w](const QString& name, int colour) {
    w.text(0, u"LAYER");
    w.text(2, name);
    w.whole(70, 0);
    w.whole(62, colour);
    w.text(6, u"CONTINUOUS");
  };
  layer(QStringLiteral("0"), 7);
  for (int i = 0; i < kLayerCount; ++i) layer(layerName(kLayers[i]), kLayerColours[i]);
  // Where CAD programs keep the dimensions' definition points.
  layer(QStringLiteral("Defpoints"), 7);
  w.text(0, u"ENDTAB");
  beginTable(w, u"STYLE", 1);
  w.text(0, u"STYLE");
  w.text(2, u"STANDARD");
  w.whole(70, 0);
  w.number(40, Amount());
  w.number(41, Amount::fromInt(1));
  w.number(50, Amount());
  w.whole(71, 0);
  w.number(42, kTextHeight);
  w.text(3, u"txt");
  w.text(4, u"");
  w.text(0, u"ENDTAB");
  for (const QStringView name : {u"VIEW", u"UCS"}) {
    beginTable(w, name, 0);
    w.text(0, u"ENDTAB");
  }
  beginTable(w, u"APPID", 1);
  w.text(0, u"APPID");
  w.text(2, u"ACAD");
  w.whole(70, 0);
  w.text(0, u"ENDTAB");
  beginTable(w, u"DIMSTYLE", 1);
  w.text(0, u"DIMSTYLE");
  w.text(2, u"STANDARD");
  w.whole(70, 0);
  w.number(40, Amount::fromInt(1));  // DIMSCALE
  w.number(41, kArrowLength);        // DIMASZ
  w.number(140, kTextHeight);        // DIMTXT
  w.text(0, u"ENDTAB");
  w.endSection();
}

// An outline is a POLYLINE, its four VERTEX records and a SEQEND. The corners run
// counter-clockwise from the lower left, and the closed flag draws the fourth side, so the first
// corner is not repeated.
void polyline(Writer& w, const QString& layer, Amount x, Amount y, Amount width, Amount height) {
  w.text(0, u"POLYLINE");
  w.text(8, layer);
  w.whole(66, 1);
  w.point(10, Amount(), Amount());
  w.whole(70, 1);  // closed
  const Amount corners[4][2] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  for (const auto& c : corners) {
    w.text(0, u"VERTEX");
    w.text(8, layer);
    w.point(10, c[0], c[1]);
  }
  w.text(0, u"SEQEND");
  w.text(8, layer);
}

// A filled quadrilateral; the format takes its third and fourth corners crosswise.
void solid(Writer& w, const QString& layer, int colour, const Amount (&p)[4][2]) {
  // The caller gives the corners in order round the shape. A rectangle 2 wide and 1 high at the
  // origin is written as (0,0), (2,0), (0,1), (2,1); in plain order the fill would cross over
  // itself like a bow tie.
  w.text(0, u"SOLID");
  w.text(8, layer);
  w.whole(62, colour);
  w.point(10, p[0][0], p[0][1]);
  w.point(11, p[1][0], p[1][1]);
  w.point(12, p[3][0], p[3][1]);
  w.point(13, p[2][0], p[2][1]);
}

void line(Writer& w, const QString& layer, Amount x1, Amount y1, Amount x2, Amount y2) {
  w.text(0, u"LINE");
  w.text(8, layer);
  w.point(10, x1, y1);
  w.point(11, x2, y2);
}

void text(Writer& w, const QString& layer, const Text& t) {
  w.text(0, u"TEXT");
  w.text(8, layer);
  w.point(10, t.x, t.y);
  w.number(40, t.height);
  w.text(1, t.text);
  if (t.vertical) w.number(50, Amount::fromInt(90));
  w.text(7, u"STANDARD");
  // A justified text is placed by its second point, not by group 10, so the same point is written
  // again as group 11.
  if (t.centred) {
    w.whole(72, 1);
    w.point(11, t.x, t.y);
  }
}

// blocks() and entities() both build the name from the index in the drawing's dimensions. That
// index is all that ties a DIMENSION to its picture, so both loops must count alike.
QString dimensionBlock(int i) {
  return QStringLiteral("*D%1").arg(i);
}

// What a dimension shows, drawn into its block: both extension lines from their origins to just
// past the dimension line, the line itself with an arrow at each end, and the figure above it.
void dimensionGeometry(Writer& w, const Dimension& dim) {
  const QString layer = layerName(Layer::Dimensions);
  const Amount overshoot = kDimensionOvershoot;
  const Amount gap = kDimensionGap;
  const Amount wing = kArrowWing;
  // The signs take the dimension line to lie below its origin: with the origin at 0 and lineY at
  // -12, the extension lines run from -0.625 down to -13.25.
  for (const Amount x : {dim.x1, dim.x2})
    line(w, layer, x, dim.origin - gap, x, dim.lineY - overshoot);
  line(w, layer, dim.x1, dim.lineY, dim.x2, dim.lineY);
  // An arrowhead is a triangle given as four corners, the last repeating the tip. The other two
  // lie kArrowLength inside the measured span, one wing below and one above the line.
  const Amount left[4][2] = {{dim.x1, dim.lineY},
                             {dim.x1 + kArrowLength, dim.lineY - wing},
                             {dim.x1 + kArrowLength, dim.lineY + wing},
                             {dim.x1, dim.lineY}};
  const Amount right[4][2] = {{dim.x2, dim.lineY},
                              {dim.x2 - kArrowLength, dim.lineY + wing},
                              {dim.x2 - kArrowLength, dim.lineY - wing},
                              {dim.x2, dim.lineY}};
  solid(w, layer, 256, left);
  solid(w, layer, 256, right);
  Text figure{dim.value, half(dim.x1 + dim.x2), dim.lineY + gap, kTextHeight, false, true};
  text(w, layer, figure);
}

// Writes one block for each dimension, in the drawing's order. It comes before the entities, whose
// DIMENSION records name these blocks.
void blocks(Writer& w, const RailDrawing& d) {
  w.beginSection(u"BLOCKS");
  for (std::size_t i = 0; i < d.dimensions.size(); ++i) {
    const QString name = dimensionBlock(static_cast<int>(i));
    w.text(0, u"BLOCK");
    w.text(8, layerName(Layer::Dimensions));
    w.text(2, name);
    w.whole(70, 1);  // anonymous
    w.point(10, Amount(), Amount());
    w.text(3, name);
    dimensionGeometry(w, d.dimensions[i]);
    w.text(0, u"ENDBLK");
    w.text(8, layerName(Layer::Dimensions));
  }
  w.endSection();
}

// Filled outlines become solids and the others closed polylines, each on its own layer; texts and
// dimensions have fixed layers.
void entities(Writer& w, const RailDrawing& d) {
  w.beginSection(u"ENTITIES");
  for (const Outline& o : d.outlines) {
    const QString layer = layerName(o.layer);
    if (o.filled) {
      const Amount p[4][2] = {
          {o.x, o.y}, {o.x + o.width, o.y}, {o.x + o.width, o.y + o.height}, {o.x, o.y + o.height}};
      solid(w, layer, kMarkColour, p);
    } else {
      polyline(w, layer, o.x, o.y, o.width, o.height);
    }
  }
  for (const Line& l : d.lines) line(w, layerName(l.layer), l.x1, l.y1, l.x2, l.y2);
  for (const Text& t : d.texts) text(w, layerName(Layer::Texts), t);
  // The entity holds the points that are measured, while its lines, arrows and figure stand in the
  // block. At rotation 0 the length runs along x alone: x1 at 0 and x2 at 87.5 measure 87.5.
  for (std::size_t i = 0; i < d.dimensions.size(); ++i) {
    const Dimension& dim = d.dimensions[i];
    w.text(0, u"DIMENSION");
    w.text(8, layerName(Layer::Dimensions));
    w.text(2, dimensionBlock(static_cast<int>(i)));
    w.point(10, dim.x2, dim.lineY);
    w.point(11, half(dim.x1 + dim.x2), dim.lineY + kDimensionGap);
    w.whole(70, 0);  // linear, rotated
    w.text(1, u"");  // the measurement itself
    w.text(3, u"STANDARD");
    w.point(13, dim.x1, dim.origin);
    w.point(14, dim.x2, dim.origin);
    w.number(50, Amount());
  }
  w.endSection();
}

}  // namespace

// The order of the calls is the order of the sections in the file: names are defined in the tables
// and blocks before the entities use them, and EOF closes the file.
QByteArray railDxf(const RailDrawing& drawing) {
  Writer w;
  header(w, drawing);
  tables(w);
  blocks(w, drawing);
  entities(w, drawing);
  w.text(0, u"EOF");
  return w.bytes();
}

}  // namespace panel
