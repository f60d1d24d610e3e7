#include "picture/smoothscale.h"

#include <QTransform>
#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TAVRIX_X86 1
#else
#define TAVRIX_X86 0
#endif

namespace {

// Qt's fixed point: 16 bits of fraction, positions taken at pixel centres and moved back half a
// pixel, and a span's positions worked out anew from the matrix every kChunk pixels (the
// length of the raster engine's span buffer) and stepped by whole fixed-point increments in
// between.
constexpr int kFixedScale = 1 << 16;
constexpr int kHalfPoint = 1 << 15;
constexpr int kChunk = 2048;

// The inverse of the drawing's matrix as the raster engine takes it: the stretch, moved by
// 1/65536 of a pixel so that positions round as Qt rounds them.
QTransform inverseMatrix(QSize source, QSize target) {
  QTransform stretch;
  stretch.scale(qreal(target.width()) / qreal(source.width()),
                qreal(target.height()) / qreal(source.height()));
  QTransform delta;
  delta.translate(1.0 / 65536, 1.0 / 65536);
  return (delta * stretch).inverted();
}

// One byte blended with its neighbour: (a * (256 - w) + b * w) >> 8.
inline std::uint8_t blend(std::uint8_t a, std::uint8_t b, unsigned w) {
  return static_cast<std::uint8_t>((a * (256 - w) + b * w) >> 8);
}

// The two source rows of one target row, blended: n pixels from column 0.
void blendRowsScalar(const std::uint8_t* upper, const std::uint8_t* lower, int n, unsigned w,
                     std::uint8_t* line) {
  for (int i = 0; i < n * 4; ++i) line[i] = blend(upper[i], lower[i], w);
}

// Each target pixel from its two neighbours in the blended line.
void blendColumnsScalar(const std::uint8_t* line, const std::int32_t* left,
                        const std::uint16_t* weight, int columns, std::uint8_t* out) {
  for (int x = 0; x < columns; ++x) {
    const std::uint8_t* p = line + static_cast<std::ptrdiff_t>(left[x]) * 4;
    const unsigned w = weight[x * 4];
    for (int c = 0; c < 4; ++c) out[x * 4 + c] = blend(p[c], p[c + 4], w);
  }
}

#if TAVRIX_X86
// The lower row is the one not read before (the upper one was the row above's lower one): it is
// fetched this far ahead of its use (measured: a sixth to a third less time).
constexpr int kAhead = 2048;

// Sixteen bits hold a * (256 - w) + b * w for bytes a, b: the blend of unpacked lanes.
inline __m128i blend16(__m128i a, __m128i b, __m128i w, __m128i iw) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, iw), _mm_mullo_epi16(b, w)), 8);
}

void blendRowsSse2(const std::uint8_t* upper, const std::uint8_t* lower, int n, unsigned w,
                   std::uint8_t* line) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i vw = _mm_set1_epi16(static_cast<short>(w));
  const __m128i viw = _mm_set1_epi16(static_cast<short>(256 - w));
  const int bytes = n * 4;
  int i = 0;
  for (; i + 16 <= bytes; i += 16) {
    _mm_prefetch(reinterpret_cast<const char*>(lower + i + kAhead), _MM_HINT_T0);
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
    const __m128i lo = blend16(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(b, zero), vw, viw);
    const __m128i hi = blend16(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(b, zero), vw, viw);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i), _mm_packus_epi16(lo, hi));
  }
  blendRowsScalar(upper + i, lower + i, (bytes - i) / 4, w, line + i);
}

// Four target pixels at a time: their pairs of neighbours loaded as 8 bytes each, split into
// the left and the right pixels, unpacked and blended with the columns' weights.
void blendColumnsSse2(const std::uint8_t* line, const std::int32_t* left,
                      const std::uint16_t* weight, int columns, std::uint8_t* out) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(256);
  int x = 0;
  for (; x + 4 <= columns; x += 4) {
    const auto pair = [&](int k) {
      return _mm_loadl_epi64(
          reinterpret_cast<const __m128i*>(line + static_cast<std::ptrdiff_t>(left[x + k]) * 4));
    };
    const __m128i p01 = _mm_unpacklo_epi32(pair(0), pair(1));  // l0 l1 r0 r1
    const __m128i p23 = _mm_unpacklo_epi32(pair(2), pair(3));  // l2 l3 r2 r3
    const __m128i l = _mm_unpacklo_epi64(p01, p23);
    const __m128i r = _mm_unpackhi_epi64(p01, p23);
    const __m128i w01 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weight + x * 4));
    const __m128i w23 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weight + x * 4 + 8));
    const __m128i lo = blend16(_mm_unpacklo_epi8(l, zero), _mm_unpacklo_epi8(r, zero), w01,
                               _mm_sub_epi16(full, w01));
    const __m128i hi = blend16(_mm_unpackhi_epi8(l, zero), _mm_unpackhi_epi8(r, zero), w23,
                               _mm_sub_epi16(full, w23));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x * 4), _mm_packus_epi16(lo, hi));
  }
  blendColumnsScalar(line, left + x, weight + x * 4, columns - x, out + x * 4);
}

#define TAVRIX_AVX2 __attribute__((target("avx2")))

TAVRIX_AVX2 inline __m256i blend16Avx2(__m256i a, __m256i b, __m256i w, __m256i iw) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, iw), _mm256_mullo_epi16(b, w)),
                           8);
}

TAVRIX_AVX2 void blendRowsAvx2(const std::uint8_t* upper, const std::uint8_t* lower, int n,
                               unsigned w, std::uint8_t* line) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i vw = _mm256_set1_epi16(static_cast<short>(w));
  const __m256i viw = _mm256_set1_epi16(static_cast<short>(256 - w));
  const int bytes = n * 4;
  int i = 0;
  for (; i + 32 <= bytes; i += 32) {
    _mm_prefetch(reinterpret_cast<const char*>(lower + i + kAhead), _MM_HINT_T0);
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + i));
    // Unpacking and packing both work within each 128-bit half: the order comes back.
    const __m256i lo =
        blend16Avx2(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(b, zero), vw, viw);
    const __m256i hi =
        blend16Avx2(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(b, zero), vw, viw);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + i), _mm256_packus_epi16(lo, hi));
  }
  blendRowsSse2(upper + i, lower + i, (bytes - i) / 4, w, line + i);
}

// Eight target pixels at a time, four in each 128-bit half, as the SSE2 loop does them.
TAVRIX_AVX2 void blendColumnsAvx2(const std::uint8_t* line, const std::int32_t* left,
                                  const std::uint16_t* weight, int columns, std::uint8_t* out) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i full = _mm256_set1_epi16(256);
  int x = 0;
  for (; x + 8 <= columns; x += 8) {
    const auto pair = [&](int k) {
      return _mm_loadl_epi64(
          reinterpret_cast<const __m128i*>(line + static_cast<std::ptrdiff_t>(left[x + k]) * 4));
    };
    // Half 0: target pixels 0 1 4 5, half 1: 2 3 6 7, so that unpacking gives them in order.
    const __m256i a = _mm256_setr_m128i(pair(0), pair(2));
    const __m256i b = _mm256_setr_m128i(pair(1), pair(3));
    const __m256i c = _mm256_setr_m128i(pair(4), pair(6));
    const __m256i d = _mm256_setr_m128i(pair(5), pair(7));
    const __m256i ab = _mm256_unpacklo_epi32(a, b);   // l0 l1 r0 r1 | l2 l3 r2 r3
    const __m256i cd = _mm256_unpacklo_epi32(c, d);   // l4 l5 r4 r5 | l6 l7 r6 r7
    const __m256i l = _mm256_unpacklo_epi64(ab, cd);  // l0 l1 l4 l5 | l2 l3 l6 l7
    const __m256i r = _mm256_unpackhi_epi64(ab, cd);
    // Weights of pixels 0 1 | 2 3 and 4 5 | 6 7, as the unpacked lanes hold them.
    const __m256i w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weight + x * 4));
    const __m256i w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weight + x * 4 + 16));
    const __m256i lo = blend16Avx2(_mm256_unpacklo_epi8(l, zero), _mm256_unpacklo_epi8(r, zero), w0,
                                   _mm256_sub_epi16(full, w0));  // 0 1 | 2 3
    const __m256i hi = blend16Avx2(_mm256_unpackhi_epi8(l, zero), _mm256_unpackhi_epi8(r, zero), w1,
                                   _mm256_sub_epi16(full, w1));  // 4 5 | 6 7
    // packus within halves: 0 1 4 5 | 2 3 6 7; the 64-bit quarters put in order.
    const __m256i packed = _mm256_packus_epi16(lo, hi);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x * 4),
                        _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0)));
  }
  blendColumnsSse2(line, left + x, weight + x * 4, columns - x, out + x * 4);
}

#define TAVRIX_AVX512 __attribute__((target("avx512f,avx512bw,avx2")))
// GCC 12 takes the undefined upper halves inside its own AVX-512 intrinsics for uninitialised
// values when it inlines them at -O3.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

TAVRIX_AVX512 inline __m512i blend16Avx512(__m512i a, __m512i b, __m512i w, __m512i iw) {
  return _mm512_srli_epi16(_mm512_add_epi16(_mm512_mullo_epi16(a, iw), _mm512_mullo_epi16(b, w)),
                           8);
}

TAVRIX_AVX512 void blendRowsAvx512(const std::uint8_t* upper, const std::uint8_t* lower, int n,
                                   unsigned w, std::uint8_t* line) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i vw = _mm512_set1_epi16(static_cast<short>(w));
  const __m512i viw = _mm512_set1_epi16(static_cast<short>(256 - w));
  const int bytes = n * 4;
  int i = 0;
  for (; i + 64 <= bytes; i += 64) {
    _mm_prefetch(reinterpret_cast<const char*>(lower + i + kAhead), _MM_HINT_T0);
    const __m512i t = _mm512_loadu_si512(upper + i);
    const __m512i b = _mm512_loadu_si512(lower + i);
    const __m512i lo =
        blend16Avx512(_mm512_unpacklo_epi8(t, zero), _mm512_unpacklo_epi8(b, zero), vw, viw);
    const __m512i hi =
        blend16Avx512(_mm512_unpackhi_epi8(t, zero), _mm512_unpackhi_epi8(b, zero), vw, viw);
    _mm512_storeu_si512(line + i, _mm512_packus_epi16(lo, hi));
  }
  blendRowsAvx2(upper + i, lower + i, (bytes - i) / 4, w, line + i);
}

// Sixteen target pixels at a time: their neighbours lie within 32 pixels from the first one's
// left neighbour (each target pixel moves at most two source pixels on), so two loads of 16
// pixels and a two-register permutation fetch them. Where a group reaches further, or past the
// end of the line (linePixels), the AVX2 loop does it.
TAVRIX_AVX512 void blendColumnsAvx512(const std::uint8_t* line, int linePixels,
                                      const std::int32_t* left, const std::uint16_t* weight,
                                      int columns, std::uint8_t* out) {
  const __m512i full = _mm512_set1_epi16(256);
  const __m512i one = _mm512_set1_epi32(1);
  const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
  // The picture is written past the caches (it is not read again here): up to the first 64-byte
  // boundary the AVX2 loop, from there whole lines.
  int x = std::min(columns,
                   static_cast<int>((64 - reinterpret_cast<std::uintptr_t>(out) % 64) % 64 / 4));
  if (reinterpret_cast<std::uintptr_t>(out) % 4 != 0) x = columns;
  blendColumnsAvx2(line, left, weight, x, out);
  for (; x + 16 <= columns; x += 16) {
    const int base = left[x];
    if (left[x + 15] + 1 - base > 31 || base + 32 > linePixels) {
      blendColumnsAvx2(line, left + x, weight + x * 4, 16, out + x * 4);
      continue;
    }
    const __m512i a = _mm512_loadu_si512(line + static_cast<std::ptrdiff_t>(base) * 4);
    const __m512i b = _mm512_loadu_si512(line + static_cast<std::ptrdiff_t>(base + 16) * 4);
    const __m512i index = _mm512_sub_epi32(_mm512_loadu_si512(left + x), _mm512_set1_epi32(base));
    const __m512i l = _mm512_permutex2var_epi32(a, index, b);
    const __m512i r = _mm512_permutex2var_epi32(a, _mm512_add_epi32(index, one), b);
    const __m512i w0 = _mm512_loadu_si512(weight + x * 4);
    const __m512i w1 = _mm512_loadu_si512(weight + x * 4 + 32);
    const __m512i lo = blend16Avx512(_mm512_cvtepu8_epi16(_mm512_castsi512_si256(l)),
                                     _mm512_cvtepu8_epi16(_mm512_castsi512_si256(r)), w0,
                                     _mm512_sub_epi16(full, w0));  // pixels 0 to 7
    const __m512i hi = blend16Avx512(_mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(l, 1)),
                                     _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(r, 1)), w1,
                                     _mm512_sub_epi16(full, w1));  // pixels 8 to 15
    // packus within 128-bit quarters: 0 1 8 9 | 2 3 10 11 | ...; the 64-bit halves put in order.
    _mm512_stream_si512(reinterpret_cast<__m512i*>(out + x * 4),
                        _mm512_permutexvar_epi64(order, _mm512_packus_epi16(lo, hi)));
  }
  blendColumnsAvx2(line, left + x, weight + x * 4, columns - x, out + x * 4);
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

}  // namespace

bool SmoothScale::runs(Level level) {
#if TAVRIX_X86
  switch (level) {
    case Level::Scalar:
    case Level::Sse2:
      return true;
    case Level::Avx2:
      return __builtin_cpu_supports("avx2");
    case Level::Avx512:
      return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f");
  }
  return false;
#else
  return level == Level::Scalar;
#endif
}

// AVX-512 is not chosen: on the machines we measured, the decoding that follows a zoom on the
// same cores ran at little more than half its speed after it (our PNG decoding went from 0.32 to
// 0.55 of libpng's time in the paired rounds), while AVX2 zooms as fast.
SmoothScale::Level SmoothScale::bestLevel() {
#if TAVRIX_X86
  static const Level level = runs(Level::Avx2) ? Level::Avx2 : Level::Sse2;
  return level;
#else
  return Level::Scalar;
#endif
}

bool SmoothScale::fits(QSize source, QSize target) {
  constexpr int kLargest = 16384;  // positions stay far inside Qt's fixed-point range
  // At the same size Qt copies the pixels without filtering.
  return !source.isEmpty() && !target.isEmpty() && target != source && source.width() <= kLargest &&
         source.height() <= kLargest && target.width() <= source.width() &&
         target.height() <= source.height() && 2 * target.width() >= source.width() &&
         2 * target.height() >= source.height();
}

SmoothScale::SmoothScale(QSize source, QSize target) : source_(source), target_(target) {
  const QTransform inverse = inverseMatrix(source, target);
  const qreal m11 = inverse.m11();
  const qreal m12 = inverse.m12();
  const qreal m21 = inverse.m21();
  const qreal m22 = inverse.m22();
  const qreal dx = inverse.dx();
  const qreal dy = inverse.dy();

  // Columns: every row's span starts at x = 0, so every row samples the same positions.
  const int fdx = static_cast<int>(m11 * kFixedScale);
  const qreal firstRowCentre = qreal(0.5);
  left_.resize(static_cast<std::size_t>(target.width()));
  columnWeight_.resize(static_cast<std::size_t>(target.width()) * 4);
  int fx = 0;
  for (int x = 0; x < target.width(); ++x) {
    if (x % kChunk == 0) {
      const qreal cx = x + qreal(0.5);
      fx = static_cast<int>((m21 * firstRowCentre + m11 * cx + dx) * kFixedScale) - kHalfPoint;
    } else {
      fx += fdx;
    }
    // Index into the line padded by one pixel at the left: source column c is at c + 1.
    left_[static_cast<std::size_t>(x)] = std::clamp(fx >> 16, -1, source.width() - 1) + 1;
    std::fill_n(columnWeight_.begin() + x * 4, 4, static_cast<std::uint16_t>((fx & 0xffff) >> 8));
  }

  // Rows: the position of each row's first pixel.
  upper_.resize(static_cast<std::size_t>(target.height()));
  lower_.resize(static_cast<std::size_t>(target.height()));
  rowWeight_.resize(static_cast<std::size_t>(target.height()));
  for (int y = 0; y < target.height(); ++y) {
    const qreal cy = y + qreal(0.5);
    const qreal cx = qreal(0.5);
    const int fy = static_cast<int>((m22 * cy + m12 * cx + dy) * kFixedScale) - kHalfPoint;
    int y1 = fy >> 16;
    int y2 = y1 + 1;
    if (y1 < 0) {
      y1 = y2 = 0;
    } else if (y1 >= source.height() - 1) {
      y1 = y2 = source.height() - 1;
    }
    upper_[static_cast<std::size_t>(y)] = y1;
    lower_[static_cast<std::size_t>(y)] = y2;
    rowWeight_[static_cast<std::size_t>(y)] = static_cast<std::uint16_t>((fy & 0xffff) >> 8);
  }
}

void SmoothScale::rows(const std::uint8_t* source, qsizetype sourceStride, std::uint8_t* target,
                       qsizetype targetStride, int firstRow, int lastRow, int columns,
                       Level level) const {
  columns = std::clamp(columns, 0, target_.width());
  if (columns == 0) return;
  // Only the source columns under the target columns asked for: up to the last right neighbour,
  // which the padded line holds at left + 1, source column left.
  const int sourceColumns = std::min(source_.width(), left_[columns - 1] + 1);
  std::vector<std::uint8_t> line(static_cast<std::size_t>(sourceColumns + 2) * 4);
  std::uint8_t* inner = line.data() + 4;
  for (int y = std::max(firstRow, 0); y < std::min(lastRow, target_.height()); ++y) {
    const std::uint8_t* upper = source + upper_[y] * sourceStride;
    const std::uint8_t* lower = source + lower_[y] * sourceStride;
    const unsigned w = rowWeight_[y];
    std::uint8_t* out = target + (y - firstRow) * targetStride;
    switch (level) {
#if TAVRIX_X86
      case Level::Avx512:
        blendRowsAvx512(upper, lower, sourceColumns, w, inner);
        break;
      case Level::Avx2:
        blendRowsAvx2(upper, lower, sourceColumns, w, inner);
        break;
      case Level::Sse2:
        blendRowsSse2(upper, lower, sourceColumns, w, inner);
        break;
#endif
      default:
        blendRowsScalar(upper, lower, sourceColumns, w, inner);
        break;
    }
    // The padding repeats the edge pixels, as Qt holds positions past the edge to it.
    std::memcpy(line.data(), inner, 4);
    std::memcpy(inner + sourceColumns * 4, inner + (sourceColumns - 1) * 4, 4);
    switch (level) {
#if TAVRIX_X86
      case Level::Avx512:
        blendColumnsAvx512(line.data(), sourceColumns + 2, left_.data(), columnWeight_.data(),
                           columns, out);
        _mm_sfence();  // the streamed rows are in memory before anyone reads them
        break;
      case Level::Avx2:
        blendColumnsAvx2(line.data(), left_.data(), columnWeight_.data(), columns, out);
        break;
      case Level::Sse2:
        blendColumnsSse2(line.data(), left_.data(), columnWeight_.data(), columns, out);
        break;
#endif
      default:
        blendColumnsScalar(line.data(), left_.data(), columnWeight_.data(), columns, out);
        break;
    }
  }
}
