#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "base/amount.h"

// How a stored value reads as text, whole number, amount or bytes. NULL reads as the empty
// text, 0 or 0.0000; a decimal may be stored as INTEGER, REAL or TEXT ("0.0125").
namespace values {

QString toText(const QVariant& v);
// Whole numbers: a REAL or a decimal text rounds once, from the value as stored, to the nearest
// whole number, a half to the even neighbour (3.49996 reads 3, "12.5" reads 12). A text that is
// no number is an error naming it.
qint64 toInt(const QVariant& v);
Amount toAmount(const QVariant& v);
QByteArray toBytes(const QVariant& v);
// A whole number exactly as the file holds it: an INTEGER, or a text or REAL that reads as one.
// False for NULL and for anything else, which the caller then passes over.
bool readWhole(const QVariant& v, qint64& out);

}  // namespace values
