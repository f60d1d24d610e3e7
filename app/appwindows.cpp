#include "app/appwindows.h"

#include "app/aboutbox.h"
#include "app/bomopt.h"
#include "app/openbckup.h"
#include "app/prjinfo.h"
#include "app/qtuserinterface.h"
#include "app/savebckup.h"
#include "app/tavrixmain.h"
#include "app/tcompare.h"
#include "app/toaddnew.h"
#include "app/twire.h"
#include "app/wiznew.h"

AppWindows::AppWindows(UserInterface* ui) : tavrix_(std::make_unique<TTavrix>(ui)) {
  // The real dialogs are shown through the real user interface; a scripted one answers for
  // them.
  auto* qtUi = dynamic_cast<QtUserInterface*>(&tavrix_->ui());
  aboutBox_ = std::make_unique<TAboutBox>();
  tavrix_->setAboutBox(aboutBox_.get());
  bomOpt_ = std::make_unique<TBomOpt>(tavrix_->ui());
  wizNew_ = std::make_unique<TWizNew>();
  if (qtUi) qtUi->setWizNew(wizNew_.get());
  prjInfo_ = std::make_unique<TPrjInfo>();
  if (qtUi)
    qtUi->setReportWindows(bomOpt_.get(), prjInfo_.get(), aboutBox_->programIcon(),
                           aboutBox_->iconKest());
  wire_ = std::make_unique<TWire>();
  tavrix_->setWire(wire_.get());
  openBckUp_ = std::make_unique<TOpenBckUp>();
  saveBckUp_ = std::make_unique<TSaveBckUp>();
  toAddNew_ = std::make_unique<TToAddNew>();
  if (qtUi) {
    qtUi->setOpenBckUp(openBckUp_.get());
    qtUi->setSaveBckUp(saveBckUp_.get());
    qtUi->setToAddNew(toAddNew_.get());
  }
  compare_ = std::make_unique<TCompare>(tavrix_->document());
  tavrix_->setCompare(compare_.get());
}

AppWindows::~AppWindows() {
  if (auto* qtUi = dynamic_cast<QtUserInterface*>(&tavrix_->ui())) {
    qtUi->setWizNew(nullptr);
    qtUi->setReportWindows(nullptr, nullptr, {}, {});
    qtUi->setOpenBckUp(nullptr);
    qtUi->setSaveBckUp(nullptr);
    qtUi->setToAddNew(nullptr);
  }
  tavrix_->setCompare(nullptr);
  compare_.reset();
  toAddNew_.reset();
  saveBckUp_.reset();
  openBckUp_.reset();
  wire_.reset();
  prjInfo_.reset();
  wizNew_.reset();
  bomOpt_.reset();
  aboutBox_.reset();
}
