#pragma once

#include <QString>

#include "store/datafile.h"

// Reading a whole data file back: its catalogue rows with their pictures, the tree and the
// option lists of their own tables, the working configuration and the slots.
namespace cataloguetool {

// Opens the file at path keyed with the password. Throws CommandError with the database
// layer's message when it cannot be read (a wrong password, not a data file, a table missing).
datafile::Contents readDataFile(const QString& path, const QString& password);

}  // namespace cataloguetool
