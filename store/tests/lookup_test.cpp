#include "base/commanderror.h"
#include "testsupport/datafile_fixture.h"

using LookupTest = DataFileTest;
using schema::Field;

TEST_F(LookupTest, ThePrefixRuleLetsAnExactMatchWin) {
  openWith(basicSpec());
  const std::pair<const char*, const char*> cases[] = {
      {"PM", "PM"},        {"PM2", "PM2"},  {"DI", "DI2"}, {"DI2", "DI2"},
      {"DI2_", "DI2_ETS"}, {"BN", "BN-PN"}, {"D", "DI2"},  {"AI4_U", "AI4_U"}};
  for (const auto& [asked, found] : cases) {
    SCOPED_TRACE(asked);
    ASSERT_TRUE(store.LookupType(QString::fromLatin1(asked)));
    EXPECT_EQ(store.text(Field::Type), QString::fromLatin1(found));
  }
}

TEST_F(LookupTest, AFailedLookupLeavesTheCurrentRecord) {
  openWith(basicSpec());
  ASSERT_TRUE(store.LookupType(QStringLiteral("DO8")));
  for (const char* t : {"", "DO9", "XYZ", "DO8_", "do8", "%", "D_8"}) {
    SCOPED_TRACE(t);
    EXPECT_FALSE(store.LookupType(QString::fromLatin1(t)));
    EXPECT_EQ(store.text(Field::Type), QStringLiteral("DO8"));
  }
}

TEST_F(LookupTest, NoCurrentRecordBeforeTheFirstLookup) {
  openWith(basicSpec());
  EXPECT_FALSE(store.hasCurrent());
  EXPECT_THROW(store.text(Field::Type), CommandError);
}

TEST_F(LookupTest, WildcardCharactersAreOrdinary) {
  datafile::Contents contents;
  contents.catalogue = {row(QStringLiteral("A_B")), row(QStringLiteral("AXB")),
                        row(QStringLiteral("A%C"))};
  openWith(contents);
  EXPECT_FALSE(store.LookupType(QStringLiteral("A*")));
  ASSERT_TRUE(store.LookupType(QStringLiteral("A_")));
  EXPECT_EQ(store.text(Field::Type), QStringLiteral("A_B"));
  ASSERT_TRUE(store.LookupType(QStringLiteral("A%")));
  EXPECT_EQ(store.text(Field::Type), QStringLiteral("A%C"));
}
