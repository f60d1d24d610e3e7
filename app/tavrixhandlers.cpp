// The handlers of the station picture, its two popup menus, the help menu and the logo: each
// hands its event to the editing tool or to the document's operation, with the values it needs.
#include "app/tavrixmain.h"

void TTavrix::Image1MouseDown(Qt::MouseButton button, int x) {
  tool_->press(button, x);
}

void TTavrix::Image1DblClick() {
  doc_->copyPicture();
}

void TTavrix::Removemodulefromsystem1Click() {
  tool_->removeClickedModule();
}

void TTavrix::Removearangefromthesystem1Click() {
  tool_->startMode(editing::EditMode::RemoveRange);
}

void TTavrix::MenuItem5Click() {
  tool_->startMode(editing::EditMode::Exchange);
}

void TTavrix::Insertmodulebefore1Click() {
  tool_->startMode(editing::EditMode::CutInsertBefore);
}

void TTavrix::Cutmoduleandinsertafter1Click() {
  tool_->startMode(editing::EditMode::CutInsertAfter);
}

void TTavrix::Copymoduleandinsertmodulebefore1Click() {
  tool_->startMode(editing::EditMode::CopyInsertBefore);
}

void TTavrix::Copymoduleandinsertmoduleafter1Click() {
  tool_->startMode(editing::EditMode::CopyInsertAfter);
}

void TTavrix::Cancel3Click() {
  tool_->cancelEditMenu();
}

void TTavrix::Cancel2Click() {
  tool_->cancelItemMenu();
}

void TTavrix::Copyimagetoclipboard1Click() {
  doc_->copyPicture(true);
}

void TTavrix::Informationonitem1Click() {
  doc_->showItemInformation(tool_->infoClickX());
}

void TTavrix::Wiringdiagramoffthemodule1Click() {
  doc_->drawItemWiring(tool_->infoClickX());
}

void TTavrix::WebTechnicaldocs1Click() {
  doc_->openTechnicalDocs(tool_->infoClickX());
}

void TTavrix::Specifications1Click() {
  doc_->openHelpFile();
}

void TTavrix::GotoVeltawebsite1Click() {
  doc_->openFirmSite();
}

void TTavrix::GotoVeltaForum1Click() {
  doc_->openFirmShop();
}

void TTavrix::GotoKestwebsite1Click() {
  doc_->openMakerSite();
}

void TTavrix::Image3Click() {
  doc_->openProductPage();
}
