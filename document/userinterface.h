#pragma once

#include <QString>
#include <functional>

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
  // Opens a document or a web address with the desktop's handler; the outcome is ignored. A
  // bare file name is taken relative to the process's current directory.
  virtual void openWithShell(const QString& documentOrUrl) = 0;

  // The dialogs of the saved configurations and the wizards.

  // The dialogs of the bill of material and the report, and the print dialog.
  //
  // The BOM options dialog over the selection of the run: ticks and edits take effect as they
  // are made, whichever button closes it ("Back" undoes nothing). True for "OK".
  virtual bool bomOptions(bom::Selection& selection) = 0;
  // The project information dialog over the three texts; they keep what was typed, whichever
  // button closes it.
  virtual void projectInformation(bom::ProjectInfo& project) = 0;
  // The print dialog, then one page in portrait whatever the dialog chose: layout is asked for
  // the printable width in device pixels, and what it answers is painted. False when the user
  // cancels the dialog (nothing is printed).
  virtual bool printReport(const std::function<bom::ReportLayout(int printableWidth)>& layout) = 0;
};
