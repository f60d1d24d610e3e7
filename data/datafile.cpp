/*
 * Builds a whole SQLite data file from one Contents value. For the catalogue, working and slot
 * tables, a column list is made first, createTable strikes the omitted columns from it, and
 * insertRows walks that same list, asking a callback for the value of each row and column name;
 * the order of these calls matters. The tree and option tables share a simpler two-column writer,
 * and the bus nodes and notes are handed to their own modules. The tables go into a temporary file
 * in one transaction, and that file then takes the target's place.
 */
#include "data/datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "base/commanderror.h"
#include "store/schema.h"
#include "store/sqlitedb.h"

namespace datafile {

std::vector<SlotRow> Contents::defaultSlots() {
  std::vector<SlotRow> slots;
  for (int i = 1; i <= 10; ++i) slots.push_back({i, QStringLiteral("RIO system %1").arg(i), {}});
  return slots;
}

namespace {

struct Column {
  QString name;
  QString type;
};

std::vector<Column> catalogueColumns(const Contents& contents) {
  using schema::Field;
  auto isDecimal = [](Field f) {
    return f == Field::Prijs || f == Field::VerbSys || f == Field::VerbIO || f == Field::PowerLoss;
  };
  std::vector<Column> columns{{QStringLiteral("Id"), QStringLiteral("INTEGER PRIMARY KEY")}};
  for (int i = 0; i < schema::kFieldCount; ++i) {
    const auto f = static_cast<Field>(i);
    QString type = QStringLiteral("INTEGER");
    if (f == Field::Afb_0 || f == Field::Wire) continue;  // last, below
    if (isDecimal(f))
      type = contents.decimalType;
    else if (f == Field::Type || f == Field::Levnr || f == Field::Velnr || f == Field::Omsch)
      type = QStringLiteral("TEXT");
    columns.push_back({QString::fromLatin1(schema::fieldName(f)), type});
  }
  // The pictures last in every row: the other fields, all the program reads at the open, then
  // come before them in the row's record, so that the database reads them without reading
  // through (and decrypting) the pictures' pages.
  for (Field f : {Field::Afb_0, Field::Wire})
    columns.push_back({QString::fromLatin1(schema::fieldName(f)), QStringLiteral("BLOB")});
  return columns;
}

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

// Finds a cell by column name. Overrides are looked at first and without regard to case, so they
// win even over Id: an override "prijs" replaces Prijs. The program's own names must match
// exactly, and a name that fits nothing gives a QVariant without a value.
QVariant rowValue(const CatalogueRow& row, qint64 id, const QString& column) {
  using schema::Field;
  for (auto it = row.overrides.begin(); it != row.overrides.end(); ++it)
    if (it.key().compare(column, Qt::CaseInsensitive) == 0) return it.value();
  if (column == QLatin1String("Id")) return id;
  auto text = [](const QString& s) { return s.isNull() ? QVariant() : QVariant(s); };
  for (int i = 0; i < schema::kFieldCount; ++i) {
    const auto f = static_cast<Field>(i);
    if (column != QLatin1String(schema::fieldName(f))) continue;
    switch (f) {
      case Field::Type:
        return row.type;
      case Field::Mw:
        return row.mw;
      case Field::Afb_0:
        return row.afb0.isNull() ? QVariant() : QVariant(row.afb0);
      case Field::Wire:
        return row.wire.isNull() ? QVariant() : QVariant(row.wire);
      case Field::Levnr:
        return text(row.levnr);
      case Field::Velnr:
        return text(row.velnr);
      case Field::Omsch:
        return text(row.omsch);
      case Field::Prijs:
        return text(row.prijs);
      case Field::PII_Bits:
        return row.piiBits;
      case Field::PIO_Bits:
        return row.pioBits;
      case Field::VoedSys:
        return row.voedSys;
      case Field::VoedIO:
        return row.voedIO;
      case Field::VerbSys:
        return text(row.verbSys);
      case Field::VerbIO:
        return text(row.verbIO);
      case Field::PowerLoss:
        return text(row.powerLoss);
      default:
        // A channel's place in kChannelFields is also its index in row.channels, so the two must
        // keep the same order.
        for (std::size_t c = 0; c < schema::kChannelFields.size(); ++c)
          if (schema::kChannelFields[c] == f) return row.channels[c];
        return {};
    }
  }
  return {};
}

// Changes the caller's columns: the omitted ones are erased, so the insertRows call that follows
// names only columns the table has.
void createTable(SqliteDb& db, const QString& table, std::vector<Column>& columns,
                 const Contents& contents) {
  const QStringList omit = contents.omitColumns.value(table);
  std::erase_if(columns,
                [&](const Column& c) { return omit.contains(c.name, Qt::CaseInsensitive); });
  QStringList defs;
  // Trimmed for a column without a type, where the space after the closing quote would be left
  // over.
  for (const Column& c : columns)
    defs << (u'"' + c.name + QStringLiteral("\" ") + c.type).trimmed();
  const QByteArray sql =
      (QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table, defs.join(QStringLiteral(", "))))
          .toUtf8();
  db.exec(sql.constData());
}

// Prepares one INSERT and runs it once per row. valueOf gets the row counted from 0 and the
// column's name, not its position, so omitted columns shift nothing.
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
    // SQLite takes new bindings on a statement that has been stepped only after a reset.
    stmt.reset();
    for (std::size_t c = 0; c < columns.size(); ++c)
      stmt.bind(static_cast<int>(c) + 1, valueOf(r, columns[c].name));
    stmt.step();
  }
}

// Looks the value up by the name's place in configFieldNames: with fields {"BN-PN", "DI8"} the
// second name gives "DI8", and a third is past the end and gets the filler. A name outside that
// list, such as Id, gives no value, which is why write answers Id and Naam itself.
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
  // Id is left out, so SQLite numbers the rows itself, from 1 in this new table, in the order of
  // rows.
  const QByteArray insert =
      QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\") VALUES (?, ?)").arg(t, a, b).toUtf8();
  SqliteDb::Statement stmt(db, insert.constData());
  for (const auto& [x, y] : rows) {
    stmt.reset();
    stmt.bind(1, x);
    stmt.bind(2, y);
    stmt.step();
  }
}

// A group without nodes still gets one row, without a node value, or it would be missing from the
// table.
void writeTree(SqliteDb& db, const cataloguelists::Tree& tree) {
  std::vector<std::pair<QVariant, QVariant>> rows;
  for (const cataloguelists::Group& g : tree) {
    if (g.nodes.isEmpty()) rows.emplace_back(g.text, QVariant());
    for (const QString& node : g.nodes) rows.emplace_back(g.text, node);
  }
  writeListTable(db, schema::kTreeTable, schema::kTreeGroupColumn, "TEXT", schema::kTreeNodeColumn,
                 rows);
}

// List numbers start at 1 in the table, so lists[0] is written as 1. An empty list leaves no row.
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
  // A leftover of an earlier run could already hold tables, and CREATE TABLE would then fail.
  QFile::remove(temp);
  {
    // This block ends the database object's life before the file is renamed. An exception leaving
    // it skips the removal and rename below, so an existing file at path stays as it was.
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
                     // Ids follow the order of the catalogue: row 0 gets Id 1.
                     return rowValue(contents.catalogue[static_cast<std::size_t>(r)], r + 1, c);
                   });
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
                     // The Id is the slot's own, not its position, so a caller can leave gaps or
                     // use numbers outside 1 to 10.
                     const SlotRow& s = contents.slots[static_cast<std::size_t>(r)];
                     if (c == QLatin1String("Id")) return s.id;
                     if (c == QLatin1String("Naam")) return s.naam;
                     return configValue(s.fields, c);
                   });
      }
      if (contents.tree) writeTree(db, *contents.tree);
      if (contents.options) writeOptions(db, *contents.options);
      if (contents.busNodes) busnodeimages::write(db, *contents.busNodes);
      if (!contents.notes.empty()) {
        notestable::create(db);
        notestable::insert(db, contents.notes);
      }
    });
  }
  // QFile::rename does not replace an existing file, so the old one has to go first.
  QFile::remove(path);
  if (!QFile::rename(temp, path))
    throw CommandError(QStringLiteral("Cannot write %1.").arg(QDir::toNativeSeparators(path)));
}

}  // namespace datafile
