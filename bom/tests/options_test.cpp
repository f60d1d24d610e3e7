/*
 * Checks the built-in option rows and the selection made from them. The OptionLists tests open the
 * sample catalogue and look up there what the built-in texts name, so a changed row or catalogue
 * article shows up as a mismatch. The Selection tests need no data file: they start from
 * Selection::defaults() and check ticking, resetting and the cutting of ids.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "bom/optionlists.h"
#include "bom/selection.h"
#include "data/sample.h"
#include "store/schema.h"
#include "testsupport/datafile_fixture.h"

using schema::Field;
using namespace Qt::StringLiterals;

namespace {

class OptionLists : public DataFileTest {
 protected:
  void SetUp() override { openWith(sample::contents()); }
};

TEST_F(OptionLists, SixListsInTheirOrderEachRowAnArticleOfTheCatalogue) {
  const std::vector<std::pair<const char*, const char*>> names = {
      {"Transformers", "Optie_Tr"}, {"Power Supplies", "Optie_Ps"},
      {"Protection", "Optie_Prot"}, {"Network", "Optie_Ne"},
      {"Emc filters", "Optie_EMC"}, {"Emc filters Book-style", "Optie_EMC_B"}};
  // The row counts stand in the order of the names above; together they make the 104 checked at
  // the end.
  const int sizes[] = {21, 15, 17, 17, 19, 15};
  int total = 0;
  for (std::size_t l = 0; l < names.size(); ++l) {
    EXPECT_EQ(bom::optionListNames()[l].caption, QLatin1String(names[l].first));
    EXPECT_EQ(bom::optionListNames()[l].control, QLatin1String(names[l].second));
    const QStringList& rows = bom::optionRowTexts()[l];
    EXPECT_EQ(rows.size(), sizes[l]) << names[l].first;
    total += static_cast<int>(rows.size());
    for (const QString& text : rows) {
      SCOPED_TRACE(text.toStdString());
      // articleId cuts at the first space, so a row without one would have no separate
      // description.
      ASSERT_TRUE(text.contains(u' '));
      const QString id = bom::articleId(text);
      const Catalogue::Row* row = store.catalogue().LookupType(id);
      ASSERT_TRUE(row);
      EXPECT_EQ(row->text(Field::Type), id);  // its own record, not a longer id
      // Skips the id and one space: for "TR63 Control transformer" the description starts at index
      // 5.
      EXPECT_FALSE(text.mid(id.size() + 1).isEmpty());
    }
  }
  EXPECT_EQ(total, 104);
}

TEST_F(OptionLists, SpecialRowOneHoldsTheRailOfTheCatalogue) {
  const bom::Selection s = bom::Selection::defaults();
  const bom::SpecialRow& rail = s.specials[0];
  EXPECT_TRUE(rail.selected);
  EXPECT_EQ(rail.quantity, QStringLiteral("2"));
  EXPECT_EQ(rail.price, QStringLiteral("9,40"));
  // Number and description are compared with the catalogue record, while the price above is a
  // fixed text with a comma, whatever the locale.
  const Catalogue::Row* railRow = store.catalogue().LookupType(rail.articleNumber);
  ASSERT_TRUE(railRow);
  EXPECT_EQ(railRow->text(Field::Omsch), rail.description);
  EXPECT_TRUE(rail.description.contains(QStringLiteral("35 x 7.5 mm")));
  // r is the row number as the names count it, so row 2 is specials[1] and holds "ArtNr2".
  for (int r = 2; r <= 10; ++r) {
    const bom::SpecialRow& row = s.specials[static_cast<std::size_t>(r - 1)];
    const QString n = QString::number(r);
    EXPECT_EQ(row,
              (bom::SpecialRow{false, QStringLiteral("0"), QStringLiteral("ArtNr") + n,
                               QStringLiteral("specification") + n, QStringLiteral("Price") + n}));
  }
  for (const auto& list : s.lists)
    for (const bom::OptionRow& row : list) EXPECT_FALSE(row.ticked) << row.text.toStdString();
}

TEST(Selection, TickedIdsComeInTheListOrderWhateverTheTickingOrder) {
  bom::Selection s = bom::Selection::defaults();
  // The ids are ticked out of order both across the lists and within one: TR100 comes before TR63
  // here but after it in the result.
  for (const char* id : {"EMB3-7", "NSW5", "TR100", "EMF1-1", "TR63"})
    ASSERT_TRUE(s.tick(QLatin1String(id))) << id;
  EXPECT_EQ(s.tickedArticleIds(),
            (QStringList{u"TR63"_s, u"TR100"_s, u"NSW5"_s, u"EMF1-1"_s, u"EMB3-7"_s}));
  // "TR6" is the beginning of "TR63", so a comparison by prefix would wrongly succeed.
  EXPECT_FALSE(s.tick(QStringLiteral("TR6")));  // no row of that id
}

TEST(Selection, ResetAllUnticksEveryRowAndLeavesTheSpecialRows) {
  bom::Selection s = bom::Selection::defaults();
  s.tick(QStringLiteral("TR63"));
  s.tick(QStringLiteral("EMB3N-36"));
  // The special rows are moved away from their defaults first; otherwise a reset that restored the
  // defaults would pass unnoticed.
  s.specials[0].quantity = QStringLiteral("7");
  s.specials[4].selected = true;
  const auto specials = s.specials;
  s.resetAll();
  EXPECT_TRUE(s.tickedArticleIds().isEmpty());
  EXPECT_EQ(s.specials, specials);
  EXPECT_EQ(bom::kResetAllMessage, u"The selections are removed !");
}

TEST(Selection, ArticleIdIsTheTextBeforeTheFirstSpace) {
  EXPECT_EQ(bom::articleId(QStringLiteral("TR63 Control transformer")), u"TR63");
  EXPECT_EQ(bom::articleId(QStringLiteral("A  two blanks")), u"A");
  // With a space in front nothing precedes the first space, so the id is empty.
  EXPECT_EQ(bom::articleId(QStringLiteral(" leading")), u"");
}

}  // namespace
