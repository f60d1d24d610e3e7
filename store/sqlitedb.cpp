#include "store/sqlitedb.h"

#include <sqlite3.h>

#include <QFile>
#include <utility>

#include "base/commanderror.h"
#include "store/keyderivation.h"

SqliteDb::~SqliteDb() {
  close();
}

void SqliteDb::fail() const {
  throw CommandError(db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
                         : QStringLiteral("The database is not open."));
}

namespace {

// The page key of an existing file, derived here (see keyderivation.h) and given to SQLCipher
// as its raw key, in SQLCipher's x'..' form; empty when the file has no salt to derive it from.
QByteArray rawKey(const QString& path, const QString& password) {
  // A password that already is a raw key in that form is SQLCipher's to take as it is.
  if (password.startsWith(QLatin1String("x'")) && password.endsWith(QLatin1Char('\''))) return {};
  QFile file(path);
  if (password.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray salt = file.read(keyderivation::kSaltSize);
  if (salt.size() != keyderivation::kSaltSize) return {};
  QByteArray key = keyderivation::pbkdf2Sha1(password.toUtf8(), salt, keyderivation::kIterations,
                                             keyderivation::kKeySize);
  // Written in place: no copy of the key in hex is left behind.
  QByteArray keyText(2 * key.size() + 3, Qt::Uninitialized);
  char* out = keyText.data();
  *out++ = 'x';
  *out++ = '\'';
  static const char kDigits[] = "0123456789abcdef";
  for (const char c : std::as_const(key)) {
    *out++ = kDigits[(static_cast<unsigned char>(c) >> 4) & 0xf];
    *out++ = kDigits[static_cast<unsigned char>(c) & 0xf];
  }
  *out = '\'';
  key.fill('\0');
  return keyText;
}

}  // namespace

void SqliteDb::open(const QString& path, const QString& password, bool create, int busyTimeoutMs) {
  close();
  // An existing file is opened with the key derived here; should that fail in any way (a wrong
  // password, not a database), it is opened again with the password itself, so that every
  // failure is SQLCipher's own, with its own message.
  if (!create) {
    QByteArray key = rawKey(path, password);
    if (!key.isEmpty()) {
      try {
        openKeyed(path, key, false, busyTimeoutMs);
        key.fill('\0');
        exec("SELECT count(*) FROM sqlite_master");  // the key read the first page
        return;
      } catch (const CommandError&) {
        key.fill('\0');
        close();
      }
    }
  }
  openKeyed(path, password.toUtf8(), create, busyTimeoutMs);
}

void SqliteDb::openKeyed(const QString& path, const QByteArray& key, bool create,
                         int busyTimeoutMs) {
  close();
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  const QByteArray file = QFile::encodeName(path);
  const int opened = sqlite3_open_v2(file.constData(), &db_, flags, nullptr);
  if (db_) connection_ = std::shared_ptr<sqlite3>(db_, [](sqlite3* db) { sqlite3_close_v2(db); });
  if (opened != SQLITE_OK) {
    const QString message =
        db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
    close();
    throw CommandError(message);
  }
  try {
    if (sqlite3_busy_timeout(db_, busyTimeoutMs) != SQLITE_OK) fail();
    if (sqlite3_key(db_, key.constData(), static_cast<int>(key.size())) != SQLITE_OK) fail();
    // SQLCipher 3 ignores this; SQLCipher 4 then still reads files made with version 3.
    exec("PRAGMA cipher_compatibility = 3");
    exec("PRAGMA journal_mode = DELETE");
    exec("PRAGMA synchronous = FULL");
    // The catalogue is read once into memory; a small page cache is enough for the few rows
    // written and read after that (the default holds the whole file, some 2 MB).
    exec("PRAGMA cache_size = -256");
  } catch (...) {
    close();
    throw;
  }
}

void SqliteDb::close() {
  connection_.reset();  // the last owner closes it
  db_ = nullptr;
}

SqliteDb SqliteDb::share() const {
  SqliteDb other;
  other.db_ = db_;
  other.connection_ = connection_;
  return other;
}

bool SqliteDb::hasTable(const char* name) {
  Statement stmt(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  stmt.bind(1, QString::fromLatin1(name));
  return stmt.step();
}

void SqliteDb::exec(const char* sql) {
  if (!db_) fail();
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message =
        error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_free(error);
    throw CommandError(message);
  }
}

void SqliteDb::rollbackQuietly() noexcept {
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

SqliteDb::Statement::Statement(SqliteDb& db, const char* sql) : db_(db) {
  if (!db.db_) db.fail();
  if (sqlite3_prepare_v2(db.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) db.fail();
}

SqliteDb::Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

void SqliteDb::Statement::bind(int index, const QVariant& value) {
  int rc = SQLITE_OK;
  if (!value.isValid() || value.isNull()) {
    rc = sqlite3_bind_null(stmt_, index);
  } else {
    switch (value.typeId()) {
      case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(),
                                 static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
        break;
      }
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Short:
      case QMetaType::Bool:
        rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
        break;
      case QMetaType::Double:
      case QMetaType::Float:
        rc = sqlite3_bind_double(stmt_, index, value.toDouble());
        break;
      default: {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text64(stmt_, index, text.constData(),
                                 static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
      }
    }
  }
  if (rc != SQLITE_OK) db_.fail();
}

bool SqliteDb::Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  db_.fail();
}

void SqliteDb::Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int SqliteDb::Statement::columnCount() const {
  return sqlite3_column_count(stmt_);
}

QString SqliteDb::Statement::columnName(int column) const {
  return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QVariant SqliteDb::Statement::value(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
      return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
      return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)));
    }
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
      return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, column)));
    }
    default:
      return QVariant();
  }
}

qint64 SqliteDb::lastInsertRowId() const {
  return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}
