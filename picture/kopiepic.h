#pragma once

#include <QImage>

#include "store/catalogue.h"

// The pictures of a catalogue row, decoded anew at every call (see decode.h for
// the formats and the failures).

// The record's Afb_0 as a PNG image.
QImage KopiePic(const Catalogue::Row& row);

// The record's Wire as a JPEG image.
QImage KopiePicJpeg(const Catalogue::Row& row);
