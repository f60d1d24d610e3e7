// Text cells of our spreadsheet files as text, and control characters shown in messages.
#include <gtest/gtest.h>

#include "base/spreadsheettext.h"

using namespace Qt::StringLiterals;

namespace {

TEST(SpreadsheetText, GuardedAsText) {
  const std::pair<QString, QString> cases[] = {
      {u"=HYPERLINK(\"x\")"_s, u"'=HYPERLINK(\"x\")"_s},
      {u"+1"_s, u"'+1"_s},
      {u"-cmd"_s, u"'-cmd"_s},
      {u"@SUM(A1)"_s, u"'@SUM(A1)"_s},
      {u"\r=1"_s, u" =1"_s},  // a blank before it: not a formula
      {u"a\u0000b\u0007c\u001bd\re\nf\u007fg\u0085h"_s, u"a b c d e f g h"_s},
      {u"DI8 module"_s, u"DI8 module"_s},
      {QString(), QString()},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(spreadsheettext::guarded(text), written);
}

TEST(SpreadsheetText, EscapedForMessages) {
  EXPECT_EQ(spreadsheettext::escaped(u"a\u0000b\u0007\u001b\r\\"_s), u"a\\0b\\a\\x1b\\r\\"_s);
  EXPECT_TRUE(spreadsheettext::holdsControlCharacter(u"x\u0007"_s));
  EXPECT_FALSE(spreadsheettext::holdsControlCharacter(u"x y"_s));
  EXPECT_TRUE(spreadsheettext::startsLikeFormula(u"=1"_s));
  EXPECT_FALSE(spreadsheettext::startsLikeFormula(u" =1"_s));
}

}  // namespace
