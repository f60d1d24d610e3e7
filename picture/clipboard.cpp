#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "reimage.h"

void Image1DblClick(const StationView& view) {
  QGuiApplication::clipboard()->setImage(view.picture);
}
