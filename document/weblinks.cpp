/*
 * Composes the web addresses and item texts that the user interface opens or shows, and decides
 * which addresses may be opened at all. The page addresses are site settings with fixed paths
 * added. They are not checked here: a caller passes an address to refusedWebAddress and opens it
 * only when a null string comes back. A click for item information is turned into a configuration
 * field name by way of the geometry hit test.
 */
#include "document/weblinks.h"

#include <QCoreApplication>
#include <QUrl>

#include "base/geometry.h"
#include "store/schema.h"
#include "store/settings.h"

namespace weblinks {

std::optional<QString> technicalDocsAddress(const QString& makerShopSite, const QString& levnr) {
  const QString address =
      makerShopSite +
      QStringLiteral(
          "/mediandoweb/index.php?sLanguage=English&BEGIN=1&AKTIV=1&pageturning=10&queryp=") +
      QString::fromLatin1(QUrl::toPercentEncoding(levnr)) + QStringLiteral("&x=13&y=9");
  // The length is measured after the encoding, where a blank counts as three characters ("%20").
  // An address of exactly 256 characters still passes.
  if (address.size() > kMaxAddressLength) return std::nullopt;
  return address;
}

QString firmInfoAddress(const AppSettings& settings) {
  return settings.firmInfoSite + QStringLiteral("/industrie");
}

QString firmShopAddress(const AppSettings& settings) {
  return settings.firmShopSite;
}

QString makerAddress(const AppSettings& settings) {
  return settings.makerSite;
}

QString productPageAddress(const AppSettings& settings) {
  return settings.firmInfoSite +
         QStringLiteral("/index.php/industrie/remote-io/200-industrie/remote-io/399-kest-tavrix");
}

QString refusedWebAddress(const QString& address) {
  // Strict mode makes a malformed address invalid, where the default tolerant mode would try to
  // repair it.
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme();  // lower case
  if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                        scheme == QLatin1String("mailto")))
    return {};
  if (!url.isValid())
    return QCoreApplication::translate("weblinks",
                                       "The address \"%1\" is not opened: it is not a valid "
                                       "address. Only http, https and mailto addresses open.")
        .arg(address);
  if (scheme.isEmpty())
    return QCoreApplication::translate("weblinks",
                                       "The address \"%1\" is not opened: it has no scheme. Only "
                                       "http, https and mailto addresses open.")
        .arg(address);
  return QCoreApplication::translate("weblinks",
                                     "The address \"%1\" is not opened: its scheme \"%2:\" is not "
                                     "a web address. Only http, https and mailto addresses open.")
      .arg(address, scheme);
}

QString helpFileName() {
  return QStringLiteral("help.html");
}

QString itemInformation(const QString& levnr, const QString& type, const QString& omsch) {
  return levnr + QStringLiteral(" / ") + type + QStringLiteral("\r\n") + omsch;
}

std::optional<QString> itemInformationField(int infoClickX) {
  const std::optional<int> k = geometry::hitTest(infoClickX);
  // A hit can lie outside the configuration fields, so the index is checked before a name is asked
  // for it.
  if (!k || *k >= schema::kConfigFieldCount) return std::nullopt;
  return schema::configFieldName(*k);
}

}  // namespace weblinks
