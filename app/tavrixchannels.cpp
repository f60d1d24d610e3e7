// The main window's commands of the channel list: they go to the channels window, which holds
// the base bytes the list is addressed with.
#include "app/appwindows.h"
#include "app/tavrixmain.h"
#include "app/tchannels.h"

void TTavrix::Channels1Click() {
  if (windows_) windows_->channels().showWindow();
}

void TTavrix::ExportChannelList1Click() {
  if (windows_) windows_->channels().ExportChannelList1Click();
}

void TTavrix::ImportTags1Click() {
  if (windows_) windows_->channels().ImportTags1Click();
}
