// The composition of the station picture: catalogue widths it cannot hold, and the pictures
// decoded ahead on the pool giving exactly what decoding them one by one gives.
#include <QPainter>
#include <mutex>
#include <optional>
#include <set>

#include "base/commanderror.h"
#include "base/geometry.h"
#include "picture/decodepool.h"
#include "picture/ordereddecoding.h"
#include "picture/tests/picture_fixture.h"
#include "store/sqlitedb.h"

using namespace picturetest;

namespace {

// The picture stays 102 pixels wide whatever mw says, so a drawn module shows yellow for 102
// columns and white beyond. The width goes in through overrides because row() takes an int, which
// a value such as 2^40 does not fit.
datafile::CatalogueRow widthRow(const char* type, qint64 mw) {
  datafile::CatalogueRow r = row(type, 102, "63920", png(block({102, kModuleHeight}, kDo8)));
  r.overrides.insert(QStringLiteral("Mw"), mw);
  return r;
}

QString moduleMessage(const char* type, qint64 mw) {
  return QStringLiteral(
             "The catalogue gives \"%1\" a width (Mw) of %2 pixels; a module can be 0 to 16384 "
             "pixels wide.")
      .arg(QString::fromLatin1(type))
      .arg(mw);
}

QString stationMessage(qint64 width) {
  return QStringLiteral(
             "The station would be %1 pixels wide; its picture can be at most 16384 pixels wide.")
      .arg(width);
}

struct WidthCase {
  const char* name;
  SysInfo station;
  std::optional<QString> error;  // none: drawn, as wide as width
  // Stays 0 in the cases that expect an error; it is read only when the composition succeeds.
  int width = 0;
};

class ComposeTest : public PictureTest {
 protected:
  void SetUp() override {
    datafile::Contents contents = blockCatalogue();
    // One row for each width, named after it: -102 becomes "W-102", the name the cases below put
    // in their stations.
    for (qint64 mw : {qint64{300'000}, qint64{10'000'000}, qint64{1} << 40, qint64{-1},
                      qint64{-102}, qint64{9000}, qint64{8000}, qint64{8002}, qint64{8003}})
      contents.catalogue.push_back(
          widthRow(QStringLiteral("W%1").arg(mw).toLatin1().constData(), mw));
    open(contents);
  }
};

TEST_F(ComposeTest, WidthsThePictureCannotHoldEndTheCommandBeforeAnythingIsDrawn) {
  // A drawn station is as wide as its widths added up, plus one module width and 5 pixels more.
  // With W8002 that is 375 + 8002 + 8002 + 5 = 16384, just allowed. One pixel more in the module
  // counts twice, so W8003 gives 16386.
  const WidthCase cases[] = {
      {"a module of 300,000", stationOf({"BN-PN", "W300000", "DO8"}),
       moduleMessage("W300000", 300'000)},
      {"a module of 10,000,000 with a module after it", stationOf({"BN-PN", "W10000000", "DI8"}),
       moduleMessage("W10000000", 10'000'000)},
      {"a module of 2^40", stationOf({"BN-PN", "W1099511627776", "DO8"}),
       moduleMessage("W1099511627776", qint64{1} << 40)},
      {"a negative width", stationOf({"BN-PN", "W-1", "DO8"}), moduleMessage("W-1", -1)},
      {"a negative width as the bus node", stationOf({"W-102", "DO8"}),
       moduleMessage("W-102", -102)},
      {"modules that fit, a station that does not", stationOf({"BN-PN", "W9000", "W9000"}),
       stationMessage(375 + 9000 + 9000 + 9000 + 5)},
      {"one pixel too wide", stationOf({"BN-PN", "W8003"}), stationMessage(16386)},
      {"as wide as a picture can be", stationOf({"BN-PN", "W8002"}), std::nullopt, 16384},
      {"wider than the control", stationOf({"BN-PN", "W8000"}), std::nullopt, 16380},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a freshly drawn small station, so there is an old picture and zoom
    // source to compare with.
    redraw(stationOf({"BN-PN", "DI8"}));
    // QImage gives a new cache key once an image is replaced or written to, so an unchanged key
    // shows that the pixels were not touched, without comparing them.
    const qint64 pictureBefore = view.picture.cacheKey();
    const qint64 zoomBefore = view.zoomSource.cacheKey();
    sysInfo = c.station;
    try {
      composeStation(store.catalogue(), sysInfo, view);
      // Reached only when nothing was thrown, so a case that expects an error fails here.
      EXPECT_FALSE(c.error) << "no error";
      EXPECT_EQ(view.picture.size(), QSize(c.width, 850));
      EXPECT_EQ(view.zoomSource.size(), QSize(c.width, 850));
      // The bus node takes columns 0 to 374, so 375 + 101 = 476 is the last column of the first
      // module's picture.
      EXPECT_EQ(hex(view.picture.pixel(375 + 101, 10)), hex(kDo8));
      EXPECT_EQ(hex(view.picture.pixel(c.width - 1, 10)), hex(kWhite));
    } catch (const CommandError& e) {
      // Must be an ASSERT: it leaves the test on an unexpected error, before the empty optional
      // would be dereferenced.
      ASSERT_TRUE(c.error) << e.text().toStdString();
      EXPECT_EQ(e.text(), *c.error);
      // Nothing drawn, nothing allocated: the picture and the zoom source are the old ones.
      EXPECT_EQ(view.picture.cacheKey(), pictureBefore);
      EXPECT_EQ(view.zoomSource.cacheKey(), zoomBefore);
    }
  }
}

// What a composition leaves: the picture, the zoom source and the error.
struct Outcome {
  QImage picture;
  QImage zoomSource;
  // Empty when the composition ended without a CommandError.
  QString error;
};

// Composes into a view of its own, so the outcome depends on the arguments alone. The images are
// taken after the catch, so that what a failed composition leaves behind can be compared too.
Outcome compose(const Catalogue& catalogue, const SysInfo& s, const QImage& before,
                DecodePool& pool) {
  StationView v;
  // Shares the pixels of before; QImage detaches on writing, so before stays the same for the next
  // run.
  v.picture = before;
  Outcome o;
  try {
    composeStation(catalogue, s, v, pool);
  } catch (const CommandError& e) {
    o.error = e.text();
  }
  o.picture = v.picture;
  o.zoomSource = v.zoomSource;
  return o;
}

// Position 0 is the bus node, 1 to 64 are the modules.
SysInfo fullWith(std::initializer_list<std::pair<int, const char*>> replaced) {
  SysInfo s = fullStation();
  for (const auto& [position, type] : replaced) {
    // Removing and inserting at the same position keeps the 65 entries in place, so the positions
    // of later replacements still hold.
    s.remove(position);
    s.insert(position, QString::fromLatin1(type));
  }
  return s;
}

TEST_F(PictureTest, PicturesDecodedAheadGiveWhatDecodingOneByOneGives) {
  datafile::Contents contents = blockCatalogue();
  const QByteArray module = png(di8Picture());
  // Half a PNG still has its signature, so it fails later than BADPNG and with another message.
  // That lets a case tell which of two broken pictures was reported.
  contents.catalogue.push_back(row("CUTPNG", 102, "63930", module.left(module.size() / 2)));
  // A picture twice as wide as its width: the next picture covers its right half, so only the
  // station order gives the right pixels.
  contents.catalogue.push_back(row("HALF", 51, "63931", png(block({102, 700}, 0xff00ffffu))));
  SysInfo overlapping = stationOf({"BN-PN"});
  // Two HALF, then one DI8, in turn. The right half of a HALF lies under the DI8 after it and
  // shows through its transparent rows.
  for (int i = 1; i <= 64; ++i) overlapping.append(QString::fromLatin1(i % 3 ? "HALF" : "DI8"));
  store.Close();
  open(contents);

  struct Case {
    const char* name;
    SysInfo station;
    QString error;
  };
  // With CUTPNG at 20 and BADPNG at 40 the error has to be that of 20, even if a worker finds the
  // other one first.
  const Case cases[] = {
      {"full station", fullStation(), {}},
      {"broken picture in the middle", fullWith({{32, "BADPNG"}}),
       QStringLiteral("Not a PNG file")},
      {"broken first module", fullWith({{1, "EMPTYPNG"}}), QStringLiteral("Not a PNG file")},
      {"broken last module", fullWith({{64, "CUTPNG"}}), QStringLiteral("Read Error")},
      {"the first of two broken pictures counts", fullWith({{20, "CUTPNG"}, {40, "BADPNG"}}),
       QStringLiteral("Read Error")},
      {"broken bus node", fullWith({{0, "BADPNG"}}), QStringLiteral("Not a PNG file")},
      {"unknown entries close up", fullWith({{5, "NOPE"}, {6, ""}, {50, "NOPE"}}), {}},
      {"short station", stationOf({"BN-PN", "DI8", "DO8"}), {}},
      {"overlapping pictures", overlapping, {}},
  };
  // The pool without workers gives the reference. All pools serve every case, so a composition
  // that failed is followed by another on the same pool.
  DecodePool serial(0);
  DecodePool oneWorker(1);
  DecodePool twoWorkers(2);
  DecodePool parallel(4);
  const QImage before =
      block({6905, 855}, kOld).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome one = compose(store.catalogue(), c.station, before, serial);
    EXPECT_EQ(one.error, c.error);
    // On one and two workers, twice on four, and on the program's own pool.
    for (DecodePool* pool :
         {&oneWorker, &twoWorkers, &parallel, &parallel, &DecodePool::shared()}) {
      const Outcome ahead = compose(store.catalogue(), c.station, before, *pool);
      EXPECT_EQ(ahead.error, one.error);
      EXPECT_EQ(ahead.picture.size(), one.picture.size());
      // Holds for the failing cases as well: the picture a failure leaves must not depend on how
      // far the workers had got.
      EXPECT_TRUE(ahead.picture == one.picture);
      // The view starts without a zoom source, so a null one shows that the failed composition
      // never set it.
      EXPECT_EQ(ahead.zoomSource.isNull(), !c.error.isEmpty());
      EXPECT_TRUE(ahead.zoomSource == one.zoomSource);
    }
  }

  // A closed store fails at the first lookup, on every pool alike.
  store.Close();
  for (DecodePool* pool : {&serial, &parallel}) {
    const Outcome closed = compose(store.catalogue(), fullStation(), before, *pool);
    EXPECT_EQ(closed.error, QStringLiteral("The data file \"Tavrix.dat\" is not open."));
    // Even this failure leaves a picture of another size than the 6905 x 855 one passed in.
    EXPECT_EQ(closed.picture.size(), QSize(5435, 850));
    EXPECT_TRUE(closed.zoomSource.isNull());
  }
}

TEST_F(PictureTest, ABrokenTileLeavesTheWorkingCanvasOnEveryPool) {
  // Without the good tile, so that the broken WIS row added next is the only one.
  datafile::Contents contents = blockCatalogue(false);
  contents.catalogue.push_back(row("WIS", 102, "1", QByteArrayLiteral("not a tile picture")));
  store.Close();
  open(contents);
  DecodePool serial(0);
  DecodePool parallel(3);
  const QImage before =
      block({6905, 855}, kOld).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const Outcome one = compose(store.catalogue(), fullStation(), before, serial);
  const Outcome ahead = compose(store.catalogue(), fullStation(), before, parallel);
  EXPECT_EQ(one.error, QStringLiteral("Not a PNG file"));
  EXPECT_EQ(ahead.error, one.error);
  // The full station's width: 375 + 64 * 102 + 102 + 5 = 7010.
  EXPECT_EQ(ahead.picture.size(), QSize(7010, 850));
  EXPECT_TRUE(ahead.picture == one.picture);
  // No tile was painted, so the old picture's colour still shows.
  EXPECT_EQ(hex(ahead.picture.pixel(10, 10)), hex(kOld));
}

}  // namespace

namespace {

// The bytes the decoding workers were given, by where their data lies.
std::mutex seenMutex;
// Holds addresses, not contents: equal bytes at another address would count as a copy.
std::set<const char*> seenBytes;

// Takes the decoder's place and runs on several workers at once, hence the lock. The image it
// returns is not null, as the test checks.
QImage noteBytes(const QByteArray& bytes) {
  const std::lock_guard lock(seenMutex);
  seenBytes.insert(bytes.constData());
  return QImage(1, 1, QImage::Format_RGB32);
}

}  // namespace

// The workers decode the catalogue's own bytes: nothing is copied for them on this thread.
TEST_F(PictureTest, TheDecodersGetTheCataloguesOwnBytes) {
  std::vector<QByteArray> pictures;
  std::set<const char*> held;
  for (const Catalogue::Row& r : store.catalogue().rows()) {
    const QByteArray bytes = r.bytes(schema::Field::Afb_0);
    if (bytes.isEmpty()) continue;
    pictures.push_back(bytes);
    // Asks the row a second time instead of using bytes, so the row has to hand out the same
    // memory on each call.
    held.insert(r.bytes(schema::Field::Afb_0).constData());
  }
  ASSERT_GE(pictures.size(), 2u);
  seenBytes.clear();
  DecodePool pool(2);
  {
    OrderedDecoding decoding(pool, std::move(pictures), noteBytes, 4);
    // Taking every picture means every noteBytes call has finished its insert, so seenBytes can be
    // read below without the lock.
    for (int i = 0; i < decoding.size(); ++i) EXPECT_FALSE(decoding.take().isNull());
  }
  EXPECT_EQ(seenBytes, held);
}

// A module picture that can no longer be read from the file when the redraw first needs it ends
// the redraw at that position with the database layer's message, as a picture that cannot be
// decoded does: the picture keeps what was drawn so far at the working canvas size, the zoom
// source stays as it was.
TEST_F(PictureTest, APictureThatCannotBeReadEndsTheRedrawThere) {
  redraw(stationOf({"BN-PN", "DI8"}));
  const QImage zoomBefore = view.zoomSource.copy();
  SqliteDb other;
  other.open(dir.filePath(Store::dataFileName()), blockCatalogue().password);
  other.exec("DROP TABLE Tavrix");
  sysInfo = stationOf({"BN-PN", "DI8", "DO8"});
  try {
    composeStation(store.catalogue(), sysInfo, view);
    ADD_FAILURE() << "no error";
  } catch (const CommandError& e) {
    EXPECT_EQ(e.text(), QStringLiteral("no such table: Tavrix"));
  }
  EXPECT_EQ(view.picture.size(), QSize(5435, 850));
  EXPECT_EQ(hex(view.picture.pixel(375 + 10, 10)), hex(kDi8));
  EXPECT_EQ(hex(view.picture.pixel(375 + 102 + 10, 10)), hex(kTile));
  EXPECT_TRUE(view.zoomSource == zoomBefore);
}
