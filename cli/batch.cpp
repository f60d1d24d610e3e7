/*
 * Turns a tab-separated batch file into stations, one child process a row, and writes a summary of
 * them. readBatchFile sorts the lines into good rows and problems; runBatch starts the program
 * once for each good row with the arguments from rowArguments, and resultOf reads back what the
 * child printed. Results are kept by line number, because processes finish in any order while the
 * summary follows the file. A bad line or a failed station does not stop the others, but any
 * problem makes the exit code 1.
 */
#include "cli/batch.h"

#include <sched.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <deque>
#include <map>
#include <tuple>

#include "base/amount.h"
#include "base/language.h"
#include "base/numbertext.h"
#include "base/spreadsheettext.h"
#include "bom/selection.h"
#include "cli/datafilepath.h"
#include "store/wholefile.h"

namespace cli {

namespace {

// The name, the network and the nine counts: 2 + 9.
constexpr int kFixedColumns = 11;

// Unknown is kept as a column of its own, so that the columns behind it still line up with their
// cells.
enum class Column { Project, Customer, Author, Options, Specials, Unknown };

// Case and surrounding blanks in a header cell do not matter.
Column columnNamed(const QString& header) {
  const QString n = header.trimmed().toLower();
  if (n == QLatin1String("project")) return Column::Project;
  if (n == QLatin1String("customer")) return Column::Customer;
  if (n == QLatin1String("author")) return Column::Author;
  if (n == QLatin1String("options")) return Column::Options;
  if (n == QLatin1String("specials")) return Column::Specials;
  return Column::Unknown;
}

}  // namespace

BatchFile readBatchFile(const QString& path, const QByteArray& bytes) {
  BatchFile file;
  const QString name = QFileInfo(path).fileName();
  // The split keeps empty lines, so i + 1 is the line number an editor shows.
  const QList<QByteArray> lines = bytes.split('\n');
  bool first = true;
  std::vector<Column> extra;  // the optional columns the header names, after the eleven
  for (int i = 0; i < lines.size(); ++i) {
    QString text = QString::fromUtf8(lines.at(i));
    if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
    // Lines passed over here do not use up "first", so comments may stand above the header.
    if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
    auto problem = [&](const QString& what) {
      // runBatch reads the line number back out of this form when it sorts, so the two must change
      // together.
      file.problems << QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(what);
    };
    const bool header = first && text.startsWith(QLatin1String("name"), Qt::CaseInsensitive);
    // Cleared with or without a header: a later line that begins with "name" is an ordinary row.
    first = false;
    const QStringList fields = text.split(QLatin1Char('\t'));
    if (header) {
      // The first eleven headings are not checked, since those columns are taken by their place.
      for (qsizetype c = kFixedColumns; c < fields.size(); ++c) {
        extra.push_back(columnNamed(fields.at(c)));
        if (extra.back() == Column::Unknown)
          problem(QCoreApplication::translate("tavrix-cli",
                                              "unknown column \"%1\" (column %2); its cells are "
                                              "passed over")
                      .arg(fields.at(c).trimmed())
                      .arg(c + 1));
      }
      continue;
    }
    // Without a header this is eleven exactly. A header with 13 columns allows rows of 11 to 13
    // fields, as trailing empty cells may be missing.
    const qsizetype most = kFixedColumns + static_cast<qsizetype>(extra.size());
    if (fields.size() < kFixedColumns || fields.size() > most) {
      if (extra.empty())
        problem(QCoreApplication::translate(
                    "tavrix-cli",
                    "expected 11 tab-separated fields (name, network, nine counts), "
                    "found %1")
                    .arg(fields.size()));
      else
        problem(QCoreApplication::translate("tavrix-cli",
                                            "expected 11 to %1 tab-separated fields (name, "
                                            "network, nine counts and the header's columns), "
                                            "found %2")
                    .arg(most)
                    .arg(fields.size()));
      continue;
    }
    BatchRow row;
    row.line = i + 1;
    row.name = fields.at(0).trimmed();
    if (row.name.isEmpty()) {
      problem(QCoreApplication::translate("tavrix-cli", "the name is empty"));
      continue;
    }
    const std::optional<wizards::Network> network = networkByName(fields.at(1).trimmed());
    if (!network) {
      problem(QCoreApplication::translate("tavrix-cli", "unknown network \"%1\"")
                  .arg(fields.at(1).trimmed()));
      continue;
    }
    row.network = *network;
    bool good = true;
    // Stops at the first bad count, so a row reports one count at most.
    for (std::size_t f = 0; f < wizards::countFields().size() && good; ++f) {
      const wizards::CountField& field = wizards::countFields()[f];
      // The counts begin behind the name and the network, hence the offset of 2: count 0 is field
      // 2.
      const auto n = numbertext::readInt(fields.at(static_cast<int>(f) + 2));
      if (!n || *n < wizards::kMinCount || *n > wizards::kMaxCount) {
        problem(QCoreApplication::translate("tavrix-cli",
                                            "%1 is not a whole number from %2 to %3: \"%4\"")
                    .arg(QString::fromLatin1(field.name))
                    .arg(wizards::kMinCount)
                    .arg(wizards::kMaxCount)
                    .arg(fields.at(static_cast<int>(f) + 2)));
        good = false;
      }
      // The field table holds a pointer to the member to fill. The 0 for an unreadable number
      // never gets out, because such a row is not kept.
      row.counts.*field.count = n.value_or(0);
    }
    for (qsizetype c = kFixedColumns; c < fields.size() && good; ++c) {
      const QString cell = fields.at(c).trimmed();
      // An empty cell leaves the member empty, which rowArguments takes as the sign to use the
      // command line's value.
      if (cell.isEmpty()) continue;
      // The extra columns are counted from 0: field 12 belongs to extra[1].
      const Column column = extra[static_cast<std::size_t>(c - kFixedColumns)];
      // Shared by the three text columns. A cell that is too long is still stored, but "good"
      // keeps the whole row out.
      auto projectText = [&](QString& into, const char* what) {
        if (cell.size() > bom::ProjectInfo::kMaxLength) {
          problem(QCoreApplication::translate("tavrix-cli", "the %1 is longer than %2 characters")
                      .arg(QString::fromLatin1(what))
                      .arg(bom::ProjectInfo::kMaxLength));
          good = false;
        }
        into = cell;
      };
      switch (column) {
        case Column::Project:
          projectText(row.project, "project");
          break;
        case Column::Customer:
          projectText(row.customer, "customer");
          break;
        case Column::Author:
          projectText(row.author, "author");
          break;
        case Column::Options:
          // Empty parts are skipped, so a doubled or trailing comma does no harm.
          for (const QString& id : cell.split(QLatin1Char(','), Qt::SkipEmptyParts))
            row.optionIds << id.trimmed();
          break;
        case Column::Specials:
          // Empty parts are kept here, unlike with the options: a trailing "|" leaves a part
          // without semicolons, which is refused.
          for (const QString& special : cell.split(QLatin1Char('|'))) {
            // Three semicolons separate four fields; what the fields hold is not looked at here.
            if (special.count(QLatin1Char(';')) != 3) {
              problem(QCoreApplication::translate("tavrix-cli",
                                                  "a special row takes four fields "
                                                  "\"QTY;ARTICLE;DESCRIPTION;PRICE\": \"%1\"")
                          .arg(special));
              good = false;
              break;
            }
            row.specials << special.trimmed();
          }
          break;
        case Column::Unknown:
          break;
      }
    }
    // A row with any problem is reported only, never run in part.
    if (good) file.rows.push_back(row);
  }
  return file;
}

int usableCores() {
  // The affinity mask counts the cores this process is allowed, not those of the machine: pinned
  // to 2 of 16, it gives 2.
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
  // Never below 1, because a width of 0 would keep runBatch looping without starting a process.
  return std::max(1, CPU_COUNT(&set));
}

namespace {

// Either ok with the three values of the station or not ok with a message. The price stays empty
// when it could not be parsed.
struct RowResult {
  bool ok = false;
  QString modules;
  std::optional<Amount> price;
  QString types;
  QString message;
};

// The command line for one child. Every value is an argument of its own, so names with blanks or
// quotes need no escaping.
QStringList rowArguments(const Options& o, const BatchRow& row) {
  QStringList args{QStringLiteral("batch-row"),
                   QStringLiteral("--data"),
                   absolute(dataFilePath(o)),
                   QStringLiteral("--out"),
                   absolute(o.out),
                   QStringLiteral("--line"),
                   QString::number(row.line),
                   QStringLiteral("--row-name"),
                   row.name,
                   QStringLiteral("--network"),
                   wizards::busNodeType(row.network)};
  for (const wizards::CountField& f : wizards::countFields())
    args << countOption(f) << QString::number(row.counts.*f.count);
  if (!o.locale.isEmpty()) args << QStringLiteral("--locale") << o.locale;
  args << QStringLiteral("--lang") << language::installed();  // the row's messages in ours
  // A row's own cell comes before the command line's option.
  const std::tuple<const char*, const QString&, const std::optional<QString>&> project[] = {
      {"--project", row.project, o.project},
      {"--customer", row.customer, o.customer},
      {"--author", row.author, o.author}};
  // An option given on the command line is passed on even if its text is empty; one that was not
  // given is left out.
  for (const auto& [option, cell, given] : project) {
    if (!cell.isEmpty())
      args << QString::fromLatin1(option) << cell;
    else if (given)
      args << QString::fromLatin1(option) << *given;
  }
  // A row's own list replaces the command line's, it is not added to it. The special rows below
  // work the same way.
  for (const QString& id : row.optionIds.isEmpty() ? o.optionIds : row.optionIds)
    args << QStringLiteral("--option") << id;
  for (const QString& special : row.specials.isEmpty() ? o.specials : row.specials)
    args << QStringLiteral("--special") << special;
  // Special rows of its own outweigh the general wish for none.
  if (o.noSpecials && row.specials.isEmpty()) args << QStringLiteral("--no-specials");
  return args;
}

// Call it only once the process has ended, as it reads the exit state and all the output.
RowResult resultOf(QProcess& process) {
  RowResult r;
  const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    r.message = err.isEmpty() ? QCoreApplication::translate("tavrix-cli",
                                                            "the station could not be made (%1)")
                                    .arg(process.errorString())
                              : err;
    // The message becomes one problem line and one cell of the summary, so line breaks must go.
    r.message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r;
  }
  // On success the child prints the modules, the price and the types separated by tabs. value()
  // gives an empty string for a field that is absent.
  const QStringList fields =
      QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char('\t'));
  r.ok = true;
  r.modules = fields.value(0);
  r.price = Amount::parse(fields.value(1));
  r.types = fields.value(2);
  return r;
}

}  // namespace

// Everything the rows have in common is checked first: the batch file, the output folder and the
// data file. Each failure there returns with exit code 1 before any process is started.
Outcome runBatch(const Options& o, const QString& program) {
  Outcome outcome;
  QFile input(o.batchFile);
  if (!input.open(QIODevice::ReadOnly)) {
    outcome.exitCode = 1;
    outcome.err = QCoreApplication::translate("tavrix-cli", "Cannot read \"%1\": %2")
                      .arg(QDir::toNativeSeparators(o.batchFile), input.errorString());
    return outcome;
  }
  // Problems in the file do not end the run; they are carried along and reported with those of the
  // stations.
  const BatchFile file = readBatchFile(o.batchFile, input.readAll());
  if (!QDir().mkpath(absolute(o.out))) {
    outcome.exitCode = 1;
    outcome.err =
        QCoreApplication::translate("tavrix-cli", "Cannot make the folder \"%1\".").arg(o.out);
    return outcome;
  }
  if (!QFileInfo(dataFilePath(o)).isFile()) {
    outcome.exitCode = 1;
    outcome.err = missingDataFileMessage(o);
    return outcome;
  }
  // No summary replaces the data file or its lock, under whatever name.
  DataFileInUse inUse;
  inUse.hold(absolute(dataFilePath(o)));

  // The rows' processes, as many running as there are cores.
  std::map<int, RowResult> results;
  // Holds indexes into file.rows, which does not change from here on.
  std::deque<std::size_t> pending;
  for (std::size_t i = 0; i < file.rows.size(); ++i) pending.push_back(i);
  // Each process is kept with the index of its row. It sits behind a pointer because a QProcess
  // cannot be moved, while erasing from the vector moves its elements.
  std::vector<std::pair<std::size_t, std::unique_ptr<QProcess>>> running;
  const int width = usableCores();
  while (!pending.empty() || !running.empty()) {
    // Fills the free places: with 10 rows and 4 cores, four start at once and each one that ends
    // makes room for the next.
    while (!pending.empty() && static_cast<int>(running.size()) < width) {
      const std::size_t i = pending.front();
      pending.pop_front();
      auto process = std::make_unique<QProcess>();
      process->start(program, rowArguments(o, file.rows[i]));
      running.emplace_back(i, std::move(process));
    }
    for (auto it = running.begin(); it != running.end();) {
      QProcess& p = *it->second;
      // Waits up to 5 milliseconds, which keeps the loop from spinning and lets QProcess work
      // without an event loop. The state comes first, since waitForFinished also returns false for
      // a process that is no longer running, and that one would stay in the list forever.
      if (p.state() != QProcess::NotRunning && !p.waitForFinished(5)) {
        ++it;
        continue;
      }
      // Each line gives one row at most, so the line number is a unique key.
      results[file.rows[it->first].line] = resultOf(p);
      // erase returns the next element, so this path must not advance the iterator again.
      it = running.erase(it);
    }
  }

  // The summary: the stations made, in line order, their total, then those that failed with
  // the reason. Every text cell guarded, so a spreadsheet shows a name as the text it is.
  const QLocale locale = QLocale::system();
  QString summary = QCoreApplication::translate(
      "tavrix-cli", "Line\tName\tNetwork\tModules\tList price\tTypes\n");
  // Collected apart, so that the failed rows come below the total.
  QString failed;
  Amount total;
  QStringList problems = file.problems;
  const QString name = QFileInfo(o.batchFile).fileName();
  auto cell = [](const QString& text) { return spreadsheettext::guarded(text); };
  // Walks the rows and not the results, which keeps the file's order whichever process ended
  // first.
  for (const BatchRow& row : file.rows) {
    const RowResult& r = results[row.line];
    // The network's number serves as the index into networkItems(), so the two must keep the same
    // order.
    const QString network = wizards::networkItems().at(static_cast<int>(row.network));
    if (!r.ok) {
      problems << QStringLiteral("%1:%2: %3").arg(name).arg(row.line).arg(r.message);
      // The texts go in with a single arg call, which does not look for placeholders in what it
      // has just inserted: a name holding "%4" stays as it is.
      failed += QCoreApplication::translate("tavrix-cli", "Failed\t%1\t%2\t%3\t%4\n")
                    .arg(row.line)
                    .arg(cell(row.name), network, cell(r.message));
      continue;
    }
    // A station whose price could not be parsed still gets its line, with the default amount.
    const Amount price = r.price.value_or(Amount());
    total += price;
    summary += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                   .arg(row.line)
                   .arg(cell(row.name), network, r.modules, price.toString(locale), cell(r.types));
  }
  summary +=
      QCoreApplication::translate("tavrix-cli", "Total\t\t\t\t%1\t\n").arg(total.toString(locale));
  summary += failed;
  const QString summaryPath = QDir(absolute(o.out)).filePath(QStringLiteral("summary.tsv"));
  // A null string means that the file was written. A failure joins the problems and so also sets
  // the exit code.
  if (const QString failure = writeWholeFile(summaryPath, summary.toUtf8()); !failure.isNull())
    problems << QCoreApplication::translate("tavrix-cli", "Cannot create file \"%1\". %2")
                    .arg(QDir::toNativeSeparators(summaryPath), failure);

  // Problems in line order: the file's own and the stations' together.
  std::stable_sort(problems.begin(), problems.end(), [&name](const QString& a, const QString& b) {
    auto lineOf = [&name](const QString& p) {
      return numbertext::readInt(p.mid(name.size() + 1).section(QLatin1Char(':'), 0, 0))
          .value_or(0);
    };
    // The sort is stable, so several problems of one line, such as two unknown columns, keep their
    // order.
    return lineOf(a) < lineOf(b);
  });
  outcome.err = problems.join(QLatin1Char('\n'));
  outcome.exitCode = problems.isEmpty() ? 0 : 1;
  return outcome;
}

}  // namespace cli
