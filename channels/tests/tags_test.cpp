/*
 * Checks how channel tags are validated, generated and assigned. The first two tests call the
 * string rules directly: one for the identifiers that are accepted or refused, one for the default
 * tags made from a pattern. The tests on the fixture go a step further: they put stored texts into
 * a station's entries, build the channel list from them and look at the tag each channel ends up
 * with. A list is a result of the entries it was built from, so a test that changes the entries
 * has to build the list again.
 */
#include <gtest/gtest.h>

#include "channels/channellist.h"
#include "channels/tags.h"
#include "channels/tests/channelstation.h"

namespace {

using channels::tags::identifierRefusal;

TEST(Tags, IdentifiersOfIec61131) {
  // These lie just inside the limits: the long one has exactly 32 characters, "int1" only begins
  // with a keyword, and "Endvar" lacks the underscore that makes "end_var" one.
  for (const char* ok : {"A", "_1", "Start_Button", "x1_2_3", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345",
                         "_A_B", "int1", "Endvar"})
    EXPECT_TRUE(identifierRefusal(QString::fromLatin1(ok)).isNull()) << ok;
  // Whole messages are compared, so the table also fixes which rule speaks first. "=1+2" breaks
  // both the rule for the first character and the one for the characters allowed, and the first
  // character is what gets reported.
  const struct {
    QString tag;
    const char* reason;
  } refused[] = {
      {QString(), "The tag is empty."},
      {QStringLiteral("1abc"), "The tag \"1abc\" does not begin with a letter or an underscore."},
      {QStringLiteral("a b"),
       "The tag \"a b\" holds \" \": a tag holds only the letters A to Z, digits and underscores."},
      {QStringLiteral("Motor\u00e4"),
       "The tag \"Motor\u00e4\" holds \"\u00e4\": a tag holds only the letters A to Z, digits and "
       "underscores."},
      {QStringLiteral("a__b"),
       "The tag \"a__b\" has an underscore that no letter or digit follows."},
      {QStringLiteral("ab_"), "The tag \"ab_\" has an underscore that no letter or digit follows."},
      {QStringLiteral("_"), "The tag \"_\" has an underscore that no letter or digit follows."},
      {QStringLiteral("end_var"), "The tag \"end_var\" is a keyword of IEC 61131-3."},
      {QStringLiteral("BOOL"), "The tag \"BOOL\" is a keyword of IEC 61131-3."},
      {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"),
       "The tag \"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345...\" is longer than 32 characters."},
      {QStringLiteral("a<b>x</b>"),
       "The tag \"a<b>x</b>\" holds \"<\": a tag holds only the letters A to Z, digits and "
       "underscores."},
      {QStringLiteral("=1+2"), "The tag \"=1+2\" does not begin with a letter or an underscore."},
  };
  // The reasons are narrow literals holding a non-ASCII letter, hence fromUtf8 here.
  for (const auto& r : refused) EXPECT_EQ(identifierRefusal(r.tag), QString::fromUtf8(r.reason));
  // Only the refusal counts here, not its wording: input far beyond the limit has to get an answer
  // too.
  EXPECT_FALSE(identifierRefusal(QString(10240, u'a')).isNull());
}

TEST(Tags, DefaultsFromThePatternAreIdentifiers) {
  using channels::tags::defaultTag;
  const QString t = QStringLiteral("DI8");
  // An empty pattern gives the direction text, the position and the channel, joined by
  // underscores; the module type t plays no part in it.
  EXPECT_EQ(defaultTag({}, u"DI", false, 3, 1, t), u"DI_3_1");
  EXPECT_EQ(defaultTag({}, u"AO_UPN", true, 64, 4, t), u"AO_UPN_64_4");
  EXPECT_EQ(defaultTag(QStringLiteral("{dir}{pos}_{ch}"), u"DO", true, 12, 8, t), u"Q12_8");
  // The hyphen of the type and the dot of the pattern each become an underscore: "DI2-ETS.2" gives
  // "DI2_ETS_2".
  EXPECT_EQ(
      defaultTag(QStringLiteral("{type}.{ch}"), u"DI", false, 1, 2, QStringLiteral("DI2-ETS")),
      u"DI2_ETS_2");
  // A digit first gets an underscore, runs of blanks one underscore, the end none.
  EXPECT_EQ(defaultTag(QStringLiteral("{pos}  x  "), u"DI", false, 7, 1, t), u"_7_x");
  // Nothing usable is left of "--", so a fixed word stands in.
  EXPECT_EQ(defaultTag(QStringLiteral("--"), u"DI", false, 7, 1, t), u"CH");
  // A pattern that yields a keyword is extended until it is an identifier.
  EXPECT_EQ(defaultTag(QStringLiteral("INT"), u"DI", false, 7, 1, t), u"INT_CH");
  const QString longTag =
      defaultTag(QString(40, u'x') + QStringLiteral("{ch}"), u"DI", false, 1, 1, t);
  // The cut to 32 characters takes the channel number with it, so long patterns can give equal
  // tags for different channels.
  EXPECT_EQ(longTag, QString(32, u'x'));
  // The suffix has to fit within the limit as well: "_12" takes three characters, which leaves 29
  // of the 32.
  EXPECT_EQ(channels::tags::withSuffix(longTag, 12), QString(29, u'x') + QStringLiteral("_12"));
}

class TagListTest : public DataFileTest {
 protected:
  // The catalogue that listOf reads comes from this data, so it has to be opened before a test
  // body runs.
  void SetUp() override { openWith(channeltest::contents()); }
  channels::ChannelList listOf(const channels::StationEntries& s,
                               channels::AddressSettings settings = {}) {
    return channels::channelList(store.catalogue(), s, {}, settings);
  }
};

TEST_F(TagListTest, TypedTagsStayAndDefaultsFollowThePlaceAndGiveWay) {
  // The head module is entry 0, so an entry's index is also its position in find(position,
  // channel).
  channels::StationEntries s = channeltest::station({"BN-PN", "DI2", "DI4", "DO2"});
  // The first DI2 channel is typed "DI_2_1", the default of the DI4's first channel.
  s.entries[1].texts = {{1, QStringLiteral("di_2_1"), QStringLiteral("Start")},
                        {2, {}, QStringLiteral("only a comment")}};
  channels::ChannelList list = listOf(s);
  EXPECT_EQ(list.find(1, 1)->tag, u"di_2_1");
  EXPECT_TRUE(list.find(1, 1)->tagTyped);
  EXPECT_EQ(list.find(1, 1)->comment, u"Start");
  EXPECT_EQ(list.find(1, 2)->tag, u"DI_1_2");
  EXPECT_FALSE(list.find(1, 2)->tagTyped);
  EXPECT_EQ(list.find(1, 2)->comment, u"only a comment");
  // Tags are compared without regard to case, so the typed "di_2_1" takes "DI_2_1" away from this
  // channel and its default gets the suffix "_2".
  EXPECT_EQ(list.find(2, 1)->tag, u"DI_2_1_2");
  EXPECT_EQ(list.find(2, 2)->tag, u"DI_2_2");
  EXPECT_EQ(list.find(3, 1)->tag, u"DO_3_1");

  // The DI2 moved behind the DI4: its typed tag goes with it, the defaults follow the places.
  std::swap(s.entries[1], s.entries[2]);
  list = listOf(s);
  EXPECT_EQ(list.find(2, 1)->tag, u"di_2_1");
  EXPECT_EQ(list.find(2, 2)->tag, u"DI_2_2");
  // The DI4 now stands at position 1, where its defaults collide with nothing, so the suffix is
  // gone.
  EXPECT_EQ(list.find(1, 1)->tag, u"DI_1_1");

  // A pattern without the place: every default after the first takes a suffix.
  list = listOf(channeltest::station({"BN-PN", "DI2", "DI2"}), {0, 0, false, QStringLiteral("In")});
  // Two DI2 modules give four channels; the head module adds none.
  QStringList tags;
  for (const auto& c : list.channels) tags << c.tag;
  EXPECT_EQ(tags, (QStringList{QStringLiteral("In"), QStringLiteral("In_2"), QStringLiteral("In_3"),
                               QStringLiteral("In_4")}));
}

TEST_F(TagListTest, StoredTagsThatCannotBeTagsShowTheDefault) {
  channels::StationEntries s = channeltest::station({"BN-PN", "DI2", "DI2"});
  // "2bad" fails as an identifier, and "PUMP" below repeats "Pump" in another case. The earlier
  // place keeps the tag.
  s.entries[1].texts = {{1, QStringLiteral("Pump"), {}}, {2, QStringLiteral("2bad"), {}}};
  s.entries[2].texts = {{1, QStringLiteral("PUMP"), {}}};
  const channels::ChannelList list = listOf(s);
  EXPECT_EQ(list.find(1, 1)->tag, u"Pump");
  EXPECT_EQ(list.find(1, 2)->tag, u"DI_1_2");
  EXPECT_EQ(list.find(2, 1)->tag, u"DI_2_1");
  EXPECT_FALSE(list.find(2, 1)->tagTyped);
}

TEST_F(TagListTest, ATypedTagIsRefusedWithItsReason) {
  channels::StationEntries s = channeltest::station({"BN-PN", "DI2", "DI2"});
  s.entries[1].texts = {{1, QStringLiteral("Pump"), {}}};
  const channels::ChannelList list = listOf(s);
  using channels::tagRefusal;
  EXPECT_EQ(tagRefusal(list, 2, 1, QStringLiteral("pump")),
            u"The tag \"pump\" is the tag of position 1, channel 1 already.");
  // A channel's own tag is left out of the comparison, so changing only its case is allowed.
  EXPECT_TRUE(tagRefusal(list, 1, 1, QStringLiteral("PUMP")).isNull());
  // A default of another channel is no refusal: that default gives way.
  EXPECT_TRUE(tagRefusal(list, 2, 1, QStringLiteral("DI_1_2")).isNull());
  // An empty text is accepted here, although identifierRefusal refuses one: it means that the
  // channel has no typed tag.
  EXPECT_TRUE(tagRefusal(list, 2, 1, QString()).isNull());
  EXPECT_EQ(tagRefusal(list, 2, 1, QStringLiteral("a\nb")),
            u"The tag \"a\nb\" holds \"\n\": a tag holds only the letters A to Z, digits and "
            u"underscores.");
}

}  // namespace
