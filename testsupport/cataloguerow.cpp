/*
 * Fills a fresh row for a test to adjust.
 */
#include "testsupport/cataloguerow.h"

namespace testsupport {

datafile::CatalogueRow catalogueRow(const QString& type, int mw, const QString& levnr,
                                    const QString& omsch) {
  datafile::CatalogueRow r;
  r.type = type;
  r.mw = mw;
  r.levnr = levnr;
  // Only a null text takes the default; an empty one is kept.
  r.omsch = omsch.isNull() ? QStringLiteral("Module ") + type : omsch;
  r.prijs = QStringLiteral("10");
  return r;
}

}  // namespace testsupport
