#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "store/datafile.h"

// The sample catalogue that make-catalogue writes into a fresh "Tavrix.dat" and from which the
// tests make their data files. Its source, catalogue.tsv, and the pictures drawn from it at
// build time are embedded in the program, so nothing depends on the source tree at run time.
namespace sample {

// The whole data file: the catalogue with its pictures, one empty SysSetup row and the ten slots
// "RIO system 1" to "RIO system 10". Built at the first call and kept for the process.
const datafile::Contents& contents();

// The six BOM option lists in their order (transformers, power supplies, protection modules,
// network parts, EMC filters, book-style EMC filters): each row "article id, a space, a
// description".
const std::array<QStringList, 6>& optionLists();

// The default of special row 1 of the BOM options: the mounting rail.
struct SpecialRail {
  QString articleNumber;
  QString description;
  QString price;  // as the special row shows it, "9,40"
};
SpecialRail specialRail();

}  // namespace sample
