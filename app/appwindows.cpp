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
      ui_(ui),
      tavrix_(std::make_unique<TTavrix>(document_, *this)) {
  // Texts longer than the English ones (another language) get the room they need.
  textfit::fitTexts(tavrix_.get());
  // The real user interface says in the main window's status bar where the report went and
  // what the desktop could not open.
  statusUi_ = dynamic_cast<QtUserInterface*>(&ui);
  if (statusUi_)
    statusUi_->setStatusLine(
        [w = tavrix_.get()](const QString& text) { w->statusBar()->showMessage(text); });
}

namespace {

// The dialog made at its first use, its texts given the room they need.
template <class Dialog, class... Args>
Dialog& madeOnce(std::unique_ptr<Dialog>& dialog, Args&&... args) {
  if (!dialog) {
    dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
    textfit::fitTexts(dialog.get());
  }
  return *dialog;
}

}  // namespace

QDialog& AppWindows::aboutBox() {
  return madeOnce(aboutBox_);
}

TWizNew& AppWindows::wizNew() {
  return madeOnce(wizNew_);
}

TBomOpt& AppWindows::bomOpt() {
  return madeOnce(bomOpt_, ui_);
}

TPrjInfo& AppWindows::prjInfo() {
  return madeOnce(prjInfo_);
}

TWire& AppWindows::wire() {
  return madeOnce(wire_);
}

TOpenBckUp& AppWindows::openBckUp() {
  return madeOnce(openBckUp_);
}

TSaveBckUp& AppWindows::saveBckUp() {
  return madeOnce(saveBckUp_);
}

TToAddNew& AppWindows::toAddNew() {
  return madeOnce(toAddNew_);
}

TCompare& AppWindows::compare() {
  return madeOnce(compare_, document_);
}

// A run that never shows the channel list pays nothing for it.
TChannels& AppWindows::channels() {
  return madeOnce(channels_, document_);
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
