#pragma once

#include "base/amount.h"

// The station's measures along the rail, in millimetres: the bus node takes 48.5 and every
// entry after it 13, so the info panel's "System_Length" of n entries is 48.5 + 13 × (n − 1);
// every entry stands 110 high ("System_Height").
namespace stationlength {

inline constexpr Amount kBusNodeWidth = Amount::fromRaw(485000);  // 48.5
inline constexpr Amount kModuleWidth = Amount::fromInt(13);
inline constexpr Amount kHeight = Amount::fromInt(110);

// The length of a station of that many entries; an empty station has none.
constexpr Amount systemLength(int entries) {
  return entries <= 0 ? Amount() : kBusNodeWidth + kModuleWidth * (entries - 1);
}

}  // namespace stationlength
