#pragma once

#include <QStringView>

struct StationView;

// The message of the menu copy (Copyimagetoclipboard1Click), shown after the copy.
inline constexpr QStringView kImageCopiedMessage =
    u"A graphical representation of the system is copied to the clipboard.";

// Puts the current picture, zoomed or not, on the clipboard as an image, replacing what the
// clipboard held. No message. Needs a QGuiApplication.
void copyPictureToClipboard(const StationView& view);
