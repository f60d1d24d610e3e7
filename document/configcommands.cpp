// New, Save, Open, the new-system wizard and the bulk add: the commands on the station as a
// whole. The slot copies, the module choice and the planned stations are in configs/ and
// wizards/; the dialogs are behind the UserInterface.
#include "calc/berekenvoeding.h"
#include "configs/backup.h"
#include "configs/newstation.h"
#include "document/stationdocument.h"
#include "document/undostep.h"
#include "document/userinterface.h"
#include "editing/catalogus.h"
#include "store/schema.h"
#include "wizards/plannedstation.h"

void StationDocument::drawNewStation(Draft& d) {
  configs::emptyStation(d.station);
  draw(d);
  configs::afterNewRedraw(d.view, d.panel);
  d.composed = false;
  d.newStation = true;
}

void StationDocument::ToolButton9Click() {
  runCommand([this] {
    zoomToFull();
    const Shown before = shown();
    complete(draft(SysInfo()), [this](Draft& d) { drawNewStation(d); });
    recordStep(steptext::newSystem(), before);
  });
}

// The names come from the table before the dialog opens; the lowest ticked box decides the
// slot, which gets the station the user sees. With no box ticked, or on Cancel, nothing is
// stored. A ticked slot that the data file has no row for is said, rather than passed over as
// if it had been saved.
void StationDocument::FileSave1Execute() {
  runCommand([this] {
    const std::optional<configs::SaveChoice> choice = ui_.saveBackUp(configs::storedNames(store_));
    if (!choice) return;
    const std::optional<int> nr = configs::lowestTicked(*choice);
    if (!nr) return;
    StationStep::Slot slot{*nr, {}, {}};
    const QStringList columns = QStringList{QStringLiteral("Naam")} + schema::configFieldNames();
    if (store_.findSlot(*nr)) slot.before = store_.slotValues(columns);
    if (!configs::CopyToBackUp(store_, *nr, choice->names[static_cast<std::size_t>(*nr - 1)],
                               sysInfo_)) {
      ui_.message(configs::missingSlotMessage(*nr));
      return;
    }
    slot.after = store_.slotValues(columns);
    pushStep(new StationStep(steptext::save(*nr), StationStep::Side{sysInfo_, newStation_, panel_},
                             std::move(slot)));
  });
}

// Each item opens the slot of the row it names: with the ten slots of Id 1 to 10, item k opens
// slot k + 1. With no item chosen nothing happens. The slot's station is drawn and stored before
// it becomes the station; the slot's power modules stand as they were saved.
void StationDocument::FileOpenItemClick() {
  runCommand([this] {
    const configs::OpenItems items = configs::openItems(store_);
    const std::optional<int> item = ui_.openBackUp(items.names);
    if (!item) return;
    const std::optional<qint64> nr = configs::slotOfItem(items, *item);
    if (!nr) return;
    const Shown before = shown();
    std::optional<SysInfo> slot = configs::CopyFromBackUp(store_, *nr);
    if (!slot) return;
    changeStation(std::move(*slot));
    recordStep(steptext::open(*nr, items.names.value(*item)), before);
  });
}

// The new station is worked out aside first, power modules placed: one that passes 64 modules
// is refused, and a placement that fails ends the command, both before the current station is
// discarded. Its picture is drawn over New's, as New and then the planned station would draw it,
// and the two are committed as one.
void StationDocument::ToolButton5Click() {
  runCommand([this] {
    const std::optional<UserInterface::WizardChoice> choice = ui_.wizNew();
    if (!choice) return;
    SysInfo planned = wizards::wizardStation(store_.catalogue(), choice->network,
                                             wizards::clamped(choice->counts));
    if (!wizards::fits(planned, SysInfo())) {
      ui_.message(wizards::wizardTooLargeMessage(wizards::moduleCount(planned)));
      return;
    }
    zoomToFull();
    const Shown before = shown();
    const QString text = steptext::wizard(choice->network, wizards::moduleCount(planned));
    complete(draft(SysInfo()), [this, &planned](Draft& d) {
      drawNewStation(d);
      d.station = std::move(planned);
      draw(d);
    });
    recordStep(text, before);
  });
}

// The modules go behind the last one; a station whose first entry is no bus node of the
// catalogue gets none, and one that would pass 64 modules is refused before anything changes.
void StationDocument::ToevoegenClick() {
  runCommand([this] {
    if (!catalogus::hasBusNode(store_.catalogue(), sysInfo_)) {
      Q_EMIT busNodeGroupRequested();
      ui_.message(catalogus::message(catalogus::AddResult::NoBusNode));
      return;
    }
    const std::optional<wizards::ChannelCounts> counts = ui_.toAddNew();
    if (!counts) return;
    SysInfo planned =
        wizards::bulkAddStation(store_.catalogue(), sysInfo_, wizards::clamped(*counts));
    if (!wizards::fits(planned, sysInfo_)) {
      const int current = wizards::moduleCount(sysInfo_);
      ui_.message(wizards::bulkAddTooLargeMessage(wizards::moduleCount(planned) - current,
                                                  std::max(0, wizards::kMaxModules - current)));
      return;
    }
    const Shown before = shown();
    changeStation(std::move(planned));
    recordStep(steptext::bulkAdd(), before);
  });
}
