#include "store/settings.h"

#include <QSettings>
#include <QStandardPaths>

QString AppSettings::filePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Velta/Tavrix.conf");
}

AppSettings AppSettings::load() {
  QSettings s(filePath(), QSettings::IniFormat);
  auto get = [&](const char* key, const char* fallback) {
    return s.value(QLatin1String(key), QString::fromLatin1(fallback)).toString();
  };
  AppSettings a;
  a.databasePassword = get("DatabasePassword", "72908");
  a.firmInfoSite = get("FirmInfoSite", "https://www.example.com");
  a.firmShopSite = get("FirmShopSite", "https://shop.example.com");
  a.makerSite = get("MakerSite", "https://maker.example.com");
  a.makerShopSite = get("MakerShopSite", "https://shop.maker.example.com");
  a.salesMailAddress = get("SalesMailAddress", "sales@example.com");
  a.salesWebAddress = get("SalesWebAddress", "https://www.example.com/sales");
  a.techMailAddress = get("TechMailAddress", "support@example.com");
  a.techWebAddress = get("TechWebAddress", "https://www.example.com/support");
  return a;
}
