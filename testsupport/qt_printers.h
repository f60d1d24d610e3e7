#pragma once

// Lets GoogleTest print Qt texts and station sequences in its failure messages. Included into
// every GoogleTest executable by the build (tavrix_gtest).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

#include "store/sysinfo.h"

inline std::ostream& operator<<(std::ostream& os, const QString& s) {
  return os << '"' << s.toStdString() << '"';
}
// GoogleTest prints a value that has begin() and end() element by element before it looks for
// an operator<<: a text is printed as text only through PrintTo (a list of texts then too).
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << s;
}
inline std::ostream& operator<<(std::ostream& os, const QStringList& l) {
  return os << l.join(QStringLiteral(", "));
}
inline std::ostream& operator<<(std::ostream& os, const QVariant& v) {
  return os << v.typeName() << '(' << v.toString() << ')';
}

// Only a test that prints a station uses it, and links the store with it.
inline void PrintTo(const SysInfo& s, std::ostream* os) {
  *os << '[' << s.toString() << ']';
}
