#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "bom/selection.h"

class Catalogue;
class SysInfo;

// The report as data: every text with its device position (the top-left corner of the text),
// point size and colour, every rule and every picture rectangle, each on its page. A page is laid
// out in units of which 2400 span the printable width W; a layout coordinate c is the device
// coordinate rnd(c * W / 2400), halves to the even neighbour. The table part stands below an
// origin at layout y 300. A bill that fits is one page; a longer one goes on over further pages,
// each with the logos, the project line, the heading and the closing block. Printing paints
// exactly these items and nothing else.
namespace bom {

// The logos' own sizes in pixels; each is printed at twice that size in layout units.
inline constexpr QSize kFirmLogoSize{322, 63};
inline constexpr QSize kMakerLogoSize{221, 68};

inline const QColor kReportBlack{0, 0, 0};
inline const QColor kReportGrey{128, 128, 128};

// One row of the bill of material: quantity and article numbers, description, price.
struct ReportRow {
  QString column1;
  QString column2;
  QString column3;
  bool operator==(const ReportRow&) const = default;
};

// The rows under "Bill of material" (the station entries and the end plate) and under "Options"
// (the ticked option rows, then the selected special rows). A station entry, the end plate or
// an option article that the catalogue lacks is left out.
struct ReportRows {
  std::vector<ReportRow> bill;
  std::vector<ReportRow> options;
};
ReportRows reportRows(const Catalogue& catalogue, const SysInfo& sysInfo,
                      const Selection& selection, const QLocale& locale = QLocale::system());

struct ReportAddresses {
  QString salesMail;
  QString salesWeb;
  QString techMail;
  QString techWeb;
};

struct ReportInput {
  ReportRows rows;
  ProjectInfo project;
  QString date;  // today in the user's short date format
  QString time;  // now with hours, minutes and seconds in the user's long time format
  ReportAddresses addresses;
  QSize stationPicture;  // the size of the station picture as it stands
};

// The date and time of the project line, in the locale's formats.
QString reportDate(const QDate& date, const QLocale& locale = QLocale::system());
QString reportTime(const QTime& time, const QLocale& locale = QLocale::system());

// Each item stands on the page of that index, the first page 0.
struct ReportText {
  QPoint at;
  int pointSize = 8;
  QColor colour;
  QString text;
  int page = 0;
  bool operator==(const ReportText&) const = default;
};
struct ReportLine {
  QPoint from;
  QPoint to;
  int page = 0;
  bool operator==(const ReportLine&) const = default;
};
enum class ReportPicture { FirmLogo, MakerLogo, Station };
struct ReportImage {
  ReportPicture picture;
  QRect rect;  // the picture is stretched into it
  int page = 0;
  bool operator==(const ReportImage&) const = default;
};

// The layout y of the closing block, which stands on every page: nothing else reaches it.
inline constexpr int kClosingBlockY = 3000;

struct ReportLayout {
  double unit = 1;  // device pixels per layout unit
  int pageCount = 1;
  std::vector<ReportImage> images;
  std::vector<ReportLine> lines;
  std::vector<ReportText> texts;
  QImage stationPicture;  // what the Station rectangle shows
};

// rnd: the nearest whole number, a half to the even neighbour.
int roundHalfEven(double x);

// The width of a text in the report's face at a point size, in device pixels.
using TextWidth = std::function<double(const QString& text, int pointSize)>;

// The text, or as much of it as fits into width device pixels followed by "…". Whole when no
// textWidth is given.
QString cutToWidth(const QString& text, int pointSize, double width, const TextWidth& textWidth);

// With a textWidth, a text that would reach the next text of its line is cut with "…": the
// descriptions before the price column, the typed texts of the project line before the next
// label, and so on, so that nothing overprints.
ReportLayout reportLayout(const ReportInput& input, int printableWidth,
                          const TextWidth& textWidth = {});

}  // namespace bom
