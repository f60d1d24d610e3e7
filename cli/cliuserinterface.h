#pragma once

#include <QString>
#include <QStringList>

#include "bom/selection.h"
#include "document/userinterface.h"

// The user interface of tavrix-cli: the dialogs are answered from the command line, and what
// the program would show in a box is kept, to be said on stderr (or printed, where it is the
// command's answer). A confirmation is answered No: nothing the command line asked for needs
// one.
class CliUserInterface : public UserInterface {
 public:
  struct Answers {
    int saveSlot = 0;  // 1 to 10; 0: the save dialog answers Cancel
    QString saveName;  // empty: the name the slot has
    int openItem = -1;
    WizardChoice wizard;
    wizards::ChannelCounts bulkAdd;
    QStringList optionIds;
    QStringList specials;  // "QTY;ARTICLE;DESCRIPTION;PRICE"
    bool noSpecials = false;
    // The report goes into this PDF file; a file dialog answers outPath.
    QString pdfPath;
    QString outPath;
  };

  explicit CliUserInterface(Answers answers) : answers_(std::move(answers)) {}

  void message(const QString& text) override { messages_ << text; }
  void error(const QString& text) override { errors_ << text; }
  bool confirm(const QString& text) override {
    messages_ << text;
    return false;
  }
  void openWithShell(const QString&) override {}

  std::optional<configs::SaveChoice> saveBackUp(const configs::SlotNames& storedNames) override;
  std::optional<int> openBackUp(const QStringList& slotNames) override;
  std::optional<WizardChoice> wizNew() override { return answers_.wizard; }
  std::optional<wizards::ChannelCounts> toAddNew() override { return answers_.bulkAdd; }
  bool bomOptions(bom::Selection& selection) override;
  void projectInformation(bom::ProjectInfo&) override {}
  bool printReport(const ReportJob& layout) override;
  // The file dialog answers the --out path of the command.
  std::optional<QString> saveFileName(const QString&, const QString&, const QString&) override {
    if (answers_.outPath.isEmpty()) return std::nullopt;
    return answers_.outPath;
  }

  // What the boxes would have said since the last take, errors first.
  QStringList takeTexts();
  bool hasTexts() const { return !messages_.isEmpty() || !errors_.isEmpty(); }
  bool hasErrors() const { return !errors_.isEmpty(); }
  void setOpenItem(int item) { answers_.openItem = item; }
  void setPdfPath(const QString& path) { answers_.pdfPath = path; }
  // Whether a report was written into the PDF file.
  bool printed() const { return printed_; }

 private:
  Answers answers_;
  QStringList messages_;
  QStringList errors_;
  bool printed_ = false;
};
