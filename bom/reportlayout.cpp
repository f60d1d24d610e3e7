#include "bom/reportlayout.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

#include "bom/csvexport.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "store/sysinfo.h"

namespace bom {

using schema::Field;

namespace {

// The report row of a catalogue row: "1x Velnr - Levnr", the supplier number with every
// space removed (filterSpaties) and Velnr as it is.
ReportRow recordRow(const Catalogue::Row& row, const QLocale& locale) {
  QString levnr = row.text(Field::Levnr);
  levnr.remove(u' ');
  return {QStringLiteral("1x ") + row.text(Field::Velnr) + QStringLiteral(" - ") + levnr,
          row.text(Field::Omsch), priceText(row.amount(Field::Prijs).toString(locale))};
}

}  // namespace

ReportRows reportRows(const Catalogue& catalogue, const SysInfo& sysInfo,
                      const Selection& selection, const QLocale& locale) {
  ReportRows rows;
  for (const QString& type : sysInfo.entries())
    if (const Catalogue::Row* row = catalogue.LookupType(type))
      rows.bill.push_back(recordRow(*row, locale));
  if (const Catalogue::Row* row = catalogue.LookupType(kEndPlateType.toString()))
    rows.bill.push_back(recordRow(*row, locale));
  for (const QString& id : selection.tickedArticleIds())
    if (const Catalogue::Row* row = catalogue.LookupType(id))
      rows.options.push_back(recordRow(*row, locale));
  for (const SpecialRow& s : selection.specials)
    if (s.selected)
      rows.options.push_back(
          {s.quantity + QStringLiteral("x ") + s.articleNumber, s.description, priceText(s.price)});
  return rows;
}

QString reportDate(const QDate& date, const QLocale& locale) {
  return locale.toString(date, QLocale::ShortFormat);
}

// The long time format without its time zone: hours, minutes and seconds.
QString reportTime(const QTime& time, const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::LongFormat);
  static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
  format.replace(zone, QString());
  return locale.toString(time, format.trimmed());
}

int roundHalfEven(double x) {
  const double floor = std::floor(x);
  const double fraction = x - floor;
  double r = fraction < 0.5 ? floor : floor + 1;
  if (fraction == 0.5) r = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
  return static_cast<int>(r);
}

QString cutToWidth(const QString& text, int pointSize, double width, const TextWidth& textWidth) {
  if (!textWidth || textWidth(text, pointSize) <= width) return text;
  const QString ellipsis(QChar(0x2026));
  auto withEllipsis = [&](qsizetype n) {
    if (n > 0 && text.at(n - 1).isHighSurrogate()) --n;  // never half a character
    return QStringView(text).left(n).trimmed().toString() + ellipsis;
  };
  // The longest beginning that fits, found by halving: widths grow with the length.
  qsizetype fits = 0;
  qsizetype tooLong = text.size();
  while (tooLong - fits > 1) {
    const qsizetype mid = (fits + tooLong) / 2;
    if (textWidth(withEllipsis(mid), pointSize) <= width)
      fits = mid;
    else
      tooLong = mid;
  }
  return fits == 0 ? ellipsis : withEllipsis(fits);
}

namespace {

constexpr int kTableOrigin = 300;
constexpr int kRowStep = 50;
constexpr int kFirstRow = 200;
// The space left between a cut text and the next text of its line, in layout units.
constexpr int kColumnGap = 20;
constexpr int kPageWidth = 2400;

}  // namespace

ReportLayout reportLayout(const ReportInput& in, int printableWidth, const TextWidth& textWidth) {
  ReportLayout page;
  const double u = printableWidth / 2400.0;
  page.unit = u;
  int pageIndex = 0;
  auto dev = [u](double c) { return roundHalfEven(c * u); };
  const int origin = dev(kTableOrigin);
  auto rowY = [&](int r) { return dev(r) + origin; };
  // A text that may reach the next one of its line ends kColumnGap before it, at endX.
  auto text = [&](int x, int y, int size, const QColor& colour, const QString& t, int endX = 0) {
    const QString shown =
        endX > x ? cutToWidth(t, size, dev(endX - kColumnGap) - dev(x), textWidth) : t;
    page.texts.push_back({QPoint(dev(x), y), size, colour, shown, pageIndex});
  };
  auto rule = [&](int r) {
    page.lines.push_back({QPoint(dev(100), rowY(r)), QPoint(dev(2300), rowY(r)), pageIndex});
  };
  auto row = [&](int at, const ReportRow& cells) {
    text(100, rowY(at), 8, kReportBlack, cells.column1, 650);
    text(650, rowY(at), 8, kReportBlack, cells.column2, 2150);
    text(2150, rowY(at), 8, kReportBlack, cells.column3, kPageWidth);
  };
  // Whether a band from row offset r, height layout units high, ends above the closing block.
  auto fits = [](int r, int height) { return kTableOrigin + r + height <= kClosingBlockY; };

  // What every page shows: the logos, the project line, the heading with its rule, and the
  // closing block at fixed positions.
  auto pageFrame = [&] {
    // The logos at twice their pixel size in layout units.
    auto logo = [&](ReportPicture p, int x, QSize size) {
      page.images.push_back(
          {p, QRect(dev(x), dev(100), dev(2.0 * size.width()), dev(2.0 * size.height())),
           pageIndex});
    };
    logo(ReportPicture::FirmLogo, 100, kFirmLogoSize);
    logo(ReportPicture::MakerLogo, 1850, kMakerLogoSize);

    // The project line.
    const int projectY = dev(300);
    text(100, projectY, 8, kReportGrey, QCoreApplication::translate("bom::Report", "Project : "));
    text(230, projectY, 8, kReportGrey, in.project.naam, 730);
    text(730, projectY, 8, kReportGrey, QCoreApplication::translate("bom::Report", "Customer : "));
    text(900, projectY, 8, kReportGrey, in.project.klant, 1430);
    text(1430, projectY, 8, kReportGrey, QCoreApplication::translate("bom::Report", "Author : "));
    text(1560, projectY, 8, kReportGrey,
         in.project.auteur + QStringLiteral(" / ") + in.date + QStringLiteral(" / ") + in.time,
         kPageWidth);

    rule(165);
    text(100, rowY(100), 10, kReportBlack,
         QCoreApplication::translate("bom::Report", "Bill of material"));

    text(100, dev(3000), 8, kReportGrey,
         QCoreApplication::translate("bom::Report", "Send yor request for quotation to;"));
    text(100, dev(3040), 8, kReportGrey, in.addresses.salesMail, 1000);
    text(100, dev(3080), 8, kReportGrey, in.addresses.salesWeb, 1000);
    text(1000, dev(3000), 8, kReportGrey,
         QCoreApplication::translate("bom::Report", "Technical information can be obtained from;"));
    text(1000, dev(3040), 8, kReportGrey, in.addresses.techMail, kPageWidth);
    text(1000, dev(3080), 8, kReportGrey, in.addresses.techWeb, kPageWidth);
  };
  auto newPage = [&] {
    ++pageIndex;
    page.pageCount = pageIndex + 1;
    pageFrame();
  };
  pageFrame();

  // The bill of material; a row that would reach the closing block goes on the next page.
  int r = kFirstRow;
  for (const ReportRow& bill : in.rows.bill) {
    if (!fits(r, kRowStep)) {
      newPage();
      r = kFirstRow;
    }
    row(r, bill);
    r += kRowStep;
  }
  // "Options" and its rule stay with their first row: on a new page the heading takes the
  // place of the first row.
  int b = r;
  if (!fits(b + 200, kRowStep)) {
    newPage();
    b = kFirstRow - 100;
  }
  text(100, rowY(b + 100), 10, kReportBlack, QCoreApplication::translate("bom::Report", "Options"));
  rule(b + 160);
  r = b + 200;
  for (const ReportRow& option : in.rows.options) {
    if (!fits(r, kRowStep)) {
      newPage();
      r = kFirstRow;
    }
    row(r, option);
    r += kRowStep;
  }

  // The station picture at a quarter of its size, twice that in layout units; one that does not
  // fit above the closing block starts a new page.
  r += 50;
  const int w = in.stationPicture.width() / 4;
  const int h = in.stationPicture.height() / 4;
  if (!fits(r, 2 * h) && r > kFirstRow) {
    newPage();
    r = kFirstRow;
  }
  page.images.push_back(
      {ReportPicture::Station, QRect(dev(100), rowY(r), dev(2.0 * w), dev(2.0 * h)), pageIndex});
  return page;
}

}  // namespace bom
