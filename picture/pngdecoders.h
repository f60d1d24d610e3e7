#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

#include "picture/pngrows.h"

// The two PNG decoders behind decodePng (picture/decode.h), apart for the tests, the fuzzer
// and the benchmarks, which hold them against each other.
namespace pngdecoders {

// The fast decoder of the pictures a catalogue holds: not interlaced, 8 bits a sample or a
// palette or grey of fewer, no 16-bit samples. The chunks are walked and their CRCs checked
// here, the zlib stream is inflated in one call with libdeflate, the rows are unfiltered and
// premultiplied straight into the image. It answers none for everything it does not read in
// full, a damaged or unusual file as much as one it does not handle (interlaced, 16-bit, a
// chunk out of its place), and then libpng decides, with its own messages; where it answers a
// picture, that picture is libpng's, pixel for pixel and in the same format.
std::optional<QImage> decodeFast(const QByteArray& bytes, pngrows::Simd simd = pngrows::bestSimd());

// Decoding with libpng, for every PNG; what decodePng does when decodeFast answers none.
QImage decodeWithLibpng(const QByteArray& bytes);

}  // namespace pngdecoders
