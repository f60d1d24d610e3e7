#pragma once

#include <QString>
#include <QStringList>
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

  // The dialogs of the saved configurations and the wizards.

  // The dialogs of the bill of material and the report, and the print dialog
  // (testsupport/scriptedbomdialogs.cpp). Each dialog shown is counted; the test's hand in it is
  // a function over what the dialog holds. The options dialog answers "OK" unless told
  // otherwise. The print dialog answers "Print" unless told otherwise; the printer lays out a
  // page of the printable width below and keeps it, or is a function of the test's own.
  bool bomOptions(bom::Selection& selection) override;
  void projectInformation(bom::ProjectInfo& project) override;
  bool printReport(const std::function<bom::ReportLayout(int)>& layout) override;

  using PrintJob = std::function<bom::ReportLayout(int printableWidth)>;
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
  std::deque<bool> answers_;
  bool defaultAnswer_ = true;
};
