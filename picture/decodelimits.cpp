/*
 * Builds the text that refuses an oversized picture.
 */
#include "picture/decode.h"

QString picturelimits::tooLargeMessage(quint64 w, quint64 h) {
  // %3 stands twice, so the single kMaxSide argument fills both side limits.
  return QStringLiteral(
             "The picture is too large: %1 x %2 pixels. A picture may be at most %3 pixels wide "
             "and %3 pixels high, and hold at most %4 pixels.")
      .arg(w)
      .arg(h)
      .arg(kMaxSide)
      .arg(kMaxPixels);
}
