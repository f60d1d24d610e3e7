/*
 * Checks the web addresses and item texts the program builds, and what becomes of an address when
 * the user follows a link. The first tests call the weblinks functions directly, with settings
 * filled in by hand, and compare whole strings. The last test goes through StationDocument
 * instead: the address built from AppSettings ends either in the scripted interface's list of
 * opened addresses or in its list of errors. No data file is written and the document is never
 * started, as the links need only the settings and the interface.
 */
#include <gtest/gtest.h>

#include "document/stationdocument.h"
#include "document/weblinks.h"
#include "store/settings.h"
#include "testsupport/scripteduserinterface.h"

namespace {
const QString kShop = QStringLiteral("https://shop.maker.example.com");
// Everything that stands before the item number. It is spelled out here rather than built, so a
// changed parameter or order shows up as a failure.
const QString kFixed = QStringLiteral(
    "https://shop.maker.example.com/mediandoweb/index.php?sLanguage=English&BEGIN=1&AKTIV=1&"
    "pageturning=10&queryp=");
}  // namespace

TEST(WebLinksTest, TechnicalDocsAddress) {
  EXPECT_EQ(weblinks::technicalDocsAddress(kShop, QStringLiteral("63741")),
            kFixed + QStringLiteral("63741&x=13&y=9"));
  // Catalogue text that would change the address's structure is percent-encoded; letters,
  // digits and "-._~" go in as they are.
  EXPECT_EQ(weblinks::technicalDocsAddress(kShop, QStringLiteral("A-1.b_2~")),
            kFixed + QStringLiteral("A-1.b_2~&x=13&y=9"));
  // Unencoded, the & would begin a second y parameter and the # would cut off the rest as a
  // fragment. The % itself becomes %25, so that it cannot be read as the start of an escape.
  EXPECT_EQ(weblinks::technicalDocsAddress(kShop, QStringLiteral("12&y=1#top 5%")),
            kFixed + QStringLiteral("12%26y%3D1%23top%205%25&x=13&y=9"));
  // An empty item number still gives an address, not a refusal.
  EXPECT_EQ(weblinks::technicalDocsAddress(kShop, QString()), kFixed + QStringLiteral("&x=13&y=9"));
}

TEST(WebLinksTest, AddressesLongerThan256AreRefused) {
  // The characters left for the item number: the fixed part takes 109 and the closing "&x=13&y=9"
  // takes 9, so 256 - 109 - 9 = 138.
  const int room = weblinks::kMaxAddressLength - static_cast<int>(kFixed.size()) - 9;
  ASSERT_GT(room, 0);
  const auto exact = weblinks::technicalDocsAddress(kShop, QString(room, QLatin1Char('7')));
  ASSERT_TRUE(exact.has_value());
  EXPECT_EQ(exact->size(), 256);
  EXPECT_FALSE(weblinks::technicalDocsAddress(kShop, QString(room + 1, QLatin1Char('7'))));
  // The limit counts the address as it is opened, encoding included.
  EXPECT_FALSE(weblinks::technicalDocsAddress(
      kShop, QString(room - 2, QLatin1Char('7')) + QLatin1Char(' ')));
}

TEST(WebLinksTest, WebPagesFromTheSettings) {
  AppSettings s;
  s.firmInfoSite = QStringLiteral("https://info.example.org");
  s.firmShopSite = QStringLiteral("https://shop.example.org");
  s.makerSite = QStringLiteral("https://maker.example.net");
  // Only the info site gets a path appended; the shop and maker addresses come back as set.
  EXPECT_EQ(weblinks::firmInfoAddress(s), QStringLiteral("https://info.example.org/industrie"));
  EXPECT_EQ(weblinks::firmShopAddress(s), QStringLiteral("https://shop.example.org"));
  EXPECT_EQ(weblinks::makerAddress(s), QStringLiteral("https://maker.example.net"));
  EXPECT_EQ(weblinks::productPageAddress(s),
            QStringLiteral("https://info.example.org/index.php/industrie/remote-io/"
                           "200-industrie/remote-io/399-kest-tavrix"));
  EXPECT_EQ(weblinks::helpFileName(), QStringLiteral("help.html"));
}

TEST(WebLinksTest, ItemInformation) {
  EXPECT_EQ(weblinks::itemInformation(QStringLiteral("63729"), QStringLiteral("BN-PN"),
                                      QStringLiteral("Tavrix PROFINET Device")),
            QStringLiteral("63729 / BN-PN\r\nTavrix PROFINET Device"));

  struct Case {
    int x;
    const char* field;
  };
  // Each module is 102 pixels wide and the bus node ends at x = 375, which still counts as BN.
  // Position n above 1 starts at 375 + 102 (n - 1), so 477 is the first pixel of pos2, and
  // position 64 ends at 6902, just before 375 + 102 * 64 = 6903.
  const Case cases[] = {{-5, "BN"},      {375, "BN"},      {376, "pos1"},
                        {476, "pos1"},   {477, "pos2"},    {6902, "pos64"},
                        {6903, nullptr}, {10000, nullptr}, {10001, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const auto f = weblinks::itemInformationField(c.x);
    if (c.field) {
      EXPECT_EQ(f, QString::fromLatin1(c.field));
    } else {
      EXPECT_FALSE(f.has_value());
    }
  }
}

// The web links open only http, https and mailto addresses; any other is refused in an error
// box that names it. The help file, one of our own, still opens.
TEST(WebLinks, OnlyWebAddressesOpen) {
  const struct {
    const char* site;
    const char* opened;  // nullptr: refused
    const char* named;   // in the refusal
  } cases[] = {
      {"https://a.example.com/?q=1,2", "https://a.example.com/?q=1,2/industrie", nullptr},
      {"HTTP://info.example.org", "HTTP://info.example.org/industrie", nullptr},
      {"mailto:info@example.org?subject=", "mailto:info@example.org?subject=/industrie", nullptr},
      {"file://", nullptr, "\"file:\""},
      {"javascript:alert(1)//", nullptr, "\"javascript:\""},
      {"", nullptr, "no scheme"},
      {"www.example.org", nullptr, "no scheme"},
      {"@Variant(\\0\\0\\0\\x7f)", nullptr, "not a valid address"},
      {"https://a b.example.org", nullptr, "not a valid address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.site);
    // A new interface for each case, so the lists hold only what this one link did.
    ScriptedUserInterface ui;
    AppSettings s;
    s.firmInfoSite = QString::fromUtf8(c.site);
    Project project(QStringLiteral("."), s);
    StationDocument doc(project, ui);
    doc.openFirmSite();
    if (c.opened) {
      EXPECT_EQ(ui.opened(), QStringList{QString::fromUtf8(c.opened)});
      EXPECT_TRUE(ui.errors().isEmpty());
    } else {
      EXPECT_TRUE(ui.opened().isEmpty());
      // Stops here unless there is exactly one error, since the checks below index the first.
      ASSERT_EQ(ui.errors().size(), 1);
      EXPECT_TRUE(ui.errors()[0].startsWith(QStringLiteral("The address \"") + s.firmInfoSite +
                                            QStringLiteral("/industrie\"")))
          << ui.errors()[0].toStdString();
      EXPECT_TRUE(ui.errors()[0].contains(QString::fromUtf8(c.named)))
          << ui.errors()[0].toStdString();
    }
  }
  // Each of the other links goes the same way; the help file opens as before.
  ScriptedUserInterface ui;
  AppSettings s;
  // The product page is built on firmInfoSite, so these settings give all three links below a
  // file: address.
  s.firmInfoSite = s.firmShopSite = s.makerSite = s.makerShopSite = QStringLiteral("file:///x");
  Project project(QStringLiteral("."), s);
  StationDocument doc(project, ui);
  doc.openFirmShop();
  doc.openMakerSite();
  doc.openProductPage();
  doc.openHelpFile();
  EXPECT_EQ(ui.errors().size(), 3);
  EXPECT_EQ(ui.opened(), QStringList{QStringLiteral("help.html")});
}
