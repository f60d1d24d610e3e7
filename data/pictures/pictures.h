#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "base/geometry.h"
#include "data/pictures/moduleinfo.h"

// The sample catalogue's pictures, drawn with QPainter: the module pictures (Afb_0, PNG with
// transparency, at full size), the rail tile "WIS" and the wiring diagrams (Wire, JPEG).
// Text needs a QGuiApplication.
namespace pictures {

constexpr int kModuleHeight = 800;
constexpr int kTileHeight = 850;
constexpr int kSliceWidth = geometry::kModuleWidth;
constexpr int kBusNodeWidth = geometry::kBusNodeWidth;
constexpr int kWiringWidth = 480;
constexpr int kWiringHeight = 420;

QImage slicePicture(const ModuleInfo& m);
QImage busNodePicture(const ModuleInfo& m);
QImage railTile();
QImage wiringDiagram(const ModuleInfo& m, const QString& description);

// The picture of a row as stored in Afb_0; a null image for rows without one.
QImage modulePicture(const ModuleInfo& m);

QByteArray encodePng(const QImage& image);
QByteArray encodeJpeg(const QImage& image);  // quality 90; throws CommandError when it fails

}  // namespace pictures
