// The yardstick of the start from exec: a process of its own that reads what the start needs
// from the data file of the current directory with plain SQLCipher calls (the page key derived
// as keyderivation.h derives it, the rows' types once, the working configuration, then the
// pictures of the station it holds by their rowid: the background tile and one picture a
// module), and decodes those pictures one after the other with libpng. What it reads does not
// grow with the rows of the catalogue beyond their types. It writes the milliseconds since its
// exec (base/execclock.h) to the file named by TAVRIX_START_REPORT, as the program's start
// clock does (app/startclock.h). Exits with 2 when the file cannot be read or no picture of the
// station decodes.
#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "base/execclock.h"
#include "picture/pngdecoders.h"
#include "store/keyderivation.h"
#include "store/schema.h"

namespace {

[[noreturn]] void fail(sqlite3* db, const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "no database");
  std::exit(2);
}

// The page key in SQLCipher's x'..' form, from the file's salt and the sample's password.
QByteArray rawKey(const char* path) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray salt = file.read(keyderivation::kSaltSize);
  if (salt.size() != keyderivation::kSaltSize) return {};
  const QByteArray key = keyderivation::pbkdf2Sha1(
      QByteArrayLiteral("72908"), salt, keyderivation::kIterations, keyderivation::kKeySize);
  return "x'" + key.toHex() + "'";
}

}  // namespace

int main() {
  const char* path = "Tavrix.dat";
  const QByteArray key = rawKey(path);
  if (key.isEmpty()) fail(nullptr, "no data file in the current directory");
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) fail(db, "open");
  if (sqlite3_key(db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK) fail(db, "key");
  if (sqlite3_exec(db, "PRAGMA cipher_compatibility = 3", nullptr, nullptr, nullptr) != SQLITE_OK)
    fail(db, "cipher_compatibility");

  // Every row's type and rowid, the first row of a type kept.
  QHash<QString, sqlite3_int64> rowOf;
  sqlite3_stmt* types = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT rowid, Type FROM Tavrix ORDER BY rowid", -1, &types,
                         nullptr) != SQLITE_OK)
    fail(db, "types");
  while (sqlite3_step(types) == SQLITE_ROW) {
    const QString type =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(types, 1)),
                          sqlite3_column_bytes(types, 1));
    if (!rowOf.contains(type)) rowOf.insert(type, sqlite3_column_int64(types, 0));
  }
  sqlite3_finalize(types);

  // The station of the working configuration, BN first, up to its first empty field.
  QStringList station{QStringLiteral("WIS")};
  sqlite3_stmt* working = nullptr;
  const QByteArray fields = schema::configFieldNames().join(QStringLiteral(", ")).toUtf8();
  const QByteArray select = "SELECT " + fields + " FROM SysSetup ORDER BY rowid LIMIT 1";
  if (sqlite3_prepare_v2(db, select.constData(), -1, &working, nullptr) != SQLITE_OK)
    fail(db, "working configuration");
  if (sqlite3_step(working) == SQLITE_ROW) {
    for (int c = 0; c < sqlite3_column_count(working); ++c) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(working, c));
      if (!text || !*text) break;
      station << QString::fromUtf8(text);
    }
  }
  sqlite3_finalize(working);

  sqlite3_stmt* picture = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT Afb_0 FROM Tavrix WHERE rowid = ?", -1, &picture, nullptr) !=
      SQLITE_OK)
    fail(db, "pictures");
  int decoded = 0;
  for (const QString& type : station) {
    const auto row = rowOf.constFind(type);
    if (row == rowOf.constEnd()) continue;
    sqlite3_reset(picture);
    sqlite3_bind_int64(picture, 1, *row);
    if (sqlite3_step(picture) != SQLITE_ROW) continue;
    const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(picture, 0)),
                           sqlite3_column_bytes(picture, 0));
    if (!pngdecoders::decodeWithLibpng(bytes).isNull()) ++decoded;
  }
  sqlite3_finalize(picture);
  sqlite3_close(db);
  if (decoded == 0) fail(nullptr, "no picture of the station decoded");
  const double ms = execclock::millisecondsSinceExec();
  QFile report(qEnvironmentVariable("TAVRIX_START_REPORT"));
  if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 2;
  report.write(QByteArray::number(ms, 'f', 3) + '\n');
  std::printf("%d pictures decoded\n", decoded);
  return 0;
}
