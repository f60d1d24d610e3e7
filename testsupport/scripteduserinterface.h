#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "bom/reportlayout.h"
#include "bom/selection.h"
#include "document/userinterface.h"

// The user interface of the tests and benchmarks: records every text it is shown and answers
// the confirmations from a script (Yes once the script has run out, unless told otherwise).
class ScriptedUserInterface : public UserInterface {
 public:
  enum class Kind { Message, Error, Confirm, Open };
  struct Entry {
    Kind kind;
    QString text;
  };

  void message(const QString& text) override { entries_.push_back({Kind::Message, text}); }
  void error(const QString& text) override { entries_.push_back({Kind::Error, text}); }
  bool confirm(const QString& text) override;
  void openWithShell(const QString& documentOrUrl) override {
    entries_.push_back({Kind::Open, documentOrUrl});
  }

  // The dialogs of the saved configurations and the wizards. Each keeps what the script left
  // in it from one opening to the next, as the real dialogs do. An opening takes the next
  // answer of its dialog: a change made as the user would, then OK or Cancel; once the answers
  // have run out it closes with Cancel. Every opening is recorded by the dialog's name.
  struct SaveDialog {
    std::array<bool, configs::kSlotCount> ticked{};
    std::array<QString, configs::kSlotCount> names;
    SaveDialog();
  };
  struct OpenDialog {
    QStringList items;  // as the last opening showed them
    int chosen = -1;
  };
  struct WizardDialog {
    wizards::Network network = wizards::Network::Profinet;
    wizards::ChannelCounts counts;
  };
  std::optional<configs::SaveChoice> saveBackUp(const configs::SlotNames& storedNames) override;
  std::optional<int> openBackUp(const QStringList& slotNames) override;
  std::optional<WizardChoice> wizNew() override;
  std::optional<wizards::ChannelCounts> toAddNew() override;

  void answerSave(bool ok, std::function<void(SaveDialog&)> change = {});
  void answerOpen(bool ok, int item = -1);
  void answerWizard(bool ok, std::function<void(WizardDialog&)> change = {});
  void answerAdd(bool ok, std::function<void(wizards::ChannelCounts&)> change = {});
  const SaveDialog& saveDialog() const { return saveDialog_; }
  const OpenDialog& openDialog() const { return openDialog_; }
  const WizardDialog& wizardDialog() const { return wizardDialog_; }
  const wizards::ChannelCounts& addDialog() const { return addDialog_; }
  // "SaveBckUp", "OpenBckUp", "WizNew", "ToAddNew", in the order they were opened.
  const QStringList& dialogsShown() const { return dialogsShown_; }

  // The dialogs of the bill of material and the report, and the print dialog
  // (testsupport/scriptedbomdialogs.cpp). Each dialog shown is counted; the test's hand in it is
  // a function over what the dialog holds. The options dialog answers "OK" unless told
  // otherwise. The print dialog answers "Print" unless told otherwise; the printer lays out a
  // report of the printable width below (no text measured, so none is cut) and keeps it, or is
  // a function of the test's own.
  bool bomOptions(bom::Selection& selection) override;
  void projectInformation(bom::ProjectInfo& project) override;
  bool printReport(const ReportJob& layout) override;

  using PrintJob = ReportJob;
  std::function<void(bom::Selection&)> bomOptionsHand;
  bool bomOptionsOk = true;
  int bomOptionsShown = 0;
  std::function<void(bom::ProjectInfo&)> projectHand;
  int projectInformationShown = 0;
  bool printCancelled = false;
  int printDialogsShown = 0;
  int printableWidth = 4800;
  std::function<void(const PrintJob&)> printer;
  std::vector<bom::ReportLayout> printedPages;

  // The save-file dialog: each opening records the path it proposed and takes the next answer,
  // a path or Cancel (nothing); once the answers have run out it is cancelled.
  std::optional<QString> saveFileName(const QString& caption, const QString& proposed,
                                      const QString& filter) override;
  std::deque<std::optional<QString>> fileAnswers;
  QStringList fileDialogsShown;
  QStringList proposedFiles;
  QStringList fileFilters;

  // The next confirmations are answered in this order.
  void answer(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }
  void setDefaultAnswer(bool yes) { defaultAnswer_ = yes; }

  const std::vector<Entry>& entries() const { return entries_; }
  QStringList texts(Kind kind) const;
  QStringList messages() const { return texts(Kind::Message); }
  QStringList errors() const { return texts(Kind::Error); }
  QStringList confirmations() const { return texts(Kind::Confirm); }
  QStringList opened() const { return texts(Kind::Open); }
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  template <typename Dialog>
  struct Answer {
    bool ok = false;
    std::function<void(Dialog&)> change;
  };
  template <typename Dialog>
  static bool take(std::deque<Answer<Dialog>>& answers, Dialog& dialog);
  SaveDialog saveDialog_;
  OpenDialog openDialog_;
  WizardDialog wizardDialog_;
  wizards::ChannelCounts addDialog_;
  std::deque<Answer<SaveDialog>> saveAnswers_;
  std::deque<Answer<OpenDialog>> openAnswers_;
  std::deque<Answer<WizardDialog>> wizardAnswers_;
  std::deque<Answer<wizards::ChannelCounts>> addAnswers_;
  QStringList dialogsShown_;
  std::deque<bool> answers_;
  bool defaultAnswer_ = true;
};
