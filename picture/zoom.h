#pragma once

#include <QSize>

// The zoom of the station picture to p percent.
namespace zoom {

// num / den rounded to the nearest whole number, a half to the even neighbour (den > 0).
constexpr qint64 roundHalfToEven(qint64 num, qint64 den) {
  qint64 q = num / den;
  qint64 r = num % den;
  if (r < 0) {  // floor division
    q -= 1;
    r += den;
  }
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return q;
}

// The rectangle, from (0, 0), into which the zoom source of the given size is stretched:
// R(Ws * p / 100) x R(Hs * p / 100).
constexpr QSize size(QSize source, int percent) {
  return {static_cast<int>(roundHalfToEven(qint64{source.width()} * percent, 100)),
          static_cast<int>(roundHalfToEven(qint64{source.height()} * percent, 100))};
}

}  // namespace zoom
