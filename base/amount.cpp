/*
 * Converts amounts, held as whole counts of 1/kScale, to and from other forms; halves round away
 * from zero on the way in, but to the even neighbour in roundedToInt().
 */
#include "base/amount.h"

#include <cmath>

#include "base/numbertext.h"

Amount Amount::fromDouble(double value) {
  return Amount(static_cast<std::int64_t>(std::llround(value * static_cast<double>(kScale))));
}

std::optional<Amount> Amount::parse(const QString& text) {
  const auto d = numbertext::readDecimal(text);
  if (!d) return std::nullopt;
  std::int64_t whole = 0;
  for (const QChar c : d->whole) {
    whole = whole * 10 + (c.unicode() - u'0');
    // Tested after each digit with a factor of ten to spare, so neither the next step nor the sum
    // below can overflow.
    if (whole > INT64_MAX / (kScale * 10)) return std::nullopt;
  }
  // Four decimals; the fifth rounds, halves away from zero.
  std::int64_t fraction = 0;
  for (qsizetype k = 0; k < 4; ++k)
    fraction = fraction * 10 + (k < d->fraction.size() ? d->fraction[k].unicode() - u'0' : 0);
  const bool roundUp = d->fraction.size() > 4 && d->fraction[4] >= u'5';
  // A carry needs no special case: "0.99995" gives 9999 + 1 = 10000, one whole.
  const std::int64_t raw = whole * kScale + fraction + (roundUp ? 1 : 0);
  return Amount(d->negative ? -raw : raw);
}

std::int64_t Amount::roundedToInt() const {
  std::int64_t q = raw_ / kScale;
  std::int64_t r = raw_ % kScale;
  // Division truncates towards zero, so a negative remainder is moved up: -2.5 becomes q = -3 plus
  // a half, and the odd q then rounds to -2.
  if (r < 0) {
    r += kScale;
    --q;
  }
  if (r > kScale / 2 || (r == kScale / 2 && (q % 2 != 0))) ++q;
  return q;
}

QString Amount::toString(const QLocale& locale) const {
  const bool negative = raw_ < 0;
  // Negating as unsigned also holds for the smallest 64-bit value, which has no positive
  // counterpart.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
  const std::uint64_t whole = magnitude / kScale;
  std::uint64_t fraction = magnitude % kScale;
  QString out;
  if (negative) out += u'-';
  out += QString::number(whole);
  if (fraction != 0) {
    // The leading zeros carry the place value: 500 becomes "0500", then "05".
    QString digits = QString::number(fraction).rightJustified(4, u'0');
    while (digits.endsWith(u'0')) digits.chop(1);
    out += locale.decimalPoint();
    out += digits;
  }
  return out;
}
