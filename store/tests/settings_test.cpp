#include <gtest/gtest.h>

#include <QFile>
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
