#include "app/crashtest/crashcheck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <optional>
#include <vector>

#include "store/commanderror.h"
#include "store/sqlitedb.h"

namespace crashtest {
namespace {

struct Change {
  QString table;
  qint64 rowId = 0;
  QMap<QString, QString> values;
};

// Reads "UPDATE "T" SET "c" = 'v', "d" = NULL ... WHERE rowid = N", as sqlite3_expanded_sql
// writes it; nullopt for anything else.
std::optional<Change> parseUpdate(const QString& sql) {
  Change change;
  qsizetype at = 0;
  auto expect = [&](QStringView word) {
    if (!QStringView(sql).mid(at).startsWith(word)) return false;
    at += word.size();
    return true;
  };
  auto quoted = [&](QChar quote, QString* out) {
    if (at >= sql.size() || sql[at] != quote) return false;
    out->clear();
    for (++at; at < sql.size(); ++at) {
      if (sql[at] == quote) {
        if (at + 1 < sql.size() && sql[at + 1] == quote) {
          *out += quote;
          ++at;
        } else {
          ++at;
          return true;
        }
      } else {
        *out += sql[at];
      }
    }
    return false;
  };
  if (!expect(u"UPDATE ") || !quoted(u'"', &change.table) || !expect(u" SET ")) return {};
  for (;;) {
    QString column, value;
    if (!quoted(u'"', &column) || !expect(u" = ")) return {};
    if (!quoted(u'\'', &value)) {
      if (!expect(u"NULL")) return {};
      value = QString();
    }
    change.values.insert(column, value);
    if (expect(u", ")) continue;
    if (!expect(u" WHERE rowid = ")) return {};
    bool ok = false;
    change.rowId = sql.mid(at).toLongLong(&ok);
    if (!ok) return {};
    return change;
  }
}

void apply(Rows& rows, const Change& change) {
  QMap<QString, QString>& row = rows[change.table][change.rowId];
  for (auto it = change.values.cbegin(); it != change.values.cend(); ++it) {
    // Column names compare without regard to letter case.
    QString key = it.key();
    for (auto c = row.keyBegin(); c != row.keyEnd(); ++c)
      if (c->compare(key, Qt::CaseInsensitive) == 0) key = *c;
    row.insert(key, it.value());
  }
}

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
    const QString table = QString::fromLatin1(sql).section(u'"', 1, 1);
    SqliteDb::Statement select(db, sql);
    auto& byId = rows[table];
    while (select.step()) {
      QMap<QString, QString>& row = byId[select.value(0).toLongLong()];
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
  std::vector<Change> pending;
  const QByteArray all = log.readAll();
  const QList<QByteArray> lines = all.split('\n');
  // The last piece has no line end: a line the kill cut short, or nothing.
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    if (line.startsWith("W ")) {
      const std::optional<Change> change = parseUpdate(unescape(line.mid(2)));
      if (!change) {
        verdict.failure = QStringLiteral("a store the checker cannot read: ") + unescape(line);
        return verdict;
      }
      pending.push_back(*change);
    } else if (line == "C") {
      for (const Change& c : pending) apply(committed, c);
      pending.clear();
      ++verdict.committed;
    } else if (line == "R") {
      pending.clear();
    }
  }
  verdict.inFlight = !pending.empty();
  Rows inFlight = committed;
  for (const Change& c : pending) apply(inFlight, c);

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
  if (found == committed) {
    verdict.newest = false;
  } else if (verdict.inFlight && found == inFlight) {
    verdict.newest = true;
  } else {
    verdict.failure = QStringLiteral("the file holds a state no completed store wrote:\n  found ") +
                      describe(found) + QStringLiteral("\n  last committed ") + describe(committed);
    return verdict;
  }
  if (after) *after = found;
  return verdict;
}

QByteArray csvHash(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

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
  QByteArray found;
  if (csv.exists()) {
    if (!csv.open(QIODevice::ReadOnly)) {
      verdict.failure = QStringLiteral("Tavrix.csv cannot be read: ") + csv.errorString();
      return verdict;
    }
    found = csvHash(csv.readAll());
  }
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
