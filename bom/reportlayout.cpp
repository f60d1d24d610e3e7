#include "bom/reportlayout.h"

#include <QRegularExpression>
#include <cmath>

#include "bom/csvexport.h"
#include "store/schema.h"
#include "store/store.h"
#include "store/sysinfo.h"

namespace bom {

using schema::Field;

namespace {

// The row of the current catalogue record: "1x Velnr - Levnr", the supplier number with every
// space removed (filterSpaties) and Velnr as it is.
ReportRow recordRow(const Store& store, const QLocale& locale) {
  QString levnr = store.text(Field::Levnr);
  levnr.remove(u' ');
  return {QStringLiteral("1x ") + store.text(Field::Velnr) + QStringLiteral(" - ") + levnr,
          store.text(Field::Omsch), priceText(store.amount(Field::Prijs).toString(locale))};
}

}  // namespace

ReportRows reportRows(Store& store, const SysInfo& sysInfo, const Selection& selection,
                      const QLocale& locale) {
  ReportRows rows;
  for (const QString& type : sysInfo.entries())
    if (store.LookupType(type)) rows.bill.push_back(recordRow(store, locale));
  if (store.LookupType(kEndPlateType.toString())) rows.bill.push_back(recordRow(store, locale));
  for (const QString& id : selection.tickedArticleIds())
    if (store.LookupType(id)) rows.options.push_back(recordRow(store, locale));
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

ReportLayout reportLayout(const ReportInput& in, int printableWidth) {
  ReportLayout page;
  const double u = printableWidth / 2400.0;
  page.unit = u;
  auto dev = [u](double c) { return roundHalfEven(c * u); };
  const int origin = dev(300);
  auto rowY = [&](int r) { return dev(r) + origin; };
  auto text = [&](int x, int y, int size, const QColor& colour, const QString& t) {
    page.texts.push_back({QPoint(dev(x), y), size, colour, t});
  };
  auto rule = [&](int r) {
    page.lines.push_back({QPoint(dev(100), rowY(r)), QPoint(dev(2300), rowY(r))});
  };
  auto row = [&](int at, const ReportRow& cells) {
    text(100, rowY(at), 8, kReportBlack, cells.column1);
    text(650, rowY(at), 8, kReportBlack, cells.column2);
    text(2150, rowY(at), 8, kReportBlack, cells.column3);
  };

  // The logos at twice their pixel size in layout units.
  auto logo = [&](ReportPicture p, int x, QSize size) {
    page.images.push_back(
        {p, QRect(dev(x), dev(100), dev(2.0 * size.width()), dev(2.0 * size.height()))});
  };
  logo(ReportPicture::FirmLogo, 100, kFirmLogoSize);
  logo(ReportPicture::MakerLogo, 1850, kMakerLogoSize);

  // The project line.
  const int projectY = dev(300);
  text(100, projectY, 8, kReportGrey, QStringLiteral("Project : "));
  text(230, projectY, 8, kReportGrey, in.project.naam);
  text(730, projectY, 8, kReportGrey, QStringLiteral("Customer : "));
  text(900, projectY, 8, kReportGrey, in.project.klant);
  text(1430, projectY, 8, kReportGrey, QStringLiteral("Author : "));
  text(1560, projectY, 8, kReportGrey,
       in.project.auteur + QStringLiteral(" / ") + in.date + QStringLiteral(" / ") + in.time);

  // The bill of material.
  rule(165);
  text(100, rowY(100), 10, kReportBlack, QStringLiteral("Bill of material"));
  int r = 200;
  for (const ReportRow& bill : in.rows.bill) {
    row(r, bill);
    r += 50;
  }
  const int b = r;
  text(100, rowY(b + 100), 10, kReportBlack, QStringLiteral("Options"));
  rule(b + 160);
  r = b + 200;
  for (const ReportRow& option : in.rows.options) {
    row(r, option);
    r += 50;
  }

  // The station picture at a quarter of its size, twice that in layout units.
  r += 50;
  const int w = in.stationPicture.width() / 4;
  const int h = in.stationPicture.height() / 4;
  page.images.push_back(
      {ReportPicture::Station, QRect(dev(100), rowY(r), dev(2.0 * w), dev(2.0 * h))});

  // The closing block at fixed positions.
  text(100, dev(3000), 8, kReportGrey, QStringLiteral("Send yor request for quotation to;"));
  text(100, dev(3040), 8, kReportGrey, in.addresses.salesMail);
  text(100, dev(3080), 8, kReportGrey, in.addresses.salesWeb);
  text(1000, dev(3000), 8, kReportGrey,
       QStringLiteral("Technical information can be obtained from;"));
  text(1000, dev(3040), 8, kReportGrey, in.addresses.techMail);
  text(1000, dev(3080), 8, kReportGrey, in.addresses.techWeb);
  return page;
}

}  // namespace bom
