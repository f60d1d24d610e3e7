#pragma once

#include <QString>
#include <optional>

struct AppSettings;

// The addresses and texts of the item information, the help file and the web pages. Logic
// only; the main window opens what these return through its user interface.
namespace weblinks {

// Addresses longer than this are not opened.
inline constexpr int kMaxAddressLength = 256;

// The technical documents of a module in the hardware maker's online shop: MakerShopSite, the
// fixed path and query, the record's Levnr and "&x=13&y=9". A Levnr of plain digits, letters,
// '-', '.', '_' or '~' goes in as it is; any other character (a blank, '&', '#', '%', ...)
// is percent-encoded so that catalogue text cannot change the address's structure. Nothing
// when the address is longer than 256 characters.
std::optional<QString> technicalDocsAddress(const QString& makerShopSite, const QString& levnr);

// "Goto Velta T.P.S. website": FirmInfoSite + "/industrie".
QString firmInfoAddress(const AppSettings& settings);
// "Goto Velta Webshop": FirmShopSite.
QString firmShopAddress(const AppSettings& settings);
// "Goto Kest website": MakerSite.
QString makerAddress(const AppSettings& settings);
// A click on the logo Image3: the firm's product page of the station.
QString productPageAddress(const AppSettings& settings);

// Web pages open only at http, https and mailto addresses. The refusal of any other address
// (a file, a script, one without a scheme), naming its scheme; a null string when it opens.
QString refusedWebAddress(const QString& address);

// The help file, opened by its bare name so that it is looked for in the work directory: the
// HTML page with its pictures embedded, which any browser opens.
QString helpFileName();

// The message of "Information on item": Levnr, " / ", Type, CR LF, Omsch.
QString itemInformation(const QString& levnr, const QString& type, const QString& omsch);

// The working configuration field that "Information on item" reads for a right click at x:
// "BN" left of 376, "pos1" to "pos64" for the positions 1 to 64, nothing for any other x.
std::optional<QString> itemInformationField(int infoClickX);

}  // namespace weblinks
