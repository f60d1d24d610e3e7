/*
 * Builds a complete SQLite data file from a Contents value. write() works on a .part file beside
 * the target: for each main table not omitted it derives a column list, lets createTable() cut
 * that list down and then asks for the rows' values by column name, so createTable() must run
 * before insertRows() and createFieldsIndex() see the list. The optional parts follow in tables of
 * their own, and the finished file is renamed to its real name. writeWhole() runs write() in a
 * temporary folder and hands the resulting bytes to writeWholeFile(). The accessors by Field let
 * columnValue() walk schema::kFields instead of naming members.
 */
#include "store/datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>
#include <utility>

#include "base/commanderror.h"
#include "store/schema.h"
#include "store/sqlitedb.h"
#include "store/wholefile.h"

namespace datafile {

// The ids 1 to 10 go into the Id column as they are; the empty field lists are filled up by
// configValue() when the rows are written.
std::vector<SlotRow> Contents::defaultSlots() {
  std::vector<SlotRow> slots;
  for (int i = 1; i <= 10; ++i) slots.push_back({i, QStringLiteral("RIO system %1").arg(i), {}});
  return slots;
}

namespace {

using schema::Field;

// Being [[noreturn]], it can end the accessors below without a return value after it.
[[noreturn]] void wrongKind(Field f, const char* kind) {
  throw std::invalid_argument(std::string("the catalogue field ") + schema::fieldName(f) +
                              " is no " + kind);
}

// The place of f in schema::kChannelFields is also its place in CatalogueRow::channels, so the two
// orders must stay the same.
std::size_t channelIndex(Field f) {
  for (std::size_t k = 0; k < schema::kChannelFields.size(); ++k)
    if (schema::kChannelFields[k] == f) return k;
  wrongKind(f, "whole number");
}

}  // namespace

const QString& CatalogueRow::text(Field f) const {
  switch (f) {
    case Field::Type:
      return type;
    case Field::Levnr:
      return levnr;
    case Field::Velnr:
      return velnr;
    case Field::Omsch:
      return omsch;
    case Field::Prijs:
      return prijs;
    case Field::VerbSys:
      return verbSys;
    case Field::VerbIO:
      return verbIO;
    case Field::PowerLoss:
      return powerLoss;
    default:
      wrongKind(f, "text or decimal");
  }
}

// The cast only takes off the const that std::as_const() put on an object that is writable here,
// so the switch exists once.
QString& CatalogueRow::text(Field f) {
  return const_cast<QString&>(std::as_const(*this).text(f));
}

// Here the switch is in the writable version; this one returns a copy of the int, so the cast lets
// nothing be changed.
int CatalogueRow::whole(Field f) const {
  return const_cast<CatalogueRow&>(*this).whole(f);
}

int& CatalogueRow::whole(Field f) {
  switch (f) {
    case Field::Mw:
      return mw;
    case Field::PII_Bits:
      return piiBits;
    case Field::PIO_Bits:
      return pioBits;
    case Field::VoedSys:
      return voedSys;
    case Field::VoedIO:
      return voedIO;
    // Whatever is not named above must be a channel; for a text, decimal or picture field
    // channelIndex() throws.
    default:
      return channels[channelIndex(f)];
  }
}

const QByteArray& CatalogueRow::picture(Field f) const {
  if (f == Field::Afb_0) return afb0;
  if (f == Field::Wire) return wire;
  wrongKind(f, "picture");
}

QByteArray& CatalogueRow::picture(Field f) {
  return const_cast<QByteArray&>(std::as_const(*this).picture(f));
}

QVariant columnValue(const CatalogueRow& row, qint64 id, const QString& column) {
  // Overrides come first, so they can replace even the Id. Keys match in any case, as SQLite's
  // column names do: "prijs" replaces Prijs. If two keys differ only in case, the first in the
  // map's order counts.
  for (auto it = row.overrides.begin(); it != row.overrides.end(); ++it)
    if (it.key().compare(column, Qt::CaseInsensitive) == 0) return it.value();
  if (column == QLatin1String("Id")) return id;
  for (const schema::FieldInfo& info : schema::kFields) {
    if (column != QLatin1String(info.name)) continue;
    switch (info.kind) {
      case schema::Kind::Text:
      case schema::Kind::Decimal: {
        const QString& s = row.text(info.field);
        // The Type is always a text; another text left null is NULL.
        return s.isNull() && info.field != Field::Type ? QVariant() : QVariant(s);
      }
      // A whole number has no null state: one never set is written as 0, and a NULL needs an
      // override.
      case schema::Kind::Whole:
        return row.whole(info.field);
      case schema::Kind::Picture: {
        const QByteArray& b = row.picture(info.field);
        return b.isNull() ? QVariant() : QVariant(b);
      }
    }
  }
  return {};
}

namespace {

struct Column {
  QString name;
  QString type;
};

// The Id comes first, then the fields in the order of schema::kFields, with the pictures held back
// to the end.
std::vector<Column> catalogueColumns(const Contents& contents) {
  std::vector<Column> columns{{QStringLiteral("Id"), QStringLiteral("INTEGER PRIMARY KEY")}};
  for (const schema::FieldInfo& info : schema::kFields) {
    QString type;
    switch (info.kind) {
      case schema::Kind::Text:
        type = QStringLiteral("TEXT");
        break;
      case schema::Kind::Whole:
        type = QStringLiteral("INTEGER");
        break;
      case schema::Kind::Decimal:
        type = contents.decimalType;
        break;
      case schema::Kind::Picture:
        continue;  // last, below
    }
    columns.push_back({QString::fromLatin1(info.name), type});
  }
  // The pictures last in every row: the other fields, all the program reads at the open, then
  // come before them in the row's record, so that the database reads them without reading
  // through (and decrypting) the pictures' pages.
  for (Field f : {Field::Afb_0, Field::Wire})
    columns.push_back({QString::fromLatin1(schema::fieldName(f)), QStringLiteral("BLOB")});
  return columns;
}

// The working table gets the configuration fields alone; the slot table has Id and Naam before
// them.
std::vector<Column> configColumns(bool slot) {
  std::vector<Column> columns;
  if (slot) {
    columns.push_back({QStringLiteral("Id"), QStringLiteral("INTEGER PRIMARY KEY")});
    columns.push_back({QStringLiteral("Naam"), QStringLiteral("TEXT")});
  }
  for (const QString& name : schema::configFieldNames())
    columns.push_back({name, QStringLiteral("TEXT")});
  return columns;
}

// Removes the omitted columns from the caller's own list, not from a copy, so that the rows and
// the index written afterwards name just the columns the table has. With Prijs omitted, the INSERT
// has neither its name nor a mark for it.
void createTable(SqliteDb& db, const QString& table, std::vector<Column>& columns,
                 const Contents& contents) {
  // A table without an entry in omitColumns gets an empty list here and keeps its columns.
  const QStringList omit = contents.omitColumns.value(table);
  std::erase_if(columns,
                [&](const Column& c) { return omit.contains(c.name, Qt::CaseInsensitive); });
  QStringList defs;
  // An empty type leaves a blank after the quoted name, which trimmed() cuts off.
  for (const Column& c : columns)
    defs << (u'"' + c.name + QStringLiteral("\" ") + c.type).trimmed();
  const QByteArray sql =
      (QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table, defs.join(QStringLiteral(", "))))
          .toUtf8();
  db.exec(sql.constData());
}

// valueOf gets the row, counted from 0, and the column's name. Asking by name rather than by
// position means that an omitted column does not shift the values of those after it.
void insertRows(SqliteDb& db, const QString& table, const std::vector<Column>& columns,
                int rowCount, const std::function<QVariant(int, const QString&)>& valueOf) {
  QStringList names, marks;
  for (const Column& c : columns) {
    names << u'"' + c.name + u'"';
    marks << QStringLiteral("?");
  }
  const QByteArray sql =
      QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
          .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
          .toUtf8();
  SqliteDb::Statement stmt(db, sql.constData());
  for (int r = 0; r < rowCount; ++r) {
    // SQLite refuses to bind to a statement that has been stepped and not reset, so this comes
    // before the binds of each row.
    stmt.reset();
    for (std::size_t c = 0; c < columns.size(); ++c)
      stmt.bind(static_cast<int>(c) + 1, valueOf(r, columns[c].name));
    stmt.step();
  }
}

// The index of every catalogue column but the pictures, for the open
// (schema::kCatalogueFieldsIndex); the Id too, so that the index holds every column by name.
void createFieldsIndex(SqliteDb& db, const QString& table, const std::vector<Column>& columns) {
  QStringList names;
  for (const Column& c : columns) {
    if (c.name == QLatin1String(schema::fieldName(Field::Afb_0)) ||
        c.name == QLatin1String(schema::fieldName(Field::Wire)))
      continue;
    names << u'"' + c.name + u'"';
  }
  // An index needs at least one column; a table left with nothing but pictures goes without.
  if (names.isEmpty()) return;
  const QByteArray sql = QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (%3)")
                             .arg(QLatin1String(schema::kCatalogueFieldsIndex), table,
                                  names.join(QStringLiteral(", ")))
                             .toUtf8();
  db.exec(sql.constData());
}

// Finds the field by the column's place in schema::configFieldNames(). A row may be shorter than
// that list: with three fields, the columns at index 3 and later take the fallback text. A name
// outside the list gives NULL.
QVariant configValue(const QStringList& fields, const QString& column) {
  const int i = static_cast<int>(schema::configFieldNames().indexOf(column));
  if (i < 0) return {};
  return i < fields.size() ? fields.at(i) : QString(QLatin1String(""));
}

// A table of the program's own names: an Id in row order and two more columns.
void writeListTable(SqliteDb& db, const char* table, const char* first, const char* firstType,
                    const char* second, const std::vector<std::pair<QVariant, QVariant>>& rows) {
  const QString t = QString::fromLatin1(table), a = QString::fromLatin1(first),
                b = QString::fromLatin1(second);
  db.exec(QStringLiteral("CREATE TABLE \"%1\" (\"Id\" INTEGER PRIMARY KEY, \"%2\" %3, \"%4\" TEXT)")
              .arg(t, a, QString::fromLatin1(firstType), b)
              .toUtf8()
              .constData());
  const QByteArray insert =
      QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\") VALUES (?, ?)").arg(t, a, b).toUtf8();
  SqliteDb::Statement stmt(db, insert.constData());
  // The INSERT names no Id, so SQLite numbers the rows of the new table itself, 1, 2, 3 and on,
  // which keeps the order of rows.
  for (const auto& [x, y] : rows) {
    stmt.reset();
    stmt.bind(1, x);
    stmt.bind(2, y);
    stmt.step();
  }
}

// Writes one row per node, repeating the group's text. A group without nodes gets a single row
// with a NULL node, or it would vanish from the file: A with nodes x and y, then an empty B, gives
// (A, x), (A, y), (B, NULL).
void writeTree(SqliteDb& db, const cataloguelists::Tree& tree) {
  std::vector<std::pair<QVariant, QVariant>> rows;
  for (const cataloguelists::Group& g : tree) {
    if (g.nodes.isEmpty()) rows.emplace_back(g.text, QVariant());
    for (const QString& node : g.nodes) rows.emplace_back(g.text, node);
  }
  writeListTable(db, schema::kTreeTable, schema::kTreeGroupColumn, "TEXT", schema::kTreeNodeColumn,
                 rows);
}

// Lists are numbered from 1 in the file, so lists[0] is stored as 1 and lists[5] as 6. An empty
// list leaves no row.
void writeOptions(SqliteDb& db, const cataloguelists::OptionLists& lists) {
  std::vector<std::pair<QVariant, QVariant>> rows;
  for (std::size_t l = 0; l < lists.size(); ++l)
    for (const QString& text : lists[l]) rows.emplace_back(static_cast<int>(l) + 1, text);
  writeListTable(db, schema::kOptionTable, schema::kOptionListColumn, "INTEGER",
                 schema::kOptionTextColumn, rows);
}

}  // namespace

void write(const QString& path, const Contents& contents) {
  const QString temp = path + QStringLiteral(".part");
  // A .part file left by an interrupted run could still hold tables, which CREATE TABLE would
  // refuse to make again.
  QFile::remove(temp);
  {
    // The inner scope ends the life of db before the file is renamed. An exception leaving it
    // skips the steps below, so the earlier file at path stays.
    SqliteDb db;
    db.open(temp, contents.password, true);
    db.transaction([&] {
      const QString cat = QString::fromLatin1(schema::kCatalogueTable);
      const QString work = QString::fromLatin1(schema::kWorkingTable);
      const QString slot = QString::fromLatin1(schema::kSlotTable);
      if (!contents.omitTables.contains(cat)) {
        auto columns = catalogueColumns(contents);
        createTable(db, cat, columns, contents);
        insertRows(db, cat, columns, static_cast<int>(contents.catalogue.size()),
                   [&](int r, const QString& c) {
                     // Ids follow the row order from 1: catalogue[0] gets Id 1.
                     return columnValue(contents.catalogue[static_cast<std::size_t>(r)], r + 1, c);
                   });
        // Made after the rows, so the index is built once over the full table instead of being
        // updated by each insert.
        createFieldsIndex(db, cat, columns);
      }
      if (!contents.omitTables.contains(work)) {
        auto columns = configColumns(false);
        createTable(db, work, columns, contents);
        insertRows(db, work, columns, static_cast<int>(contents.working.size()),
                   [&](int r, const QString& c) {
                     return configValue(contents.working[static_cast<std::size_t>(r)], c);
                   });
      }
      if (!contents.omitTables.contains(slot)) {
        auto columns = configColumns(true);
        createTable(db, slot, columns, contents);
        insertRows(db, slot, columns, static_cast<int>(contents.slots.size()),
                   [&](int r, const QString& c) -> QVariant {
                     const SlotRow& s = contents.slots[static_cast<std::size_t>(r)];
                     // A slot keeps the id it carries, whatever its place in the vector.
                     if (c == QLatin1String("Id")) return s.id;
                     if (c == QLatin1String("Naam")) return s.naam;
                     return configValue(s.fields, c);
                   });
      }
      // These three depend on being set, not on being filled: an empty tree still makes its table,
      // which readTree() tells apart from no table. Notes and bases below get a table only when
      // they have rows.
      if (contents.tree) writeTree(db, *contents.tree);
      if (contents.options) writeOptions(db, *contents.options);
      if (contents.busNodes) busnodeimages::write(db, *contents.busNodes);
      if (!contents.notes.empty()) {
        notestable::create(db);
        notestable::insert(db, contents.notes);
      }
      if (!contents.bases.empty()) {
        basestable::create(db);
        basestable::insert(db, contents.bases);
      }
    });
  }
  // QFile::rename() does not replace an existing file, so the earlier one has to go first.
  QFile::remove(path);
  if (!QFile::rename(temp, path))
    throw CommandError(QStringLiteral("Cannot write %1.").arg(QDir::toNativeSeparators(path)));
}

void writeWhole(const QString& path, const Contents& contents) {
  // Removes the folder and the file made in it when the function ends, also by an exception.
  QTemporaryDir temp;
  if (!temp.isValid())
    throw CommandError(QStringLiteral("No temporary folder: %1").arg(temp.errorString()));
  const QString made = temp.filePath(QStringLiteral("Tavrix.dat"));
  write(made, contents);
  QFile in(made);
  if (!in.open(QIODevice::ReadOnly))
    throw CommandError(
        QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(made), in.errorString()));
  // Every failed write is seen before the file is put in place (a full disk keeps the old one).
  if (const QString failure = writeWholeFile(path, in.readAll()); !failure.isNull())
    throw CommandError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), failure));
}

}  // namespace datafile
