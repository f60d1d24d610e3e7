// The PNG decoder over any bytes: a picture or a CommandError, nothing else. Where the fast
// decoder answers, libpng must give the same picture, and every SIMD level the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "picture/decode.h"
#include "picture/pngdecoders.h"
#include "store/commanderror.h"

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
