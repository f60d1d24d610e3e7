/*
 * Collects errors and warnings in the order they are found and puts them in order only when they
 * are printed. Both kinds share one list, so the error count is taken by going through it each
 * time.
 */
#include "tools/catalogue/problems.h"

#include <algorithm>
#include <tuple>

namespace cataloguetool {

void Problems::error(const QString& file, int line, int column, const QString& text) {
  problems_.push_back({file, line, column, Problem::Kind::Error, text});
}

void Problems::warning(const QString& file, int line, int column, const QString& text) {
  problems_.push_back({file, line, column, Problem::Kind::Warning, text});
}

// Warnings alone leave this false.
bool Problems::hasErrors() const {
  return errorCount() > 0;
}

int Problems::errorCount() const {
  return static_cast<int>(std::count_if(problems_.begin(), problems_.end(), [](const Problem& p) {
    return p.kind == Problem::Kind::Error;
  }));
}

QStringList Problems::lines(const QStringList& fileOrder) const {
  std::vector<Problem> sorted = problems_;
  // A file missing from fileOrder ranks after the listed ones: with three listed, they rank 0 to 2
  // and it gets 3.
  auto rank = [&](const QString& file) {
    const qsizetype i = fileOrder.indexOf(file);
    return i < 0 ? fileOrder.size() : i;
  };
  // Lines and columns compare as numbers, so 9 comes before 10. Problems at the same place keep
  // the order in which they were added.
  std::stable_sort(sorted.begin(), sorted.end(), [&](const Problem& a, const Problem& b) {
    return std::make_tuple(rank(a.file), a.file, a.line, a.column) <
           std::make_tuple(rank(b.file), b.file, b.line, b.column);
  });
  QStringList out;
  // Kind and text are filled in by one call, so a "%1" inside the text is printed as it stands.
  for (const Problem& p : sorted)
    out << QStringLiteral("%1:%2:%3: %4: %5")
               .arg(p.file)
               .arg(p.line)
               .arg(p.column)
               .arg(p.kind == Problem::Kind::Error ? QStringLiteral("error")
                                                   : QStringLiteral("warning"),
                    p.text);
  return out;
}

}  // namespace cataloguetool
