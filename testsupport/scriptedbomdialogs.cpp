/*
 * Counts each print request, even a cancelled one, before passing on or keeping its layout.
 */
#include "testsupport/scripteduserinterface.h"

bool ScriptedUserInterface::printReport(const PrintJob& layout) {
  ++printDialogsShown;
  if (printCancelled) return false;
  if (printer)
    printer(layout);
  else
    printedPages.push_back(layout(printableWidth, {}));
  return true;
}
