#pragma once

#include <memory>

class Project;
class QDialog;
class StationDocument;
class TAboutBox;
class TOpenBckUp;
class TSaveBckUp;
class TToAddNew;
class TWizNew;
class TBomOpt;
class TPrjInfo;
class TTavrix;
class TWire;
class TCompare;
class TChannels;
class UserInterface;
class QtUserInterface;

// The windows of one run: the main window, created at start (its creation asks the
// disclaimer), and the dialogs, which the main window asks when a command needs their answers,
// each made at its first use, so that the start builds only what its first paint shows. They
// live until the end of the run and are destroyed dialogs first, the main window last.
class AppWindows {
 public:
  // The windows over the document of the run, which was made with the same user interface.
  AppWindows(StationDocument& document, UserInterface& ui);
  // The windows over a document of their own, on that user interface, and its project on the
  // current directory.
  explicit AppWindows(UserInterface& ui);
  ~AppWindows();
  AppWindows(const AppWindows&) = delete;
  AppWindows& operator=(const AppWindows&) = delete;

  StationDocument& document() { return document_; }
  TTavrix& main() { return *tavrix_; }
  QDialog& aboutBox();
  TWizNew& wizNew();
  TBomOpt& bomOpt();
  TPrjInfo& prjInfo();
  TWire& wire();
  TOpenBckUp& openBckUp();
  TSaveBckUp& saveBckUp();
  TToAddNew& toAddNew();
  TCompare& compare();
  TChannels& channels();

 private:
  AppWindows(std::unique_ptr<Project> ownProject, StationDocument* document, UserInterface& ui);

  std::unique_ptr<Project> ownProject_;
  std::unique_ptr<StationDocument> ownDocument_;
  StationDocument& document_;
  UserInterface& ui_;
  std::unique_ptr<TTavrix> tavrix_;
  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TWizNew> wizNew_;
  std::unique_ptr<TBomOpt> bomOpt_;
  std::unique_ptr<TPrjInfo> prjInfo_;
  std::unique_ptr<TWire> wire_;
  std::unique_ptr<TOpenBckUp> openBckUp_;
  std::unique_ptr<TSaveBckUp> saveBckUp_;
  std::unique_ptr<TToAddNew> toAddNew_;
  std::unique_ptr<TCompare> compare_;
  QtUserInterface* statusUi_ = nullptr;
  std::unique_ptr<TChannels> channels_;
};
