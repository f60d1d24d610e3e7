// The catalogue tree and the option lists a data file may hold in tables of its own.
#include "base/commanderror.h"
#include "store/sqlitedb.h"
#include "testsupport/datafile_fixture.h"

using namespace Qt::StringLiterals;

class CatalogueListsTest : public DataFileTest {};

TEST_F(CatalogueListsTest, AbsentWithoutTheirTables) {
  openWith(basicSpec());
  EXPECT_FALSE(store.catalogueTree());
  EXPECT_FALSE(store.optionLists());
}

// Groups keep their order and may be empty; a list may be empty; texts come back as written.
TEST_F(CatalogueListsTest, ReadAsWritten) {
  datafile::Contents c = basicSpec();
  c.tree = cataloguelists::Tree{{u"Köpfe"_s, {u"BN-PN Kopf \u00d7 2"_s}},
                                {u"Leer"_s, {}},
                                {u"Karten"_s, {u"DI8 acht"_s, u"DI4 vier"_s}}};
  cataloguelists::OptionLists lists;
  lists[0] << u"PM Netzteil"_s << u"PM2 Netzteil 2"_s;
  lists[5] << u"DO8 Filter"_s;
  c.options = lists;
  openWith(c);
  ASSERT_TRUE(store.catalogueTree());
  EXPECT_EQ(*store.catalogueTree(), *c.tree);
  ASSERT_TRUE(store.optionLists());
  EXPECT_EQ(*store.optionLists(), lists);
}

// The rows of one group need not follow one another: the group stays where it first appears.
// An option row of a list outside 1 to 6 is a damaged file, which does not open.
TEST_F(CatalogueListsTest, ScatteredGroupsAndABadList) {
  datafile::Contents c = basicSpec();
  c.tree = cataloguelists::Tree{{u"A"_s, {u"DI8 x"_s}}, {u"B"_s, {u"DI4 y"_s}}};
  c.options = cataloguelists::OptionLists{};
  const QString path = write(c);
  {
    SqliteDb db;
    db.open(path, c.password);
    db.exec("INSERT INTO CatalogueTree (GroupText, NodeText) VALUES ('A', 'DI2 z')");
  }
  ASSERT_EQ(store.Open(dir.path(), c.password), Store::OpenResult::Opened);
  EXPECT_EQ(*store.catalogueTree(),
            (cataloguelists::Tree{{u"A"_s, {u"DI8 x"_s, u"DI2 z"_s}}, {u"B"_s, {u"DI4 y"_s}}}));
  store.Close();
  {
    SqliteDb db;
    db.open(path, c.password);
    db.exec("INSERT INTO BomOptions (List, RowText) VALUES (9, 'PM x')");
  }
  EXPECT_THROW(store.Open(dir.path(), c.password), CommandError);
  EXPECT_FALSE(store.isOpen());
}
