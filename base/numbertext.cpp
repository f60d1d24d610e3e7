/*
 * Splits a text into its sign, the digits before the point and the digits after it, and builds
 * whole numbers from those pieces. readInt narrows what readWholeNumber gives, which in turn works
 * on the parts from readDecimal, so one grammar decides for all three. The parts are views into
 * the caller's text, which must outlive them.
 */
#include "base/numbertext.h"

#include <limits>

namespace numbertext {

namespace {

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

qsizetype digitsFrom(QStringView t, qsizetype i) {
  qsizetype end = i;
  while (end < t.size() && isDigit(t[end])) ++end;
  return end;
}

}  // namespace

std::optional<Decimal> readDecimal(QStringView text, Rules rules) {
  const QStringView t = rules.blanksAround ? text.trimmed() : text;
  Decimal d;
  qsizetype i = 0;
  if (i < t.size() && (t[i] == u'-' || (rules.plusSign && t[i] == u'+'))) {
    d.negative = t[i] == u'-';
    ++i;
  }
  const qsizetype wholeEnd = digitsFrom(t, i);
  d.whole = t.sliced(i, wholeEnd - i);
  i = wholeEnd;
  if (i < t.size() && t[i] == u'.') {
    d.point = true;
    const qsizetype fractionEnd = digitsFrom(t, i + 1);
    d.fraction = t.sliced(i + 1, fractionEnd - i - 1);
    i = fractionEnd;
  }
  // Anything left over, such as the second point of "1.2.3" or the "e5" of "1e5", makes the whole
  // text no number.
  if (i != t.size()) return std::nullopt;
  if (rules.bareParts) {
    if (d.whole.isEmpty() && d.fraction.isEmpty()) return std::nullopt;
  } else if (d.whole.isEmpty() || (d.point && d.fraction.isEmpty())) {
    return std::nullopt;
  }
  return d;
}

std::optional<qint64> readWholeNumber(QStringView text, Rules rules) {
  const auto d = readDecimal(text, rules);
  if (!d || d->point) return std::nullopt;
  // Summed towards the sign, so that the most negative value fits too.
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  qint64 value = 0;
  for (const QChar c : d->whole) {
    const int digit = c.unicode() - u'0';
    // Tested before the multiplication, since signed overflow is undefined. After
    // 922337203685477580 a digit 7 still fits a positive value, an 8 does not.
    if (d->negative ? value < (kMin + digit) / 10 : value > (kMax - digit) / 10)
      return std::nullopt;
    value = value * 10 + (d->negative ? -digit : digit);
  }
  return value;
}

std::optional<int> readInt(QStringView text, Rules rules) {
  const auto n = readWholeNumber(text, rules);
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*n);
}

}  // namespace numbertext
