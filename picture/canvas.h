#pragma once

#include <QImage>
#include <QSize>

#include "store/geometry.h"

// The bitmaps of the station picture. All of them are Format_ARGB32_Premultiplied and fully
// opaque: they start white and everything is drawn over them with its transparency.
namespace canvas {

// The sizes of store/geometry.h as the bitmaps take them.
inline constexpr int kWorkingWidth = geometry::kWorkingWidth;
inline constexpr int kHeight = geometry::kPictureHeight;
inline constexpr QSize kControlSize{geometry::kControlWidth, geometry::kControlHeight};

// A white bitmap of that size.
QImage white(QSize size);

// The picture widened or narrowed to width x 850: its pixels where they overlap (made opaque),
// white elsewhere. Pixels inside hidden, a rectangle from (0, 0) that the caller is about to
// paint over opaquely, are left unset.
QImage working(const QImage& picture, int width, QSize hidden = QSize());

// The same pixels seen as Format_RGB32, without a copy: valid while image lives. What QPainter
// and the smooth scaling treat as opaque, so they copy instead of blending.
QImage opaqueView(const QImage& image);

}  // namespace canvas
