// The yardstick of the start from exec: a process of its own that opens the data file of the
// current directory, as the program does (the key derived, the tables read), and decodes the
// pictures of the station it holds, the background tile and one picture a module, one after
// the other with libpng. It writes the milliseconds since its exec (base/execclock.h) to the
// file named by TAVRIX_START_REPORT, as the program's start clock does (app/startclock.h).
#include <QDir>
#include <QFile>
#include <cstdio>

#include "base/execclock.h"
#include "picture/pngdecoders.h"
#include "store/schema.h"
#include "store/station.h"
#include "store/store.h"
#include "store/sysinfo.h"

int main() {
  Store store;
  if (store.Open(QDir::currentPath(), QStringLiteral("72908")) != Store::OpenResult::Opened) {
    std::fprintf(stderr, "no data file in the current directory\n");
    return 2;
  }
  SysInfo station;
  station::load(store, station);
  QStringList types{QStringLiteral("WIS")};
  for (const QString& entry : station.entries()) types << entry;
  int decoded = 0;
  for (const QString& type : types) {
    const Catalogue::Row* row = store.catalogue().LookupType(type);
    if (!row) continue;
    if (!pngdecoders::decodeWithLibpng(row->bytes(schema::Field::Afb_0)).isNull()) ++decoded;
  }
  const double ms = execclock::millisecondsSinceExec();
  QFile report(qEnvironmentVariable("TAVRIX_START_REPORT"));
  if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 2;
  report.write(QByteArray::number(ms, 'f', 3) + '\n');
  std::printf("%d pictures decoded\n", decoded);
  return 0;
}
