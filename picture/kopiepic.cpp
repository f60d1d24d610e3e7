/*
 * One field's bytes go straight to a decoder, whose result or exception reaches the caller
 * unchanged.
 */
#include "picture/kopiepic.h"

#include "picture/decode.h"
#include "store/catalogue.h"
#include "store/schema.h"

QImage KopiePic(const Catalogue::Row& row) {
  return decodePng(row.bytes(schema::Field::Afb_0));
}

QImage KopiePicJpeg(const Catalogue::Row& row) {
  return decodeJpeg(row.bytes(schema::Field::Wire));
}
