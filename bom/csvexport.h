#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

class Catalogue;
class SysInfo;

// The CSV bill of material "Tavrix.csv": the header, one line per station entry, the end plate
// "63817" and one line per ticked option row, six fields joined by ";". Every value but the
// position numbers comes from the catalogue record that the lookup by type finds.
namespace bom {

struct Selection;

inline constexpr QStringView kCsvFileName = u"Tavrix.csv";
inline constexpr QStringView kCsvHeader = u"Pos;Velta;Supplier;Type;Discription;Listprice";
inline constexpr QStringView kNoDataMessage =
    u"There is no data, please create a valid configuration!";
inline constexpr QStringView kOutsideLimitsMessage = u"You are outsite the limits of the system!";
inline constexpr QStringView kEndPlateMissingMessage =
    u"Error: Tavrix Bus cover / end plate not found in the database.";
// The type of the bus cover and end plate that closes every station.
inline constexpr QStringView kEndPlateType = u"63817";

// "Error: <type or article id> not found in the database."
QString notFoundMessage(const QString& typeOrArticle);

// "€ " and the amount in its shortest form with the locale's decimal separator.
QString priceText(const QString& amountText);

// One field as written: as the catalogue holds it, except that a text holding ";", a double
// quote, a CR or an LF is put in double quotes with its inner quotes doubled, so that it stays
// one column of one line, and that a control character other than tab, CR and LF is written
// as a blank.
QString csvField(const QString& text);

// The lines, or the message that stops the export (an empty station, one of 64 entries or
// more, a type, the end plate or an option article missing from the catalogue).
struct CsvLines {
  QStringList lines;
  QString refusal;  // null when the lines are complete
  bool complete() const { return refusal.isNull(); }
};
CsvLines csvLines(const Catalogue& catalogue, const SysInfo& sysInfo, const Selection& selection,
                  const QLocale& locale = QLocale::system());

// The file's bytes: every line followed by CR LF, in Windows-1252.
QByteArray csvBytes(const QStringList& lines);

}  // namespace bom
