#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "store/settings.h"

namespace {

// The test mode's settings live under the home directory, which other tests running at the
// same time share: these tests write theirs under a home of their own.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(AppSettings::filePath().startsWith(home.path()));
  }
  QTemporaryDir home;
};

}  // namespace

TEST_F(SettingsTest, DefaultsWhenAbsentAndStoredValuesWhenSet) {
  QFile::remove(AppSettings::filePath());
  EXPECT_TRUE(AppSettings::filePath().contains(QStringLiteral(".qttest")));
  AppSettings a = AppSettings::load();
  EXPECT_EQ(a.databasePassword, QStringLiteral("72908"));
  EXPECT_TRUE(a.makerShopSite.contains(QStringLiteral("example.com")));
  {
    QSettings s(AppSettings::filePath(), QSettings::IniFormat);
    s.setValue(QStringLiteral("DatabasePassword"), QStringLiteral("other"));
  }
  EXPECT_EQ(AppSettings::load().databasePassword, QStringLiteral("other"));
  QFile::remove(AppSettings::filePath());
}

// A password setting that is there but empty reads as empty, not as the default: the store then
// names it as what is wrong.
TEST_F(SettingsTest, AnEmptyPasswordSettingStaysEmpty) {
  {
    QSettings s(AppSettings::filePath(), QSettings::IniFormat);
    s.setValue(QStringLiteral("DatabasePassword"), QString());
  }
  EXPECT_EQ(AppSettings::load().databasePassword, QString());
}

// Each value is the text the file holds: a comma makes no list, a broken or a well-formed
// variant is its text, a backslash is a backslash; one pair of enclosing quotes (as QSettings
// itself writes a text with a comma) is taken off; other sections are not the program's.
TEST_F(SettingsTest, EveryValueIsTheTextWrittenInTheFile) {
  {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(AppSettings::filePath()).path()));
    QFile f(AppSettings::filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "; comment\r\n"
        "[General]\r\n"
        "FirmInfoSite=https://a.example.com/?q=1,2\r\n"
        "DatabasePassword=72908, 1\r\n"
        "MakerSite=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\r\n"
        "MakerShopSite=@ByteArray(https://shop.example.com)\r\n"
        "FirmShopSite = \"https://shop.example.com/a,b\" \r\n"
        "SalesMailAddress=sales\\\\x@example.com\n"
        "TechMailAddress=\n"
        "# TechWebAddress=https://commented.example.com\n"
        "[Other]\n"
        "SalesWebAddress=https://other.example.com\n");
  }
  const AppSettings a = AppSettings::load();
  EXPECT_EQ(a.firmInfoSite.toStdString(), "https://a.example.com/?q=1,2");
  EXPECT_EQ(a.databasePassword.toStdString(), "72908, 1");
  EXPECT_EQ(a.makerSite.toStdString(), "@Variant(\\0\\0\\0\\x7f\\0\\0\\0");
  EXPECT_EQ(a.makerShopSite.toStdString(), "@ByteArray(https://shop.example.com)");
  EXPECT_EQ(a.firmShopSite.toStdString(), "https://shop.example.com/a,b");
  EXPECT_EQ(a.salesMailAddress.toStdString(), "sales\\\\x@example.com");
  EXPECT_TRUE(a.techMailAddress.isEmpty() && !a.techMailAddress.isNull());
  EXPECT_EQ(a.techWebAddress.toStdString(), "https://www.example.com/support");  // the default
  EXPECT_EQ(a.salesWebAddress.toStdString(), "https://www.example.com/sales");   // the default
}
