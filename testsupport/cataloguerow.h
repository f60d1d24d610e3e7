#pragma once

// The one builder of catalogue rows for tests: a row with its type, width and supplier number,
// a description "Module <type>" (or the one given), a price of 10, and nothing else set. Tests
// set the fields they care about on the returned row.
#include <QString>

#include "store/datafile.h"

namespace testsupport {

datafile::CatalogueRow catalogueRow(const QString& type, int mw = 102,
                                    const QString& levnr = QStringLiteral("63907"),
                                    const QString& omsch = QString());
inline datafile::CatalogueRow catalogueRow(const char* type, int mw = 102,
                                           const char* levnr = "63907") {
  return catalogueRow(QString::fromLatin1(type), mw, QString::fromLatin1(levnr));
}

}  // namespace testsupport
