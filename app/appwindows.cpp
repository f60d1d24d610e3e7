#include "app/appwindows.h"

#include <QStatusBar>

#include "app/aboutbox.h"
#include "app/bomopt.h"
#include "app/openbckup.h"
#include "app/prjinfo.h"
#include "app/qtuserinterface.h"
#include "app/savebckup.h"
#include "app/tavrixmain.h"
#include "app/tchannels.h"
#include "app/tcompare.h"
#include "app/textfit.h"
#include "app/toaddnew.h"
#include "app/twire.h"
#include "app/wiznew.h"
#include "document/project.h"
#include "document/stationdocument.h"
#include "store/workdir.h"

AppWindows::AppWindows(StationDocument& document, UserInterface& ui)
    : AppWindows(nullptr, &document, ui) {}

AppWindows::AppWindows(UserInterface& ui)
    : AppWindows(std::make_unique<Project>(currentWorkDir()), nullptr, ui) {}

AppWindows::AppWindows(std::unique_ptr<Project> ownProject, StationDocument* document,
                       UserInterface& ui)
    : ownProject_(std::move(ownProject)),
      ownDocument_(document ? nullptr : std::make_unique<StationDocument>(*ownProject_, ui)),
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
  // Texts longer than the English ones (another language) get the room they need.
  for (QWidget* w : std::initializer_list<QWidget*>{
           tavrix_.get(), aboutBox_.get(), bomOpt_.get(), wizNew_.get(), prjInfo_.get(),
           wire_.get(), openBckUp_.get(), saveBckUp_.get(), toAddNew_.get(), compare_.get()})
    textfit::fitTexts(w);
  // The real user interface says in the main window's status bar where the report went and
  // what the desktop could not open.
  statusUi_ = dynamic_cast<QtUserInterface*>(&ui);
  if (statusUi_)
    statusUi_->setStatusLine(
        [w = tavrix_.get()](const QString& text) { w->statusBar()->showMessage(text); });
}

TChannels& AppWindows::channels() {
  if (!channels_) {
    channels_ = std::make_unique<TChannels>(document_);
    textfit::fitTexts(channels_.get());
  }
  return *channels_;
}

AppWindows::~AppWindows() {
  if (statusUi_) statusUi_->setStatusLine({});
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
