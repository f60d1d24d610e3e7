#include "picture/kopiepic.h"

#include "picture/decode.h"
#include "store/schema.h"
#include "store/store.h"

QImage KopiePic(const Store& store) {
  return decodePng(store.bytes(schema::Field::Afb_0));
}

QImage KopiePicJpeg(const Store& store) {
  return decodeJpeg(store.bytes(schema::Field::Wire));
}
