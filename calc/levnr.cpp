/*
 * Turns supplier-number texts into ints and finds the channel row that belongs to a number.
 * channelRow() returns a pointer into the same constant table that channelRows() exposes, so a
 * caller can subtract the two to get a row's index, as Bereken's walk does for its counters.
 */
#include "calc/levnr.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/commanderror.h"

namespace supplier {

int toNumber(const QString& levnr) {
  const QStringView t = QStringView(levnr).trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
    negative = t[i] == u'-';
    ++i;
  }
  const qsizetype firstDigit = i;
  // Accumulate as a negative number so that the lowest 32-bit value fits as well.
  constexpr qint64 kLimit = -static_cast<qint64>(std::numeric_limits<int>::min());
  qint64 magnitude = 0;
  bool fits = true;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') break;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > kLimit) {
      fits = false;
      // Clamping keeps the next step at or below 2147483648 * 10 + 9, well inside 64 bits however
      // many digits follow; fits remembers the excess.
      magnitude = kLimit;
    }
  }
  const qint64 value = negative ? -magnitude : magnitude;
  // Rejects a text without digits ("+"), one with anything behind them ("12a"), and one out of
  // range: 2147483648 passes the limit check but exceeds the int maximum, while -2147483648 is
  // accepted.
  if (i == firstDigit || i != t.size() || !fits || value > std::numeric_limits<int>::max())
    throw CommandError(QStringLiteral("'%1' is not a valid supplier number.").arg(levnr));
  return static_cast<int>(value);
}

namespace {

using enum TypeList;

// Sorted by supplier number.
constexpr std::array<ChannelRow, 36> kChannelRows = {{
    {63847, DI, u"DI2", 2},
    {63848, DI, u"DI2_para", 2},
    {63849, DI, u"DI2_NPN", 2},
    {63850, DI, u"DI2_ETS", 2},
    {63857, AI, u"AI2_16bit_TC", 2},
    {63858, AI, u"AI2_16bit_0..10Vdc", 2},
    {63859, AI, u"AI2_16bit_0(4)..20mA", 2},
    {63860, AI, u"AI2_16bit_-10..+10Vdc", 2},
    {63861, AI, u"AI2_16bit_TC_7byte", 2},
    {63867, DI, u"DI4", 4},
    {63868, DI, u"DI4_para", 4},
    {63869, DI, u"DI4_NPN", 4},
    {63870, DI, u"DI4_ETS", 4},
    {63871, DI, u"DI4_3_Wire", 4},
    {63888, AI, u"AI4_16bit_0..10Vdc", 4},
    {63889, AI, u"AI4_16bit_0(4)..20mA", 4},
    {63890, AI, u"AI4_16bit_-10..+10Vdc", 4},
    {63892, AI, u"AI4_16bit_RTD", 4},
    {63907, DI, u"DI8", 8},
    {63909, DI, u"DI8_NPN", 8},
    {63947, DO, u"DO2", 2},
    {63949, DO, u"DO2_NPN", 2},
    {63950, DO, u"DO2_ETS", 2},
    {63952, DO, u"DO2_2A", 2},
    {63953, DO, u"DO2_PWM", 2},
    {63954, DO, u"DO2_Rel", 2},
    {63958, AO, u"AO2_16bit_0..10Vdc", 2},
    {63960, AO, u"AO2_16bit_-10..+10Vdc", 2},
    {63967, DO, u"DO4", 4},
    {63969, DO, u"DO4_NPN", 4},
    {63970, DO, u"DO4_ETS", 4},
    {63972, DO, u"DO4_2A", 4},
    {63988, AO, u"AO4_16bit_0..10Vdc", 4},
    {63990, AO, u"AO4_16bit_-10V..+10Vdc", 4},
    {64007, DO, u"DO8", 8},
    {64009, DO, u"DO8_NPN", 8},
}};

// The binary search in channelRow() needs ascending numbers, so a misplaced row stops the build.
// Equal numbers would pass, and the search would then find only the first.
static_assert(std::is_sorted(kChannelRows.begin(), kChannelRows.end(),
                             [](const ChannelRow& a, const ChannelRow& b) {
                               return a.number < b.number;
                             }));

}  // namespace

std::span<const ChannelRow> channelRows() {
  return kChannelRows;
}

const ChannelRow* channelRow(int number) {
  const auto it = std::lower_bound(kChannelRows.begin(), kChannelRows.end(), number,
                                   [](const ChannelRow& row, int n) { return row.number < n; });
  // lower_bound gives the first row not below number, which need not be a match: 63851 lands on
  // 63857 and yields null. Numbers above 64009 land on the end, which must be ruled out before it
  // is read.
  return it != kChannelRows.end() && it->number == number ? &*it : nullptr;
}

}  // namespace supplier
