/*
 * Puts the view's picture, not its zoom source, on the clipboard.
 */
#include "picture/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "picture/compose.h"

void copyPictureToClipboard(const StationView& view) {
  QGuiApplication::clipboard()->setImage(view.picture);
}
