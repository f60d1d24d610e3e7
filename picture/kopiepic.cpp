#include "kopiepic.h"

#include "decode.h"
#include "schema.h"
#include "store.h"

QImage KopiePic(const Store& store) {
  return decodePng(store.bytes(schema::Field::Afb_0));
}

QImage KopiePic0(const Store& store) {
  return KopiePic(store);
}

QImage KopiePicJpeg(const Store& store) {
  return decodeJpeg(store.bytes(schema::Field::Wire));
}
