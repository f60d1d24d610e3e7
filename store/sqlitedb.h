#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// A thin RAII wrapper over SQLCipher's C API. Every failure becomes a CommandError carrying the
// database layer's own message (sqlite3_errmsg).
class SqliteDb {
 public:
  class Statement {
   public:
    Statement(SqliteDb& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds by 1-based index: an invalid QVariant binds NULL, QByteArray a BLOB, integers,
    // doubles and texts as such.
    void bind(int index, const QVariant& value);
    // One step: true while a row is there, false when done.
    bool step();
    void reset();
    int columnCount() const;
    QString columnName(int column) const;
    // NULL gives an invalid QVariant; INTEGER a qint64, REAL a double, TEXT a QString and BLOB
    // a QByteArray.
    QVariant value(int column) const;

   private:
    SqliteDb& db_;
    sqlite3_stmt* stmt_ = nullptr;
  };

  SqliteDb() = default;
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;
  // The connection moves to the new owner (the one opened on another thread at the start); the
  // old owner is closed.
  SqliteDb(SqliteDb&& other) noexcept
      : db_(std::exchange(other.db_, nullptr)), connection_(std::move(other.connection_)) {}
  SqliteDb& operator=(SqliteDb&& other) noexcept {
    if (this != &other) {
      close();
      db_ = std::exchange(other.db_, nullptr);
      connection_ = std::move(other.connection_);
    }
    return *this;
  }

  // Another owner of the same open connection (the catalogue's, for the pictures it reads when
  // they are first needed): the connection is closed when its last owner closes or goes. Closed
  // when this one is. SQLCipher serialises the calls of owners on different threads.
  SqliteDb share() const;

  // How long a statement waits by default for a lock that another program holds on the file
  // before it fails with "database is locked": long enough for a moment's use by another
  // program, short enough that the window soon shows the message.
  static constexpr int kBusyTimeoutMs = 3000;

  // Opens an existing file (or creates it when create is set), keys it with the password and
  // sets the rollback journal with full synchronisation, so that every commit is durable and
  // no extra files stand beside the data file while it is open. Statements wait up to
  // busyTimeoutMs for another program's lock.
  void open(const QString& path, const QString& password, bool create = false,
            int busyTimeoutMs = kBusyTimeoutMs);
  void close();
  bool isOpen() const { return db_ != nullptr; }

  void exec(const char* sql);
  // Whether the file has a table of that name (a table of its own that older files lack).
  bool hasTable(const char* name);
  // Runs the function inside BEGIN IMMEDIATE ... COMMIT; any failure rolls back and rethrows.
  template <typename F>
  void transaction(F&& f) {
    exec("BEGIN IMMEDIATE");
    try {
      f();
      exec("COMMIT");
    } catch (...) {
      rollbackQuietly();
      throw;
    }
  }

  qint64 lastInsertRowId() const;
  [[noreturn]] void fail() const;
  sqlite3* handle() const { return db_; }

 private:
  // open() with the key as SQLCipher takes it: a password, or a raw key in its x'..' form.
  void openKeyed(const QString& path, const QByteArray& key, bool create, int busyTimeoutMs);
  void rollbackQuietly() noexcept;
  sqlite3* db_ = nullptr;
  std::shared_ptr<sqlite3> connection_;  // owns db_, with every owner that shares it
};
