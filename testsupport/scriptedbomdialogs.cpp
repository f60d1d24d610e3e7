#include "testsupport/scripteduserinterface.h"

bool ScriptedUserInterface::bomOptions(bom::Selection& selection) {
  ++bomOptionsShown;
  if (bomOptionsHand) bomOptionsHand(selection);
  return bomOptionsOk;
}

void ScriptedUserInterface::projectInformation(bom::ProjectInfo& project) {
  ++projectInformationShown;
  if (projectHand) projectHand(project);
}

bool ScriptedUserInterface::printReport(const PrintJob& layout) {
  ++printDialogsShown;
  if (printCancelled) return false;
  if (printer)
    printer(layout);
  else
    printedPages.push_back(layout(printableWidth, {}));
  return true;
}
