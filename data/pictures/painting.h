#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <initializer_list>
#include <vector>

#include "data/pictures/moduleinfo.h"

// Drawing pieces shared by the module pictures: housing, label strip, LEDs, terminal block.
namespace pictures {

// Our pictures' one typeface, by pixel size.
QFont pixelFont(double px, bool bold = false, bool condensed = false);

// Draws text centred in r, shrinking the font from maxPx until it fits the width.
void fittedText(QPainter& p, const QRectF& r, const QString& text, double maxPx, bool bold,
                const QColor& colour, bool condensed = false);

// The moulded plastic body: light grey, lit from the left, with a darker outline.
void housing(QPainter& p, const QRectF& r, double radius = 3);

// A ventilated head band at the top of the housing, with the maker's name.
void headBand(QPainter& p, const QRectF& r, bool brand);

// The coloured label strip with the type name and a second line.
void labelStrip(QPainter& p, const QRectF& r, const QColor& colour, const QString& name,
                const QString& second);

// An LED lens; lit ones glow.
void led(QPainter& p, const QRectF& r, const QColor& colour, bool lit);

// The frame of a smoked LED window.
void ledWindowFrame(QPainter& p, const QRectF& r);

// The grey latches behind the housing, at the top and the bottom, one pair for each x.
void latches(QPainter& p, std::initializer_list<double> xs, double width);

// A smoked LED window: a first row "RUN"/"ERR" (or the given labels), then channel LEDs in two
// columns with their numbers. Returns the window's bottom edge.
struct LedSpec {
  QString label;
  QColor colour;
  bool lit = false;
};
double ledWindow(QPainter& p, double x, double y, double w, const std::vector<LedSpec>& status,
                 int channels, const QColor& channelColour);

// A pluggable spring-terminal block in two columns, terminals numbered row by row from 1. Each
// terminal has a release lever (orange for signals, white for supply and earth) above its
// conductor entry. The rows share the area's height, at most maxPitch each. Returns the block's
// bottom edge.
double terminalBlock(QPainter& p, const QRectF& area, const std::vector<Terminal>& terminals,
                     double maxPitch = 118);

// A white write-on marker label with faint ruling.
void markerLabel(QPainter& p, const QRectF& r);

// A triangular warning sign with a lightning flash.
void hazardSign(QPainter& p, const QPointF& centre, double size);

}  // namespace pictures
