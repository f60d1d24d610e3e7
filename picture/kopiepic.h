#pragma once

#include <QImage>

class Store;

// The pictures of the current catalogue record, decoded anew at every call (see decode.h for
// the formats and the failures).

// The record's Afb_0 as a PNG image.
QImage KopiePic(const Store& store);

// The record's Wire as a JPEG image.
QImage KopiePicJpeg(const Store& store);
