// The CSV file, the report and the list price under a decimal-comma locale, set in this file's
// own main before Qt reads it.
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "document/tests/document_fixture.h"

using namespace Qt::StringLiterals;

namespace {

using CommaLocale = DocumentTest;

TEST_F(CommaLocale, PricesWithTheDecimalComma) {
  // The premise is checked first: without the decimal comma from main's environment, every price
  // below would fail for a reason that has nothing to do with the commands.
  ASSERT_EQ(QLocale::system().decimalPoint(), u","_s);
  startSample({u"BN-MB"_s, u"DO2"_s}, [](datafile::Contents& c) {
    // The catalogue holds its prices with a point; the comma appears only where a price is written
    // out.
    rowOf(c, "63817").prijs = u"9.4"_s;
    rowOf(c, "BN-MB").prijs = u"10.25"_s;
    rowOf(c, "DO2").prijs = u"0.50"_s;
  });
  doc->exportCsvAndShow();
  QFile f(csvPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.endsWith(
      "3;VT-10307;63817;63817;Bus cover and end plate for the Tavrix I/O station;\x80 9,4\r\n"))
      << bytes.toStdString();
  doc->showListPrice();
  // 10.25 + 0.50 = 10.75: the end plate's 9.4 is not part of the list price.
  EXPECT_EQ(ui.messages(), QStringList{u"The price of the system ex. options is \u20AC 10,75"_s});
  doc->PrintRep();
  ASSERT_EQ(ui.printedPages.size(), 1u);
  const auto& texts = ui.printedPages[0].texts;
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const bom::ReportText& t) { return t.text == u"\u20AC 0,5"_s; }));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt takes the system locale from these variables, LC_ALL ahead of LANG, so they are set before
  // the application object exists.
  setenv("LC_ALL", "nl_NL.UTF-8", 1);
  setenv("LANG", "nl_NL.UTF-8", 1);
  QStandardPaths::setTestModeEnabled(true);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
