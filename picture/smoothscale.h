#pragma once

#include <QSize>
#include <cstdint>
#include <vector>

// Shrinking an opaque 32-bit image to between half and all of its size by bilinear filtering,
// pixel for pixel as Qt's raster engine draws it with SmoothPixmapTransform into a rectangle at
// (0, 0) in source composition. Each target row is a blend of two source rows (a weight in 1/256,
// truncated), then each target pixel a blend of two neighbours of that row (the same), every byte
// on its own; the sample positions are Qt's fixed-point ones, stepped as it steps them. A pixel
// is computed from its own row and column only: any band of target rows can be made on its own
// thread, and the bands give exactly the whole.
class SmoothScale {
 public:
  // The code path of the per-pixel loops: plain C++, SSE2, AVX2, AVX-512 (BW).
  enum class Level { Scalar, Sse2, Avx2, Avx512 };
  // The level the zoom uses on this processor, and whether it runs a level at all.
  static Level bestLevel();
  static bool runs(Level level);

  // Whether the stretch is one this filter gives exactly: both sizes non-empty, each side of the
  // target from half of the source's up to all of it but not both all of it (a copy), the source
  // within 16384 pixels a side.
  static bool fits(QSize source, QSize target);

  // From source size to target size; fits(source, target) must hold.
  SmoothScale(QSize source, QSize target);

  // Target rows [firstRow, lastRow), their first `columns` pixels, from source (its first row,
  // sourceStride bytes per line) into target (pointing at row firstRow, targetStride bytes per
  // line).
  void rows(const std::uint8_t* source, qsizetype sourceStride, std::uint8_t* target,
            qsizetype targetStride, int firstRow, int lastRow, int columns) const {
    rows(source, sourceStride, target, targetStride, firstRow, lastRow, columns, bestLevel());
  }
  void rows(const std::uint8_t* source, qsizetype sourceStride, std::uint8_t* target,
            qsizetype targetStride, int firstRow, int lastRow, int columns, Level level) const;

  QSize targetSize() const { return target_; }

 private:
  QSize source_;
  QSize target_;
  // Per target column: the left one of its two source pixels, as an index into a row padded by
  // one pixel at either end (so both neighbours are always there), and its 1/256 weight of the
  // right one, four times (once per byte).
  std::vector<std::int32_t> left_;
  std::vector<std::uint16_t> columnWeight_;
  // Per target row: its upper and lower source row and the weight of the lower one.
  std::vector<std::int32_t> upper_;
  std::vector<std::int32_t> lower_;
  std::vector<std::uint16_t> rowWeight_;
};
