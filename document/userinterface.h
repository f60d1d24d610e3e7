#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include <functional>
#include "configs/backup.h"
#include "wizards/channelcounts.h"
#include "wizards/network.h"

namespace bom {
struct Selection;
struct ProjectInfo;
struct ReportLayout;
}  // namespace bom

// Everything that waits for a person goes through here: the message, error and confirmation
// boxes and the desktop's "open". The program uses QtUserInterface (app/); the tests put in one
// that records the texts and answers from a script (testsupport/).
class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // A modal message box with an OK button.
  virtual void message(const QString& text) = 0;
  // A modal error box with an OK button.
  virtual void error(const QString& text) = 0;
  // A modal confirmation box with Yes and No, Yes the default; true for Yes.
  virtual bool confirm(const QString& text) = 0;
  // Opens a document or a web address with the desktop's handler. A bare file name is taken
  // relative to the process's current directory. When the desktop cannot open it, a message
  // names it.
  virtual void openWithShell(const QString& documentOrUrl) = 0;

  // The dialogs of the saved configurations and the wizards. Each is one dialog for the whole
  // run, shown modally; what the user leaves in it (ticks, names, counts) is still there at the
  // next opening. Cancel, Escape and the close button answer nothing.

  // The save dialog TSaveBckUp. Before it opens, each name box Naam1 to Naam10 whose slot has a
  // name in storedNames shows that name; the others keep their text. Answers the ticks and the
  // names as the user left them on "Save the configuration.".
  virtual std::optional<configs::SaveChoice> saveBackUp(const configs::SlotNames& storedNames) = 0;
  // The open dialog TOpenBckUp, its drop-down list holding these names and no choice. Answers
  // the position of the chosen item, -1 when none is chosen, on "Load configuration".
  virtual std::optional<int> openBackUp(const QStringList& slotNames) = 0;
  // The new-system wizard TWizNew, opening with "Profinet" chosen and the counts of its last
  // use. Answers the network and the nine counts on OK.
  struct WizardChoice {
    wizards::Network network = wizards::Network::Profinet;
    wizards::ChannelCounts counts;
  };
  virtual std::optional<WizardChoice> wizNew() = 0;
  // The bulk add dialog TToAddNew, with the counts of its last use. Answers them on OK.
  virtual std::optional<wizards::ChannelCounts> toAddNew() = 0;

  // The dialogs of the bill of material and the report, and the print dialog.
  //
  // The BOM options dialog over the selection of the run: ticks and edits take effect as they
  // are made, whichever button closes it ("Back" undoes nothing). True for "OK".
  virtual bool bomOptions(bom::Selection& selection) = 0;
  // The project information dialog over the three texts; they keep what was typed, whichever
  // button closes it.
  virtual void projectInformation(bom::ProjectInfo& project) = 0;
  // The print dialog, then the report in portrait whatever the dialog chose: layout is asked
  // for the printable width in device pixels and given the width of a text in the report's face
  // on that printer, and what it answers is painted, page by page. False when the user cancels
  // the dialog (nothing is printed).
  using ReportJob = std::function<bom::ReportLayout(
      int printableWidth, const std::function<double(const QString&, int pointSize)>& textWidth)>;
  virtual bool printReport(const ReportJob& layout) = 0;

  // A file dialog for saving: its caption, the path it proposes and the file types it offers
  // (as "Excel workbook (*.xlsx);;CSV (*.csv)"). Answers the path chosen; nothing on Cancel.
  virtual std::optional<QString> saveFileName(const QString& caption, const QString& proposed,
                                              const QString& filter) = 0;
};
