/*
 * Checks how the catalogue finds a row from the beginning of its type. Each test opens a store on
 * a catalogue of its own and asks through found, or calls LookupType itself where the row's
 * address or another field matters.
 */
#include "base/commanderror.h"
#include "testsupport/datafile_fixture.h"

using namespace Qt::StringLiterals;
using LookupTest = DataFileTest;
using schema::Field;

// The type of the row a lookup finds, or "none".
QString found(const Catalogue& catalogue, const QString& asked) {
  const Catalogue::Row* row = catalogue.LookupType(asked);
  return row ? row->text(Field::Type) : QStringLiteral("none");
}

// The basic catalogue holds DI4 and DI2_ETS before DI2, so "DI" giving DI2 shows that the sorted
// order decides and not the file's. Letter case and a trailing space count, and an empty text
// finds nothing.
TEST_F(LookupTest, ThePrefixRuleLetsAnExactMatchWin) {
  openWith(basicSpec());
  const std::pair<const char*, const char*> cases[] = {
      {"PM", "PM"},        {"PM2", "PM2"},  {"DI", "DI2"},   {"DI2", "DI2"},
      {"DI2_", "DI2_ETS"}, {"BN", "BN-PN"}, {"D", "DI2"},    {"AI4_U", "AI4_U"},
      {"", "none"},        {"DO9", "none"}, {"XYZ", "none"}, {"DO8_", "none"},
      {"do8", "none"},     {"%", "none"},   {"D_8", "none"}, {"DO8 ", "none"}};
  for (const auto& [asked, type] : cases) {
    SCOPED_TRACE(asked);
    EXPECT_EQ(found(store.catalogue(), QString::fromLatin1(asked)), QString::fromLatin1(type));
  }
}

TEST_F(LookupTest, AFailedLookupChangesNothing) {
  openWith(basicSpec());
  const Catalogue& catalogue = store.catalogue();
  // The address is kept, so the loop can show that failed lookups neither move the row nor alter
  // its type.
  const Catalogue::Row* do8 = catalogue.LookupType(QStringLiteral("DO8"));
  ASSERT_TRUE(do8);
  for (const char* t : {"", "DO9", "XYZ", "DO8_", "do8", "%", "D_8"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(catalogue.LookupType(QString::fromLatin1(t)), nullptr);
    EXPECT_EQ(catalogue.LookupType(QStringLiteral("DO8")), do8);
    EXPECT_EQ(do8->text(Field::Type), QStringLiteral("DO8"));
  }
}

TEST_F(LookupTest, EveryRowIsThereFromTheOpenSortedByType) {
  datafile::Contents contents = basicSpec();
  // Two rows of one Type: the lookup finds the one the file holds first.
  contents.catalogue.push_back(testsupport::catalogueRow(
      QStringLiteral("DI8"), 102, QStringLiteral("1"), QStringLiteral("second DI8")));
  openWith(contents);
  QStringList types;
  for (const Catalogue::Row& r : store.catalogue().rows()) types << r.text(Field::Type);
  EXPECT_EQ(types, (QStringList{u"AI4_U"_s, u"BN-PN"_s, u"DI2"_s, u"DI2_ETS"_s, u"DI4"_s, u"DI8"_s,
                                u"DI8"_s, u"DO8"_s, u"PM"_s, u"PM2"_s}));
  // Nine rows of the basic catalogue and the second DI8: rows of the same type are not merged.
  EXPECT_EQ(store.catalogue().size(), 10);
  // Both DI8 rows sort alike, so only the description tells which one was found.
  EXPECT_EQ(store.catalogue().LookupType(QStringLiteral("DI8"))->text(Field::Omsch),
            QStringLiteral("Module DI8"));
}

TEST_F(LookupTest, WildcardCharactersAreOrdinary) {
  // Read as a wildcard, the underscore in "A_" would match all three types, and A_B is the last of
  // them by character code. No type holds a star, so "A*" finds nothing.
  datafile::Contents contents;
  contents.catalogue = {row(QStringLiteral("A_B")), row(QStringLiteral("AXB")),
                        row(QStringLiteral("A%C"))};
  openWith(contents);
  EXPECT_EQ(found(store.catalogue(), QStringLiteral("A*")), QStringLiteral("none"));
  EXPECT_EQ(found(store.catalogue(), QStringLiteral("A_")), QStringLiteral("A_B"));
  EXPECT_EQ(found(store.catalogue(), QStringLiteral("A%")), QStringLiteral("A%C"));
}
