#pragma once

#include <QString>

// Where the program finds its data file "Tavrix.dat". The current directory comes first, as it
// always has, so a start inside a work directory behaves exactly as before. Else the user's data
// directory: on the first start it receives a copy of the installed sample data file, and from
// then on it is the work directory, the one place the program writes (the data file, the CSV
// bill of material). Nothing installed is ever written.
namespace datafilelocation {

struct Places {
  QString current;    // the current directory
  QString userData;   // the user's data directory; it need not exist yet
  QString installed;  // the installed directory holding the sample data file; empty: none
};

struct Choice {
  QString workDir;         // the directory the program works in
  bool seeded = false;     // the sample data file was copied into workDir just now
  QString missingMessage;  // what the start says when workDir holds no data file
};

// The user's data directory: "Velta/Tavrix" under the desktop's data location
// (~/.local/share/Velta/Tavrix), beside the settings' "Velta/Tavrix.conf".
QString userDataDirectory();

// Picks the work directory; copies the installed sample data file into the user's data
// directory when neither place holds a data file. The copy is written under another name and
// renamed, so an interrupted first start leaves no half file behind. When the copy fails, or
// there is nothing to copy, the work directory is the current one and the missing-file message
// names both places and what went wrong.
Choice choose(const Places& places);

// The store's message for a missing data file, followed by the two places looked in and, when
// given, why the sample data file could not be copied.
QString missingFileMessage(const Places& places, const QString& trouble = {});

}  // namespace datafilelocation
