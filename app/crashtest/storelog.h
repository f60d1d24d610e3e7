#pragma once

#include <QString>

#include "store/store.h"

// The log of every store the data file receives in this process, for the crash test's checker:
// a line "S <the table, the row and every column it is about to write, as JSON>" before the
// store's first write reaches the file, "SE" once it has returned committed, "SF" when it
// failed (rolled back). Each line is written with one write(2) and synced, so that a kill can
// take no line of a store that has begun.
namespace crashtest {

void logStoresTo(const QString& path);
// What to watch the program's store with (Store::setStoreWatch), before its file is opened.
Store::StoreWatch& storeLog();
// A line of the driver's own into the same log, written and synced the same way.
void logLine(const QByteArray& line);

}  // namespace crashtest
