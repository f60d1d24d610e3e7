#include "picture/pngrows.h"

#include <cstdlib>
#include <cstring>

#include <emmintrin.h>
#include <tmmintrin.h>

namespace pngrows {

namespace {

// The premultiplication of one channel, as qPremultiply rounds it: c * a / 255.
inline uint times(uint c, uint a) {
  const uint t = c * a;
  return (t + (t >> 8) + 0x80) >> 8;
}

inline QRgb premultiplied(uint r, uint g, uint b, uint a) {
  return (a << 24) | (times(r, a) << 16) | (times(g, a) << 8) | times(b, a);
}

inline int paeth(int a, int b, int c) {
  const int pa = std::abs(b - c);
  const int pb = std::abs(a - c);
  const int pc = std::abs(a + b - 2 * c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

void unfilterScalar(int filter, uchar* row, const uchar* prev, std::size_t n, std::size_t bpp) {
  switch (filter) {
    case 1:
      for (std::size_t i = bpp; i < n; ++i) row[i] = uchar(row[i] + row[i - bpp]);
      break;
    case 2:
      for (std::size_t i = 0; i < n; ++i) row[i] = uchar(row[i] + prev[i]);
      break;
    case 3:
      for (std::size_t i = 0; i < bpp && i < n; ++i) row[i] = uchar(row[i] + (prev[i] >> 1));
      for (std::size_t i = bpp; i < n; ++i)
        row[i] = uchar(row[i] + ((row[i - bpp] + prev[i]) >> 1));
      break;
    case 4:
      for (std::size_t i = 0; i < bpp && i < n; ++i) row[i] = uchar(row[i] + prev[i]);
      for (std::size_t i = bpp; i < n; ++i)
        row[i] = uchar(row[i] + paeth(row[i - bpp], prev[i], prev[i - bpp]));
      break;
    default:
      break;
  }
}

// One pixel of 3 or 4 bytes into the low lanes of a register, and back.
template <int Bpp>
inline __m128i load(const uchar* p) {
  int v = 0;
  std::memcpy(&v, p, Bpp);
  return _mm_cvtsi32_si128(v);
}
template <int Bpp>
inline void store(uchar* p, __m128i x) {
  const int v = _mm_cvtsi128_si32(x);
  std::memcpy(p, &v, Bpp);
}

void upSse2(uchar* row, const uchar* prev, std::size_t n) {
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(a, b));
  }
  for (; i < n; ++i) row[i] = uchar(row[i] + prev[i]);
}

// Sub, Average and Paeth depend on the pixel to the left, so they go a pixel at a time, with
// the pixel's channels side by side in 16-bit lanes.
template <int Bpp>
void subSse2(uchar* row, std::size_t n) {
  __m128i a = _mm_setzero_si128();
  for (std::size_t i = 0; i < n; i += Bpp) {
    a = _mm_add_epi8(load<Bpp>(row + i), a);
    store<Bpp>(row + i, a);
  }
}

template <int Bpp>
void averageSse2(uchar* row, const uchar* prev, std::size_t n) {
  const __m128i zero = _mm_setzero_si128();
  __m128i a = zero;
  for (std::size_t i = 0; i < n; i += Bpp) {
    const __m128i b = _mm_unpacklo_epi8(load<Bpp>(prev + i), zero);
    const __m128i x = _mm_unpacklo_epi8(load<Bpp>(row + i), zero);
    a = _mm_add_epi8(x, _mm_srli_epi16(_mm_add_epi16(a, b), 1));  // the high bytes stay 0
    store<Bpp>(row + i, _mm_packus_epi16(a, a));
  }
}

inline __m128i absolute(__m128i x) {
  return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x));
}

inline __m128i select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// One Paeth pixel: x, the filtered channels, plus the nearest of a (left), b (above) and c
// (above left).
inline __m128i paethPixel(__m128i x, __m128i a, __m128i b, __m128i c) {
  // With p = a + b - c: |p - a| = |b - c|, |p - b| = |a - c|, |p - c| = |(b - c) + (a - c)|.
  __m128i pa = _mm_sub_epi16(b, c);
  __m128i pb = _mm_sub_epi16(a, c);
  __m128i pc = _mm_add_epi16(pa, pb);
  pa = absolute(pa);
  pb = absolute(pb);
  pc = absolute(pc);
  const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
  const __m128i nearest =
      select(_mm_cmpeq_epi16(smallest, pa), a, select(_mm_cmpeq_epi16(smallest, pb), b, c));
  return _mm_add_epi8(x, nearest);  // the high bytes stay 0
}

template <int Bpp>
void paethSse2(uchar* row, const uchar* prev, std::size_t n) {
  const __m128i zero = _mm_setzero_si128();
  __m128i a = zero;  // left
  __m128i c = zero;  // above left
  for (std::size_t i = 0; i < n; i += Bpp) {
    const __m128i b = _mm_unpacklo_epi8(load<Bpp>(prev + i), zero);
    a = paethPixel(_mm_unpacklo_epi8(load<Bpp>(row + i), zero), a, b, c);
    c = b;
    store<Bpp>(row + i, _mm_packus_epi16(a, a));
  }
}

// Two Paeth rows at once, the second a pixel behind the first: a pixel hangs on the one to its
// left, so one row is a chain of dependent steps, and two chains side by side take little more
// time than one. The pixel above and the one above left of the second row are the first row's
// last two, still in registers.
template <int Bpp>
void paethTwoRowsSse2(uchar* first, uchar* second, const uchar* prev, std::size_t n) {
  const __m128i zero = _mm_setzero_si128();
  __m128i a0 = zero;  // the first row's left, then its pixel just done
  __m128i c0 = zero;
  __m128i a1 = zero;
  __m128i c1 = zero;
  for (std::size_t i = 0; i < n; i += Bpp) {
    const __m128i b0 = _mm_unpacklo_epi8(load<Bpp>(prev + i), zero);
    const __m128i p0 = paethPixel(_mm_unpacklo_epi8(load<Bpp>(first + i), zero), a0, b0, c0);
    c0 = b0;
    store<Bpp>(first + i, _mm_packus_epi16(p0, p0));
    if (i > 0) {
      a1 = paethPixel(_mm_unpacklo_epi8(load<Bpp>(second + i - Bpp), zero), a1, a0, c1);
      c1 = a0;
      store<Bpp>(second + i - Bpp, _mm_packus_epi16(a1, a1));
    }
    a0 = p0;
  }
  a1 = paethPixel(_mm_unpacklo_epi8(load<Bpp>(second + n - Bpp), zero), a1, a0, c1);
  store<Bpp>(second + n - Bpp, _mm_packus_epi16(a1, a1));
}

bool unfilterSse2(int filter, uchar* row, const uchar* prev, std::size_t n, int bpp) {
  if (filter == 2) {
    upSse2(row, prev, n);
    return true;
  }
  if (bpp == 4) {
    if (filter == 1) subSse2<4>(row, n);
    if (filter == 3) averageSse2<4>(row, prev, n);
    if (filter == 4) paethSse2<4>(row, prev, n);
    return true;
  }
  if (bpp == 3) {
    if (filter == 1) subSse2<3>(row, n);
    if (filter == 3) averageSse2<3>(row, prev, n);
    if (filter == 4) paethSse2<3>(row, prev, n);
    return true;
  }
  unfilterScalar(filter, row, prev, n, std::size_t(bpp));
  return true;
}

// Four B, G, R, A pixels premultiplied, rounded as qPremultiply rounds.
inline __m128i premultiplyFour(__m128i bgra) {
  const __m128i zero = _mm_setzero_si128();
  // Alpha lanes of 255 (the alpha itself stays), the colour lanes multiplied by the alpha.
  const __m128i lo = _mm_unpacklo_epi8(bgra, zero);
  const __m128i hi = _mm_unpackhi_epi8(bgra, zero);
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i keepColour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xff), 0xff);
  __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xff), 0xff);
  alo = _mm_or_si128(_mm_and_si128(alo, keepColour), alphaLane);
  ahi = _mm_or_si128(_mm_and_si128(ahi, keepColour), alphaLane);
  const __m128i round = _mm_set1_epi16(0x80);
  __m128i tlo = _mm_mullo_epi16(lo, alo);
  __m128i thi = _mm_mullo_epi16(hi, ahi);
  tlo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(tlo, _mm_srli_epi16(tlo, 8)), round), 8);
  thi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(thi, _mm_srli_epi16(thi, 8)), round), 8);
  return _mm_packus_epi16(tlo, thi);
}

// Whether all four pixels are fully opaque.
inline bool opaqueFour(__m128i px) {
  const __m128i alphaMask = _mm_set1_epi32(int(0xff000000u));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(px, alphaMask), alphaMask)) == 0xffff;
}

inline __m128i swapRedBlueSse2(__m128i px) {
  const __m128i rb = _mm_set1_epi32(0x00ff00ff);
  const __m128i ga = _mm_andnot_si128(rb, px);
  const __m128i both = _mm_and_si128(px, rb);
  const __m128i swapped =
      _mm_and_si128(_mm_or_si128(_mm_slli_epi32(both, 16), _mm_srli_epi32(both, 16)), rb);
  return _mm_or_si128(ga, swapped);
}

// Four pixels at a time; answers how many pixels it did in *done.
bool fromRgbaSse2(const uchar* src, QRgb* dst, int width, int* done) {
  bool opaque = true;
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * x));
    const __m128i bgra = swapRedBlueSse2(px);
    __m128i* out = reinterpret_cast<__m128i*>(dst + x);
    if (opaqueFour(px)) {
      _mm_storeu_si128(out, bgra);
    } else {
      opaque = false;
      _mm_storeu_si128(out, premultiplyFour(bgra));
    }
  }
  *done = x;
  return opaque;
}

__attribute__((target("ssse3"))) bool fromRgbaSsse3(const uchar* src, QRgb* dst, int width,
                                                    int* done) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  bool opaque = true;
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * x));
    const __m128i bgra = _mm_shuffle_epi8(px, order);
    __m128i* out = reinterpret_cast<__m128i*>(dst + x);
    if (opaqueFour(px)) {
      _mm_storeu_si128(out, bgra);
    } else {
      opaque = false;
      _mm_storeu_si128(out, premultiplyFour(bgra));
    }
  }
  *done = x;
  return opaque;
}

__attribute__((target("ssse3"))) int fromRgbSsse3(const uchar* src, QRgb* dst, int width) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
  const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
  int x = 0;
  // 16 bytes are read for 12: the loop stops while 16 remain in the row.
  for (; x + 6 <= width; x += 4) {
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                     _mm_or_si128(_mm_shuffle_epi8(px, order), alpha));
  }
  return x;
}

}  // namespace

Simd bestSimd() {
  static const Simd best = [] {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("ssse3")) return Simd::Ssse3;
    if (__builtin_cpu_supports("sse2")) return Simd::Sse2;
    return Simd::Scalar;
  }();
  return best;
}

bool unfilter(int filter, uchar* row, const uchar* prev, std::size_t n, int bpp, Simd simd) {
  if (filter < 0 || filter > 4) return false;
  if (filter == 0) return true;
  if (simd != Simd::Scalar) return unfilterSse2(filter, row, prev, n, bpp);
  unfilterScalar(filter, row, prev, n, std::size_t(bpp));
  return true;
}

bool unfilterPaethPair(uchar* first, uchar* second, const uchar* prev, std::size_t n, int bpp,
                       Simd simd) {
  if (simd == Simd::Scalar || n == 0) return false;
  if (bpp == 4) {
    paethTwoRowsSse2<4>(first, second, prev, n);
    return true;
  }
  if (bpp == 3) {
    paethTwoRowsSse2<3>(first, second, prev, n);
    return true;
  }
  return false;
}

bool fromRgba(const uchar* src, QRgb* dst, int width, Simd simd) {
  int x = 0;
  bool opaque = true;
  if (simd == Simd::Ssse3) opaque = fromRgbaSsse3(src, dst, width, &x);
  if (simd == Simd::Sse2) opaque = fromRgbaSse2(src, dst, width, &x);
  for (; x < width; ++x) {
    const uchar* p = src + 4 * x;
    if (p[3] != 255) opaque = false;
    dst[x] = premultiplied(p[0], p[1], p[2], p[3]);
  }
  return opaque;
}

void fromRgb(const uchar* src, QRgb* dst, int width, Simd simd) {
  int x = 0;
  if (simd == Simd::Ssse3) x = fromRgbSsse3(src, dst, width);
  for (; x < width; ++x) {
    const uchar* p = src + 3 * x;
    dst[x] = qRgb(p[0], p[1], p[2]);
  }
}

bool fromRgbKeyed(const uchar* src, QRgb* dst, int width, uchar r, uchar g, uchar b) {
  bool opaque = true;
  for (int x = 0; x < width; ++x) {
    const uchar* p = src + 3 * x;
    if (p[0] == r && p[1] == g && p[2] == b) {
      dst[x] = 0;
      opaque = false;
    } else {
      dst[x] = qRgb(p[0], p[1], p[2]);
    }
  }
  return opaque;
}

bool fromGreyAlpha(const uchar* src, QRgb* dst, int width) {
  bool opaque = true;
  for (int x = 0; x < width; ++x) {
    const uint v = src[2 * x];
    const uint a = src[2 * x + 1];
    if (a != 255) opaque = false;
    dst[x] = premultiplied(v, v, v, a);
  }
  return opaque;
}

bool fromTable(const uchar* src, QRgb* dst, int width, int depth, const QRgb* table) {
  QRgb all = 0xffffffffu;
  if (depth == 8) {
    for (int x = 0; x < width; ++x) all &= dst[x] = table[src[x]];
  } else {
    const int perByte = 8 / depth;
    const uint mask = (1u << depth) - 1;
    for (int x = 0; x < width; ++x) {
      const int shift = 8 - depth * (x % perByte + 1);
      all &= dst[x] = table[(src[x / perByte] >> shift) & mask];
    }
  }
  return qAlpha(all) == 255;
}

}  // namespace pngrows
