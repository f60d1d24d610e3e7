// The rail drawing as SVG, written with QXmlStreamWriter so that every text is escaped.
#include <QXmlStreamWriter>
#include <array>

#include "panel/railfiles.h"

namespace panel {

namespace {

// The layers' colours, as the DXF file's colour numbers show them on paper.
QString layerColour(Layer layer) {
  // There is no default, so a compiler that checks switches over enums can point out a new layer
  // without a colour.
  switch (layer) {
    case Layer::Rail:
      return QStringLiteral("#808080");
    case Layer::Modules:
      return QStringLiteral("#0000ff");
    case Layer::Texts:
      return QStringLiteral("#000000");
    case Layer::Dimensions:
      return QStringLiteral("#008000");
  }
  return {};
}

// The C locale gives a decimal point whatever the user's language. A decimal comma would read as a
// separator in the view box and in a polygon's points.
QString n(Amount a) {
  return a.toString(QLocale::c());
}

// Must round as the DXF writer's half() does, so that a figure stands at the same x in both files.
constexpr Amount half(Amount a) {
  return Amount::fromRaw(a.raw() / 2);
}

// SVG places a rect by its upper edge with y growing downward, so y is the negated top: a bottom
// of 37.5 and a height of 35 give -72.5. The element still takes attributes after the return,
// which railSvg uses for the markings.
void rect(QXmlStreamWriter& x, const QString& cls, Amount left, Amount bottom, Amount width,
          Amount height) {
  x.writeEmptyElement(QStringLiteral("rect"));
  x.writeAttribute(QStringLiteral("class"), cls);
  x.writeAttribute(QStringLiteral("x"), n(left));
  x.writeAttribute(QStringLiteral("y"), n(Amount() - (bottom + height)));
  x.writeAttribute(QStringLiteral("width"), n(width));
  x.writeAttribute(QStringLiteral("height"), n(height));
}

void line(QXmlStreamWriter& x, Amount x1, Amount y1, Amount x2, Amount y2) {
  x.writeEmptyElement(QStringLiteral("line"));
  x.writeAttribute(QStringLiteral("x1"), n(x1));
  x.writeAttribute(QStringLiteral("y1"), n(Amount() - y1));
  x.writeAttribute(QStringLiteral("x2"), n(x2));
  x.writeAttribute(QStringLiteral("y2"), n(Amount() - y2));
}

// The rotation turns about the text's own start, so its centre needs the same negated y as the
// position; otherwise a vertical text would swing away from its place.
void text(QXmlStreamWriter& x, const Text& t) {
  x.writeStartElement(QStringLiteral("text"));
  x.writeAttribute(QStringLiteral("x"), n(t.x));
  x.writeAttribute(QStringLiteral("y"), n(Amount() - t.y));
  x.writeAttribute(QStringLiteral("font-size"), n(t.height));
  if (t.centred) x.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
  if (t.vertical)
    x.writeAttribute(QStringLiteral("transform"),
                     QStringLiteral("rotate(-90 %1 %2)").arg(n(t.x), n(Amount() - t.y)));
  // Control characters have no place in XML; they are blanks here as in the DXF file.
  QString shown = t.text;
  // Each character is replaced by one blank, so a carriage return with a line feed leaves two.
  for (QChar& c : shown)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QLatin1Char(' ');
  x.writeCharacters(shown);
  x.writeEndElement();
}

// Leaves the group open for the caller to end. Its children inherit the paint: filled without a
// stroke for texts, stroked without a fill for shapes.
void beginLayer(QXmlStreamWriter& x, Layer layer, bool filled) {
  x.writeStartElement(QStringLiteral("g"));
  x.writeAttribute(QStringLiteral("id"), layerName(layer));
  if (filled) {
    x.writeAttribute(QStringLiteral("fill"), layerColour(layer));
    x.writeAttribute(QStringLiteral("font-family"), QStringLiteral("sans-serif"));
  } else {
    x.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    x.writeAttribute(QStringLiteral("stroke"), layerColour(layer));
    x.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("0.25"));
  }
}

}  // namespace

QByteArray railSvg(const RailDrawing& d) {
  QByteArray bytes;
  QXmlStreamWriter x(&bytes);
  x.setAutoFormatting(true);
  x.setAutoFormattingIndent(1);
  x.writeStartDocument();
  x.writeStartElement(QStringLiteral("svg"));
  x.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
  const Amount width = d.maxX - d.minX;
  const Amount height = d.maxY - d.minY;
  x.writeAttribute(QStringLiteral("width"), n(width) + QStringLiteral("mm"));
  x.writeAttribute(QStringLiteral("height"), n(height) + QStringLiteral("mm"));
  // The box starts at the highest point, negated. Its size has the same numbers as the width and
  // height in millimetres, which makes one unit one millimetre.
  x.writeAttribute(
      QStringLiteral("viewBox"),
      QStringLiteral("%1 %2 %3 %4").arg(n(d.minX), n(Amount() - d.maxY), n(width), n(height)));

  for (const Layer layer : {Layer::Rail, Layer::Modules}) {
    beginLayer(x, layer, false);
    for (const Outline& o : d.outlines)
      if (o.layer == layer && !o.filled) rect(x, partName(o.part), o.x, o.y, o.width, o.height);
    for (const Line& l : d.lines)
      if (l.layer == layer) line(x, l.x1, l.y1, l.x2, l.y2);
    // A second pass, since later elements paint over earlier ones: the markings lie above the
    // outlines and lines of their layer.
    for (const Outline& o : d.outlines)
      if (o.layer == layer && o.filled) {
        rect(x, partName(o.part), o.x, o.y, o.width, o.height);
        // These attributes belong to the rect just written, so they must come before the next
        // element starts. They override the group's paint.
        x.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ff0000"));
        x.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
      }
    x.writeEndElement();
  }

  beginLayer(x, Layer::Texts, true);
  for (const Text& t : d.texts) text(x, t);
  x.writeEndElement();

  beginLayer(x, Layer::Dimensions, false);
  const Amount overshoot = kDimensionOvershoot;
  const Amount gap = kDimensionGap;
  const Amount wing = kArrowWing;
  // Repeats the geometry of dimensionGeometry() in the DXF writer; a change to one is needed in
  // the other to keep the two files alike.
  for (const Dimension& dim : d.dimensions) {
    x.writeStartElement(QStringLiteral("g"));
    x.writeAttribute(QStringLiteral("class"), QStringLiteral("dimension"));
    for (const Amount at : {dim.x1, dim.x2})
      line(x, at, dim.origin - gap, at, dim.lineY - overshoot);
    line(x, dim.x1, dim.lineY, dim.x2, dim.lineY);
    // Each pair is the tip's x and the base's x. The base lies inside the span on either side, so
    // one polygon formula draws both arrows.
    const std::array<std::array<Amount, 2>, 2> tips = {
        {{dim.x1, dim.x1 + kArrowLength}, {dim.x2, dim.x2 - kArrowLength}}};
    for (const auto& tip : tips) {
      x.writeEmptyElement(QStringLiteral("polygon"));
      x.writeAttribute(QStringLiteral("fill"), layerColour(Layer::Dimensions));
      x.writeAttribute(QStringLiteral("points"),
                       QStringLiteral("%1,%2 %3,%4 %3,%5")
                           .arg(n(tip[0]), n(Amount() - dim.lineY), n(tip[1]),
                                n(Amount() - dim.lineY - wing), n(Amount() - dim.lineY + wing)));
    }
    // The layer's group strokes and does not fill, which would show the figure as hollow letters,
    // so it gets a group with the opposite paint.
    x.writeStartElement(QStringLiteral("g"));
    x.writeAttribute(QStringLiteral("fill"), layerColour(Layer::Dimensions));
    x.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
    x.writeAttribute(QStringLiteral("font-family"), QStringLiteral("sans-serif"));
    text(x, Text{dim.value, half(dim.x1 + dim.x2), dim.lineY + gap, kTextHeight, false, true});
    x.writeEndElement();
    x.writeEndElement();
  }
  x.writeEndElement();

  x.writeEndElement();
  x.writeEndDocument();
  return bytes;
}

}  // namespace panel
