#pragma once

#include <QRgb>
#include <QtGlobal>
#include <cstddef>

// The row work of the fast PNG decoder: undoing the scanline filters and turning the samples
// into premultiplied 0xAARRGGBB pixels (QImage's Format_ARGB32_Premultiplied on a
// little-endian machine). Each function has a plain C++ form and forms with SSE2 and SSSE3 (the
// program is built for x86-64); the caller picks one level for a whole picture, normally the best
// the processor runs. Every level gives the same bytes.
namespace pngrows {

enum class Simd { Scalar, Sse2, Ssse3 };

// The best level this processor runs.
Simd bestSimd();

// Undoes the filter of one row of n bytes whose pixels are bpp bytes (1 to 4), in place. prev
// is the row above, already unfiltered (zeros above the first row). Answers false for a filter
// type other than 0 to 4.
bool unfilter(int filter, uchar* row, const uchar* prev, std::size_t n, int bpp, Simd simd);

// Two rows one after the other, both filtered with Paeth, undone together: first (whose row
// above is prev) and second (whose row above is first). Answers false, having done nothing,
// where this level has no such form; unfilter then does them one by one.
bool unfilterPaethPair(uchar* first, uchar* second, const uchar* prev, std::size_t n, int bpp,
                       Simd simd);

// Rows of width pixels into dst; each answers whether every pixel it wrote is fully opaque.
// 8-bit R, G, B, A, premultiplied.
bool fromRgba(const uchar* src, QRgb* dst, int width, Simd simd);
// 8-bit R, G, B; alpha 255.
void fromRgb(const uchar* src, QRgb* dst, int width, Simd simd);
// 8-bit R, G, B; the one colour key (from tRNS) transparent.
bool fromRgbKeyed(const uchar* src, QRgb* dst, int width, uchar r, uchar g, uchar b);
// 8-bit grey and alpha, premultiplied.
bool fromGreyAlpha(const uchar* src, QRgb* dst, int width);
// Samples of depth bits (1, 2, 4 or 8), most significant first, each looked up in table (256
// pixels, already premultiplied).
bool fromTable(const uchar* src, QRgb* dst, int width, int depth, const QRgb* table);

}  // namespace pngrows
