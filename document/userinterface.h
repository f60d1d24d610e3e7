#pragma once

#include <QString>
#include <functional>

namespace bom {
struct ReportLayout;
}  // namespace bom

// What the document itself waits for a person for: the message, error and confirmation boxes,
// the desktop's "open" and the print dialog. The dialogs a command needs answers from are the
// windows' own: the window asks them and hands the answers to the document's operation. The
// program uses QtUserInterface (app/); the tests put in one that records the texts and answers
// from a script (testsupport/).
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

  // The print dialog, then the report in portrait whatever the dialog chose: layout is asked
  // for the printable width in device pixels and given the width of a text in the report's face
  // on that printer, and what it answers is painted, page by page. False when the user cancels
  // the dialog (nothing is printed).
  using ReportJob = std::function<bom::ReportLayout(
      int printableWidth, const std::function<double(const QString&, int pointSize)>& textWidth)>;
  virtual bool printReport(const ReportJob& layout) = 0;
};
