#pragma once

#include <memory>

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
class UserInterface;

// The windows of one run, created once at start in their fixed order: the main window first
// (its creation asks the disclaimer), then the dialogs, which the main window shows modally
// when a command needs them. They live until the end of the run and are destroyed dialogs
// first, the main window last.
class AppWindows {
 public:
  explicit AppWindows(UserInterface* ui = nullptr);
  ~AppWindows();
  AppWindows(const AppWindows&) = delete;
  AppWindows& operator=(const AppWindows&) = delete;

  TTavrix& main() { return *tavrix_; }
  TWizNew& wizNew() { return *wizNew_; }
  TOpenBckUp& openBckUp() { return *openBckUp_; }
  TSaveBckUp& saveBckUp() { return *saveBckUp_; }
  TToAddNew& toAddNew() { return *toAddNew_; }
  TCompare& compare() { return *compare_; }

 private:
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
};
