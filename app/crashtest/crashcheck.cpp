/*
 * Replays the log that a killed process left and decides whether the data file and the CSV file
 * hold a state the kill can explain. For the data file, each logged store is parsed into a Change
 * and held as pending; only its end line applies it to a copy of the earlier rows, which is then
 * compared with the rows read from the file. The CSV check follows the same path with hashes in
 * place of rows. Both keep a single pending entry, so they rely on the log holding begin and end
 * lines in the order they happened, and each passes over the other's lines.
 */
#include "app/crashtest/crashcheck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <optional>

#include "base/commanderror.h"
#include "store/sqlitedb.h"

namespace crashtest {
namespace {

struct Change {
  QString table;
  qint64 rowId = 0;
  QMap<QString, QString> values;
};

// Reads the JSON of an "S" line: [table, rowid (0: a new row), {column: value, ...}].
std::optional<Change> parseStore(const QString& json) {
  const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
  // Text that is no valid JSON gives an empty array here, so the size test below rejects it too.
  const QJsonArray store = doc.array();
  if (store.size() != 3 || !store[0].isString() || !store[1].isDouble() || !store[2].isObject())
    return {};
  Change change;
  change.table = store[0].toString();
  change.rowId = store[1].toInteger();
  const QJsonObject values = store[2].toObject();
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (!it.value().isString()) return {};
    change.values.insert(it.key(), it.value().toString());
  }
  return change;
}

// Only the columns named in the change are overwritten; the row's others keep their values. A
// missing table or row is created on the way.
void applyChange(Rows& rows, const Change& change) {
  // The map is sorted by rowid, so with rows 1 and 4 present a change with rowId 0 lands in row 5.
  auto& table = rows[change.table];
  // A new row takes the next rowid.
  const qint64 rowId =
      change.rowId ? change.rowId : (table.empty() ? 1 : table.rbegin()->first + 1);
  QMap<QString, QString>& row = table[rowId];
  for (auto it = change.values.cbegin(); it != change.values.cend(); ++it) {
    // Column names compare without regard to letter case.
    QString key = it.key();
    // The spelling already in the row wins: a change to "pos3" goes under an existing "Pos3". A
    // second key beside it would make the row differ from the one read from the file.
    for (auto c = row.keyBegin(); c != row.keyEnd(); ++c)
      if (c->compare(key, Qt::CaseInsensitive) == 0) key = *c;
    row.insert(key, it.value());
  }
}

QString unescape(const QByteArray& line);

}  // namespace

int applyStoreLine(Rows& rows, const QByteArray& json) {
  const std::optional<Change> change = parseStore(unescape(json));
  // An unreadable line leaves rows untouched.
  if (!change) return -1;
  const auto& table = rows[change->table];
  const auto found = change->rowId ? table.find(change->rowId) : table.end();
  int changed = 0;
  for (auto it = change->values.cbegin(); it != change->values.cend(); ++it) {
    // Without an existing row each column of the store counts, even one with an empty value.
    if (found == table.end()) {
      ++changed;
      continue;
    }
    for (auto c = found->second.cbegin(); c != found->second.cend(); ++c)
      if (c.key().compare(it.key(), Qt::CaseInsensitive) == 0 && c.value() != it.value()) ++changed;
  }
  // Must follow the counting, which compares the store with the row's old values.
  applyChange(rows, *change);
  return changed;
}

namespace {

// A backslash followed by n becomes a line feed; before any other byte it just drops out. Skipping
// both bytes at once keeps an escaped backslash followed by n from turning into a line feed. A
// lone backslash at the end stays.
QString unescape(const QByteArray& line) {
  QByteArray out;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      out += line[i + 1] == 'n' ? '\n' : line[i + 1];
      ++i;
    } else {
      out += line[i];
    }
  }
  return QString::fromUtf8(out);
}

QString describe(const Rows& rows) {
  QStringList out;
  for (const auto& [table, byId] : rows)
    for (const auto& [id, row] : byId) {
      QStringList fields;
      for (auto it = row.cbegin(); it != row.cend(); ++it)
        if (!it.value().isEmpty()) fields << it.key() + u'=' + it.value();
      out << table + u'#' + QString::number(id) + u' ' + fields.join(u',');
    }
  return out.join(u"; ");
}

}  // namespace

// Errors come back as text as well, so a caller needs only the one comparison with "ok".
QString integrityOf(const QString& dataFile, const QString& password) {
  try {
    SqliteDb db;
    db.open(dataFile, password);
    SqliteDb::Statement check(db, "PRAGMA integrity_check");
    QStringList lines;
    while (check.step()) lines << check.value(0).toString();
    return lines.join(u'\n');
  } catch (const CommandError& e) {
    return e.text();
  }
}

Rows readRows(const QString& dataFile, const QString& password) {
  SqliteDb db;
  db.open(dataFile, password);
  Rows rows;
  for (const char* sql : {"SELECT rowid, * FROM \"SysSetup\"", "SELECT rowid, * FROM \"BackUp\""}) {
    // Cut at the quotes, the second piece of the statement is the table name, such as SysSetup.
    const QString table = QString::fromLatin1(sql).section(u'"', 1, 1);
    SqliteDb::Statement select(db, sql);
    // Creates the entry even when the table has no rows, since comparing Rows tells an empty table
    // from an absent one.
    auto& byId = rows[table];
    while (select.step()) {
      QMap<QString, QString>& row = byId[select.value(0).toLongLong()];
      // Column 0 is the rowid, already used as the key.
      for (int c = 1; c < select.columnCount(); ++c)
        row.insert(select.columnName(c), select.value(c).toString());
    }
  }
  return rows;
}

Verdict check(const QString& dataFile, const QString& password, const Rows& before,
              const QString& logFile, Rows* after) {
  Verdict verdict;
  QFile log(logFile);
  if (!log.open(QIODevice::ReadOnly)) {
    verdict.failure = QStringLiteral("no store log");
    return verdict;
  }
  Rows committed = before;
  std::optional<Change> pending;
  const QByteArray all = log.readAll();
  const QList<QByteArray> lines = all.split('\n');
  // The last piece has no line end: a line the kill cut short, or nothing.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    if (line.startsWith("S ")) {
      pending = parseStore(unescape(line.mid(2)));
      if (!pending) {
        verdict.failure = QStringLiteral("a store the checker cannot read: ") + unescape(line);
        return verdict;
      }
    } else if (line == "SE") {
      if (pending) applyChange(committed, *pending);
      pending.reset();
      ++verdict.committed;
    } else if (line == "SF") {
      pending.reset();
    }
  }
  verdict.inFlight = pending.has_value();
  Rows inFlight = committed;
  // The store in flight builds on the committed rows, so the two candidates differ by that one
  // store at most.
  if (pending) applyChange(inFlight, *pending);

  const QString integrity = integrityOf(dataFile, password);
  if (integrity != u"ok") {
    verdict.failure = QStringLiteral("integrity_check: ") + integrity;
    return verdict;
  }
  Rows found;
  try {
    found = readRows(dataFile, password);
  } catch (const CommandError& e) {
    verdict.failure = e.text();
    return verdict;
  }
  // Tested first, so a store in flight that changes nothing leaves newest false.
  if (found == committed) {
    verdict.newest = false;
  } else if (verdict.inFlight && found == inFlight) {
    verdict.newest = true;
  } else {
    verdict.failure =
        QStringLiteral(
            "the file holds neither the last store that returned nor the one in "
            "flight:\n  found ") +
        describe(found) + QStringLiteral("\n  last returned ") + describe(committed) +
        (verdict.inFlight ? QStringLiteral("\n  in flight ") + describe(inFlight) : QString());
    return verdict;
  }
  // Filled only on success, and the caller may pass null.
  if (after) *after = found;
  return verdict;
}

QByteArray csvHash(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// lastHash is read at the start and must not be null; a failure leaves it unchanged.
CsvVerdict checkCsv(const QString& csvFile, const QString& logFile, QByteArray* lastHash) {
  CsvVerdict verdict;
  QFile log(logFile);
  if (!log.open(QIODevice::ReadOnly)) {
    verdict.failure = QStringLiteral("no store log");
    return verdict;
  }
  QByteArray finished = *lastHash, pending;
  const QList<QByteArray> lines = log.readAll().split('\n');
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].startsWith("V ")) {
      pending = lines[i].mid(2);
    } else if (lines[i] == "X") {
      finished = pending;
      pending.clear();
      ++verdict.exports;
    } else if (lines[i] == "XF") {
      pending.clear();  // the export failed with a message: the file stays as it was
    }
  }
  verdict.inFlight = !pending.isEmpty();
  QFile csv(csvFile);
  // Stays empty when there is no file, which matches an empty finished hash. An existing file of
  // zero bytes still gets a hash and so counts as a file.
  QByteArray found;
  if (csv.exists()) {
    if (!csv.open(QIODevice::ReadOnly)) {
      verdict.failure = QStringLiteral("Tavrix.csv cannot be read: ") + csv.errorString();
      return verdict;
    }
    found = csvHash(csv.readAll());
  }
  // The test for an empty pending hash matters when the file is missing: found is then empty too,
  // and without the test a lost export would pass as the one in flight.
  if (found != finished && (pending.isEmpty() || found != pending)) {
    verdict.failure = QStringLiteral(
                          "Tavrix.csv is neither the last export nor the one in flight "
                          "(found %1, last %2, in flight %3)")
                          .arg(QString::fromLatin1(found.isEmpty() ? "none" : found.left(12)),
                               QString::fromLatin1(finished.isEmpty() ? "none" : finished.left(12)),
                               QString::fromLatin1(pending.isEmpty() ? "none" : pending.left(12)));
    return verdict;
  }
  *lastHash = found;
  return verdict;
}

}  // namespace crashtest
