#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "bom/reportlayout.h"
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

  // The print dialog answers "Print" unless told otherwise
  // (testsupport/scriptedbomdialogs.cpp); every one shown is counted. The printer lays out a
  // report of the printable width below (no text measured, so none is cut) and keeps it, or is
  // a function of the test's own.
  bool printReport(const ReportJob& layout) override;

  using PrintJob = ReportJob;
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
