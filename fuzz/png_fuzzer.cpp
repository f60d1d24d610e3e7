// The PNG decoder over any bytes: a picture or a CommandError, nothing else.
#include <cstddef>
#include <cstdint>

#include "picture/decode.h"
#include "store/commanderror.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    decodePng(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const CommandError&) {
  }
  return 0;
}
