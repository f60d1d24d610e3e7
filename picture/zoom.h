#pragma once

#include <QSize>

class DecodePool;
class Catalogue;
struct StationView;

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

// The zoom to percent p (10 to 100): tiles to 6810 over the picture, then the zoom source
// stretched into the top-left rectangle R(Ws p / 100) x R(Hs p / 100), R rounding halves to
// the even neighbour. The picture keeps its size; at 100 the zoom source comes back one to one.
// Down to half size the zoom source is scaled bilinearly (Qt's filter, through a clip per band,
// so exactly one drawing of it), below that by our area averaging (AreaScale). The picture is
// painted in bands of rows on the program's DecodePool and the calling thread, or on the pool
// given, so a step never waits on threads of Qt's own. At 100 over a picture of the zoom
// source's size the picture becomes the zoom source again, shared.
void zoomPicture(const Catalogue& catalogue, StationView& view, int percent);
void zoomPicture(const Catalogue& catalogue, StationView& view, int percent, DecodePool& pool);
