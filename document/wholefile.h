#pragma once

#include <QByteArray>
#include <QString>

// Writes a file of a command whole or not at all (store/wholefile.h): every failed write is
// seen before the file is put in place. A file marked read-only is kept as it is, for every
// user alike. On any failure the earlier file stays untouched and a CommandError says
// "Cannot create file "<path>". <reason>".
void writeWhole(const QString& path, const QByteArray& bytes);
