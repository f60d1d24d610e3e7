#pragma once

#include <QSize>
#include <cstdint>
#include <vector>

// Shrinking an opaque 32-bit image by area averaging: every target pixel is the mean of the
// source pixels under it, each weighted by how much of it lies under the target pixel. The
// weights are exact fractions rounded to 1/256 per axis, so a pixel is computed from its own
// source rows and columns only: any band of target rows can be made on its own thread, and the
// bands give exactly the whole.
class AreaScale {
 public:
  // From source size to target size; target at most as large as source in both directions.
  AreaScale(QSize source, QSize target);

  // Target rows [firstRow, lastRow), their first `columns` pixels, from source (its first row,
  // sourceStride bytes per line) into target (pointing at row firstRow, targetStride bytes per
  // line); 32-bit pixels, each of their 4 bytes averaged on its own.
  void rows(const std::uint8_t* source, qsizetype sourceStride, std::uint8_t* target,
            qsizetype targetStride, int firstRow, int lastRow, int columns) const;

 private:
  // The source pixels under each target pixel of one axis: first index and weights (sum 256).
  struct Taps {
    std::vector<int> first;
    std::vector<int> offset;  // into weight, one more entry than there are target pixels
    std::vector<std::uint16_t> weight;
  };
  static Taps taps(int source, int target);

  QSize source_;
  QSize target_;
  Taps columns_;
  Taps lines_;
};
