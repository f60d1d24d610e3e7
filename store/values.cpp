#include "store/values.h"

#include <cmath>
#include <limits>
#include <optional>

#include "base/commanderror.h"
#include "base/numbertext.h"

namespace values {

namespace {

// The largest decimal taken from the file: far beyond any price, current or power loss, and
// small enough that no sum over a station or a bill of material can overflow.
constexpr double kMaxDecimal = 1e9;
// The largest floating-point value read as a text at four decimals.
constexpr double kMaxFixed = 9e14;

bool within(double v, double limit) {
  return std::isfinite(v) && std::fabs(v) <= limit;
}

CommandError notADecimal(const QString& text) {
  return CommandError(QStringLiteral("'%1' is not a valid decimal value").arg(text));
}

Amount checkedAmount(const Amount& a, const QString& text) {
  constexpr std::int64_t kMaxRaw = static_cast<std::int64_t>(kMaxDecimal) * Amount::kScale;
  if (a.raw() > kMaxRaw || a.raw() < -kMaxRaw) throw notADecimal(text);
  return a;
}

CommandError notAnInteger(const QString& text) {
  return CommandError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

// The nearest whole number of a REAL, a half to the even neighbour (the default rounding mode
// of nearbyint), rounded once from the stored value.
qint64 roundedToInt(double value) {
  const double r = std::nearbyint(value);
  // 2^63 is exactly representable; everything below it in magnitude fits a qint64.
  if (!std::isfinite(r) || std::fabs(r) >= 9223372036854775808.0)
    throw notAnInteger(QString::number(value, 'g', 17));
  return static_cast<qint64>(r);
}

// The nearest whole number of a decimal text ("11.49996", "-2.5", ".5", "3."), rounded once
// from all its digits, a half to the even neighbour. Blanks around it are allowed; anything
// else is no number.
std::optional<qint64> roundedToInt(const QString& text) {
  const auto d = numbertext::readDecimal(text);
  if (!d) return std::nullopt;
  qint64 whole = 0;
  for (const QChar c : d->whole) {
    if (whole > (std::numeric_limits<qint64>::max() - 9) / 10) return std::nullopt;
    whole = whole * 10 + (c.unicode() - u'0');
  }
  // The fraction against one half: below, exactly, or above.
  const int firstDigit = d->fraction.isEmpty() ? -1 : d->fraction[0].unicode() - u'0';
  bool restNonZero = false;
  for (qsizetype k = 1; k < d->fraction.size(); ++k) restNonZero |= d->fraction[k] != u'0';
  const bool above = firstDigit > 5 || (firstDigit == 5 && restNonZero);
  const bool half = firstDigit == 5 && !restNonZero;
  if (above || (half && whole % 2 != 0)) ++whole;
  return d->negative ? -whole : whole;
}

}  // namespace

QString toText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::QByteArray:
      return QString::fromUtf8(v.toByteArray());
    case QMetaType::Double:
      if (!within(v.toDouble(), kMaxFixed))
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
      return Amount::fromDouble(v.toDouble()).toString(QLocale::c());
    default:
      return v.toString();
  }
}

Amount toAmount(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
      if (!within(static_cast<double>(v.toLongLong()), kMaxDecimal))
        throw notADecimal(QString::number(v.toLongLong()));
      return Amount::fromInt(v.toLongLong());
    case QMetaType::Double:
      if (!within(v.toDouble(), kMaxDecimal))
        throw notADecimal(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
      return Amount::fromDouble(v.toDouble());
    default: {
      const QString text = toText(v);
      if (text.trimmed().isEmpty()) return {};
      if (const auto a = Amount::parse(text)) return checkedAmount(*a, text);
      throw notADecimal(text);
    }
  }
}

qint64 toInt(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return 0;
  switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
      return v.toLongLong();
    case QMetaType::Double:
      return roundedToInt(v.toDouble());
    default: {
      const QString text = toText(v);
      if (text.trimmed().isEmpty()) return 0;
      if (const auto n = roundedToInt(text)) return *n;
      throw notAnInteger(text);
    }
  }
}

QByteArray toBytes(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
  return v.toString().toUtf8();
}

bool readWhole(const QVariant& v, qint64& out) {
  if (!v.isValid() || v.isNull()) return false;
  if (v.typeId() == QMetaType::Double) {
    const double d = v.toDouble();
    if (!(d >= -9e15 && d <= 9e15) || d != static_cast<double>(static_cast<qint64>(d)))
      return false;
    out = static_cast<qint64>(d);
    return true;
  }
  bool ok = false;
  out = v.toLongLong(&ok);
  return ok;
}

}  // namespace values
