#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What the check of a catalogue folder found, each with its place: the file (relative to the
// folder), the line and the column (both counted from 1, the column in characters). Errors
// stop a build; warnings are only said.
namespace cataloguetool {

struct Problem {
  enum class Kind { Error, Warning };
  QString file;
  int line = 0;
  int column = 0;
  Kind kind = Kind::Error;
  QString text;
};

class Problems {
 public:
  void error(const QString& file, int line, int column, const QString& text);
  void warning(const QString& file, int line, int column, const QString& text);

  bool hasErrors() const;
  int errorCount() const;
  const std::vector<Problem>& all() const { return problems_; }
  // One line each, "file:line:column: error: text" (or "warning: "), ordered by file (in the
  // order given, the others after them by name), line and column.
  QStringList lines(const QStringList& fileOrder) const;

 private:
  std::vector<Problem> problems_;
};

}  // namespace cataloguetool
