/*
 * Checks the conversion to Windows-1252 against a table of texts and their expected bytes, from
 * plain ASCII through the 0x80 to 0x9F range to characters that the code page lacks.
 */
#include <gtest/gtest.h>

#include "bom/windows1252.h"

namespace {

TEST(Windows1252, EveryCharacterItsByteOrAQuestionMark) {
  const struct {
    const char16_t* text;
    // A hex escape takes in all hex digits after it, so "\xD7" must end its literal before "16".
    QByteArray bytes;
  } cases[] = {
      {u"Pos;Velta", QByteArrayLiteral("Pos;Velta")},
      {u"\u20AC 9,4", QByteArrayLiteral("\x80 9,4")},
      {u"AI2\u00D716 Bit", QByteArrayLiteral("AI2\xD7"
                                             "16 Bit")},  // Latin-1 range
      {u"0\u2026.10 \u2013 \u201Cx\u201D", QByteArrayLiteral("0\x85.10 \x96 \x93x\x94")},
      {u"\u0160\u017D\u0178\u2122", QByteArrayLiteral("\x8A\x8E\x9F\x99")},
      {u"\u03A9 \u4E2D", QByteArrayLiteral("? ?")},  // not in the code page
      {u"\U0001F600!", QByteArrayLiteral("?!")},     // one code point, one "?"
      {u"\u0081\u009D", QByteArrayLiteral("??")},    // C1 controls
      {u"\u00A0\u00FF", QByteArrayLiteral("\xA0\xFF")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bom::toWindows1252(QString::fromUtf16(c.text)), c.bytes)
        << QString::fromUtf16(c.text).toStdString();
}

}  // namespace
