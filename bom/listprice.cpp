#include "bom/listprice.h"

#include "store/schema.h"
#include "store/store.h"
#include "store/sysinfo.h"

namespace bom {

Amount listPrice(Store& store, const SysInfo& sysInfo) {
  Amount sum;
  for (const QString& type : sysInfo.entries())
    if (store.LookupType(type)) sum += store.amount(schema::Field::Prijs);
  return sum;
}

QString listPriceMessage(Amount sum, const QLocale& locale) {
  return QStringLiteral("The price of the system ex. options is \u20AC ") + sum.toString(locale);
}

}  // namespace bom
