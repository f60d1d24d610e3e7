#include "app/appwindows.h"

#include "app/aboutbox.h"
#include "app/bomopt.h"
#include "app/openbckup.h"
#include "app/prjinfo.h"
#include "app/savebckup.h"
#include "app/tavrixmain.h"
#include "app/tchannels.h"
#include "app/tcompare.h"
#include "app/toaddnew.h"
#include "app/twire.h"
#include "app/wiznew.h"
#include "document/stationdocument.h"

AppWindows::AppWindows(StationDocument& document, UserInterface& ui)
    : AppWindows(nullptr, &document, ui) {}

AppWindows::AppWindows(UserInterface& ui)
    : AppWindows(std::make_unique<StationDocument>(ui), nullptr, ui) {}

AppWindows::AppWindows(std::unique_ptr<StationDocument> own, StationDocument* document,
                       UserInterface& ui)
    : ownDocument_(std::move(own)),
      document_(document ? *document : *ownDocument_),
      tavrix_(std::make_unique<TTavrix>(document_, *this)) {
  aboutBox_ = std::make_unique<TAboutBox>();
  bomOpt_ = std::make_unique<TBomOpt>(ui);
  wizNew_ = std::make_unique<TWizNew>();
  prjInfo_ = std::make_unique<TPrjInfo>();
  wire_ = std::make_unique<TWire>();
  openBckUp_ = std::make_unique<TOpenBckUp>();
  saveBckUp_ = std::make_unique<TSaveBckUp>();
  toAddNew_ = std::make_unique<TToAddNew>();
  compare_ = std::make_unique<TCompare>(document_);
  channels_ = std::make_unique<TChannels>(document_);
}

AppWindows::~AppWindows() {
  channels_.reset();
  compare_.reset();
  toAddNew_.reset();
  saveBckUp_.reset();
  openBckUp_.reset();
  wire_.reset();
  prjInfo_.reset();
  wizNew_.reset();
  bomOpt_.reset();
  aboutBox_.reset();
  tavrix_.reset();
}

QDialog& AppWindows::aboutBox() {
  return *aboutBox_;
}
