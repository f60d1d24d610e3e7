// The JPEG decoder over any bytes: a picture or a CommandError, nothing else.
#include <cstddef>
#include <cstdint>

#include "base/commanderror.h"
#include "picture/decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    decodeJpeg(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const CommandError&) {
  }
  return 0;
}
