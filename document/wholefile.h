#pragma once

#include <QByteArray>
#include <QString>

// Writes the file whole or not at all: into a temporary file beside it, renamed over the old
// one only when everything was written. A file marked read-only is kept as it is, for every
// user alike. On any failure the earlier file stays untouched and a CommandError says
// "Cannot create file "<path>". <reason>". (The CSV bill of material in bomcommands.cpp still
// has its own copy of these steps.)
void writeWhole(const QString& path, const QByteArray& bytes);
