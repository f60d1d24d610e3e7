#pragma once

#include <QMap>
#include <QString>
#include <map>

// The crash test's checker: what the data file may hold after a kill, from what it held before
// the run and the run's store log (storelog.h), and whether it does.
namespace crashtest {

// The rows of the working configuration and the slots: table, then rowid, then column (letter
// case as in the file) and its value as text.
using Rows = std::map<QString, std::map<qint64, QMap<QString, QString>>>;

// The file's integrity_check lines joined, "ok" for a sound file; a file that cannot be opened
// gives the database's message.
QString integrityOf(const QString& dataFile, const QString& password);
// SysSetup and BackUp, whole. Throws CommandError.
Rows readRows(const QString& dataFile, const QString& password);

// Applies the store of a log's "S" line (without its "S ") to rows and answers how many of the
// row's columns it changes: 0 for a store that writes what the row holds, -1 for a line that is
// no store. The kill test aims at stores that change several columns, where a store written in
// parts would leave a mix.
int applyStoreLine(Rows& rows, const QByteArray& json);

struct Verdict {
  int committed = 0;      // stores the log saw return committed
  bool inFlight = false;  // a store had begun and not ended when the process died
  bool newest = false;    // the file holds the store that was in flight
  QString failure;        // empty when the file is sound and holds an allowed state
};

// Replays the log's stores over `before`, each whole as the program meant to write it: the file
// must be sound and hold exactly the rows after the last store that returned committed, or after
// the store in flight, never anything else (a store that failed leaves the rows as they were). On
// success `after` is what the file holds.
Verdict check(const QString& dataFile, const QString& password, const Rows& before,
              const QString& logFile, Rows* after);

// The CSV bill of material after a kill, from the log's "V <hash>" (an export begins that
// writes the bytes of that SHA-256), "X" (it has ended) and "XF" (it failed with a message,
// writing nothing): the file must be the one the last
// finished export wrote, or the one in flight, whole; no file before the first export.
struct CsvVerdict {
  int exports = 0;        // exports the log saw end
  bool inFlight = false;  // an export had begun and not ended
  QString failure;
};
// lastHash: the hash of the file of the last finished export before this run (empty: none),
// updated to what the file holds now.
CsvVerdict checkCsv(const QString& csvFile, const QString& logFile, QByteArray* lastHash);
QByteArray csvHash(const QByteArray& bytes);

}  // namespace crashtest
