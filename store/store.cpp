#include "store/store.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "base/commanderror.h"

QString Store::missingFileMessage() {
  return QStringLiteral(
      "The file \"Tavrix.dat\" is missing!\n"
      "Please terminated the program and copy the file to the same map as the executable.");
}

QString Store::emptyPasswordMessage() {
  return QStringLiteral(
      "The setting DatabasePassword is empty: the data file \"Tavrix.dat\" cannot be opened "
      "without its password.");
}

Store::OpenResult Store::Open(const QString& workDir, const QString& password, int busyTimeoutMs) {
  Close();
  const QString file = QDir(workDir).filePath(dataFileName());
  if (!QFileInfo(file).isFile()) return OpenResult::FileMissing;
  // No key would open the file as a plain database; say what is wrong instead, untouched.
  if (password.isEmpty()) throw CommandError(emptyPasswordMessage());
  try {
    db_.open(file, password, false, busyTimeoutMs);
    catalogue_.load(db_, schema::kCatalogueTable);
    working_.load(db_, schema::kWorkingTable);
    slots_.load(db_, schema::kSlotTable);
    loadLists();
  } catch (...) {
    Close();
    throw;
  }
  path_ = file;
  for (int f = 0; f < schema::kFieldCount; ++f)
    fieldColumn_[static_cast<std::size_t>(f)] = catalogue_.columnIndex(
        QString::fromLatin1(schema::fieldName(static_cast<schema::Field>(f))));

  // Keep the catalogue sorted by Type for the lookup.
  const int typeColumn = fieldColumn_[static_cast<std::size_t>(schema::Field::Type)];
  byType_.resize(static_cast<std::size_t>(catalogue_.rowCount()));
  std::iota(byType_.begin(), byType_.end(), 0);
  if (typeColumn >= 0) {
    std::vector<QString> types(byType_.size());
    for (int r = 0; r < catalogue_.rowCount(); ++r)
      types[static_cast<std::size_t>(r)] = values::toText(catalogue_.value(r, typeColumn));
    std::stable_sort(byType_.begin(), byType_.end(), [&](int a, int b) {
      return types[static_cast<std::size_t>(a)] < types[static_cast<std::size_t>(b)];
    });
    sortedTypes_.clear();
    for (int r : byType_) sortedTypes_.push_back(types[static_cast<std::size_t>(r)]);
  }
  return OpenResult::Opened;
}

Store::Store(Store&& other) noexcept {
  *this = std::move(other);
}

Store& Store::operator=(Store&& other) noexcept {
  if (this == &other) return *this;
  db_ = std::move(other.db_);
  path_ = std::move(other.path_);
  catalogue_ = std::move(other.catalogue_);
  working_ = std::move(other.working_);
  slots_ = std::move(other.slots_);
  tree_ = std::move(other.tree_);
  options_ = std::move(other.options_);
  byType_ = std::move(other.byType_);
  sortedTypes_ = std::move(other.sortedTypes_);
  fieldColumn_ = other.fieldColumn_;
  current_ = other.current_;
  currentSlot_ = other.currentSlot_;
  watch_ = other.watch_;
  other.Close();
  return *this;
}

void Store::Close() {
  db_.close();
  catalogue_.clear();
  working_.clear();
  slots_.clear();
  tree_.reset();
  options_.reset();
  byType_.clear();
  sortedTypes_.clear();
  fieldColumn_.fill(-1);
  current_ = -1;
  currentSlot_ = -1;
  path_.clear();
}

void Store::loadLists() {
  tree_ = cataloguelists::readTree(db_);
  options_ = cataloguelists::readOptionLists(db_);
}

void Store::requireOpen() const {
  if (!isOpen()) throw CommandError(QStringLiteral("The data file \"Tavrix.dat\" is not open."));
}

bool Store::LookupType(const QString& t) {
  requireOpen();
  if (fieldColumn_[static_cast<std::size_t>(schema::Field::Type)] < 0)
    throw CommandError(QStringLiteral("no such column: Type"));
  if (t.isEmpty()) return false;  // no catalogue row has an empty Type
  // The rows whose Type begins with t follow one another from the first Type not below t.
  const auto it = std::lower_bound(sortedTypes_.begin(), sortedTypes_.end(), t);
  if (it == sortedTypes_.end() || !it->startsWith(t)) return false;
  current_ = byType_[static_cast<std::size_t>(it - sortedTypes_.begin())];
  return true;
}

const QVariant& Store::cell(schema::Field f) const {
  requireOpen();
  const int column = fieldColumn_[static_cast<std::size_t>(f)];
  if (column < 0)
    throw CommandError(
        QStringLiteral("no such column: %1").arg(QLatin1String(schema::fieldName(f))));
  if (current_ < 0) throw CommandError(QStringLiteral("No catalogue record is current."));
  return catalogue_.value(current_, column);
}

QVariant Store::value(const QString& column) const {
  requireOpen();
  const int c = catalogue_.requireColumn(column);
  if (current_ < 0) throw CommandError(QStringLiteral("No catalogue record is current."));
  return catalogue_.value(current_, c);
}

int Store::catalogueSize() const {
  requireOpen();
  return catalogue_.rowCount();
}

QString Store::workingField(const QString& name) const {
  requireOpen();
  const int c = working_.requireColumn(name);
  if (working_.rowCount() == 0) return {};
  return values::toText(working_.value(0, c));
}

void Store::storeWorking(const Pairs& pairs) {
  if (!isOpen()) return;
  storeRow(schema::kWorkingTable, working_, working_.rowCount() > 0 ? 0 : -1, pairs, false);
}

std::vector<Store::SlotInfo> Store::listSlots() const {
  requireOpen();
  const int idColumn = slots_.requireColumn(QStringLiteral("Id"));
  const int nameColumn = slots_.requireColumn(QStringLiteral("Naam"));
  std::vector<SlotInfo> list;
  for (int r = 0; r < slots_.rowCount(); ++r)
    list.push_back(
        {values::toInt(slots_.value(r, idColumn)), values::toText(slots_.value(r, nameColumn))});
  return list;
}

void Store::reloadSlots() {
  requireOpen();
  MemTable fresh;
  fresh.load(db_, schema::kSlotTable);
  slots_ = std::move(fresh);
  currentSlot_ = -1;
}

bool Store::findSlot(qint64 id) {
  requireOpen();
  const int idColumn = slots_.requireColumn(QStringLiteral("Id"));
  for (int r = 0; r < slots_.rowCount(); ++r) {
    if (values::toInt(slots_.value(r, idColumn)) == id) {
      currentSlot_ = r;
      return true;
    }
  }
  return false;
}

QString Store::slotField(const QString& name) const {
  requireOpen();
  const int c = slots_.requireColumn(name);
  if (currentSlot_ < 0) throw CommandError(QStringLiteral("No slot is current."));
  return values::toText(slots_.value(currentSlot_, c));
}

void Store::storeSlot(const Pairs& pairs) {
  if (!isOpen()) return;
  if (currentSlot_ < 0) throw CommandError(QStringLiteral("No slot is current."));
  storeRow(schema::kSlotTable, slots_, currentSlot_, pairs, true);
}

Store::Values Store::slotValues(const QStringList& names) const {
  requireOpen();
  if (currentSlot_ < 0) throw CommandError(QStringLiteral("No slot is current."));
  Values values;
  for (const QString& name : names)
    values.emplace_back(name, slots_.value(currentSlot_, slots_.requireColumn(name)));
  return values;
}

void Store::storeSlotValues(const Values& values) {
  if (!isOpen()) return;
  if (currentSlot_ < 0) throw CommandError(QStringLiteral("No slot is current."));
  storeRow(schema::kSlotTable, slots_, currentSlot_, values, true);
}

void Store::storeRow(const char* table, MemTable& copy, int row, const Pairs& pairs, bool slot) {
  Values values;
  values.reserve(pairs.size());
  for (const auto& [name, text] : pairs) values.emplace_back(name, QVariant(text));
  storeRow(table, copy, row, values, slot);
}

void Store::storeRow(const char* table, MemTable& copy, int row, const Values& pairs, bool slot) {
  if (pairs.empty()) return;
  // Column names come only from the program's own list; every value is a bound parameter.
  QByteArray columns;
  QByteArray sql;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const QString& name = pairs[i].first;
    if (!schema::isWritableColumn(name, slot))
      throw CommandError(QStringLiteral("The column %1 cannot be written.").arg(name));
    if (i) columns += ", ";
    columns += '"' + name.toLatin1() + '"';
  }
  if (row >= 0) {
    sql = QByteArray("UPDATE \"") + table + "\" SET ";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      if (i) sql += ", ";
      sql += '"' + pairs[i].first.toLatin1() + "\" = ?";
    }
    sql += " WHERE rowid = ?";
  } else {
    sql = QByteArray("INSERT INTO \"") + table + "\" (" + columns + ") VALUES (";
    for (std::size_t i = 0; i < pairs.size(); ++i) sql += i ? ", ?" : "?";
    sql += ")";
  }
  qint64 rowId = row >= 0 ? copy.rowId(row) : 0;
  if (watch_) {
    Pairs texts;
    texts.reserve(pairs.size());
    for (const auto& [name, value] : pairs) texts.emplace_back(name, value.toString());
    watch_->storing(table, rowId, texts);
  }
  try {
    db_.transaction([&] {
      SqliteDb::Statement stmt(db_, sql.constData());
      int k = 1;
      for (const auto& [name, value] : pairs) stmt.bind(k++, value);
      if (row >= 0) stmt.bind(k, QVariant(rowId));
      stmt.step();
      if (row < 0) rowId = db_.lastInsertRowId();
    });
  } catch (...) {
    if (watch_) watch_->stored(false);
    throw;
  }
  if (watch_) watch_->stored(true);
  // The file holds the change: bring the client-side copy up to date.
  if (row < 0) row = copy.appendRow(rowId);
  for (const auto& [name, value] : pairs) copy.setValue(row, copy.requireColumn(name), value);
}
