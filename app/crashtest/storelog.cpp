#include "app/crashtest/storelog.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QByteArray>
#include <cstdlib>
#include <cstring>

namespace crashtest {
namespace {

int logFd = -1;

void writeLine(const QByteArray& text) {
  QByteArray line = text;
  line.replace('\\', "\\\\").replace('\n', "\\n");
  line += '\n';
  if (::write(logFd, line.constData(), static_cast<size_t>(line.size())) != line.size())
    std::abort();
  if (fdatasync(logFd) != 0) std::abort();
}

bool startsWith(const char* sql, const char* word) {
  return sql && std::strncmp(sql, word, std::strlen(word)) == 0;
}

int trace(unsigned type, void* context, void* p, void*) {
  auto* db = static_cast<sqlite3*>(context);
  auto* stmt = static_cast<sqlite3_stmt*>(p);
  const char* sql = sqlite3_sql(stmt);
  if (type == SQLITE_TRACE_STMT) {
    if (startsWith(sql, "UPDATE") || startsWith(sql, "INSERT")) {
      char* expanded = sqlite3_expanded_sql(stmt);
      if (!expanded) std::abort();
      writeLine(QByteArray("W ") + expanded);
      sqlite3_free(expanded);
    } else if (startsWith(sql, "ROLLBACK")) {
      writeLine("R");
    }
  } else if (type == SQLITE_TRACE_PROFILE) {
    if (startsWith(sql, "COMMIT") && sqlite3_get_autocommit(db)) writeLine("C");
  }
  return 0;
}

int traceConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, trace, db);
  return SQLITE_OK;
}

}  // namespace

void logLine(const QByteArray& line) {
  writeLine(line);
}

void logStoresTo(const QString& path) {
  logFd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (logFd < 0) std::abort();
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
}

}  // namespace crashtest
