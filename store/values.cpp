#include "store/values.h"

#include <cmath>

#include "store/commanderror.h"

namespace values {
namespace {

// The largest decimal taken from the file: far beyond any price, current or power loss, and
// small enough that no sum over a station or a bill of material can overflow.
constexpr double kMaxDecimal = 1e9;
// The largest floating-point value read as an integer or a text, kept whole at four decimals.
constexpr double kMaxIntegral = 9e14;

bool within(double v, double limit) {
  return std::isfinite(v) && std::fabs(v) <= limit;
}

Amount checkedAmount(const Amount& a, const QString& text) {
  if (a.raw() > static_cast<std::int64_t>(kMaxDecimal) * Amount::kScale ||
      a.raw() < -static_cast<std::int64_t>(kMaxDecimal) * Amount::kScale)
    throw CommandError(QStringLiteral("'%1' is not a valid decimal value").arg(text));
  return a;
}

}  // namespace

QString toText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::QByteArray:
      return QString::fromUtf8(v.toByteArray());
    case QMetaType::Double:
      if (!within(v.toDouble(), kMaxIntegral))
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
        throw CommandError(QStringLiteral("'%1' is not a valid decimal value").arg(v.toLongLong()));
      return Amount::fromInt(v.toLongLong());
    case QMetaType::Double:
      if (!within(v.toDouble(), kMaxDecimal))
        throw CommandError(
            QStringLiteral("'%1' is not a valid decimal value").arg(QString::number(v.toDouble())));
      return Amount::fromDouble(v.toDouble());
    default: {
      const QString text = toText(v);
      if (text.trimmed().isEmpty()) return {};
      if (const auto a = Amount::parse(text)) return checkedAmount(*a, text);
      throw CommandError(QStringLiteral("'%1' is not a valid decimal value").arg(text));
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
      if (!within(v.toDouble(), kMaxIntegral))
        throw CommandError(
            QStringLiteral("'%1' is not a valid integer value").arg(QString::number(v.toDouble())));
      return Amount::fromDouble(v.toDouble()).roundedToInt();
    default: {
      const QString text = toText(v);
      if (text.trimmed().isEmpty()) return 0;
      if (const auto a = Amount::parse(text)) return a->roundedToInt();
      throw CommandError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
  }
}

QByteArray toBytes(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
  return v.toString().toUtf8();
}

}  // namespace values
