#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>

#include "base/geometry.h"

// The bitmaps of the station picture. All of them are Format_ARGB32_Premultiplied and fully
// opaque: they start white and everything is drawn over them with its transparency.
namespace canvas {

// The sizes of base/geometry.h as the bitmaps take them.
inline constexpr int kWorkingWidth = geometry::kWorkingWidth;
inline constexpr int kHeight = geometry::kPictureHeight;
inline constexpr QSize kControlSize{geometry::kControlWidth, geometry::kControlHeight};

// Rows per band when a bitmap is made or painted in bands on the pool: a band of fewer than 96
// rows is also what Qt's raster engine draws without threads of its own.
inline constexpr int kBandRows = 64;

// A white bitmap of that size, its bands filled on the program's DecodePool and this thread.
QImage white(QSize size);

// The picture widened or narrowed to width x 850: its pixels where they overlap (made opaque),
// white elsewhere. Pixels inside hidden, a rectangle from (0, 0) that the caller is about to
// paint over opaquely, are left unset. Made in bands on the program's DecodePool and this thread.
QImage working(const QImage& picture, int width, QSize hidden = QSize());
// The same, made in the memory of picture where picture holds its pixels alone and the canvas
// fits in its rows (its rows then keep their length, bytesPerLine): picture is then left null.
// Otherwise as working(), and picture stays as it was.
// Where the picture's memory cannot be used, the canvas is made in spare's when spare is a bitmap
// of the canvas's size and format held by nothing else.
QImage workingInPlace(QImage& picture, int width, QSize hidden = QSize(), QImage spare = QImage());

// An opaque bitmap's pixels in three bytes each (Format_RGB888), three quarters of its memory,
// made in bands on the program's DecodePool and this thread: what a command keeps of the picture
// on screen while it draws in that picture's memory. Null when the bitmap is not a
// Format_ARGB32_Premultiplied one or not opaque in every pixel.
QImage packed(const QImage& image);
// The bitmap packed() was given, pixel for pixel (Format_ARGB32_Premultiplied).
QImage unpacked(const QImage& packed);

// Runs paint(rows) for the bands of kBandRows rows of a bitmap height rows high, on the program's
// DecodePool and this thread (see parallelFor).
void inBands(int height, const std::function<void(QRect rows)>& paint);

// The top-left of image at that size, without a copy: its pixels are image's, kept alive with
// it, and read only (a drawing on it copies them first). What the redraw shows of a canvas wider
// than the station.
QImage topLeftView(const QImage& image, QSize size);

}  // namespace canvas
