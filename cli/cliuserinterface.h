#pragma once

#include <QString>
#include <QStringList>

#include "document/userinterface.h"

// The user interface of tavrix-cli: what the program would show in a box is kept, to be said on
// stderr (or printed, where it is the command's answer), and the print dialog prints into a PDF
// file. A confirmation is answered No: nothing the command line asked for needs one.
class CliUserInterface : public UserInterface {
 public:
  void message(const QString& text) override { messages_ << text; }
  void error(const QString& text) override { errors_ << text; }
  bool confirm(const QString& text) override {
    messages_ << text;
    return false;
  }
  void openWithShell(const QString&) override {}

  // The report goes into the PDF file of setPdfPath.
  bool printReport(const ReportJob& layout) override;

  // What the boxes would have said since the last take, errors first.
  QStringList takeTexts();
  bool hasTexts() const { return !messages_.isEmpty() || !errors_.isEmpty(); }
  bool hasErrors() const { return !errors_.isEmpty(); }
  void setPdfPath(const QString& path) { pdfPath_ = path; }
  // Whether a report was written into the PDF file.
  bool printed() const { return printed_; }

 private:
  QString pdfPath_;
  QStringList messages_;
  QStringList errors_;
  bool printed_ = false;
};
