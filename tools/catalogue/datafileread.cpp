/*
 * Loads the catalogue, working and slot tables of a data file whole into memory and turns their
 * rows into a datafile::Contents; the tree, option lists, bus nodes, notes and bases come from
 * their own readers on the same open database. Columns are found by name, so their order in the
 * file does not matter.
 */
#include "tools/catalogue/datafileread.h"

#include <QDir>
#include <QFileInfo>

#include "base/amount.h"
#include "base/commanderror.h"
#include "store/basestable.h"
#include "store/memtable.h"
#include "store/notestable.h"
#include "store/schema.h"
#include "store/sqlitedb.h"
#include "store/values.h"

namespace cataloguetool {

namespace {

using schema::Field;

// A decimal as the catalogue source writes it: a text as stored, or a number in its shortest
// form with a point.
QString decimalText(const QVariant& v) {
  // An absent column or an SQL null gives a null text rather than 0, so an empty price stays
  // empty.
  if (!v.isValid() || v.isNull()) return {};
  if (v.typeId() == QMetaType::QString) return v.toString();
  return values::toAmount(v).toString(QLocale::c());
}

datafile::CatalogueRow catalogueRow(const MemTable& t, int r) {
  datafile::CatalogueRow row;
  auto cell = [&](Field f) -> QVariant {
    const int c = t.columnIndex(QString::fromLatin1(schema::fieldName(f)));
    // A column the table lacks reads as an invalid QVariant instead of stopping the read.
    return c < 0 ? QVariant() : t.value(r, c);
  };
  auto text = [&](Field f) {
    const QString s = values::toText(cell(f));
    // A stored "" and a null both come out as a null QString; the folder reader does the same.
    return s.isEmpty() ? QString() : s;
  };
  auto whole = [&](Field f) { return static_cast<int>(values::toInt(cell(f))); };
  for (const schema::FieldInfo& info : schema::kFields) {
    const Field f = info.field;
    switch (info.kind) {
      case schema::Kind::Text:
        row.text(f) = text(f);
        break;
      case schema::Kind::Decimal:
        row.text(f) = decimalText(cell(f));
        break;
      case schema::Kind::Whole:
        row.whole(f) = whole(f);
        break;
      case schema::Kind::Picture:
        row.picture(f) = values::toBytes(cell(f));
        break;
    }
  }
  return row;
}

// One entry per name of configFieldNames(), in that order; a missing column gives an empty text so
// that the later positions do not shift.
QStringList configFields(const MemTable& t, int r) {
  QStringList fields;
  for (const QString& name : schema::configFieldNames()) {
    const int c = t.columnIndex(name);
    fields << (c < 0 ? QString() : values::toText(t.value(r, c)));
  }
  return fields;
}

}  // namespace

datafile::Contents readDataFile(const QString& path, const QString& password) {
  // Tested first, so that a wrong path or a folder is named plainly rather than left to the
  // database layer.
  if (!QFileInfo(path).isFile())
    throw CommandError(QStringLiteral("%1: no such data file").arg(QDir::toNativeSeparators(path)));
  SqliteDb db;
  db.open(path, password);
  MemTable catalogue, working, slots;
  catalogue.load(db, schema::kCatalogueTable);
  working.load(db, schema::kWorkingTable);
  slots.load(db, schema::kSlotTable);

  datafile::Contents contents;
  // The build command replaces its whole Contents with this one, so the password has to be put in
  // again here.
  contents.password = password;
  for (int r = 0; r < catalogue.rowCount(); ++r)
    contents.catalogue.push_back(catalogueRow(catalogue, r));
  // A new Contents can start out with a fresh file's configuration and slots; without clearing,
  // the rows read would be added behind those.
  contents.working.clear();
  for (int r = 0; r < working.rowCount(); ++r) contents.working.push_back(configFields(working, r));
  contents.slots.clear();
  // Unlike the columns in configFields(), these two must exist, even when the table has no rows.
  const int id = slots.requireColumn(QStringLiteral("Id"));
  const int naam = slots.requireColumn(QStringLiteral("Naam"));
  for (int r = 0; r < slots.rowCount(); ++r)
    contents.slots.push_back({values::toInt(slots.value(r, id)),
                              values::toText(slots.value(r, naam)), configFields(slots, r)});
  contents.tree = cataloguelists::readTree(db);
  contents.options = cataloguelists::readOptionLists(db);
  contents.busNodes = busnodeimages::read(db);
  contents.notes = notestable::read(db);
  contents.bases = basestable::read(db);
  return contents;
}

}  // namespace cataloguetool
