#pragma once

#include <QString>

#include "store/datafilelocation.h"

// The installed directory holding the sample data file and the help document: the one that
// belongs to this program's own installation (its bin directory's sibling
// share/tavrix-configurator, so a copy installed under any prefix finds its own files), else the
// first found in the desktop's data directories; empty when there is none.
QString installedDataDirectory();

// Chooses the work directory (datafilelocation::choose: the current directory, else the user's
// data directory, seeded on the first start) and makes it the current directory, where the
// program reads its data file and writes its bill of material. Made before the application
// object, too.
datafilelocation::Choice enterWorkDirectory();
