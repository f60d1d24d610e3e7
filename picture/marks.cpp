#include "picture/marks.h"

#include <QImage>
#include <cstring>

#include "picture/compose.h"

namespace marks {

namespace {

bool sharesZoomSource(const StationView& view) {
  return !view.zoomSource.isNull() && view.picture.size() == view.zoomSource.size() &&
         view.picture.format() == view.zoomSource.format() &&
         view.picture.constBits() == view.zoomSource.constBits();
}

void putBack(QImage& image, const std::vector<Mark>& marks) {
  uchar* bits = image.bits();  // a copy of its own when it is held elsewhere too
  const qsizetype stride = image.bytesPerLine();
  const int bytesPerPixel = image.depth() / 8;
  for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
    const auto rowBytes = static_cast<std::size_t>(it->under.width() * bytesPerPixel);
    for (int y = 0; y < it->under.height(); ++y)
      std::memcpy(bits + (it->at.y() + y) * stride + it->at.x() * bytesPerPixel,
                  it->under.constScanLine(y), rowBytes);
  }
}

}  // namespace

void draw(StationView& view, QRect area, const std::function<void(QImage&)>& draw) {
  if (!sharesZoomSource(view)) {
    draw(view.picture);
    return;
  }
  // Only the picture holds the memory once the zoom source lets go of it: then it is drawn on in
  // place. Anything else holding it (a copy on the clipboard) keeps it as it is.
  view.zoomSource = QImage();
  if (!view.picture.isDetached()) {
    view.zoomSource = view.picture;
    draw(view.picture);
    return;
  }
  const QRect kept = area.intersected(view.picture.rect());
  if (!kept.isEmpty()) view.marks.push_back({kept.topLeft(), view.picture.copy(kept)});
  draw(view.picture);
  view.zoomSource = view.picture;
}

void clear(StationView& view, Picture picture) {
  if (view.marks.empty()) return;
  if (picture == Picture::Kept && sharesZoomSource(view)) {
    view.spare = QImage();
    view.picture = view.picture.copy();
  }
  // The picture lets go too where it shares the memory, so that the pixels are put back in
  // place; a zoom source held elsewhere as well gets a copy of its own.
  const bool shared = sharesZoomSource(view);
  if (shared) view.picture = QImage();
  putBack(view.zoomSource, view.marks);
  view.marks.clear();
  if (shared) view.picture = view.zoomSource;
}

}  // namespace marks
