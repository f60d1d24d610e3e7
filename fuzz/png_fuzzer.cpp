// The PNG decoder over any bytes: a picture or a CommandError, nothing else. Where the fast
// decoder answers, libpng must give the same picture, and every SIMD level the same bytes.
// Under libFuzzer the mutations mostly get their chunks' CRCs made to fit again, so that they
// reach the image data instead of ending at the first CRC check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/commanderror.h"
#include "picture/decode.h"
#include "picture/pngdecoders.h"

#if defined(TAVRIX_LIBFUZZER)
#include <zlib.h>

#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  if (seed % 8 == 0) return size;  // some keep whatever CRCs the mutation left
  const auto word = [data](size_t at) {
    return uint32_t{data[at]} << 24 | uint32_t{data[at + 1]} << 16 | uint32_t{data[at + 2]} << 8 |
           uint32_t{data[at + 3]};
  };
  for (size_t pos = 8; pos + 12 <= size;) {
    const uint32_t length = word(pos);
    if (length > size - pos - 12) break;
    const uint32_t crc = static_cast<uint32_t>(crc32(0, data + pos + 4, length + 4));
    for (int k = 0; k < 4; ++k)
      data[pos + 8 + length + static_cast<size_t>(k)] = static_cast<uint8_t>(crc >> (24 - 8 * k));
    pos += size_t{length} + 12;
  }
  return size;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    decodePng(bytes);
  } catch (const CommandError&) {
  }
  const std::optional<QImage> fast = pngdecoders::decodeFast(bytes);
  if (!fast) return 0;
  const std::optional<QImage> scalar = pngdecoders::decodeFast(bytes, pngrows::Simd::Scalar);
  if (!scalar || !(*scalar == *fast)) std::abort();  // the SIMD rows differ from the plain ones
  try {
    if (!(pngdecoders::decodeWithLibpng(bytes) == *fast)) std::abort();  // not libpng's picture
  } catch (const CommandError&) {
    std::abort();  // libpng refuses what the fast decoder read
  }
  return 0;
}
