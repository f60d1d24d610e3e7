#include <gtest/gtest.h>

#include <algorithm>

#include "bom/reportlayout.h"
#include "testsupport/datafile_fixture.h"
#include "testsupport/stations.h"

using namespace Qt::StringLiterals;

namespace {

const bom::ReportText* findText(const bom::ReportLayout& page, const QString& text) {
  const auto it = std::find_if(page.texts.begin(), page.texts.end(),
                               [&](const bom::ReportText& t) { return t.text == text; });
  return it == page.texts.end() ? nullptr : &*it;
}

bom::ReportInput twoRowsAndASpecial() {
  bom::ReportInput in;
  in.rows.bill = {{u"1x VT-1 - 63729"_s, u"Bus node"_s, u"\u20AC 389"_s},
                  {u"1x VT-7 - 63817"_s, u"End plate"_s, u"\u20AC 9.8"_s}};
  in.rows.options = {{u"2x RAIL"_s, u"Rail"_s, u"\u20AC 9,40"_s}};
  in.date = u"20/12/2026"_s;
  in.time = u"09:41:07"_s;
  in.addresses = {u"sales@x"_s, u"https://x/sales"_s, u"tech@x"_s, u"https://x/tech"_s};
  in.stationPicture = QSize(686, 850);
  return in;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{0.5, 0},     {1.5, 2},       {2.5, 2},
                                          {487.5, 488}, {1612.5, 1612}, {247.4999, 247},
                                          {247.5, 248}, {-0.5, 0},      {3.0, 3}};
  for (const auto& [x, r] : cases) EXPECT_EQ(bom::roundHalfEven(x), r) << x;
}

// A printable width of 4800: u is 2.
TEST(ReportLayout, EveryItemAtItsPlaceForAWidthOf4800) {
  const bom::ReportLayout page = bom::reportLayout(twoRowsAndASpecial(), 4800);
  EXPECT_EQ(page.unit, 2.0);
  EXPECT_EQ(page.pageCount, 1);
  ASSERT_EQ(page.images.size(), 3u);
  // The firm logo spans device x 200 to 1488.
  EXPECT_EQ(page.images[0],
            (bom::ReportImage{bom::ReportPicture::FirmLogo, {200, 200, 1288, 252}}));
  EXPECT_EQ(page.images[1],
            (bom::ReportImage{bom::ReportPicture::MakerLogo, {3700, 200, 884, 272}}));

  const std::vector<bom::ReportText> project = {
      {{200, 600}, 8, bom::kReportGrey, u"Project : "_s},
      {{460, 600}, 8, bom::kReportGrey, u"Kest Tavrix"_s},
      {{1460, 600}, 8, bom::kReportGrey, u"Customer : "_s},
      {{1800, 600}, 8, bom::kReportGrey, u"Velta bv"_s},
      {{2860, 600}, 8, bom::kReportGrey, u"Author : "_s},
      {{3120, 600}, 8, bom::kReportGrey, u"Technical Product Support / 20/12/2026 / 09:41:07"_s}};
  ASSERT_GE(page.texts.size(), project.size());
  EXPECT_EQ(std::vector(page.texts.begin(), page.texts.begin() + 6), project);

  const bom::ReportText* heading = findText(page, u"Bill of material"_s);
  ASSERT_TRUE(heading);
  EXPECT_EQ(*heading, (bom::ReportText{{200, 800}, 10, bom::kReportBlack, u"Bill of material"_s}));
  // The first station row stands at device y 1000, the next 100 below.
  for (const auto& [text, x, y] : std::vector<std::tuple<QString, int, int>>{
           {u"1x VT-1 - 63729"_s, 200, 1000},
           {u"Bus node"_s, 1300, 1000},
           {u"\u20AC 389"_s, 4300, 1000},
           {u"1x VT-7 - 63817"_s, 200, 1100},
           // b = 300: "Options" at row 400, its rule at row 460, the first option at row 500
           {u"Options"_s, 200, 1400},
           {u"2x RAIL"_s, 200, 1600},
           {u"\u20AC 9,40"_s, 4300, 1600},
           {u"Send yor request for quotation to;"_s, 200, 6000},
           {u"sales@x"_s, 200, 6080},
           {u"https://x/sales"_s, 200, 6160},
           {u"Technical information can be obtained from;"_s, 2000, 6000},
           {u"tech@x"_s, 2000, 6080},
           {u"https://x/tech"_s, 2000, 6160}}) {
    const bom::ReportText* t = findText(page, text);
    ASSERT_TRUE(t) << text.toStdString();
    EXPECT_EQ(t->at, QPoint(x, y)) << text.toStdString();
  }
  EXPECT_EQ(findText(page, u"Options"_s)->pointSize, 10);
  EXPECT_EQ(findText(page, u"Bus node"_s)->pointSize, 8);
  EXPECT_EQ(findText(page, u"Bus node"_s)->colour, bom::kReportBlack);
  EXPECT_EQ(findText(page, u"tech@x"_s)->colour, bom::kReportGrey);
  EXPECT_EQ(page.lines,
            (std::vector<bom::ReportLine>{{{200, 930}, {4600, 930}}, {{200, 1520}, {4600, 1520}}}));
  // 50 below the last row (row 550): a quarter of 686 x 850 is 171 x 212, twice that in units.
  EXPECT_EQ(page.images[2], (bom::ReportImage{bom::ReportPicture::Station, {200, 1800, 684, 848}}));
}

// Each product is rounded on its own, halves to even: u = 0.75 and u = 1.5.
TEST(ReportLayout, RoundsEachProductOnItsOwn) {
  bom::ReportInput in = twoRowsAndASpecial();
  const bom::ReportLayout quarter = bom::reportLayout(in, 1800);
  EXPECT_EQ(findText(quarter, u"Bus node"_s)->at, QPoint(488, 150 + 225));        // 487.5, 150, 225
  EXPECT_EQ(findText(quarter, u"\u20AC 389"_s)->at.x(), 1612);                    // 1612.5
  EXPECT_EQ(findText(quarter, u"1x VT-7 - 63817"_s)->at, QPoint(75, 188 + 225));  // 187.5
  const bom::ReportLayout half = bom::reportLayout(in, 3600);
  EXPECT_EQ(half.lines[0], (bom::ReportLine{{150, 248 + 450}, {3450, 248 + 450}}));  // 247.5
}

// A zoomed-out picture is no smaller (the zoom keeps its size), a narrower station is.
TEST(ReportLayout, ThePictureAtAQuarterOfItsSize) {
  bom::ReportInput in = twoRowsAndASpecial();
  for (const auto& [size, printed] :
       std::vector<std::pair<QSize, QSize>>{{{686, 850}, {684, 848}},
                                            {{3, 3}, {0, 0}},
                                            {{7, 850}, {4, 848}},
                                            {{6905, 855}, {6904, 852}}}) {
    in.stationPicture = size;
    EXPECT_EQ(bom::reportLayout(in, 4800).images[2].rect.size(), printed) << size.width();
  }
}

// A long bill, at u = 1: the rows that would reach the closing block at y 3000 go on the next
// page below the repeated heading; the options block and the picture follow them there.
bom::ReportInput rowsAndOptions(int billRows, int optionRows) {
  bom::ReportInput in = twoRowsAndASpecial();
  in.rows.bill.clear();
  in.rows.options.clear();
  for (int i = 0; i < billRows; ++i)
    in.rows.bill.push_back({u"bill %1"_s.arg(i), u"d"_s, u"\u20AC 1"_s});
  for (int i = 0; i < optionRows; ++i)
    in.rows.options.push_back({u"option %1"_s.arg(i), u"d"_s, u"\u20AC 1"_s});
  return in;
}

std::vector<const bom::ReportText*> textsStarting(const bom::ReportLayout& page,
                                                  const QString& start) {
  std::vector<const bom::ReportText*> found;
  for (const bom::ReportText& t : page.texts)
    if (t.text.startsWith(start)) found.push_back(&t);
  return found;
}

TEST(ReportPages, RowsGoOnBelowTheRepeatedHeadingAndAboveTheClosingBlock) {
  const bom::ReportLayout page = bom::reportLayout(rowsAndOptions(66, 7), 2400);
  ASSERT_EQ(page.pageCount, 2);
  // Page 1 as a bill that fits lays it out: 50 rows from y 500, the last at y 2950.
  const auto bill = textsStarting(page, u"bill "_s);
  ASSERT_EQ(bill.size(), 66u);
  for (std::size_t i = 0; i < bill.size(); ++i) {
    EXPECT_EQ(bill[i]->text, u"bill %1"_s.arg(i));
    const int onPage = i < 50 ? static_cast<int>(i) : static_cast<int>(i) - 50;
    EXPECT_EQ(bill[i]->page, i < 50 ? 0 : 1) << i;
    EXPECT_EQ(bill[i]->at, QPoint(100, 500 + 50 * onPage)) << i;
    EXPECT_LE(bill[i]->at.y() + 50, 3000) << i;
  }
  // Then "Options" 100 below the last row, its rule and the option rows, the picture below.
  const bom::ReportText* options = findText(page, u"Options"_s);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->page, 1);
  EXPECT_EQ(options->at.y(), 300 + 1000 + 100);
  EXPECT_EQ(page.lines.back(), (bom::ReportLine{{100, 1460}, {2300, 1460}, 1}));
  const auto opts = textsStarting(page, u"option "_s);
  ASSERT_EQ(opts.size(), 7u);
  EXPECT_EQ(opts.front()->at.y(), 1500);
  EXPECT_EQ(opts.back()->page, 1);
  EXPECT_EQ(page.images.back(),
            (bom::ReportImage{bom::ReportPicture::Station, {100, 1500 + 350 + 50, 342, 424}, 1}));

  // Both pages: the logos, the project line, the heading and its rule, the closing block.
  for (int p = 0; p < 2; ++p) {
    for (const QString& t : {u"Project : "_s, u"Kest Tavrix"_s, u"Bill of material"_s,
                             u"Send yor request for quotation to;"_s, u"https://x/tech"_s}) {
      const auto n =
          std::count_if(page.texts.begin(), page.texts.end(),
                        [&](const bom::ReportText& x) { return x.page == p && x.text == t; });
      EXPECT_EQ(n, 1) << p << " " << t.toStdString();
    }
    EXPECT_EQ(std::count_if(page.images.begin(), page.images.end(),
                            [&](const bom::ReportImage& i) {
                              return i.page == p && i.picture != bom::ReportPicture::Station;
                            }),
              2);
    EXPECT_TRUE(std::find(page.lines.begin(), page.lines.end(),
                          bom::ReportLine{{100, 465}, {2300, 465}, p}) != page.lines.end());
  }
}

// "Options" stays with its first row, and a picture that does not fit above the closing block
// starts a page of its own; a bill of 50 rows exactly fills page 1.
TEST(ReportPages, TheOptionsBlockAndThePictureStartANewPageWhenTheyDoNotFit) {
  const bom::ReportLayout full = bom::reportLayout(rowsAndOptions(50, 1), 2400);
  EXPECT_EQ(full.pageCount, 2);
  EXPECT_EQ(textsStarting(full, u"bill 49"_s).front()->page, 0);
  const bom::ReportText* options = findText(full, u"Options"_s);
  EXPECT_EQ(options->page, 1);
  EXPECT_EQ(options->at.y(), 500);  // where the first row would stand
  EXPECT_EQ(textsStarting(full, u"option 0"_s).front()->at.y(), 600);
  EXPECT_EQ(full.images.back().page, 1);

  // 40 rows and an option: the option row ends at y 2750, the 424 high picture would pass 3000
  const bom::ReportLayout picture = bom::reportLayout(rowsAndOptions(40, 1), 2400);
  EXPECT_EQ(picture.pageCount, 2);
  EXPECT_EQ(findText(picture, u"Options"_s)->page, 0);
  EXPECT_EQ(picture.images.back(),
            (bom::ReportImage{bom::ReportPicture::Station, {100, 500, 342, 424}, 1}));
  // with a picture low enough it stays on page 1
  bom::ReportInput low = rowsAndOptions(40, 1);
  low.stationPicture = QSize(686, 400);
  EXPECT_EQ(bom::reportLayout(low, 2400).pageCount, 1);
}

// Ten device pixels a character, whatever the size: the cuts are easy to follow.
double tenEach(const QString& text, int) {
  return 10.0 * static_cast<double>(text.size());
}

TEST(ReportCut, ATextTooWideEndsInAnEllipsis) {
  const std::tuple<QString, double, QString> cases[] = {
      {u"Bus node"_s, 80, u"Bus node"_s},      // fits exactly
      {u"Bus node"_s, 79, u"Bus no\u2026"_s},  // six characters and the ellipsis
      {u"Bus node"_s, 50, u"Bus\u2026"_s},     // no blank before the ellipsis
      {u"Bus node"_s, 5, u"\u2026"_s},         // nothing fits
      {u"A\U0001F600B"_s, 35, u"A\u2026"_s},   // a character is never halved
      {QString(), 0, QString()}};
  for (const auto& [text, width, cut] : cases)
    EXPECT_EQ(bom::cutToWidth(text, 8, width, tenEach), cut) << text.toStdString() << width;
  EXPECT_EQ(bom::cutToWidth(u"Bus node"_s, 8, 5, {}), u"Bus node"_s);  // nothing measures
}

// Measured, each text ends before the next one of its line: the description 20 units before
// the price column, the typed project texts before the next label.
TEST(ReportCut, TextsEndBeforeTheNextTextOfTheirLine) {
  bom::ReportInput in = twoRowsAndASpecial();
  in.rows.bill[0].column2 = QString(200, u'x');
  in.project.naam = QString(50, u'N');
  const bom::ReportLayout page = bom::reportLayout(in, 2400, tenEach);
  const auto description = textsStarting(page, u"xxx"_s);
  ASSERT_EQ(description.size(), 1u);
  EXPECT_EQ(description[0]->text, QString(147, u'x') + QChar(0x2026));  // 1480 of 1500 - 20
  const auto name = textsStarting(page, u"NNN"_s);
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name[0]->text, QString(47, u'N') + QChar(0x2026));          // 480 of 730 - 230 - 20
  EXPECT_EQ(findText(page, u"Customer : "_s)->text, u"Customer : "_s);  // labels are never cut
  EXPECT_TRUE(findText(page, u"End plate"_s));                          // a text that fits is whole
}

// The project line's date and time in the locale's formats, the time without its zone.
TEST(ReportLayout, DateAndTimeInTheLocalesFormats) {
  const QDate date(2026, 12, 20);
  const QTime time(9, 41, 7);
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
  EXPECT_EQ(bom::reportDate(date, us), us.toString(date, QLocale::ShortFormat));
  EXPECT_EQ(bom::reportDate(date, nl), nl.toString(date, QLocale::ShortFormat));
  const QString usTime = bom::reportTime(time, us);  // the blank before AM varies by version
  EXPECT_TRUE(usTime.startsWith(u"9:41:07"_s) && usTime.endsWith(u"AM"_s)) << usTime.toStdString();
  EXPECT_LE(usTime.size(), 10);
  EXPECT_EQ(bom::reportTime(time, nl), u"09:41:07"_s);
  EXPECT_EQ(bom::reportTime(time, QLocale::c()), u"09:41:07"_s);
}

class ReportRows : public DataFileTest {};

TEST_F(ReportRows, StationEndPlateOptionsAndSpecialsAsTheyArePrinted) {
  datafile::Contents c;
  c.catalogue = {row(u"BN-PN"_s, 375, u" 63 7 29 "_s), row(u"DI8"_s),
                 row(u"63817"_s, 0, u"63817"_s), row(u"TR630"_s, 0, u"TR630"_s),
                 row(u"NSW5"_s, 0, u"NSW5"_s)};
  c.catalogue[0].velnr = u"VT 101"_s;
  c.catalogue[0].omsch = u"Bus node"_s;
  c.catalogue[0].prijs = u"1234.50"_s;
  c.catalogue[1].velnr = u"VT-2"_s;
  openWith(c);

  bom::Selection s = bom::Selection::defaults();
  s.tick(u"NSW5"_s);
  s.tick(u"TR63"_s);      // finds TR630, the first Type that begins with it
  s.tick(u"DN-TAP-5"_s);  // not in this catalogue: left out
  s.specials[1].selected = true;
  const QLocale point(QLocale::English, QLocale::UnitedStates);
  const bom::ReportRows rows =
      bom::reportRows(store.catalogue(), stationOf({"BN-PN", "XX", "DI8"}), s, point);
  // Levnr without its spaces, Velnr with its own; the unknown XX is left out without a gap.
  EXPECT_EQ(rows.bill, (std::vector<bom::ReportRow>{
                           {u"1x VT 101 - 63729"_s, u"Bus node"_s, u"\u20AC 1234.5"_s},
                           {u"1x VT-2 - 63907"_s, u"Module DI8"_s, u"\u20AC 10"_s},
                           {u"1x  - 63817"_s, u"Module 63817"_s, u"\u20AC 10"_s}}));
  const bom::RailDefault& rail = bom::railDefault();
  EXPECT_EQ(rows.options, (std::vector<bom::ReportRow>{
                              {u"1x  - TR630"_s, u"Module TR630"_s, u"\u20AC 10"_s},
                              {u"1x  - NSW5"_s, u"Module NSW5"_s, u"\u20AC 10"_s},
                              {u"2x "_s + rail.articleNumber, rail.description, u"\u20AC 9,40"_s},
                              // as typed: nothing multiplied, no check
                              {u"0x ArtNr2"_s, u"specification2"_s, u"\u20AC Price2"_s}}));
}

}  // namespace
