// The redraw on the sample catalogue: every opaque pixel of every entry's own picture lands at
// the entry's running x, and through its transparent pixels the rail tile shows.
#include "base/commanderror.h"
#include "data/sample.h"
#include "document/tests/redraw_fixture.h"
#include "picture/decode.h"
#include "store/schema.h"

using namespace picturetest;

namespace {

class SamplePictureTest : public RedrawTest {
 protected:
  void SetUp() override { open(sample::contents()); }

  QImage pictureOf(const QString& type) {
    const Catalogue::Row* row = store.catalogue().LookupType(type);
    EXPECT_TRUE(row) << type;
    if (!row) return {};
    return decodePng(row->bytes(schema::Field::Afb_0))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }

  // Compares the composed picture with each entry's picture at its x, and with the tile
  // through the entry's transparent pixels; answers the number of pixels that differ.
  int mismatches(const SysInfo& s, const std::vector<int>& xs) {
    const QImage tile = pictureOf(QStringLiteral("WIS"));
    int wrong = 0;
    for (int i = 0; i < s.count(); ++i) {
      const QImage own = pictureOf(s.get(i));
      // Later entries draw over the right overhang of earlier ones: compare up to the next x.
      const int end = i + 1 < s.count() ? xs[static_cast<std::size_t>(i) + 1] - xs[i] : own.width();
      for (int y = 0; y < std::min(own.height(), 850); ++y) {
        for (int px = 0; px < std::min(own.width(), end); ++px) {
          const int x = xs[static_cast<std::size_t>(i)] + px;
          const QRgb p = own.pixel(px, y);
          if (qAlpha(p) == 255)
            wrong += view.picture.pixel(x, y) != p;
          else if (qAlpha(p) == 0)
            wrong += view.picture.pixel(x, y) != tile.pixel(x % 102, y);
        }
      }
    }
    return wrong;
  }
};

TEST_F(SamplePictureTest, ThreeEntries) {
  const SysInfo s = stationOf({"BN-PN", "DI8", "DO8"});
  redraw(s);
  EXPECT_EQ(view.picture.size(), QSize(686, 850));
  EXPECT_EQ(mismatches(s, {0, 375, 477}), 0);
  EXPECT_EQ(working(),
            QStringList({QStringLiteral("BN-PN"), QStringLiteral("DI8"), QStringLiteral("DO8")}));
}

TEST_F(SamplePictureTest, FullStation) {
  SysInfo s = stationOf({"BN-PN"});
  const char* cycle[] = {"DI8", "DO8", "AI4_U", "PM2", "DI2_ETS", "AO2_U", "DO2_REL230", "CM_PN"};
  for (int k = 1; k <= 64; ++k) s.append(QString::fromLatin1(cycle[k % 8]));
  std::vector<int> xs{0};
  for (int k = 1; k <= 64; ++k) xs.push_back(375 + 102 * (k - 1));
  redraw(s);
  EXPECT_EQ(view.picture.size(), QSize(7010, 850));
  EXPECT_EQ(xs.back(), 6801);
  EXPECT_EQ(mismatches(s, xs), 0);
  EXPECT_EQ(working().size(), 65);
}

TEST_F(SamplePictureTest, UnknownBusNodePutsTheFirstModuleAtZero) {
  const SysInfo s = stationOf({"BN-ZZ", "DI8", "DO8"});
  redraw(s);
  EXPECT_EQ(view.picture.size(), QSize(311, 850));
  EXPECT_EQ(mismatches(stationOf({"DI8", "DO8"}), {0, 102}), 0);
}

TEST_F(SamplePictureTest, EmptyStation) {
  redraw(SysInfo());
  EXPECT_EQ(view.picture.size(), QSize(5, 850));
}

TEST_F(SamplePictureTest, WiringDiagramsDecode) {
  // Every wiring picture of the catalogue is a JPEG that the decoder takes.
  int diagrams = 0;
  for (const auto& row : sample::contents().catalogue) {
    if (row.wire.isEmpty()) continue;
    const QImage image = decodeJpeg(row.wire);
    EXPECT_FALSE(image.isNull()) << row.type;
    ++diagrams;
  }
  EXPECT_GT(diagrams, 40);
}

}  // namespace
