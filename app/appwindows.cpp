#include "app/appwindows.h"

#include "app/aboutbox.h"
#include "app/bomopt.h"
#include "app/prjinfo.h"
#include "app/tavrixmain.h"
#include "app/twire.h"

AppWindows::AppWindows(UserInterface* ui) : tavrix_(std::make_unique<TTavrix>(ui)) {
  aboutBox_ = std::make_unique<TAboutBox>();
  tavrix_->setAboutBox(aboutBox_.get());
  bomOpt_ = std::make_unique<TBomOpt>(tavrix_->ui());
  // The new-system wizard follows the BOM options dialog here.
  prjInfo_ = std::make_unique<TPrjInfo>();
  tavrix_->setReportWindows(bomOpt_.get(), prjInfo_.get(), *aboutBox_);
  wire_ = std::make_unique<TWire>();
  tavrix_->setWire(wire_.get());
  // The open-slot, save-slot and add-I/O dialogs follow the wiring window, in that order.
}

AppWindows::~AppWindows() {
  wire_.reset();
  prjInfo_.reset();
  bomOpt_.reset();
  aboutBox_.reset();
}
