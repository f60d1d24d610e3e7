// The report printed to a PDF file and read back: the text positions with pdftotext -bbox, the
// rule and the station picture from the page rendered by pdftoppm.
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <cmath>

#include "app/bomopt.h"
#include "app/tests/modaldialog.h"
#include "app/tests/testcatalogue.h"
#include "app/tests/windowfixture.h"
#include "bom/optionlists.h"
#include "bom/reportlayout.h"
#include "bom/reportpainter.h"
#include "data/sample.h"
#include "picture/logos.h"

using namespace Qt::StringLiterals;

namespace {

struct Word {
  QString text;
  double x = 0;
  double y = 0;
  double xMax = 0;
  double yMax = 0;
  int page = 0;  // the first page 0
};

struct PrintedPage {
  bom::ReportLayout layout;
  double scale = 0;  // PDF points per device pixel
  QPointF origin;    // the printable area's top-left corner, in points
  QSizeF size;       // of the page, in points
  std::vector<Word> words;
  QImage rendered;  // at kRenderDpi
};

constexpr int kRenderDpi = 100;

// The words of pdftotext -bbox: <word xMin=".." yMin=".." ...>text</word>.
std::vector<Word> wordsOf(const QString& html, QSizeF* size) {
  std::vector<Word> words;
  static const QRegularExpression page(
      QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
  if (const auto m = page.match(html); m.hasMatch())
    *size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
  static const QRegularExpression word(
      QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\">([^<]*)</word>"));
  int pageIndex = -1;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0) == u"<page "_s) {
      ++pageIndex;
      continue;
    }
    QString text = m.captured(5);
    text.replace(QChar(0xFB01), u"fi"_s)
        .replace(u"&amp;"_s, u"&"_s)
        .replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s);
    words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble(), pageIndex});
  }
  return words;
}

}  // namespace

class ReportPrintTest : public QObject {
  Q_OBJECT

  WindowFixture f;
  QString pdf;

  // Prints through the Report menu; the print dialog is answered with a PDF printer on which
  // landscape was chosen.
  // The options as the hand leaves them, "OK" in the options dialog, then the print dialog.
  PrintedPage printReport(const std::function<void(bom::Selection&)>& options = {}) {
    PrintedPage out;
    StationDocument& doc = f.window().document();
    bom::Selection selection = doc.bomSelection();
    if (options) options(selection);
    doc.setBomSelection(std::move(selection));
    bool optionsSeen = false;
    whenModal<TBomOpt>(
        [](TBomOpt* d) { d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click(); },
        &optionsSeen);
    f.ui.printer = [this, &out](const ScriptedUserInterface::PrintJob& job) {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setPageOrientation(QPageLayout::Landscape);
      const bool printed = bom::printReportOn(printer,
                                              [&](int width, const bom::TextWidth& textWidth) {
                                                out.layout = job(width, textWidth);
                                                return out.layout;
                                              },
                                              {logos::firmLogo(), logos::makerLogo()});
      QVERIFY(printed);
      out.scale = 72.0 / printer.resolution();
      out.origin = printer.pageRect(QPrinter::Point).topLeft();
    };
    QFile::remove(pdf);
    f.action("Printsystem")->trigger();
    if (!optionsSeen) qWarning("the options dialog did not show");
    if (!QFile::exists(pdf)) return out;

    QProcess text;
    text.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    if (!text.waitForFinished(20000)) return out;
    out.words = wordsOf(QString::fromUtf8(text.readAllStandardOutput()), &out.size);
    const QString png = QFileInfo(pdf).dir().filePath(u"page"_s);
    QProcess render;
    render.start(u"pdftoppm"_s,
                 {u"-r"_s, QString::number(kRenderDpi), u"-png"_s, u"-singlefile"_s, pdf, png});
    if (render.waitForFinished(20000)) out.rendered.load(png + u".png"_s);
    return out;
  }

  static QPointF points(const PrintedPage& p, QPoint device) {
    return p.origin + QPointF(device) * p.scale;
  }
  // The word of that text nearest to a device point.
  static const Word* word(const PrintedPage& p, const QString& text, QPoint near) {
    const QPointF at = points(p, near);
    const Word* best = nullptr;
    for (const Word& w : p.words)
      if (w.text == text && (!best || std::hypot(w.x - at.x(), w.y - at.y()) <
                                          std::hypot(best->x - at.x(), best->y - at.y())))
        best = &w;
    return best;
  }
  static const bom::ReportText* item(const PrintedPage& p, const QString& text) {
    for (const bom::ReportText& t : p.layout.texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  // The word stands where the layout put the text that begins with it.
  static void expectAt(const PrintedPage& p, const QString& first, QPoint device) {
    const Word* w = word(p, first, device);
    QVERIFY2(w, qPrintable(first));
    const QPointF at = points(p, device);
    QVERIFY2(std::abs(w->x - at.x()) < 1.5,
             qPrintable(u"%1: x %2, expected %3"_s.arg(first).arg(w->x).arg(at.x())));
    // The text's top: the font's ascent lies a little above its capitals.
    QVERIFY2(std::abs(w->y - at.y()) < 3.0,
             qPrintable(u"%1: y %2, expected %3"_s.arg(first).arg(w->y).arg(at.y())));
  }
  static QPoint pixel(const PrintedPage& p, QPoint device) {
    const QPointF at = points(p, device) * (kRenderDpi / 72.0);
    return QPoint(qRound(at.x()), qRound(at.y()));
  }
  // The width of the bus node's colour in the rendered page, in pixels.
  static int busNodeWidth(const PrintedPage& p) {
    const QRect device = p.layout.images[2].rect;
    const QRect area(pixel(p, device.topLeft()), pixel(p, device.bottomRight()));
    int left = INT_MAX, right = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = p.rendered.pixelColor(x, y);
        if (std::abs(c.red() - 0x30) < 12 && std::abs(c.green() - 0x60) < 12 &&
            std::abs(c.blue() - 0xa0) < 12) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    return right < 0 ? 0 : right - left + 1;
  }

 private Q_SLOTS:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    QVERIFY(f.enter());
    pdf = QDir(f.dir()).filePath(u"report.pdf"_s);
  }
  void cleanup() { f.leave(); }

  void theTextsWhereTheLayoutPutsThem() {
    testdata::write(f.dir(), {u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    f.start();
    const PrintedPage p = printReport([](bom::Selection& s) { s.specials[1].selected = true; });
    QVERIFY(!p.words.empty());
    QVERIFY2(p.size.width() < p.size.height(), "the report prints in portrait");

    expectAt(p, u"Project"_s, item(p, u"Project : "_s)->at);
    expectAt(p, u"Kest"_s, item(p, u"Kest Tavrix"_s)->at);
    expectAt(p, u"Customer"_s, item(p, u"Customer : "_s)->at);
    expectAt(p, u"Bill"_s, item(p, u"Bill of material"_s)->at);
    // The first station row, and the end plate after the modules.
    const bom::ReportText* first = item(p, u"1x VT-63729 - 63729"_s);
    QVERIFY(first);
    expectAt(p, u"1x"_s, first->at);
    expectAt(p, u"PROFINET"_s, item(p, u"PROFINET bus node"_s)->at);
    expectAt(p, u"Bus"_s, item(p, u"Bus cover and end plate"_s)->at);
    // "Options" and its rule after the last row; then the special rows as typed.
    const bom::ReportText* options = item(p, u"Options"_s);
    expectAt(p, u"Options"_s, options->at);
    expectAt(p, u"0x"_s, item(p, u"0x ArtNr2"_s)->at);
    expectAt(p, u"specification2"_s, item(p, u"specification2"_s)->at);
    const QPoint price2 = item(p, u"\u20AC Price2"_s)->at;
    expectAt(p, u"\u20AC"_s, price2);
    const Word* priceWord = word(p, u"Price2"_s, price2);
    QVERIFY(priceWord && std::abs(priceWord->y - points(p, price2).y()) < 3.0);
    QVERIFY(priceWord->x > points(p, price2).x());
    // The closing block at layout y 3000.
    expectAt(p, u"Send"_s, item(p, u"Send yor request for quotation to;"_s)->at);
    expectAt(p, u"Technical"_s, item(p, u"Technical information can be obtained from;"_s)->at);
    QCOMPARE(item(p, u"Send yor request for quotation to;"_s)->at.y(),
             bom::roundHalfEven(3000 * p.layout.unit));

    // The rule below "Options" runs from x 100 to x 2300 on the rendered page.
    QVERIFY(!p.rendered.isNull());
    const bom::ReportLine rule = p.layout.lines.back();
    QVERIFY(rule.from.y() > options->at.y());
    const QPoint from = pixel(p, rule.from), to = pixel(p, rule.to);
    int dark = 0;
    for (int x = from.x() + 2; x < to.x() - 2; x += 5) {
      bool found = false;
      for (int y = from.y() - 1; y <= from.y() + 1; ++y)
        found |= qGray(p.rendered.pixel(x, y)) < 250;  // one 1200 dpi pixel: a faint grey here
      dark += found;
    }
    QCOMPARE(dark, (to.x() - 2 - from.x() - 2 + 4) / 5);
  }

  // A bill longer than a page: 64 modules, the end plate, options and special rows. Every row
  // is printed once and in order, above the closing block, which stands on every page with the
  // logos, the project line and the heading.
  void aLongBillGoesOnOverPages() {
    const QStringList modules{u"DI2"_s, u"DI4_PARA"_s, u"DI4_NPN"_s,
                              u"DI8"_s, u"DO8"_s,      u"AI4_U"_s};
    QStringList station{u"BN-PN"_s};
    for (int i = 0; station.size() < 65; ++i) station << modules[i % modules.size()];
    testdata::write(f.dir(), station);
    f.start();
    const auto options = [](bom::Selection& s) {
      for (int i = 1; i < 6; ++i) {
        s.specials[i].selected = true;
        s.specials[i].quantity = QString::number(i);
      }
    };
    const PrintedPage p = printReport(options);
    QVERIFY(!p.words.empty());
    StationDocument& doc = f.window().document();
    QCOMPARE(doc.sysInfo().count(), 65);
    const bom::ReportRows rows =
        bom::reportRows(doc.catalogue(), doc.sysInfo(), doc.bomSelection());
    QStringList expected;
    for (const auto* list : {&rows.bill, &rows.options})
      for (const bom::ReportRow& row : *list) expected << row.column1;
    QCOMPARE(expected.size(), 66 + 6);

    // The first column of every row as printed, in reading order: the words left of the
    // description column, line by line, between the heading's rule and the closing block.
    const double u = p.layout.unit;
    const double column2 = points(p, QPoint(bom::roundHalfEven(650 * u), 0)).x();
    const double rule = points(p, QPoint(0, bom::roundHalfEven(465 * u))).y();
    const double closing = points(p, QPoint(0, bom::roundHalfEven(3000 * u))).y();
    std::vector<Word> column1;
    for (const Word& w : p.words)
      if (w.x < column2 - 1 && w.y > rule) column1.push_back(w);
    std::stable_sort(column1.begin(), column1.end(), [](const Word& a, const Word& b) {
      return a.page != b.page ? a.page < b.page : a.y < b.y - 1;
    });
    QStringList printed;
    int pages = 0;
    for (std::size_t i = 0; i < column1.size(); ++i) {
      const Word& w = column1[i];
      pages = std::max(pages, w.page + 1);
      if (w.y > closing - 1) continue;  // the closing block itself
      QVERIFY2(w.yMax < closing,
               qPrintable(u"%1 on page %2 reaches the closing block"_s.arg(w.text).arg(w.page)));
      if (w.text == u"Options"_s) continue;
      const bool sameLine =
          i > 0 && column1[i - 1].page == w.page && std::abs(column1[i - 1].y - w.y) < 1;
      if (sameLine)
        printed.back() += u" "_s + w.text;
      else
        printed << w.text;
    }
    QCOMPARE(printed, expected);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QCOMPARE(p.layout.pageCount, pages);

    // Every page: the logos, the project line, the heading and the closing block.
    for (int page = 0; page < pages; ++page) {
      for (const QString& first :
           {u"Project"_s, u"Customer"_s, u"Bill"_s, u"Send"_s, u"Technical"_s}) {
        const bool found = std::any_of(p.words.begin(), p.words.end(), [&](const Word& w) {
          return w.page == page && w.text == first;
        });
        QVERIFY2(found, qPrintable(u"%1 on page %2"_s.arg(first).arg(page)));
      }
      QCOMPARE(std::count_if(p.layout.images.begin(), p.layout.images.end(),
                             [&](const bom::ReportImage& i) {
                               return i.page == page && i.picture != bom::ReportPicture::Station;
                             }),
               2);
    }
    // The station picture stands above the closing block.
    const auto picture = std::find_if(
        p.layout.images.begin(), p.layout.images.end(),
        [](const bom::ReportImage& i) { return i.picture == bom::ReportPicture::Station; });
    QVERIFY(picture != p.layout.images.end());
    QVERIFY(picture->rect.bottom() < bom::roundHalfEven(3000 * u));
  }

  // Nothing overprints: the labels of the project line and its default texts, the sample
  // catalogue's longest descriptions and the price column, and a typed description too long
  // for its column, which is cut with "…". No two words of a page overlap.
  void nothingOverprints() {
    datafile::Contents data = sample::contents();
    data.working = {{u"BN-MB"_s, u"AI2_TC"_s, u"DI8"_s, u"DI4_2O3"_s, u"DO4_ETS"_s, u"AO2_UPN"_s,
                     u"AI2_I"_s, u"ECB8-ADJ-S"_s}};
    datafile::write(QDir(f.dir()).filePath(u"Tavrix.dat"_s), data);
    f.start();
    const auto options = [](bom::Selection& s) {
      for (const QStringList& list : sample::optionLists())
        for (const QString& row : list) s.tick(bom::articleId(row));
      s.specials[1].selected = true;
      s.specials[1].description =
          u"Cabinet wiring, labelling and test of the complete remote I/O station "_s
          u"according to the customer's drawings, including documentation"_s;
    };
    const PrintedPage p = printReport(options);
    QVERIFY(p.words.size() > 50);
    const auto cut = std::find_if(
        p.layout.texts.begin(), p.layout.texts.end(),
        [](const bom::ReportText& t) { return t.text.startsWith(u"Cabinet wiring"_s); });
    QVERIFY(cut != p.layout.texts.end());
    QVERIFY2(cut->text.endsWith(QChar(0x2026)), qPrintable(cut->text));
    for (std::size_t i = 0; i < p.words.size(); ++i)
      for (std::size_t j = i + 1; j < p.words.size(); ++j) {
        const Word& a = p.words[i];
        const Word& b = p.words[j];
        if (a.page != b.page) continue;
        const double across = std::min(a.xMax, b.xMax) - std::max(a.x, b.x);
        const double down = std::min(a.yMax, b.yMax) - std::max(a.y, b.y);
        QVERIFY2(across <= 0.1 || down <= 0.1,
                 qPrintable(u"\"%1\" overlaps \"%2\""_s.arg(a.text, b.text)));
      }
  }

  // The picture prints as it stands: zoomed to half, its station half as wide.
  void aZoomedPicturePrintsSmaller() {
    testdata::write(f.dir(), {u"BN-PN"_s, u"DI8"_s, u"DO8"_s});
    f.start();
    const PrintedPage full = printReport();
    f.control<QSlider>("Mslider")->setValue(50);
    const PrintedPage half = printReport();
    QCOMPARE(half.layout.images[2].rect, full.layout.images[2].rect);  // the picture keeps its size
    const int fullWidth = busNodeWidth(full);
    const int halfWidth = busNodeWidth(half);
    // 375 pixels at an eighth each way: about 38 rendered pixels at 100 dpi on A4.
    QVERIFY2(fullWidth > 20, qPrintable(QString::number(fullWidth)));
    QVERIFY2(std::abs(2 * halfWidth - fullWidth) <= 3,
             qPrintable(u"%1 and %2"_s.arg(fullWidth).arg(halfWidth)));
  }
};

QTEST_MAIN(ReportPrintTest)
#include "report_print_test.moc"
