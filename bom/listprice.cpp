/*
 * Adds up the catalogue prices of the station's entries and words the sum for display. A type that
 * occurs three times counts three times, and an unknown one is passed over silently, where the CSV
 * export and the order list refuse.
 */
#include "bom/listprice.h"

#include <QCoreApplication>

#include "store/catalogue.h"
#include "store/schema.h"
#include "store/sysinfo.h"

namespace bom {

Amount listPrice(const Catalogue& catalogue, const SysInfo& sysInfo) {
  Amount sum;
  for (const QString& type : sysInfo.entries())
    if (const Catalogue::Row* row = catalogue.LookupType(type))
      sum += row->amount(schema::Field::Prijs);
  return sum;
}

QString listPriceMessage(Amount sum, const QLocale& locale) {
  return QCoreApplication::translate("bom::ListPrice",
                                     "The price of the system ex. options is \u20AC %1")
      .arg(sum.toString(locale));
}

}  // namespace bom
