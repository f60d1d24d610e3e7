#include "app/appwindows.h"

#include "app/aboutbox.h"
#include "app/tavrixmain.h"
#include "app/twire.h"

AppWindows::AppWindows(UserInterface* ui) : tavrix_(std::make_unique<TTavrix>(ui)) {
  aboutBox_ = std::make_unique<TAboutBox>();
  tavrix_->setAboutBox(aboutBox_.get());
  // The BOM options dialog, the new-system wizard and the project information dialog follow
  // the about box here, in that order.
  wire_ = std::make_unique<TWire>();
  tavrix_->setWire(wire_.get());
  // The open-slot, save-slot and add-I/O dialogs follow the wiring window, in that order.
}

AppWindows::~AppWindows() {
  wire_.reset();
  aboutBox_.reset();
}
