/*
 * Makes one station per row of a tab-separated file by running a child process for each row, then
 * gathers the answers into summary.tsv and one text of problems. readBatchFile splits the bytes
 * into good rows and problems. runBatch hands each good row to a child through rowArguments and
 * reads its answer back with resultOf. The line number ties it together: it is the key of the
 * results and part of each row's problem text. A bad line or a failed child adds a problem and the
 * other rows go on.
 */
#include "cli/batch.h"

#include <sched.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <deque>
#include <map>

#include "base/amount.h"
#include "base/numbertext.h"
#include "store/wholefile.h"

namespace cli {

BatchFile readBatchFile(const QString& path, const QByteArray& bytes) {
  BatchFile file;
  const QString name = QFileInfo(path).fileName();
  const QList<QByteArray> lines = bytes.split('\n');
  // Stays true over blank and # lines, so a heading below a block of comments is still taken as
  // the heading.
  bool first = true;
  for (int i = 0; i < lines.size(); ++i) {
    QString text = QString::fromUtf8(lines.at(i));
    // Splitting at the newline leaves the carriage return of a CRLF file on the line, where it
    // would end up in the last count.
    if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
    if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('#'))) continue;
    const bool header = first && text.startsWith(QLatin1String("name"), Qt::CaseInsensitive);
    first = false;
    if (header) continue;
    auto problem = [&](const QString& what) {
      file.problems << QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(what);
    };
    const QStringList fields = text.split(QLatin1Char('\t'));
    // Two leading fields and nine counts make 11. The check has to come before the at() calls
    // below, which need the index to exist.
    if (fields.size() != 11) {
      problem(QStringLiteral("expected 11 tab-separated fields (name, network, nine counts), "
                             "found %1")
                  .arg(fields.size()));
      continue;
    }
    BatchRow row;
    row.line = i + 1;
    row.name = fields.at(0).trimmed();
    if (row.name.isEmpty()) {
      problem(QStringLiteral("the name is empty"));
      continue;
    }
    const std::optional<wizards::Network> network = networkByName(fields.at(1).trimmed());
    if (!network) {
      problem(QStringLiteral("unknown network \"%1\"").arg(fields.at(1).trimmed()));
      continue;
    }
    row.network = *network;
    bool good = true;
    // Count f stands in column f + 2, so the first count is field 2. The loop ends at the first
    // bad count, which keeps it to one problem a line.
    for (std::size_t f = 0; f < wizards::countFields().size() && good; ++f) {
      const wizards::CountField& field = wizards::countFields()[f];
      const auto n = numbertext::readInt(fields.at(static_cast<int>(f) + 2));
      if (!n || *n < wizards::kMinCount || *n > wizards::kMaxCount) {
        problem(QStringLiteral("%1 is not a whole number from %2 to %3: \"%4\"")
                    .arg(QString::fromLatin1(field.name))
                    .arg(wizards::kMinCount)
                    .arg(wizards::kMaxCount)
                    .arg(fields.at(static_cast<int>(f) + 2)));
        good = false;
      }
      // A bad value is written as 0 here, but good is then false and the row is dropped.
      row.counts.*field.count = n.value_or(0);
    }
    if (good) file.rows.push_back(row);
  }
  return file;
}

// Goes by the affinity mask, so a process confined to two cores of a larger machine gets 2. A
// failed call gives 1, so the result is at least 1 and runBatch can go forward.
int usableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
  return std::max(1, CPU_COUNT(&set));
}

namespace {

struct RowResult {
  bool ok = false;
  QString modules;
  std::optional<Amount> price;
  QString types;
  QString message;
};

// The words are read back by parse in the child. Each value is a separate word, which parse takes
// as it stands, so a name with leading dashes or an equals sign comes through whole. The network
// goes as the bus node's type, which networkByName accepts too.
QStringList rowArguments(const Options& o, const BatchRow& row) {
  QStringList args{QStringLiteral("batch-row"),
                   QStringLiteral("--data"),
                   QFileInfo(o.dataFile).absoluteFilePath(),
                   QStringLiteral("--out"),
                   QFileInfo(o.out).absoluteFilePath(),
                   QStringLiteral("--line"),
                   QString::number(row.line),
                   QStringLiteral("--row-name"),
                   row.name,
                   QStringLiteral("--network"),
                   wizards::busNodeType(row.network)};
  for (const wizards::CountField& f : wizards::countFields())
    args << countOption(f) << QString::number(row.counts.*f.count);
  if (!o.locale.isEmpty()) args << QStringLiteral("--locale") << o.locale;
  return args;
}

// Needs a process that has ended. Success is read as one line of modules, price and types parted
// by tabs; value() gives an empty text where a column is absent.
RowResult resultOf(QProcess& process) {
  RowResult r;
  const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    r.message =
        err.isEmpty()
            ? QStringLiteral("the station could not be made (%1)").arg(process.errorString())
            : err;
    // The problems are joined with newlines in the end, so each has to stay on one line.
    r.message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return r;
  }
  const QStringList fields =
      QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char('\t'));
  r.ok = true;
  r.modules = fields.value(0);
  r.price = Amount::parse(fields.value(1));
  r.types = fields.value(2);
  return r;
}

}  // namespace

Outcome runBatch(const Options& o, const QString& program) {
  Outcome outcome;
  QFile input(o.batchFile);
  if (!input.open(QIODevice::ReadOnly)) {
    outcome.exitCode = 1;
    outcome.err = QStringLiteral("Cannot read \"%1\": %2")
                      .arg(QDir::toNativeSeparators(o.batchFile), input.errorString());
    return outcome;
  }
  const BatchFile file = readBatchFile(o.batchFile, input.readAll());
  if (!QDir().mkpath(o.out)) {
    outcome.exitCode = 1;
    outcome.err = QStringLiteral("Cannot make the folder \"%1\".").arg(o.out);
    return outcome;
  }
  // Tested once before the start, otherwise each row's child would have to report the same missing
  // file.
  if (!QFileInfo(o.dataFile).isFile()) {
    outcome.exitCode = 1;
    outcome.err = QStringLiteral("The data file \"%1\" is missing.")
                      .arg(QDir::toNativeSeparators(o.dataFile));
    return outcome;
  }

  // The rows' processes, as many running as there are cores.
  std::map<int, RowResult> results;
  std::deque<std::size_t> pending;
  for (std::size_t i = 0; i < file.rows.size(); ++i) pending.push_back(i);
  std::vector<std::pair<std::size_t, std::unique_ptr<QProcess>>> running;
  const int width = usableCores();
  while (!pending.empty() || !running.empty()) {
    while (!pending.empty() && static_cast<int>(running.size()) < width) {
      const std::size_t i = pending.front();
      pending.pop_front();
      auto process = std::make_unique<QProcess>();
      process->start(program, rowArguments(o, file.rows[i]));
      running.emplace_back(i, std::move(process));
    }
    // With 4 cores and 10 rows, 4 children run and each one that ends makes room for the next.
    // Waiting up to 5 ms on each keeps the loop from spinning. The state is tested first because
    // waitForFinished returns false for a process that is no longer running, which would then
    // never be collected.
    for (auto it = running.begin(); it != running.end();) {
      QProcess& p = *it->second;
      if (p.state() != QProcess::NotRunning && !p.waitForFinished(5)) {
        ++it;
        continue;
      }
      // The output has to be read before the erase, which destroys the process.
      results[file.rows[it->first].line] = resultOf(p);
      it = running.erase(it);
    }
  }

  // The summary of the stations made, in line order, and the problems of the others.
  const QLocale locale = QLocale::system();
  QString summary = QStringLiteral("Line\tName\tNetwork\tModules\tList price\tTypes\n");
  Amount total;
  QStringList problems = file.problems;
  const QString name = QFileInfo(o.batchFile).fileName();
  for (const BatchRow& row : file.rows) {
    const RowResult& r = results[row.line];
    if (!r.ok) {
      problems << QStringLiteral("%1:%2: %3").arg(name).arg(row.line).arg(r.message);
      continue;
    }
    // A price that could not be parsed adds zero to the total.
    const Amount price = r.price.value_or(Amount());
    total += price;
    QString shownName = row.name;
    shownName.replace(QLatin1Char('\t'), QLatin1Char(' '));
    summary += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                   .arg(row.line)
                   .arg(shownName, wizards::networkItems().at(static_cast<int>(row.network)),
                        r.modules, price.toString(locale), r.types);
  }
  summary += QStringLiteral("Total\t\t\t\t%1\t\n").arg(total.toString(locale));
  const QString summaryPath = QDir(o.out).filePath(QStringLiteral("summary.tsv"));
  if (const QString failure = writeWholeFile(summaryPath, summary.toUtf8()); !failure.isNull())
    problems << QStringLiteral("Cannot create file \"%1\". %2")
                    .arg(QDir::toNativeSeparators(summaryPath), failure);

  // Problems in line order: the file's own and the stations' together.
  std::stable_sort(problems.begin(), problems.end(), [&name](const QString& a, const QString& b) {
    // With the file s.tsv, "s.tsv:12: the name is empty" loses its first 6 characters and gives
    // 12. The summary's own failure text has no line number, so it counts as 0 and comes first.
    auto lineOf = [&name](const QString& p) {
      return numbertext::readInt(p.mid(name.size() + 1).section(QLatin1Char(':'), 0, 0))
          .value_or(0);
    };
    return lineOf(a) < lineOf(b);
  });
  outcome.err = problems.join(QLatin1Char('\n'));
  outcome.exitCode = problems.isEmpty() ? 0 : 1;
  return outcome;
}

}  // namespace cli
