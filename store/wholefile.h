#pragma once

#include <QByteArray>
#include <QString>

// Writes a file whole or not at all: into a temporary file beside it, put in place of the old
// one only when every byte was written and flushed. Any failure (a full disk, a file-size
// limit, a folder that cannot be written) leaves the earlier file as it was, byte for byte.
// The data file in use and its lock (store/filesinuse.h) are never written.
// Returns the system's text of the failure, or a null string when the file was written.
QString writeWholeFile(const QString& path, const QByteArray& bytes);
