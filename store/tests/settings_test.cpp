#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "store/settings.h"

TEST(SettingsTest, DefaultsWhenAbsentAndStoredValuesWhenSet) {
  QStandardPaths::setTestModeEnabled(true);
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
