#include "picture/tiles.h"

#include <QPainter>

#include "picture/kopiepic.h"
#include "store/schema.h"
#include "store/store.h"

namespace tiles {

void draw(QPainter& painter, const QImage& tile, int limit) {
  if (tile.isNull()) return;
  int x = 0;
  for (;;) {
    painter.drawImage(x, 0, tile);
    if (x >= limit) break;
    x += kPitch;
  }
}

QSize coverage(const QImage& tile, int limit) {
  if (tile.isNull() || tile.hasAlphaChannel() || tile.width() < kPitch) return {};
  const int last = limit <= 0 ? 0 : (limit + kPitch - 1) / kPitch * kPitch;
  return {last + tile.width(), tile.height()};
}

QImage lookUp(Store& store) {
  if (!store.LookupType(QStringLiteral("WIS"))) return {};
  return KopiePic(store);
}

std::optional<QByteArray> lookUpBytes(Store& store) {
  if (!store.LookupType(QStringLiteral("WIS"))) return std::nullopt;
  return store.bytes(schema::Field::Afb_0);
}

}  // namespace tiles
