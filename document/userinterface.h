#pragma once

#include <QString>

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
};
