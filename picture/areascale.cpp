#include "picture/areascale.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// The column pass, compiled also for AVX2 and chosen by the processor at load time: the
// widening multiply-adds vectorise there, baseline x86-64 has no 32-bit vector multiply. Not in
// sanitised builds: the chooser runs before the sanitizer's runtime is ready. The row pass is
// written for SSE2 and AVX2 and chosen at its first use.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && \
    !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define TAVRIX_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TAVRIX_CLONES
#endif

// line[i] = the sum over the count source rows from first (stride bytes apart) of
// row[i] * weight[k], for the n bytes of a row. The weights of a target row sum to 256, so a sum
// stays within 255 * 256 and 16 bits hold it. Done a block of columns at a time over all the
// rows, so that the sums stay in registers.
void sumRowsScalar(const std::uint8_t* first, qsizetype stride, const std::uint16_t* weight,
                   int count, int from, int n, std::uint16_t* line) {
  for (int i = from; i < n; ++i) {
    unsigned sum = 0;
    for (int k = 0; k < count; ++k) sum += first[k * stride + i] * unsigned{weight[k]};
    line[i] = static_cast<std::uint16_t>(sum);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The rows are read a few bytes of each at a time, more streams at once than the processor
// fetches ahead by itself: each row is fetched this far ahead (measured: a third less time).
constexpr int kAhead = 512;

__attribute__((target("avx2"))) void sumRowsAvx2(const std::uint8_t* first, qsizetype stride,
                                                 const std::uint16_t* weight, int count, int n,
                                                 std::uint16_t* line) {
  int i = 0;
  for (; i + 32 <= n; i += 32) {
    __m256i lo = _mm256_setzero_si256();
    __m256i hi = _mm256_setzero_si256();
    const std::uint8_t* in = first + i;
    for (int k = 0; k < count; ++k, in += stride) {
      const __m256i w = _mm256_set1_epi16(static_cast<short>(weight[k]));
      _mm_prefetch(reinterpret_cast<const char*>(in + kAhead), _MM_HINT_T0);
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
      lo = _mm256_add_epi16(lo, _mm256_mullo_epi16(_mm256_cvtepu8_epi16(a), w));
      hi = _mm256_add_epi16(hi, _mm256_mullo_epi16(_mm256_cvtepu8_epi16(b), w));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + i), lo);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(line + i + 16), hi);
  }
  sumRowsScalar(first, stride, weight, count, i, n, line);
}

void sumRowsSse2(const std::uint8_t* first, qsizetype stride, const std::uint16_t* weight,
                 int count, int n, std::uint16_t* line) {
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    __m128i lo = zero;
    __m128i hi = zero;
    const std::uint8_t* in = first + i;
    for (int k = 0; k < count; ++k, in += stride) {
      const __m128i w = _mm_set1_epi16(static_cast<short>(weight[k]));
      _mm_prefetch(reinterpret_cast<const char*>(in + kAhead), _MM_HINT_T0);
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
      lo = _mm_add_epi16(lo, _mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), w));
      hi = _mm_add_epi16(hi, _mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), w));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i + 8), hi);
  }
  sumRowsScalar(first, stride, weight, count, i, n, line);
}
#endif

void sumRows(const std::uint8_t* first, qsizetype stride, const std::uint16_t* weight, int count,
             int n, std::uint16_t* line) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2)
    sumRowsAvx2(first, stride, weight, count, n, line);
  else
    sumRowsSse2(first, stride, weight, count, n, line);
#else
  sumRowsScalar(first, stride, weight, count, 0, n, line);
#endif
}

// Each target pixel of a row from the weighted line, rounded.
TAVRIX_CLONES void reduceColumns(const std::uint16_t* __restrict line, const int* __restrict first,
                                 const int* __restrict offset,
                                 const std::uint16_t* __restrict weight,
                                 std::uint8_t* __restrict out, int columns) {
  for (int x = 0; x < columns; ++x) {
    std::uint32_t sum[4] = {32768, 32768, 32768, 32768};
    const std::uint16_t* in = line + static_cast<std::size_t>(first[x]) * 4;
    for (int k = offset[x]; k < offset[x + 1]; ++k, in += 4) {
      const std::uint32_t w = weight[k];
      for (int c = 0; c < 4; ++c) sum[c] += in[c] * w;
    }
    for (int c = 0; c < 4; ++c) out[x * 4 + c] = static_cast<std::uint8_t>(sum[c] >> 16);
  }
}

}  // namespace

AreaScale::AreaScale(QSize source, QSize target)
    : source_(source),
      target_(target),
      columns_(taps(source.width(), target.width())),
      lines_(taps(source.height(), target.height())) {}

AreaScale::Taps AreaScale::taps(int source, int target) {
  // Source pixel k spans [k * target, (k + 1) * target), target pixel t spans
  // [t * source, (t + 1) * source): the overlap in those units is the exact weight.
  Taps t;
  t.offset.push_back(0);
  for (qint64 i = 0; i < target; ++i) {
    const qint64 lo = i * source;
    const qint64 hi = lo + source;
    const int first = static_cast<int>(lo / target);
    const int last = static_cast<int>((hi - 1) / target);
    t.first.push_back(first);
    const std::size_t begin = t.weight.size();
    int sum = 0;
    for (int k = first; k <= last; ++k) {
      const qint64 overlap =
          std::min(hi, qint64{k + 1} * target) - std::max(lo, qint64{k} * target);
      const int w = static_cast<int>((overlap * 256 + source / 2) / source);
      t.weight.push_back(static_cast<std::uint16_t>(w));
      sum += w;
    }
    // What the rounding lost or gained goes to the heaviest tap, so that the weights sum to 256.
    auto heaviest =
        std::max_element(t.weight.begin() + static_cast<std::ptrdiff_t>(begin), t.weight.end());
    *heaviest = static_cast<std::uint16_t>(*heaviest + 256 - sum);
    t.offset.push_back(static_cast<int>(t.weight.size()));
  }
  return t;
}

void AreaScale::rows(const std::uint8_t* source, qsizetype sourceStride, std::uint8_t* target,
                     qsizetype targetStride, int firstRow, int lastRow, int columns) const {
  columns = std::clamp(columns, 0, target_.width());
  if (columns == 0) return;
  // Only the source columns under the target columns asked for.
  const int sourceColumns =
      columns_.first[columns - 1] + columns_.offset[columns] - columns_.offset[columns - 1];
  const int bytes = sourceColumns * 4;
  std::vector<std::uint16_t> line(static_cast<std::size_t>(bytes));
  for (int y = std::max(firstRow, 0); y < std::min(lastRow, target_.height()); ++y) {
    // The source rows under target row y, weighted, summed into one line (at most 255 * 256).
    const int k0 = lines_.offset[y];
    sumRows(source + lines_.first[y] * sourceStride, sourceStride, lines_.weight.data() + k0,
            lines_.offset[y + 1] - k0, bytes, line.data());
    // Then the columns under each target pixel (at most 255 * 256 * 256), rounded.
    reduceColumns(line.data(), columns_.first.data(), columns_.offset.data(),
                  columns_.weight.data(), target + (y - firstRow) * targetStride, columns);
  }
}
