#pragma once

#include <QImage>

#include "document/userinterface.h"

class QWidget;
class TOpenBckUp;
class TSaveBckUp;
class TToAddNew;
class TWizNew;
class TBomOpt;
class TPrjInfo;

// The real boxes: QMessageBox, modal over the main window and titled with the application's
// title; the messages and errors over the window (on the screen while it is not shown yet), the
// confirmations always centred on the screen; QDesktopServices for "open", with a message
// when it fails.
class QtUserInterface : public UserInterface {
 public:
  explicit QtUserInterface(QWidget* window = nullptr) : window_(window) {}
  void setWindow(QWidget* window) { window_ = window; }

  void message(const QString& text) override;
  void error(const QString& text) override;
  bool confirm(const QString& text) override;
  void openWithShell(const QString& documentOrUrl) override;

  // The dialogs of the saved configurations and the wizards: the windows created at start, so
  // that what the user leaves in them stays for the run. A dialog not given answers Cancel.
  void setWizNew(TWizNew* dialog) { wizNew_ = dialog; }
  void setOpenBckUp(TOpenBckUp* dialog) { openBckUp_ = dialog; }
  void setSaveBckUp(TSaveBckUp* dialog) { saveBckUp_ = dialog; }
  void setToAddNew(TToAddNew* dialog) { toAddNew_ = dialog; }
  std::optional<configs::SaveChoice> saveBackUp(const configs::SlotNames& storedNames) override;
  std::optional<int> openBackUp(const QStringList& slotNames) override;
  std::optional<WizardChoice> wizNew() override;
  std::optional<wizards::ChannelCounts> toAddNew() override;
  // The dialogs of the bill of material and the report, and the print dialog
  // (app/qtbomdialogs.cpp): the dialog windows of the run and the logos the report prints.
  void setReportWindows(TBomOpt* bomOpt, TPrjInfo* prjInfo, QImage firmLogo, QImage makerLogo);
  bool bomOptions(bom::Selection& selection) override;
  void projectInformation(bom::ProjectInfo& project) override;
  bool printReport(const ReportJob& layout) override;
  std::optional<QString> saveFileName(const QString& caption, const QString& proposed,
                                      const QString& filter) override;

 private:
  QWidget* parentForBox() const;
  QWidget* window_;
  TWizNew* wizNew_ = nullptr;
  TOpenBckUp* openBckUp_ = nullptr;
  TSaveBckUp* saveBckUp_ = nullptr;
  TToAddNew* toAddNew_ = nullptr;
  TBomOpt* bomOpt_ = nullptr;
  TPrjInfo* prjInfo_ = nullptr;
  QImage firmLogo_;
  QImage makerLogo_;
};
