/*
 * Pins what a new InfoPanel holds, how its lists look rows up, and what resetComputed clears. The
 * first test fixes the rows, their order, titles and start values, and the second writes and reads
 * through keys in other letter case. The third fills a panel, once through Bereken and once by
 * hand, resets it and compares it with a newly built one. That comparison covers the whole panel,
 * so a changed start value shifts what the reset is measured against.
 */
#include <gtest/gtest.h>

#include "calc/bereken.h"
#include "calc/infopanel.h"
#include "calc/tests/calc_fixture.h"

namespace {

QStringList keys(const KeyValueList& list) {
  QStringList out;
  for (const KeyValueRow& row : list.rows()) out << row.key;
  return out;
}

QStringList valuesOf(const KeyValueList& list) {
  QStringList out;
  for (const KeyValueRow& row : list.rows()) out << row.value;
  return out;
}

// The four separator rows of INFlist share this key, so a lookup by key cannot tell them apart;
// the tests reach them by index or skip them.
const QString kSep = QStringLiteral("------------------------------------");

}  // namespace

TEST(InfoPanel, StartsWithItsRowsTitlesAndValues) {
  const InfoPanel panel;
  EXPECT_EQ(kSep.size(), 36);
  EXPECT_EQ(keys(panel.INFlist),
            (QStringList{QStringLiteral("Image_Inputs_bits"),  QStringLiteral("PII_Used"),
                         QStringLiteral("PII_Result"),         kSep,
                         QStringLiteral("Image_Outputs_bits"), QStringLiteral("PIO_Used"),
                         QStringLiteral("PIO_Result"),         kSep,
                         QStringLiteral("System_Power_Amps"),  QStringLiteral("SP_Used"),
                         QStringLiteral("SP_Result"),          kSep,
                         QStringLiteral("IO_Power_Amps"),      QStringLiteral("IP_Used"),
                         QStringLiteral("IP_Result"),          kSep,
                         QStringLiteral("System_Power_Loss"),  QStringLiteral("Number_off_Modules"),
                         QStringLiteral("System_Length"),      QStringLiteral("System_Height")}));
  // One start value per INFlist row: 20 in all, with separators at 3, 7, 11 and 15 and the height
  // last at index 19. QString compares null and empty as equal, so a separator may hold either.
  QStringList start(20, QStringLiteral("0"));
  for (int i : {3, 7, 11, 15}) start[i] = QString();
  start[19] = QStringLiteral("110");
  EXPECT_EQ(valuesOf(panel.INFlist), start);
  EXPECT_EQ(panel.INFlist.keyTitle(), QStringLiteral("Item"));
  EXPECT_EQ(panel.INFlist.valueTitle(), QStringLiteral("Value"));

  // No key contains a space, so the joined text pins names, order and number of rows at once.
  EXPECT_EQ(keys(panel.DIlist).join(u' '),
            QStringLiteral("DI2 DI2_para DI2_NPN DI2_ETS DI4 DI4_para DI4_NPN DI4_ETS DI4_3_Wire "
                           "DI8 DI8_NPN"));
  EXPECT_EQ(keys(panel.DOlist).join(u' '),
            QStringLiteral("DO2 DO2_NPN DO2_ETS DO2_2A DO2_PWM DO2_Rel DO4 DO4_NPN DO4_ETS "
                           "DO4_2A DO8 DO8_NPN"));
  EXPECT_EQ(keys(panel.AIlist).join(u' '),
            QStringLiteral("AI2_16bit_TC AI2_16bit_0..10Vdc AI2_16bit_0(4)..20mA "
                           "AI2_16bit_-10..+10Vdc AI2_16bit_TC_7byte AI4_16bit_0..10Vdc "
                           "AI4_16bit_0(4)..20mA AI4_16bit_-10..+10Vdc AI4_16bit_RTD"));
  EXPECT_EQ(keys(panel.AOlist).join(u' '),
            QStringLiteral("AO2_16bit_0..10Vdc AO2_16bit_-10..+10Vdc AO4_16bit_0..10Vdc "
                           "AO4_16bit_-10V..+10Vdc"));
  for (const KeyValueList* list : {&panel.DIlist, &panel.DOlist, &panel.AIlist, &panel.AOlist}) {
    EXPECT_EQ(list->keyTitle(), QStringLiteral("Type"));
    EXPECT_EQ(list->valueTitle(), QStringLiteral("Nr of bits"));
    EXPECT_EQ(valuesOf(*list), QStringList(list->rows().size(), QStringLiteral("0")));
  }
}

TEST(InfoPanel, RowsAreFoundWithoutRegardToLetterCase) {
  InfoPanel panel;
  // The lookup must find the existing row: PII_Used is the second row, hence index 1 below.
  panel.INFlist.setValue(QStringLiteral("pii_used"), QStringLiteral("12"));
  EXPECT_EQ(panel.INFlist.value(QStringLiteral("PII_USED")), QStringLiteral("12"));
  EXPECT_EQ(panel.INFlist.indexOf(QStringLiteral("Pii_Used")), 1);
  panel.AIlist.setValue(u"ai2_16BIT_0..10vdc", QStringLiteral("2"));
  EXPECT_EQ(panel.AIlist.value(u"AI2_16bit_0..10Vdc"), QStringLiteral("2"));
  // An unknown key reads empty and changes nothing.
  const InfoPanel before = panel;
  // The trailing space makes this a different key: keys are not trimmed, and an unmatched write is
  // dropped instead of adding a row.
  panel.INFlist.setValue(QStringLiteral("PII_Used "), QStringLiteral("7"));
  EXPECT_EQ(panel, before);
  // A key must match in full; the start of PII_Used is not enough.
  EXPECT_EQ(panel.INFlist.indexOf(QStringLiteral("PII")), -1);
  EXPECT_EQ(panel.INFlist.value(QStringLiteral("nothing")), QString());
}

using InfoPanelCalc = calctest::CalcTest;

// New writes "0" into the computed rows and the type lists; separators and the height keep
// their values, whatever they hold.
TEST_F(InfoPanelCalc, ResetComputedEmptiesWhatTheCalculationWrote) {
  InfoPanel panel;
  Bereken(store.catalogue(), stationOf({"BN-PN", "PM2", "DI4", "AI2_U", "DO8", "AO4_U"}), panel);
  // Without this check a calculation that wrote nothing would leave the start values in place, and
  // the reset would pass without having done anything.
  ASSERT_NE(panel.INFlist.value(infokey::SystemLength), QStringLiteral("0"));
  // 120 differs from the start value 110, so a reset that put the height back to its default would
  // be caught.
  panel.INFlist.setValue(infokey::SystemHeight, QStringLiteral("120"));
  panel.resetComputed();
  InfoPanel expected;
  expected.INFlist.setValue(infokey::SystemHeight, QStringLiteral("120"));
  EXPECT_EQ(panel, expected);

  // Computed rows cover every row but the separators and the height.
  InfoPanel filled;
  // Any row that the reset misses keeps its "x" and breaks the comparison at the end.
  for (KeyValueList* list :
       {&filled.INFlist, &filled.DIlist, &filled.DOlist, &filled.AIlist, &filled.AOlist})
    for (std::size_t i = 0; i < list->rows().size(); ++i)
      if (list->rows()[i].key != kSep) list->setValue(list->rows()[i].key, QStringLiteral("x"));
  filled.resetComputed();
  EXPECT_EQ(filled.INFlist.value(infokey::SystemHeight), QStringLiteral("x"));
  // The height rightly survived as "x", so it gets its start value back before the whole panel is
  // compared.
  filled.INFlist.setValue(infokey::SystemHeight, QStringLiteral("110"));
  EXPECT_EQ(filled, InfoPanel());
}
