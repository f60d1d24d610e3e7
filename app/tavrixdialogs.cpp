// The main window's commands that need answers: each asks its dialog of the run and hands what
// the user answered to the document's operation; a cancelled dialog calls nothing. A window
// alone, without the run's dialogs, does nothing for them.
#include "app/appwindows.h"
#include "app/bomopt.h"
#include "app/openbckup.h"
#include "app/prjinfo.h"
#include "app/savebckup.h"
#include "app/savefilename.h"
#include "app/tavrixmain.h"
#include "app/toaddnew.h"
#include "app/wiznew.h"

void TTavrix::ToolButton9Click() {
  doc_->newSystem();
}

void TTavrix::FileSave1Execute() {
  doc_->runCommand([this] {
    if (!windows_) return;
    if (const auto choice = windows_->saveBckUp().choose(doc_->slotNames()))
      doc_->saveIntoSlot(*choice);
  });
}

// With no item chosen nothing happens.
void TTavrix::FileOpenItemClick() {
  doc_->runCommand([this] {
    if (!windows_) return;
    const configs::OpenItems items = doc_->openItems();
    if (const auto item = windows_->openBckUp().choose(items.names))
      if (const auto id = configs::slotOfItem(items, *item)) doc_->openSlot(*id);
  });
}

void TTavrix::ToolButton5Click() {
  if (!windows_) return;
  if (const auto choice = windows_->wizNew().choose())
    doc_->newFromWizard(choice->network, choice->counts);
}

// A station without a bus node is said before the dialog opens.
void TTavrix::ToevoegenClick() {
  if (!windows_ || !doc_->bulkAddPossible()) return;
  if (const auto counts = windows_->toAddNew().choose()) doc_->bulkAdd(*counts);
}

bool TTavrix::askBomOptions() {
  if (!windows_) return false;
  bom::Selection selection = doc_->bomSelection();
  const bool ok = windows_->bomOpt().edit(selection);
  doc_->setBomSelection(std::move(selection));
  return ok;
}

void TTavrix::SelectoptionsfortheBOM1Click() {
  askBomOptions();
}

void TTavrix::GenerateBOMinaCSVfile1Click() {
  if (askBomOptions()) doc_->exportCsvAndShow();
}

// The three texts keep what was typed, whichever button closes the dialog.
void TTavrix::ProjectNameClick() {
  if (!windows_) return;
  bom::ProjectInfo project = doc_->projectInfo();
  windows_->prjInfo().edit(project);
  doc_->setProjectInfo(std::move(project));
}

void TTavrix::PrintsystemClick() {
  if (askBomOptions()) doc_->PrintRep();
}

void TTavrix::ToolButton11Click() {
  doc_->showListPrice();
}

// The options first, as for the CSV file and the report; a list that cannot be made is said
// before the file dialog opens.
void TTavrix::ExportOrderList1Click() {
  if (!askBomOptions() || !doc_->orderListPossible()) return;
  if (const auto path = askSaveFileName(this, tr("Export order list"), doc_->proposedOrderFile(),
                                        orderListFilter()))
    doc_->exportOrderList(*path);
}
