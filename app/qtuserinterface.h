#pragma once

#include <QImage>

#include "document/userinterface.h"

class QWidget;
class TBomOpt;
class TPrjInfo;

// The real boxes: QMessageBox, modal over the main window (centred on the screen while the
// window is not shown yet), titled with the application's title; QDesktopServices for "open".
class QtUserInterface : public UserInterface {
 public:
  explicit QtUserInterface(QWidget* window = nullptr) : window_(window) {}
  void setWindow(QWidget* window) { window_ = window; }

  void message(const QString& text) override;
  void error(const QString& text) override;
  bool confirm(const QString& text) override;
  void openWithShell(const QString& documentOrUrl) override;

  // The dialogs of the bill of material and the report, and the print dialog
  // (app/qtbomdialogs.cpp): the dialog windows of the run and the logos the report prints.
  void setReportWindows(TBomOpt* bomOpt, TPrjInfo* prjInfo, QImage firmLogo, QImage makerLogo);
  bool bomOptions(bom::Selection& selection) override;
  void projectInformation(bom::ProjectInfo& project) override;
  bool printReport(const std::function<bom::ReportLayout(int)>& layout) override;

 private:
  QWidget* parentForBox() const;
  QWidget* window_;
  TBomOpt* bomOpt_ = nullptr;
  TPrjInfo* prjInfo_ = nullptr;
  QImage firmLogo_;
  QImage makerLogo_;
};
