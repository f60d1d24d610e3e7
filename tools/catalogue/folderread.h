#pragma once

#include <QString>

#include "store/datafile.h"
#include "tools/catalogue/problems.h"

// Reading and checking a catalogue folder (docs/catalogue.md): catalogue.tsv with its pictures,
// and tree.tsv and options.tsv when they are there. Every fault of the whole folder is found
// in one reading.
namespace cataloguetool {

inline constexpr auto kCatalogueFile = "catalogue.tsv";
inline constexpr auto kTreeFile = "tree.tsv";
inline constexpr auto kOptionsFile = "options.tsv";
inline constexpr auto kPictureFolder = "pictures";

// The header names of tree.tsv and options.tsv.
inline constexpr auto kTreeGroupHeader = "Group";
inline constexpr auto kTreeNodeHeader = "Node";
inline constexpr auto kOptionListHeader = "List";
inline constexpr auto kOptionTextHeader = "Text";

struct FolderRead {
  // The catalogue rows with their pictures, the tree and the option lists; the working
  // configuration and the slots as a fresh file has them. Whole only when problems holds no
  // error.
  datafile::Contents contents;
  Problems problems;
};

FolderRead readFolder(const QString& folder);

// The files of a folder in the order their problems are listed.
QStringList folderFileOrder();

}  // namespace cataloguetool
