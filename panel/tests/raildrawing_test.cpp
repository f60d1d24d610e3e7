// The rail drawing read back: the DXF file by ezdxf, the SVG file by xml.etree.
#include <QRegularExpression>
#include <cmath>

#include "panel/dxfwriter.h"
#include "panel/raildrawing.h"
#include "panel/railfiles.h"
#include "panel/tests/panel_fixture.h"

namespace {

using namespace Qt::StringLiterals;

// A value that is missing or not a number reads as 0.
double num(const QJsonValue& v) {
  return v.toDouble();
}

// A station of a bus node and that many modules, a power module at every fifth place.
std::vector<QString> stationWith(int modules) {
  std::vector<QString> s{u"BN-PN"_s};
  const QString kinds[] = {u"DI8"_s, u"DO8"_s, u"AI4_U"_s, u"DI2"_s};
  // Places 5 and 15 get PM, 10 and 20 get PM2. The others go by i % 4: 1 is DO8, 2 AI4_U, 3 DI2
  // and 4 DI8.
  for (int i = 1; i <= modules; ++i)
    s.push_back(i % 5 == 0 ? (i % 10 == 0 ? u"PM2"_s : u"PM"_s) : kinds[i % 4]);
  return s;
}

using RailDrawingTest = PanelTest;

// The cut lengths worked by hand: 10 end bracket + 48.5 bus node + 13 per module + 6 end plate
// + 10 end bracket.
TEST_F(RailDrawingTest, EveryModuleAtItsPlaceInTheDxfAndTheSvg) {
  struct Case {
    // The modules without the bus node. Ten give a station of 48.5 + 130 = 178.5, and the cut
    // length is 26 more, 204.5.
    int modules;
    double stationLength;
    double cutLength;
  };
  // Ten modules are the shortest case here with both kinds of power module, and 64 is the most
  // that a station takes.
  for (const Case& c : {Case{1, 61.5, 87.5}, Case{2, 74.5, 100.5}, Case{10, 178.5, 204.5},
                        Case{64, 880.5, 906.5}}) {
    SCOPED_TRACE(c.modules);
    const std::vector<QString> station = stationWith(c.modules);
    const panel::RailLayout layout = layoutOf(station);
    ASSERT_TRUE(layout.refusal.isEmpty()) << layout.refusal.toStdString();
    const panel::RailDrawing drawing = panel::railDrawing(layout);
    const QJsonObject dxf = read(panel::railDxf(drawing), "dxf");
    ASSERT_FALSE(dxf.isEmpty());
    EXPECT_EQ(dxf[u"errors"_s].toArray(), QJsonArray());
    EXPECT_EQ(dxf[u"fixes"_s].toArray(), QJsonArray());
    EXPECT_EQ(dxf[u"version"_s].toString(), u"AC1009"_s);
    EXPECT_EQ(dxf[u"insunits"_s].toInt(), 4);
    // The names stand in the order of their character codes, capitals before small letters, not in
    // the order of the file. 0 and Defpoints are there besides the drawing's own four.
    EXPECT_EQ(dxf[u"layers"_s].toArray(), QJsonArray({u"0"_s, u"DIMENSIONS"_s, u"Defpoints"_s,
                                                      u"MODULES"_s, u"RAIL"_s, u"TEXTS"_s}));

    // The module outlines in rail order, then the rail's parts.
    std::vector<QJsonObject> modules, rail;
    // Both lists keep the order in which the outlines were read, which the checks by index below
    // rely on.
    for (const QJsonValue& v : dxf[u"outlines"_s].toArray()) {
      const QJsonObject o = v.toObject();
      EXPECT_TRUE(o[u"closed"_s].toBool());
      EXPECT_EQ(o[u"count"_s].toInt(), 4);
      (o[u"layer"_s].toString() == u"MODULES" ? modules : rail).push_back(o);
    }
    // The station's size counts the bus node, so there is one outline more than c.modules.
    ASSERT_EQ(modules.size(), station.size());
    for (int i = 0; i <= c.modules; ++i) {
      SCOPED_TRACE(i);
      const QJsonObject& o = modules[static_cast<std::size_t>(i)];
      // The bus node starts after the 10 mm end bracket, and module i after the bus node and i - 1
      // modules: module 2 stands at 10 + 48.5 + 13 = 71.5.
      EXPECT_DOUBLE_EQ(num(o[u"x"_s]), i == 0 ? 10 : 10 + 48.5 + 13 * (i - 1));
      EXPECT_DOUBLE_EQ(num(o[u"w"_s]), i == 0 ? 48.5 : 13);
      EXPECT_DOUBLE_EQ(num(o[u"y"_s]), 0);
      EXPECT_DOUBLE_EQ(num(o[u"h"_s]), 110);
    }
    // The rail cut to length, the two end brackets at its ends, the end plate after the last
    // module.
    ASSERT_EQ(rail.size(), 4u);
    // The four parts come in a fixed order: the rail, the left bracket, the right bracket, the end
    // plate.
    EXPECT_DOUBLE_EQ(num(rail[0][u"x"_s]), 0);
    EXPECT_DOUBLE_EQ(num(rail[0][u"w"_s]), c.cutLength);
    // The rail is centred on the modules: (110 - 35) / 2 = 37.5.
    EXPECT_DOUBLE_EQ(num(rail[0][u"y"_s]), 37.5);
    EXPECT_DOUBLE_EQ(num(rail[0][u"h"_s]), 35);
    EXPECT_DOUBLE_EQ(num(rail[1][u"x"_s]), 0);
    // The right bracket is checked by its right edge, which must meet the rail's cut end.
    EXPECT_DOUBLE_EQ(num(rail[2][u"x"_s]) + num(rail[2][u"w"_s]), c.cutLength);
    EXPECT_DOUBLE_EQ(num(rail[3][u"x"_s]), 10 + c.stationLength);
    EXPECT_DOUBLE_EQ(num(rail[3][u"w"_s]), 6);

    // The power modules marked red, each at its module.
    std::vector<double> marked;
    // The arrows of the dimensions are solids too, so the layer tells the markings from them. A
    // marking starts 1 mm inside its module, and taking that off gives the module's left edge.
    for (const QJsonValue& v : dxf[u"solids"_s].toArray())
      if (v[u"layer"_s].toString() == u"MODULES") {
        EXPECT_EQ(v[u"color"_s].toInt(), 1);
        marked.push_back(num(v[u"x"_s]) - 1);
      }
    std::vector<double> power;
    // Works out the same places that stationWith fills with power modules: the first, module 5,
    // stands at 10 + 48.5 + 52 = 110.5. With fewer than five modules both lists are empty.
    for (int i = 5; i <= c.modules; i += 5) power.push_back(10 + 48.5 + 13 * (i - 1));
    EXPECT_EQ(marked, power);

    // Each module's position number, type and article number.
    const QJsonArray texts = dxf[u"texts"_s].toArray();
    // Each entry has three texts, its number, type and article in that order, so those of entry i
    // start at 3 * i.
    ASSERT_EQ(texts.size(), 3 * static_cast<qsizetype>(station.size()));
    for (int i = 0; i <= c.modules; ++i) {
      SCOPED_TRACE(i);
      const double left = i == 0 ? 10 : 10 + 48.5 + 13 * (i - 1);
      const QJsonObject number = texts[3 * i].toObject();
      const QJsonObject type = texts[3 * i + 1].toObject();
      const QJsonObject article = texts[3 * i + 2].toObject();
      EXPECT_EQ(number[u"text"_s].toString(), QString::number(i));
      EXPECT_EQ(type[u"text"_s].toString(), station[static_cast<std::size_t>(i)]);
      EXPECT_TRUE(article[u"text"_s].toString().startsWith(u"VT-"_s));
      EXPECT_EQ(number[u"layer"_s].toString(), u"TEXTS"_s);
      EXPECT_DOUBLE_EQ(num(type[u"rotation"_s]), 90);
      EXPECT_DOUBLE_EQ(num(article[u"rotation"_s]), 90);
      for (const QJsonObject& t : {type, article}) {
        // Inside the module's outline, the glyphs left of the upward baseline.
        EXPECT_GT(num(t[u"x"_s]) - 3.5, left);
        EXPECT_LT(num(t[u"x"_s]), left + (i == 0 ? 48.5 : 13));
        EXPECT_DOUBLE_EQ(num(t[u"height"_s]), 3.5);
      }
    }

    // The station's length and the rail's cut length, measured.
    const QJsonArray dims = dxf[u"dimensions"_s].toArray();
    // The station's length comes first, the rail's cut length second.
    ASSERT_EQ(dims.size(), 2);
    EXPECT_DOUBLE_EQ(num(dims[0][u"measurement"_s]), c.stationLength);
    EXPECT_DOUBLE_EQ(num(dims[1][u"measurement"_s]), c.cutLength);
    // The figure is a text in the dimension's block, written apart from the points that are
    // measured, so it is checked on its own.
    EXPECT_EQ(dims[1][u"figures"_s].toArray(), QJsonArray({QString::number(c.cutLength)}));
    EXPECT_EQ(dims[1][u"layer"_s].toString(), u"DIMENSIONS"_s);

    // The SVG: the same outlines, y turned downward.
    const QJsonObject svg = read(panel::railSvg(drawing), "svg");
    ASSERT_FALSE(svg.isEmpty());
    EXPECT_EQ(svg[u"root"_s].toString(), u"{http://www.w3.org/2000/svg}svg"_s);
    EXPECT_EQ(svg[u"width"_s].toString(), QString::number(c.cutLength) + u"mm"_s);
    // The height is the same for each case, since a longer station grows only along x.
    EXPECT_EQ(svg[u"height"_s].toString(), u"135mm"_s);
    EXPECT_EQ(svg[u"layers"_s].toArray(),
              QJsonArray({u"RAIL"_s, u"MODULES"_s, u"TEXTS"_s, u"DIMENSIONS"_s}));
    std::vector<QJsonObject> svgModules, svgRail;
    // The markings are rects like the outlines here, so their class sorts them out before the rest
    // are split by layer.
    int svgMarks = 0;
    for (const QJsonValue& v : svg[u"rects"_s].toArray()) {
      const QString cls = v[u"class"_s].toString();
      if (cls == u"power-mark")
        ++svgMarks;
      else
        (v[u"layer"_s].toString() == u"MODULES" ? svgModules : svgRail).push_back(v.toObject());
    }
    EXPECT_EQ(svgMarks, static_cast<int>(power.size()));
    // Turns the SVG's y back into the drawing's lower edge: -72.5 with a height of 35 gives 72.5 -
    // 35 = 37.5, the rail's y in the DXF file.
    auto same = [](const QJsonObject& svgRect, const QJsonObject& dxfOutline) {
      EXPECT_DOUBLE_EQ(num(svgRect[u"x"_s]), num(dxfOutline[u"x"_s]));
      EXPECT_DOUBLE_EQ(num(svgRect[u"w"_s]), num(dxfOutline[u"w"_s]));
      EXPECT_DOUBLE_EQ(num(svgRect[u"h"_s]), num(dxfOutline[u"h"_s]));
      EXPECT_DOUBLE_EQ(-num(svgRect[u"y"_s]) - num(svgRect[u"h"_s]), num(dxfOutline[u"y"_s]));
    };
    ASSERT_EQ(svgModules.size(), modules.size());
    for (std::size_t i = 0; i < modules.size(); ++i) same(svgModules[i], modules[i]);
    ASSERT_EQ(svgRail.size(), rail.size());
    for (std::size_t i = 0; i < rail.size(); ++i) same(svgRail[i], rail[i]);
    EXPECT_EQ(svgModules.front()[u"class"_s].toString(), u"bus-node"_s);
    const QJsonArray svgTexts = svg[u"texts"_s].toArray();
    // The two more are the figures of the dimensions, plain text elements in the SVG, while the
    // DXF file keeps them in blocks.
    ASSERT_EQ(svgTexts.size(), texts.size() + 2);
    for (qsizetype i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(svgTexts[i][u"text"_s].toString(), texts[i][u"text"_s].toString());
      EXPECT_DOUBLE_EQ(num(svgTexts[i][u"x"_s]), num(texts[i][u"x"_s]));
      // A text has no height to take off, as its y is the baseline in both files; only the sign
      // differs.
      EXPECT_DOUBLE_EQ(-num(svgTexts[i][u"y"_s]), num(texts[i][u"y"_s]));
    }
    // The dimensions are written after the texts, and the cut length is the second of them, so its
    // figure is the last text.
    EXPECT_EQ(svgTexts.last()[u"text"_s].toString(), QString::number(c.cutLength));
  }
}

TEST_F(RailDrawingTest, TheCutLengthIsTheStationsWithTheEndPlateAndBothBrackets) {
  // A bus node and three modules: "System_Length" 87.5, the rail 87.5 + 6 + 2 x 10.
  const panel::RailLayout layout = layoutOf(stationOf({"BN-MB", "DI8", "PM", "DO8"}));
  EXPECT_EQ(layout.stationLength.toString(QLocale::c()), u"87.5"_s);
  EXPECT_EQ(layout.cutLength.toString(QLocale::c()), u"113.5"_s);
  // cutLength counts entries with the bus node, so three modules are 4.
  EXPECT_EQ(panel::cutLength(4), layout.cutLength);
  ASSERT_EQ(layout.modules.size(), 4u);
  // The index equals the position on the rail only because no entry of this station is empty.
  EXPECT_TRUE(layout.modules[2].powerModule);
  EXPECT_FALSE(layout.modules[1].powerModule);
  EXPECT_EQ(layout.modules[2].deviceTag, u"A2"_s);
  EXPECT_EQ(layout.modules[2].marker, u"A2 PM"_s);
  EXPECT_EQ(layout.modules[3].article, u"VT-64007"_s);
}

TEST_F(RailDrawingTest, WhatCannotBeDrawnIsRefused) {
  struct Case {
    const char* name;
    std::vector<QString> station;
    QString refusal;
  };
  // A bus node and 65 modules, one entry over the limit.
  std::vector<QString> tooLong(66, u"DI8"_s);
  tooLong.front() = u"BN-PN"_s;
  const Case cases[] = {
      {"an empty station", {}, u"There is no data, please create a valid configuration!"_s},
      {"a type the catalogue lacks", stationOf({"BN-PN", "DI8", "XX9"}),
       u"Error: XX9 not found in the database."_s},
      {"empty entries only", stationOf({"", ""}),
       u"There is no data, please create a valid configuration!"_s},
      {"66 entries", tooLong, u"You are outsite the limits of the system!"_s},
  };
  // The wording must match exactly, and no module may remain. For XX9, the third entry, two
  // modules were already placed when the lookup failed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const panel::RailLayout layout = layoutOf(c.station);
    EXPECT_EQ(layout.refusal, c.refusal);
    EXPECT_TRUE(layout.modules.empty());
  }
  // An empty entry keeps its place and shows nothing.
  const panel::RailLayout gap = layoutOf(stationOf({"BN-PN", "", "DI8"}));
  ASSERT_TRUE(gap.refusal.isEmpty());
  // Three entries but two placed modules, so the module at index 1 has position 2.
  ASSERT_EQ(gap.modules.size(), 2u);
  EXPECT_EQ(gap.modules[1].position, 2);
  EXPECT_EQ(gap.modules[1].x.toString(QLocale::c()), u"71.5"_s);  // 10 + 48.5 + 13
  EXPECT_EQ(gap.cutLength.toString(QLocale::c()), u"100.5"_s);    // 48.5 + 2 x 13 + 6 + 2 x 10
  // A bus node and 64 modules, the longest station that is accepted.
  std::vector<QString> full(65, u"DI8"_s);
  full.front() = u"BN-PN"_s;
  EXPECT_TRUE(layoutOf(full).refusal.isEmpty());
}

// Types and article numbers as a data file may hold them: a line break with a DXF group after
// it, markup, characters beyond ASCII.
class HostileTexts : public PanelTest {
 protected:
  // SetUp applies edit before the data file is written, so it has to be set by then. The first
  // article number would put a group 0 with EOF into the DXF file and end it early if its line
  // breaks came through.
  HostileTexts() {
    edit = [](datafile::Contents& data) {
      data.catalogue.push_back(testdata::row(u"EVIL"_s, 102, u"63907"_s, u"Evil"_s));
      data.catalogue.back().velnr = u"VT-1\r\n  0\r\nEOF"_s;
      data.catalogue.push_back(testdata::row(u"<b>&amp;"_s, 102, u"63907"_s, u"Markup"_s));
      data.catalogue.back().velnr = u"Ω-µ"_s;
      data.catalogue.push_back(testdata::row(u"LONG"_s, 102, u"63907"_s, u"Long"_s));
      data.catalogue.back().velnr = QString(10000, u'x');
    };
  }
};

TEST_F(HostileTexts, NeverBreakTheDxfOrTheSvg) {
  const panel::RailDrawing drawing =
      panel::railDrawing(layoutOf(stationOf({"BN-PN", "EVIL", "<b>&amp;"})));
  const QByteArray bytes = panel::railDxf(drawing);
  // Each line break character becomes one blank. Two of them and the text's own two spaces make
  // four before the 0, and the second break makes two after it.
  EXPECT_TRUE(bytes.contains("VT-1    0  EOF"));
  // The omega is not in code page 1252 and is written as an escape with its code, while the micro
  // sign is and stays one byte.
  EXPECT_TRUE(bytes.contains("\\U+03A9-\xb5"));
  const QJsonObject dxf = read(bytes, "dxf");
  EXPECT_EQ(dxf[u"errors"_s].toArray(), QJsonArray());
  QStringList texts;
  for (const QJsonValue& t : dxf[u"texts"_s].toArray()) texts << t[u"text"_s].toString();
  // Three entries with three texts each: 5 is the article of entry 1, 7 the type of entry 2 and 8
  // its article.
  ASSERT_EQ(texts.size(), 9);
  EXPECT_EQ(texts[5], u"VT-1    0  EOF"_s);
  EXPECT_EQ(texts[7], u"<b>&amp;"_s);
  // Only the end after the omega is compared, so the check holds whether or not the reader turns
  // the escape back into the character.
  EXPECT_TRUE(texts[8].endsWith(u"-µ"_s)) << texts[8].toStdString();
  // Three entries on the rail and the four parts around them; a text that broke out of its field
  // could add or lose shapes.
  EXPECT_EQ(dxf[u"outlines"_s].toArray().size(), 3 + 4);

  // A text longer than the release reads is cut; a character beyond the code page is never cut
  // half-way.
  const panel::RailDrawing longer = panel::railDrawing(layoutOf(stationOf({"BN-PN", "LONG"})));
  const QJsonObject longDxf = read(panel::railDxf(longer), "dxf");
  EXPECT_EQ(longDxf[u"errors"_s].toArray(), QJsonArray());
  // Of 10000 characters the first 255 remain. Index 5 is again the article of entry 1.
  EXPECT_EQ(longDxf[u"texts"_s].toArray()[5][u"text"_s].toString(), QString(255, u'x'));
  // 126 letters leave 129 of the 255 bytes. An escape takes 7, so 18 fit with 126 bytes, and the
  // 19th is left out whole: the result is 252 long.
  EXPECT_EQ(panel::dxf::textValue(QString(126, u'x') + QString(20, QChar(0x3a9))),
            QByteArray(126, 'x') + QByteArray("\\U+03A9").repeated(18));

  // Goes back to the first drawing, not the one with the long article.
  const QJsonObject svg = read(panel::railSvg(drawing), "svg");
  QStringList svgTexts;
  for (const QJsonValue& t : svg[u"texts"_s].toArray()) svgTexts << t[u"text"_s].toString();
  // Nine texts and the figures of the two dimensions.
  ASSERT_EQ(svgTexts.size(), 11);
  EXPECT_EQ(svgTexts[5], u"VT-1    0  EOF"_s);
  EXPECT_EQ(svgTexts[7], u"<b>&amp;"_s);
  // Unlike the DXF file, the SVG holds the omega itself and needs no escape for it.
  EXPECT_EQ(svgTexts[8], u"Ω-µ"_s);
}

}  // namespace
