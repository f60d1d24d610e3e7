#include "base/amount.h"

#include <cmath>

Amount Amount::fromDouble(double value) {
  return Amount(static_cast<std::int64_t>(std::llround(value * static_cast<double>(kScale))));
}

std::optional<Amount> Amount::parse(const QString& text) {
  const QString t = text.trimmed();
  int i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
    negative = t[i] == u'-';
    ++i;
  }
  std::int64_t whole = 0;
  int wholeDigits = 0;
  while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
    whole = whole * 10 + (t[i].unicode() - u'0');
    if (whole > INT64_MAX / (kScale * 10)) return std::nullopt;
    ++wholeDigits;
    ++i;
  }
  std::int64_t fraction = 0;
  int fractionDigits = 0;
  bool roundUp = false;
  if (i < t.size() && t[i] == u'.') {
    ++i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
      const int digit = t[i].unicode() - u'0';
      if (fractionDigits < 4) {
        fraction = fraction * 10 + digit;
      } else if (fractionDigits == 4) {
        roundUp = digit >= 5;
      }
      ++fractionDigits;
      ++i;
    }
  }
  if (i != t.size() || (wholeDigits == 0 && fractionDigits == 0)) return std::nullopt;
  for (int d = fractionDigits; d < 4; ++d) fraction *= 10;
  std::int64_t raw = whole * kScale + fraction + (roundUp ? 1 : 0);
  return Amount(negative ? -raw : raw);
}

std::int64_t Amount::roundedToInt() const {
  std::int64_t q = raw_ / kScale;
  std::int64_t r = raw_ % kScale;
  if (r < 0) {
    r += kScale;
    --q;
  }
  if (r > kScale / 2 || (r == kScale / 2 && (q % 2 != 0))) ++q;
  return q;
}

QString Amount::toString(const QLocale& locale) const {
  const bool negative = raw_ < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
  const std::uint64_t whole = magnitude / kScale;
  std::uint64_t fraction = magnitude % kScale;
  QString out;
  if (negative) out += u'-';
  out += QString::number(whole);
  if (fraction != 0) {
    QString digits = QString::number(fraction).rightJustified(4, u'0');
    while (digits.endsWith(u'0')) digits.chop(1);
    out += locale.decimalPoint();
    out += digits;
  }
  return out;
}
