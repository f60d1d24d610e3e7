#include "infopanel.h"

#include <utility>

KeyValueList::KeyValueList(QString keyTitle, QString valueTitle, std::vector<KeyValueRow> rows)
    : keyTitle_(std::move(keyTitle)), valueTitle_(std::move(valueTitle)), rows_(std::move(rows)) {}

int KeyValueList::indexOf(const QString& key) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].key.compare(key, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

QString KeyValueList::value(const QString& key) const {
  const int i = indexOf(key);
  return i < 0 ? QString() : rows_[static_cast<std::size_t>(i)].value;
}

void KeyValueList::setValue(const QString& key, const QString& value) {
  const int i = indexOf(key);
  if (i >= 0) rows_[static_cast<std::size_t>(i)].value = value;
}
