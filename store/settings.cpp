#include "store/settings.h"

#include <QIODevice>
#include <QSettings>
#include <QStandardPaths>

QString AppSettings::filePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Velta/Tavrix.conf");
}

namespace {

// The settings file read as it is written: each value is the text after "=" on its line, with
// the blanks around it and one pair of enclosing double quotes taken off. A comma makes no
// list, and "@Variant(...)", "@ByteArray(...)" or a backslash mean nothing special, so that a
// setting never reads as something else than its text (or as empty). Keys outside a section
// or in [General] are the program's; comment lines begin with ";" or "#".
bool readAsWritten(QIODevice& device, QSettings::SettingsMap& map) {
  QString section;
  for (const QString& raw : QString::fromUtf8(device.readAll()).split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      section = line.mid(1, line.size() - 2).trimmed();
      if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) section.clear();
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0) continue;
    QString value = line.mid(eq + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
      value = value.mid(1, value.size() - 2);
    const QString key = line.left(eq).trimmed();
    map.insert(section.isEmpty() ? key : section + u'/' + key, value);
  }
  return true;
}

// The program only reads its settings.
bool refuseWriting(QIODevice&, const QSettings::SettingsMap&) {
  return false;
}

QSettings::Format asWrittenFormat() {
  static const QSettings::Format format =
      QSettings::registerFormat(QStringLiteral("conf"), readAsWritten, refuseWriting);
  return format;
}

}  // namespace

AppSettings AppSettings::load() {
  QSettings s(filePath(), asWrittenFormat());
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
  a.channelTagPattern = get("ChannelTagPattern", "");
  a.wordAddressesInWords = get("WordAddressesInWords", "0");
  return a;
}
