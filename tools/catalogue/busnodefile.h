#pragma once

#include <QByteArray>
#include <QDir>
#include <optional>
#include <vector>

#include "store/busnodeimages.h"
#include "store/datafile.h"
#include "tools/catalogue/problems.h"

// busnodes.tsv of a catalogue folder (optional): per bus node type its process image layout
// and its protocol, the table busnodeimages of the data file.
namespace cataloguetool {

inline constexpr auto kBusNodeFile = "busnodes.tsv";
inline constexpr auto kBusNodeTypeHeader = "Type";
inline constexpr auto kBusNodeLayoutHeader = "Layout";
inline constexpr auto kBusNodeProtocolHeader = "Protocol";

// The rows of the folder's file, none without it. Faults go into problems: a header without
// Type and Layout or with another column, a type that is no row's of catalogue.tsv or there
// twice, a layout that is neither "analogue first" nor "per module" (an empty one is analogue
// first), a protocol longer than 30 characters; a type whose row is no bus node is a warning.
// The types are checked only where the catalogue was read (catalogueRead).
std::optional<busnodeimages::Rows> readBusNodeFile(const QDir& folder,
                                                   const std::vector<datafile::CatalogueRow>& rows,
                                                   bool catalogueRead, Problems& problems);

// The file's bytes: the header and one line per row.
QByteArray busNodeFileBytes(const busnodeimages::Rows& rows);

}  // namespace cataloguetool
