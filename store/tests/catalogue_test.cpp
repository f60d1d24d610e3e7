#include <memory>
#include <stdexcept>

#include "base/commanderror.h"
#include "store/sqlitedb.h"
#include "testsupport/datafile_fixture.h"

using namespace Qt::StringLiterals;
using CatalogueTest = DataFileTest;
using schema::Field;

namespace {

QString failure(const std::function<void()>& read) {
  try {
    read();
  } catch (const CommandError& e) {
    return e.text();
  }
  return u"no failure"_s;
}

}  // namespace

// Every field of a row as the program reads it: texts, whole numbers, decimals and pictures.
TEST_F(CatalogueTest, RowsHoldEveryFieldAsItsKind) {
  datafile::Contents contents;
  auto r = row(u"BN-PN"_s, 375, u"63727"_s);
  r.afb0 = QByteArray("\x89PNG picture", 12);
  r.wire = QByteArray("\xFF\xD8 wiring", 9);
  r.velnr = u"T-0815"_s;
  r.omsch = u"Bus node \u00D7 4"_s;
  r.prijs = u"412.5"_s;
  r.piiBits = 512;
  r.pioBits = 256;
  r.voedSys = 3;
  r.voedIO = 10;
  r.verbSys = u"0.0125"_s;
  r.verbIO = u"1.5"_s;
  r.powerLoss = u"2.25"_s;
  r.channels[0] = 8;   // DI
  r.channels[18] = 2;  // AO_UPN
  contents.catalogue.push_back(r);
  openWith(contents);
  const Catalogue::Row* bn = store.catalogue().LookupType(u"BN"_s);
  ASSERT_TRUE(bn);
  EXPECT_EQ(bn->text(Field::Type), u"BN-PN"_s);
  EXPECT_EQ(bn->integer(Field::Mw), 375);
  EXPECT_EQ(bn->text(Field::Levnr), u"63727"_s);
  EXPECT_EQ(bn->integer(Field::Levnr), 63727);
  EXPECT_EQ(bn->text(Field::Velnr), u"T-0815"_s);
  EXPECT_EQ(bn->text(Field::Omsch), u"Bus node \u00D7 4"_s);
  EXPECT_EQ(bn->amount(Field::Prijs), Amount::fromRaw(4125000));
  EXPECT_EQ(bn->integer(Field::PII_Bits), 512);
  EXPECT_EQ(bn->integer(Field::PIO_Bits), 256);
  EXPECT_EQ(bn->integer(Field::VoedSys), 3);
  EXPECT_EQ(bn->integer(Field::VoedIO), 10);
  EXPECT_EQ(bn->amount(Field::VerbSys), Amount::fromRaw(125));
  EXPECT_EQ(bn->amount(Field::VerbIO), Amount::fromRaw(15000));
  EXPECT_EQ(bn->amount(Field::PowerLoss), Amount::fromRaw(22500));
  for (Field f : schema::kChannelFields)
    EXPECT_EQ(bn->integer(f), f == Field::DI       ? 8
                              : f == Field::AO_UPN ? 2
                                                   : 0)
        << schema::fieldName(f);
  EXPECT_EQ(bn->bytes(Field::Afb_0), r.afb0);
  EXPECT_EQ(bn->bytes(Field::Wire), r.wire);
}

// A picture is read once: every reader, on any thread, shares the catalogue's bytes.
TEST_F(CatalogueTest, PictureBytesAreSharedNotCopied) {
  datafile::Contents contents = basicSpec();
  contents.catalogue[0].afb0 = QByteArray(4096, 'p');
  contents.catalogue[0].overrides[u"Wire"_s] = u"stored as text"_s;
  openWith(contents);
  const Catalogue::Row* pm2 = store.catalogue().LookupType(u"PM2"_s);
  ASSERT_TRUE(pm2);
  for (Field f : {Field::Afb_0, Field::Wire}) {
    SCOPED_TRACE(schema::fieldName(f));
    const QByteArray first = pm2->bytes(f);
    const QByteArray second = pm2->bytes(f);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.isSharedWith(second));
    EXPECT_EQ(first.constData(), store.catalogue().LookupType(u"PM2"_s)->bytes(f).constData());
  }
  EXPECT_EQ(pm2->bytes(Field::Wire), QByteArray("stored as text"));
}

// The pictures stay in the file until they are first asked for: the catalogue's own connection
// reads them then, also after the store has closed; one read once is kept. A picture that can no
// longer be read fails where it is asked for, with the database layer's message, and again when
// asked again; the other fields and the pictures read before it are not touched.
TEST_F(CatalogueTest, PicturesAreReadFromTheFileWhenFirstAskedFor) {
  datafile::Contents contents = basicSpec();
  contents.catalogue[0].afb0 = QByteArray(4096, 'p');
  contents.catalogue[0].wire = QByteArray(300, 'w');
  openWith(contents);
  const QString type = contents.catalogue[0].type;
  const QString other = contents.catalogue[1].type;
  ASSERT_NE(type, other);
  // Changed in the file after the open: the new bytes are what a first read finds.
  SqliteDb second;
  second.open(dir.filePath(Store::dataFileName()), contents.password);
  SqliteDb::Statement update(second, "UPDATE Tavrix SET Wire = ? WHERE Type = ?");
  update.bind(1, QByteArray("changed"));
  update.bind(2, type);
  update.step();
  std::shared_ptr<const Catalogue> catalogue = store.sharedCatalogue();
  const Catalogue::Row* row = catalogue->LookupType(type);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->bytes(Field::Wire), QByteArray("changed"));
  EXPECT_EQ(row->value(u"wire"_s), QVariant(QByteArray("changed")));

  store.Close();
  EXPECT_EQ(row->bytes(Field::Afb_0), QByteArray(4096, 'p'));

  second.exec("DROP TABLE Tavrix");
  const Catalogue::Row* otherRow = catalogue->LookupType(other);
  ASSERT_TRUE(otherRow);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(failure([&] { (void)otherRow->bytes(Field::Afb_0); }), u"no such table: Tavrix"_s);
    EXPECT_EQ(failure([&] { (void)otherRow->value(u"Afb_0"_s); }), u"no such table: Tavrix"_s);
  }
  EXPECT_EQ(otherRow->text(Field::Type), other);
  EXPECT_EQ(row->bytes(Field::Afb_0), QByteArray(4096, 'p'));
  EXPECT_EQ(row->bytes(Field::Wire), QByteArray("changed"));
}

// A value that is no number opens with the file and fails only where it is read as a number,
// with the message of the read; the row's other fields read as ever.
TEST_F(CatalogueTest, ValuesThatAreNoNumberFailWhereTheyAreRead) {
  datafile::Contents contents = basicSpec();
  contents.catalogue[1].overrides[u"VoedIO"_s] = u"3 A"_s;
  contents.catalogue[1].overrides[u"Prijs"_s] = u"1,5"_s;
  contents.catalogue[1].overrides[u"Mw"_s] = 101.5;
  openWith(contents);
  const Catalogue::Row* di4 = store.catalogue().LookupType(u"DI4"_s);
  ASSERT_TRUE(di4);
  EXPECT_EQ(failure([&] { di4->integer(Field::VoedIO); }), u"'3 A' is not a valid integer value"_s);
  EXPECT_EQ(failure([&] { di4->amount(Field::Prijs); }), u"'1,5' is not a valid decimal value"_s);
  EXPECT_EQ(di4->text(Field::VoedIO), u"3 A"_s);
  EXPECT_EQ(di4->integer(Field::Mw), 102);
  EXPECT_EQ(di4->integer(Field::Levnr), 63907);
}

// A column the file's catalogue lacks fails where it is read, with the database's message; a
// catalogue without Type fails every lookup so. The rest of the file opens as ever.
TEST_F(CatalogueTest, MissingColumnsFailWhereTheyAreRead) {
  datafile::Contents contents = basicSpec();
  contents.omitColumns[u"Tavrix"_s] << u"Afb_0"_s << u"VerbIO"_s;
  openWith(contents);
  const Catalogue::Row* di8 = store.catalogue().LookupType(u"DI8"_s);
  ASSERT_TRUE(di8);
  EXPECT_EQ(di8->integer(Field::Mw), 102);
  EXPECT_EQ(failure([&] { di8->bytes(Field::Afb_0); }), u"no such column: Afb_0"_s);
  EXPECT_EQ(failure([&] { di8->amount(Field::VerbIO); }), u"no such column: VerbIO"_s);

  store.Close();
  contents.omitColumns[u"Tavrix"_s] = QStringList{u"Type"_s};
  QFile::remove(dir.filePath(Store::dataFileName()));
  openWith(contents);
  EXPECT_EQ(failure([&] { store.catalogue().LookupType(u"DI8"_s); }), u"no such column: Type"_s);
  EXPECT_EQ(store.catalogue().size(), 9);
}

// Whichever columns the writer left out, the file opens, its index holding the others: the
// rows read as ever and a column left out fails where it is read.
TEST_F(CatalogueTest, AFileWithoutSomeColumnsOpensThroughItsIndex) {
  const std::vector<QStringList> omissions{
      {u"Afb_0"_s}, {u"Wire"_s}, {u"Afb_0"_s, u"Wire"_s}, {u"Omsch"_s}, {u"Id"_s, u"Afb_0"_s}};
  for (const QStringList& omitted : omissions) {
    SCOPED_TRACE(omitted.join(u' ').toStdString());
    datafile::Contents contents = basicSpec();
    contents.catalogue[6].afb0 = QByteArray("\x89PNG", 4);
    contents.omitColumns[u"Tavrix"_s] = omitted;
    QFile::remove(dir.filePath(Store::dataFileName()));
    openWith(contents);
    const Catalogue::Row* di8 = store.catalogue().LookupType(u"DI8"_s);
    ASSERT_TRUE(di8);
    EXPECT_EQ(di8->tableRow(), 6);
    EXPECT_EQ(di8->integer(Field::Mw), 102);
    EXPECT_EQ(store.catalogue().LookupType(u"BN"_s)->integer(Field::Mw), 375);
    for (const Field f : {Field::Afb_0, Field::Wire, Field::Omsch}) {
      const QString name = QLatin1String(schema::fieldName(f));
      EXPECT_EQ(failure([&] { di8->bytes(f); }),
                omitted.contains(name) ? u"no such column: "_s + name : u"no failure"_s);
    }
    if (!omitted.contains(u"Afb_0"_s)) {
      EXPECT_EQ(di8->bytes(Field::Afb_0), contents.catalogue[6].afb0);
    }
    store.Close();
  }
}

// While the file is closed every lookup fails as before; a catalogue held shared stays whole
// after the file is closed or opened anew.
TEST_F(CatalogueTest, ClosedFileAndACatalogueHeldAcrossAReopen) {
  EXPECT_EQ(failure([&] { store.catalogue().LookupType(u"DI8"_s); }),
            u"The data file \"Tavrix.dat\" is not open."_s);
  openWith(basicSpec());
  const std::shared_ptr<const Catalogue> held = store.sharedCatalogue();
  ASSERT_TRUE(held);
  datafile::Contents other;
  other.catalogue = {row(u"ZZ"_s)};
  store.Close();
  EXPECT_EQ(failure([&] { store.catalogue().size(); }),
            u"The data file \"Tavrix.dat\" is not open."_s);
  QFile::remove(dir.filePath(Store::dataFileName()));
  openWith(other);
  EXPECT_EQ(store.catalogue().size(), 1);
  EXPECT_EQ(held->size(), 9);
  const Catalogue::Row* di8 = held->LookupType(u"DI8"_s);
  ASSERT_TRUE(di8);
  EXPECT_EQ(di8->text(Field::Type), u"DI8"_s);
}

// The catalogue made from rows, without a file, is the catalogue a file written from them holds:
// every field of every row, the order of the lookup, and the rows' places in the table.
TEST_F(CatalogueTest, FromRowsHoldsWhatTheWrittenFileHolds) {
  datafile::Contents contents = basicSpec();
  contents.catalogue.push_back(row(u"DI4"_s));  // a Type twice: the file's order decides
  contents.catalogue[1].prijs = u"12.3456"_s;
  contents.catalogue[1].velnr = QString();  // NULL in the file
  contents.catalogue[2].afb0 = QByteArray("\x89PNG", 4);
  contents.catalogue[3].channels[4] = 7;
  openWith(contents);
  const Catalogue& file = store.catalogue();
  const auto made = Catalogue::fromRows(contents.catalogue);

  ASSERT_EQ(made->size(), file.size());
  for (std::size_t r = 0; r < file.rows().size(); ++r) {
    const Catalogue::Row& a = file.rows()[r];
    const Catalogue::Row& b = made->rows()[r];
    EXPECT_EQ(b.tableRow(), a.tableRow());
    for (const schema::FieldInfo& info : schema::kFields) {
      SCOPED_TRACE(info.name);
      EXPECT_EQ(b.text(info.field), a.text(info.field));
      if (schema::isWhole(info.field)) {
        EXPECT_EQ(b.integer(info.field), a.integer(info.field));
      }
      if (schema::isDecimal(info.field)) {
        EXPECT_EQ(b.amount(info.field), a.amount(info.field));
      }
      if (schema::isPicture(info.field)) {
        EXPECT_EQ(b.bytes(info.field), a.bytes(info.field));
        // The stored value too, NULL or bytes, held as given where the file's is read lazily.
        EXPECT_EQ(b.value(QLatin1String(info.name)), a.value(QLatin1String(info.name)));
      }
    }
  }
  for (const QString& t : {u"DI"_s, u"DI4"_s, u"BN"_s, u"PM"_s, u"X"_s, QString()}) {
    const Catalogue::Row* a = file.LookupType(t);
    const Catalogue::Row* b = made->LookupType(t);
    ASSERT_EQ(a == nullptr, b == nullptr) << t.toStdString();
    if (a) {
      EXPECT_EQ(b->tableRow(), a->tableRow()) << t.toStdString();
    }
  }
}

namespace {

// Everything the program reads of a catalogue: each row in the lookup's order, its place in the
// table, every field as its kind reads it (or the failure) and every column's stored value.
QStringList everyField(const Catalogue& catalogue) {
  QStringList seen;
  for (const Catalogue::Row& row : catalogue.rows()) {
    seen << u"row %1"_s.arg(row.tableRow());
    for (const schema::FieldInfo& info : schema::kFields) {
      const QString name = QLatin1String(info.name);
      seen << name + u" text "_s + failure([&] { seen << row.text(info.field); });
      if (schema::isWhole(info.field))
        seen << failure([&] { seen << QString::number(row.integer(info.field)); });
      if (schema::isDecimal(info.field))
        seen << failure([&] { seen << QString::number(row.amount(info.field).raw()); });
      if (schema::isPicture(info.field)) seen << QString::fromLatin1(row.bytes(info.field).toHex());
    }
    for (const QString& column : {u"Id"_s, u"Velnr"_s, u"Afb_0"_s, u"Wire"_s}) {
      seen << column + u" value "_s + failure([&] {
                const QVariant v = row.value(column);
                seen << QString::fromLatin1(v.typeName()) << v.toString();
              });
    }
  }
  return seen;
}

}  // namespace

// The writer adds an index of the catalogue's fields without the pictures, and the open reads
// the fields through it: the same rows in the same order, the same fields and the same failures
// as the same file without the index, and as one whose table has a column the index lacks
// (read from the table).
TEST_F(CatalogueTest, TheFieldsIndexGivesWhatTheTableHolds) {
  datafile::Contents contents = basicSpec();
  contents.catalogue.push_back(row(u"DI4"_s, 77));  // a Type twice: the file's order decides
  contents.catalogue[1].velnr = QString();          // NULL in the file
  contents.catalogue[1].overrides[u"Prijs"_s] = u"1,5"_s;
  contents.catalogue[2].overrides[u"VoedIO"_s] = u"3 A"_s;
  contents.catalogue[3].overrides[u"Mw"_s] = 101.5;
  contents.catalogue[4].afb0 = QByteArray("\x89PNG", 4);
  contents.catalogue[6].omsch = u"Digital \u00D7 8"_s;
  const QString path = write(contents);
  const auto indexed = [&] {
    SqliteDb db;
    db.open(path, contents.password);
    SqliteDb::Statement stmt(
        db, "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = 'TavrixFields'");
    return stmt.step() ? stmt.value(0).toString() : QString();
  };
  EXPECT_EQ(indexed(), u"Tavrix"_s);
  ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  const QStringList throughIndex = everyField(store.catalogue());
  store.Close();
  ASSERT_TRUE(throughIndex.contains(u"'3 A' is not a valid integer value"_s));

  // The same file without the index, then with a column that the index lacks (and that the
  // lookup reads from the table), the other columns as they were.
  // An index of every column too, in another order (the rows then come in the order of Type).
  QByteArray reversed;
  for (auto f = schema::kFields.rbegin(); f != schema::kFields.rend(); ++f)
    if (!schema::isPicture(f->field)) reversed += QByteArray("\"") + f->name + "\", ";
  const QByteArray anotherOrder =
      "CREATE INDEX \"TavrixFields\" ON \"Tavrix\" (" + reversed + "\"Id\")";
  const std::vector<std::vector<const char*>> changes{
      {"DROP INDEX \"TavrixFields\""},
      {"CREATE INDEX \"TavrixFields\" ON \"Tavrix\" (\"Type\", \"Id\")"},
      {"DROP INDEX \"TavrixFields\"", anotherOrder.constData()},
      {"DROP INDEX \"TavrixFields\"", anotherOrder.constData(),
       "ALTER TABLE \"Tavrix\" ADD COLUMN \"Extra\" TEXT",
       "UPDATE \"Tavrix\" SET \"Extra\" = 'e' || \"Id\""}};
  for (const std::vector<const char*>& change : changes) {
    SCOPED_TRACE(change.back());
    {
      SqliteDb db;
      db.open(path, contents.password);
      for (const char* sql : change) db.exec(sql);
    }
    ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
    EXPECT_EQ(everyField(store.catalogue()), throughIndex);
    for (const Catalogue::Row& r : store.catalogue().rows()) {
      const QString extra = failure([&] { r.value(u"Extra"_s); });
      EXPECT_EQ(extra, change.size() > 2 ? u"no failure"_s : u"no such column: Extra"_s);
      if (change.size() > 2) {
        EXPECT_EQ(r.value(u"Extra"_s).toString(), u"e"_s + r.value(u"Id"_s).toString());
      }
    }
    store.Close();
  }
}

// Each field of a catalogue row is reached by the field itself, by its kind only.
TEST(CatalogueRowTest, EveryFieldIsReachedByItsKind) {
  datafile::CatalogueRow r;
  int n = 0;
  for (const schema::FieldInfo& info : schema::kFields) {
    switch (info.kind) {
      case schema::Kind::Text:
      case schema::Kind::Decimal:
        r.text(info.field) = QString::number(++n);
        EXPECT_THROW(r.whole(info.field), std::invalid_argument);
        break;
      case schema::Kind::Whole:
        r.whole(info.field) = ++n;
        EXPECT_THROW(r.text(info.field), std::invalid_argument);
        break;
      case schema::Kind::Picture:
        r.picture(info.field) = QByteArray::number(++n);
        EXPECT_THROW(r.whole(info.field), std::invalid_argument);
        break;
    }
  }
  // The named members are the same values.
  EXPECT_EQ(r.type, u"1"_s);
  EXPECT_EQ(r.mw, 2);
  EXPECT_EQ(r.afb0, "3");
  EXPECT_EQ(r.wire, "4");
  EXPECT_EQ(r.prijs, u"8"_s);
  EXPECT_EQ(r.voedIO, 12);
  EXPECT_EQ(r.powerLoss, u"15"_s);
  EXPECT_EQ(r.channels[0], 16);
  EXPECT_EQ(r.channels[18], 34);
}
