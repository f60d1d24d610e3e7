/*
 * Appends the store's callbacks and the driver's own lines to one process-wide descriptor.
 * logStoresTo must open it first: a write to the initial -1 aborts the process.
 */
#include "app/crashtest/storelog.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

namespace crashtest {
namespace {

int logFd = -1;

void writeLine(const QByteArray& text) {
  QByteArray line = text;
  // Backslashes go first; the other way round, the one put in for a newline would itself be
  // doubled.
  line.replace('\\', "\\\\").replace('\n', "\\n");
  line += '\n';
  if (::write(logFd, line.constData(), static_cast<size_t>(line.size())) != line.size())
    std::abort();
  if (fdatasync(logFd) != 0) std::abort();
}

class Log : public Store::StoreWatch {
 public:
  void storing(const char* table, qint64 rowId, const Store::Pairs& pairs) override {
    QJsonObject values;
    for (const auto& [name, text] : pairs) values.insert(name, text);
    const QJsonArray store{QString::fromLatin1(table), rowId, values};
    writeLine("S " + QJsonDocument(store).toJson(QJsonDocument::Compact));
  }
  void stored(bool committed) override { writeLine(committed ? "SE" : "SF"); }
};

}  // namespace

void logLine(const QByteArray& line) {
  writeLine(line);
}

Store::StoreWatch& storeLog() {
  static Log log;
  return log;
}

void logStoresTo(const QString& path) {
  // With O_APPEND an existing log keeps its lines and new ones follow them.
  logFd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (logFd < 0) std::abort();
}

}  // namespace crashtest
