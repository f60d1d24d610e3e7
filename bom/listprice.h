#pragma once

#include <QLocale>
#include <QString>

#include "base/amount.h"

class Catalogue;
class SysInfo;

namespace bom {

// The list price of the station itself: the exact sum of the Prijs of every entry that the
// catalogue knows, the bus node first; unknown types add nothing. No end plate, no options.
Amount listPrice(const Catalogue& catalogue, const SysInfo& sysInfo);

// "The price of the system ex. options is € " and the sum in its shortest form.
QString listPriceMessage(Amount sum, const QLocale& locale = QLocale::system());

}  // namespace bom
