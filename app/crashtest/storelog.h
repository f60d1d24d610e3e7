#pragma once

#include <QString>

// The log of every store the data file receives in this process, for the crash test's checker:
// a line "W <the statement with its values>" when a change begins, before its first write
// reaches the file, "C" once its transaction has committed, "R" when it is rolled back. Each
// line is written with one write(2) and synced, so that a kill can take no line of a store
// that has begun. Put in place before the first connection is opened.
namespace crashtest {

void logStoresTo(const QString& path);
// A line of the driver's own into the same log, written and synced the same way.
void logLine(const QByteArray& line);

}  // namespace crashtest
