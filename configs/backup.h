#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "store/sysinfo.h"

class Store;

// The ten saved configurations, the slots: the rows of BackUp with Id 1 to 10, each holding a
// name and a station (BN and pos1 to pos64).
namespace configs {

inline constexpr int kSlotCount = 10;
// The save dialog's name boxes take at most this many characters.
inline constexpr int kNameLength = 49;

// Per slot number 1 to 10 (index 0 to 9): the name its row holds, or none when the table has
// no row with that Id. Rows with any other Id are passed over. The rows are read from the file
// anew, so that what another program saved meanwhile is shown and used.
using SlotNames = std::array<std::optional<QString>, kSlotCount>;
SlotNames storedNames(Store& store);

// "RIO system 1" to "RIO system 10", what the name boxes hold at start.
QString defaultName(int nr);

// What the user left in the save dialog when closing it with "Save the configuration.": the ten
// ticks and the ten names, for slot numbers 1 to 10 at index 0 to 9.
struct SaveChoice {
  std::array<bool, kSlotCount> ticked{};
  std::array<QString, kSlotCount> names;
};

// The choice of a Save into slot nr alone: its box ticked, the names as the dialog's boxes show
// them after a start (the stored names, "RIO system N" for the slots without a row), and the
// name given for slot nr unless it is empty. A number outside 1 to 10 ticks nothing.
SaveChoice saveInto(const SlotNames& storedNames, int nr, const QString& name = {});
// The lowest ticked slot number, ID1 first; none when no box is ticked.
std::optional<int> lowestTicked(const SaveChoice& choice);

// The items of the open dialog: the names of all slot rows in table order, and the Id of the
// row each item opens. With the ten rows of Id 1 to 10, item k opens the slot with Id k + 1.
// The rows are read from the file anew, as for storedNames.
struct OpenItems {
  QStringList names;
  std::vector<qint64> ids;
};
OpenItems openItems(Store& store);
// The slot the item at this position opens; none for -1 (no item chosen) or past the list.
std::optional<qint64> slotOfItem(const OpenItems& items, int item);

// Copies the station into slot nr under the name: Naam, BN and all 64 positions, empty ones
// included (the fields the working configuration gets from it), and the notes of its modules'
// channels and its base bytes in place of those the slot had, in one committed store.
// Answers false, storing nothing, when no row has that Id.
bool CopyToBackUp(Store& store, qint64 nr, const QString& name, const SysInfo& station);

// What Save says when the ticked slot has no row in the data file.
QString missingSlotMessage(int nr);

// The station slot nr holds, read whole: the slot's BN always becomes the first entry, even
// when it is empty, and the positions that are not empty follow in order (an empty position is
// passed over, it does not end the list); each module gets the notes the slot holds for its
// field, and the station the slot's base bytes. No power modules are placed, nothing is drawn and
// nothing changes: the caller draws and stores it before it becomes the station. None when no
// row has that Id.
std::optional<SysInfo> CopyFromBackUp(Store& store, qint64 nr);

// The station slot nr holds, built as CopyFromBackUp builds it, changing neither the station
// nor the working configuration; none when no row has that Id.
std::optional<SysInfo> slotStation(Store& store, qint64 nr);

}  // namespace configs
