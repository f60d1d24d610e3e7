// New, Save, Open, the new-system wizard and the bulk add: the commands on the station as a
// whole, on the answers of their dialogs. The slot copies, the module choice and the planned
// stations are in configs/ and wizards/.
#include <algorithm>

#include "calc/berekenvoeding.h"
#include "configs/backup.h"
#include "configs/newstation.h"
#include "document/reimage.h"
#include "document/stationdocument.h"
#include "document/undostep.h"
#include "document/userinterface.h"
#include "editing/catalogus.h"
#include "store/schema.h"
#include "wizards/plannedstation.h"

void StationDocument::drawNewStation(Draft& d) {
  configs::emptyStation(d.station);
  draw(d);
  if (computed()) d.owed.back().kind = OwedDrawing::Kind::NewStation;
  afterNewRedraw(d.view, d.panel);
  d.composed = false;
  d.newStation = true;
}

void StationDocument::newSystem() {
  runCommand([this] {
    zoomToFull();
    complete(draft(SysInfo(), steptext::newSystem()), [this](Draft& d) { drawNewStation(d); });
  });
}

configs::SlotNames StationDocument::slotNames() {
  return configs::storedNames(store_);
}

std::optional<QStringList> StationDocument::slotFields(qint64 id) {
  if (!store_.findSlot(id)) return std::nullopt;
  QStringList fields;
  for (const QString& name : schema::configFieldNames()) fields << store_.slotField(name);
  return fields;
}

// The lowest ticked box decides the slot, which gets the station the user sees. With no box
// ticked nothing is stored. A ticked slot that the data file has no row for is said, rather
// than passed over as if it had been saved. Saving edits no station: the history stays as it
// was.
void StationDocument::saveIntoSlot(const configs::SaveChoice& choice) {
  runCommand([this, &choice] {
    const std::optional<int> nr = configs::lowestTicked(choice);
    if (!nr) return;
    if (!configs::CopyToBackUp(store_, *nr, choice.names[static_cast<std::size_t>(*nr - 1)],
                               sysInfo_)) {
      ui_.message(configs::missingSlotMessage(*nr));
      return;
    }
    Q_EMIT statusTextChanged(tr("Saved into slot %1 \"%2\"")
                                 .arg(*nr)
                                 .arg(choice.names[static_cast<std::size_t>(*nr - 1)]));
  });
}

configs::OpenItems StationDocument::openItems() {
  return configs::openItems(store_);
}

// The slot's station is drawn and stored before it becomes the station; its power modules
// stand as they were saved. The step is named after the slot's item in the open dialog.
void StationDocument::openSlot(qint64 id) {
  runCommand([this, id] {
    const configs::OpenItems items = configs::openItems(store_);
    const auto at = std::find(items.ids.begin(), items.ids.end(), id);
    if (at == items.ids.end()) return;
    const QString name = items.names.value(static_cast<int>(at - items.ids.begin()));
    std::optional<SysInfo> slot = configs::CopyFromBackUp(store_, id);
    if (!slot) return;
    changeStation(std::move(*slot), steptext::open(id, name));
  });
}

// The new station is worked out aside first, power modules placed: one that passes 64 modules
// is refused, and a placement that fails ends the command, both before the current station is
// discarded. Its picture is drawn over New's, as New and then the planned station would draw it,
// and the two are committed as one.
void StationDocument::newFromWizard(wizards::Network network,
                                    const wizards::ChannelCounts& counts) {
  runCommand([this, network, &counts] {
    SysInfo planned = wizards::wizardStation(store_.catalogue(), network, wizards::clamped(counts));
    if (!wizards::fits(planned, SysInfo())) {
      ui_.message(wizards::wizardTooLargeMessage(wizards::moduleCount(planned)));
      return;
    }
    zoomToFull();
    const QString text = steptext::wizard(network, wizards::moduleCount(planned));
    complete(draft(SysInfo(), text), [this, &planned](Draft& d) {
      drawNewStation(d);
      d.station = std::move(planned);
      draw(d);
    });
  });
}

// A station whose first entry is no bus node of the catalogue gets no I/O.
bool StationDocument::bulkAddPossible() {
  bool possible = false;
  runCommand([this, &possible] {
    possible = catalogus::hasBusNode(store_.catalogue(), sysInfo_);
    if (possible) return;
    Q_EMIT busNodeGroupRequested();
    ui_.message(catalogus::message(catalogus::AddResult::NoBusNode));
  });
  return possible;
}

// The modules go behind the last one; one that would pass 64 modules is refused before anything
// changes.
void StationDocument::bulkAdd(const wizards::ChannelCounts& counts) {
  if (!bulkAddPossible()) return;
  runCommand([this, &counts] {
    SysInfo planned =
        wizards::bulkAddStation(store_.catalogue(), sysInfo_, wizards::clamped(counts));
    if (!wizards::fits(planned, sysInfo_)) {
      const int current = wizards::moduleCount(sysInfo_);
      ui_.message(wizards::bulkAddTooLargeMessage(wizards::moduleCount(planned) - current,
                                                  std::max(0, wizards::kMaxModules - current)));
      return;
    }
    changeStation(std::move(planned), steptext::bulkAdd());
  });
}
