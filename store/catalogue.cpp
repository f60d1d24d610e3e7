/*
 * Builds the catalogue in memory and answers lookups in it. read() and fromRows() both fill
 * table_, have index() sort the rows and find the columns, and then attach the pictures, which are
 * kept apart from the table. A Row holds no texts of its own: it points back to its catalogue and
 * reads table_ or pictures_ by its place in the table, not by its place in the sorted list.
 */
#include "store/catalogue.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

#include "base/commanderror.h"
#include "store/datafile.h"
#include "store/picturebytes.h"
#include "store/sqlitedb.h"

namespace {

std::size_t indexOf(schema::Field f) {
  return static_cast<std::size_t>(f);
}

// The picture fields' places among the columns that PictureBytes holds.
int pictureIndex(schema::Field f) {
  // Anything but Afb_0 lands on 1, so this is for picture fields alone. The result also indexes
  // pictureColumns_, which has two places; a third picture field would need both extended.
  return f == schema::Field::Afb_0 ? 0 : 1;
}

constexpr std::array<schema::Field, 2> kPictureFields{schema::Field::Afb_0, schema::Field::Wire};

}  // namespace

// The decimal the field's value reads as, once; a value that does not read so is read anew
// (and fails with its message) where the program reads it.
void Catalogue::Row::readNumber(schema::Field f, const QVariant& v) {
  // Other fields have no decimal slot to write to.
  if (!schema::isDecimal(f)) return;
  try {
    decimals_[schema::decimalSlot(f)] = values::toAmount(v).raw();
    // The bit is set after the conversion has succeeded, so amount() converts a failed value again
    // and throws there. The field at place 5 sets bit 5, that is 32; the one must be 64 bits wide
    // because places may go up to 63.
    read_ |= std::uint64_t{1} << indexOf(f);
  } catch (const CommandError&) {
  }
}

std::shared_ptr<const Catalogue> Catalogue::read(SqliteDb& db) {
  auto catalogue = std::make_shared<Catalogue>();
  // The pictures are left in the file until they are asked for.
  QStringList pictureNames;
  for (schema::Field f : kPictureFields) pictureNames << QString::fromLatin1(schema::fieldName(f));
  catalogue->table_.load(db, schema::kCatalogueTable, pictureNames, schema::kCatalogueFieldsIndex);
  catalogue->index();
  const MemTable& table = catalogue->table_;
  std::vector<qint64> rowIds(static_cast<std::size_t>(table.rowCount()));
  // PictureBytes is asked by place in the table, so the row ids are listed in table order, not in
  // order of Type.
  for (int r = 0; r < table.rowCount(); ++r) rowIds[static_cast<std::size_t>(r)] = table.rowId(r);
  std::vector<QString> columns;
  // A missing column still takes its place, as an empty name, so that positions keep matching
  // pictureIndex().
  for (const int col : catalogue->pictureColumns_)
    columns.push_back(col < 0 ? QString() : table.columns()[col]);
  catalogue->pictures_ = std::make_shared<const PictureBytes>(db.share(), schema::kCatalogueTable,
                                                              std::move(rowIds), columns);
  return catalogue;
}

std::shared_ptr<const Catalogue> Catalogue::fromRows(
    const std::vector<datafile::CatalogueRow>& rows) {
  auto catalogue = std::make_shared<Catalogue>();
  MemTable& table = catalogue->table_;
  QStringList columns{QStringLiteral("Id")};
  for (const schema::FieldInfo& info : schema::kFields) columns << QLatin1String(info.name);
  table.setColumns(columns);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const qint64 id = static_cast<qint64>(r) + 1;
    const int row = table.appendRow(id);
    for (int c = 0; c < columns.size(); ++c)
      table.setValue(row, c, datafile::columnValue(rows[r], id, columns[c]));
  }
  // This must come before the pictures are taken out, as it fills pictureColumns_.
  catalogue->index();
  // The pictures are held as given; the table keeps their columns empty, as when read.
  const std::array<int, 2>& pictureColumns = catalogue->pictureColumns_;
  std::vector<QVariant> pictures;
  pictures.reserve(rows.size() * pictureColumns.size());
  for (int r = 0; r < table.rowCount(); ++r)
    for (const int col : pictureColumns) {
      // The list runs row by row with two entries each: the Wire picture of table row 3 is entry 3
      // * 2 + 1 = 7. The value is taken before the next line empties its cell.
      pictures.push_back(col < 0 ? QVariant() : table.value(r, col));
      if (col >= 0) table.setValue(r, col, QVariant());
    }
  catalogue->pictures_ =
      std::make_shared<const PictureBytes>(static_cast<int>(pictureColumns.size()), pictures);
  return catalogue;
}

void Catalogue::index() {
  Catalogue& c = *this;
  c.open_ = true;

  std::array<int, schema::kFieldCount>& column = c.column_;
  for (int f = 0; f < schema::kFieldCount; ++f) {
    const auto field = static_cast<schema::Field>(f);
    column[indexOf(field)] = c.table_.columnIndex(QString::fromLatin1(schema::fieldName(field)));
    c.hasField_[indexOf(field)] = column[indexOf(field)] >= 0;
  }

  for (schema::Field f : kPictureFields)
    c.pictureColumns_[static_cast<std::size_t>(pictureIndex(f))] = column[indexOf(f)];
  const auto n = static_cast<std::size_t>(c.table_.rowCount());

  // Sorted by Type for the lookup; rows of the same Type keep the file's order. The rows are
  // made in that order, each once.
  std::vector<QString> types(n);
  // Without a Type column the texts stay empty, the sort leaves the file's order, and LookupType()
  // throws.
  if (c.hasField_[indexOf(schema::Field::Type)])
    for (std::size_t r = 0; r < n; ++r)
      types[r] =
          values::toText(c.table_.value(static_cast<int>(r), column[indexOf(schema::Field::Type)]));
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Positions are sorted rather than rows. The comparison must stay the one lower_bound uses in
  // LookupType(), or its binary search would miss rows.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return types[a] < types[b]; });
  // rows_ gets its full size at once and is not resized later, so the pointers LookupType() hands
  // out stay valid.
  c.rows_.resize(n);
  c.sortedTypes_.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    const int r = static_cast<int>(order[k]);
    Row& row = c.rows_[k];
    // This address is why a catalogue must not be copied: the copied rows would still point to the
    // old one.
    row.catalogue_ = &c;
    row.tableRow_ = r;
    for (int f = 0; f < schema::kFieldCount; ++f) {
      const auto field = static_cast<schema::Field>(f);
      const int col = column[indexOf(field)];
      if (col >= 0) row.readNumber(field, c.table_.value(r, col));
    }
    // order holds each position once, so no text is read after it was moved away.
    c.sortedTypes_.push_back(std::move(types[order[k]]));
  }
}

const Catalogue& Catalogue::closed() {
  static const Catalogue kClosed;
  return kClosed;
}

// A default-made catalogue has open_ false until index() runs, so closed() throws here.
void Catalogue::requireOpen() const {
  if (!open_)
    throw CommandError(
        QCoreApplication::translate("Store", "The data file \"Tavrix.dat\" is not open."));
}

const Catalogue::Row* Catalogue::LookupType(const QString& t) const {
  requireOpen();
  if (!hasField_[indexOf(schema::Field::Type)])
    throw CommandError(QStringLiteral("no such column: Type"));
  // Every text begins with the empty one, so the search below would return the first row.
  if (t.isEmpty()) return nullptr;  // no catalogue row has an empty Type
  // The rows whose Type begins with t follow one another from the first Type not below t.
  const auto it = std::lower_bound(sortedTypes_.begin(), sortedTypes_.end(), t);
  if (it == sortedTypes_.end() || !it->startsWith(t)) return nullptr;
  return &rows_[static_cast<std::size_t>(it - sortedTypes_.begin())];
}

int Catalogue::size() const {
  requireOpen();
  return static_cast<int>(rows_.size());
}

std::size_t Catalogue::Row::at(schema::Field f) const {
  if (!catalogue_->hasField_[indexOf(f)])
    throw CommandError(
        QStringLiteral("no such column: %1").arg(QLatin1String(schema::fieldName(f))));
  return indexOf(f);
}

const QVariant& Catalogue::Row::stored(schema::Field f) const {
  // at() throws for a missing column, so column_ is not -1 here. For a picture field the table's
  // cell is empty; bytes() goes to pictures_ instead.
  return catalogue_->table_.value(tableRow_, catalogue_->column_[at(f)]);
}

QByteArray Catalogue::Row::bytes(schema::Field f) const {
  const std::size_t i = at(f);  // a column the file lacks fails here
  if (!schema::isPicture(f))
    return values::toBytes(catalogue_->table_.value(tableRow_, catalogue_->column_[i]));
  return catalogue_->pictures_->bytes(tableRow_, pictureIndex(f));
}

QVariant Catalogue::Row::value(const QString& column) const {
  const int c = catalogue_->table_.requireColumn(column);
  // Pictures are recognised by column number, so the spelling of the name does not matter.
  // requireColumn() has already refused unknown names, so an entry of -1 matches nothing.
  for (std::size_t k = 0; k < catalogue_->pictureColumns_.size(); ++k)
    if (catalogue_->pictureColumns_[k] == c)
      return catalogue_->pictures_->stored(tableRow_, static_cast<int>(k));
  return catalogue_->table_.value(tableRow_, c);
}
