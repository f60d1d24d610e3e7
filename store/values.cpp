#include "store/values.h"

#include "store/commanderror.h"

namespace values {

QString toText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::QByteArray:
      return QString::fromUtf8(v.toByteArray());
    case QMetaType::Double:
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
      return Amount::fromInt(v.toLongLong());
    case QMetaType::Double:
      return Amount::fromDouble(v.toDouble());
    default: {
      const QString text = toText(v);
      if (text.trimmed().isEmpty()) return {};
      if (const auto a = Amount::parse(text)) return *a;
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
