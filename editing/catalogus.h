#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "store/cataloguelists.h"

class Catalogue;
class SysInfo;

// The catalogue tree of the main window as data: six fixed groups of node texts, each text a
// module type, one blank and a description. The group texts follow the same rule, but their
// first word is no catalogue type. A data file may hold a tree of its own, shown instead.
namespace catalogus {

using Group = cataloguelists::Group;

// The fixed groups in display order, "Bus Nodes" first.
const std::vector<Group>& groups();

// What adding a node to the station did.
enum class AddResult {
  NotFound,     // no catalogue record for the node's type (the group nodes): nothing changed
  BrokenWidth,  // Mw 0: "Database error on field Module Width !"
  NoBusNode,    // a module on an empty station: "Please add a bus node first !"
  StationFull,  // a module on a station of 64 modules: "You can not add modules any more..."
  Appended,     // the module went to the end of the station
  BusNodeSet,   // the bus node became entry 0 (replaced, or the first entry of an empty station)
  OtherWidth,   // any other Mw: nothing changed, nothing to say
};

// Looks the node's type up and changes the station by the record's Mw: 375 sets the bus node,
// 102 appends while the station holds 1 to 64 entries. The station is changed only as the
// result says; the caller shows the message and runs the placement and the redraw.
AddResult addNode(const Catalogue& catalogue, SysInfo& sysInfo, const QString& nodeText);

// Whether entry 0 of the station is a bus node of the catalogue (found, with the bus node's
// Mw), as a command that appends behind it needs: an empty entry, a module or an unknown type
// there (a hand-edited or older file) is none.
bool hasBusNode(const Catalogue& catalogue, const SysInfo& sysInfo);

// The text the user is shown for a result, or the empty text when there is none.
QString message(AddResult result);

}  // namespace catalogus

// The type part of a node text: the text before the first blank. A text without a blank, or
// one that begins with a blank, comes back whole.
QString FilterType(const QString& exType);

// Fs without any blank (U+0020); every other character stays, in its order.
QString filterSpaties(const QString& fs);
