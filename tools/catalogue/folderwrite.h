#pragma once

#include <QString>

#include "store/datafile.h"

// Writing a catalogue folder (docs/catalogue.md) from the catalogue, the tree and the option
// lists of a data file's contents: catalogue.tsv, tree.tsv and options.tsv when there is a tree
// or lists, and every picture byte for byte under pictures/.
namespace cataloguetool {

// Writes the folder whole: into a new folder beside it, renamed to its name at the end. The
// folder must not exist yet, or be empty. Throws CommandError, leaving no folder behind, when
// it cannot be written or a text holds a tab or a line break, which a cell cannot hold.
void writeFolder(const datafile::Contents& contents, const QString& folder);

}  // namespace cataloguetool
