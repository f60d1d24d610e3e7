#pragma once

// Station sequences written out in a test: stationOf({"BN-PN", "DI8", "DO8"}).
#include <QStringList>
#include <initializer_list>

#include "store/sysinfo.h"

inline SysInfo stationOf(const QStringList& types) {
  SysInfo s;
  for (const QString& t : types) s.append(t);
  return s;
}

inline SysInfo stationOf(std::initializer_list<const char*> types) {
  SysInfo s;
  for (const char* t : types) s.append(QString::fromLatin1(t));
  return s;
}
