// The sample catalogue, written to a data file and read back through the store.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "bom/optionlists.h"
#include "data/sample.h"
#include "store/datafile.h"
#include "store/schema.h"
#include "store/store.h"

using schema::Field;

namespace {

// The tests share one data file, written once for the suite, while each test opens a Store of its
// own on it. A test calls find and then reads the row through found. The tests only look rows up,
// so they may run in any order.
class SampleFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Switched on before the store is touched: QStandardPaths then gives test locations instead of
    // the user's own directories.
    QStandardPaths::setTestModeEnabled(true);
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    // The file name comes from the store, since SetUp passes Open only the directory.
    datafile::write(dir_->filePath(Store::dataFileName()), sample::contents());
  }
  static void TearDownTestSuite() { dir_.reset(); }
  void SetUp() override {
    ASSERT_EQ(store.Open(dir_->path(), QStringLiteral("72908")), Store::OpenResult::Opened);
  }
  // Looks t up and expects to find exactly the row t.
  void find(const QString& t) {
    found = store.catalogue().LookupType(t);
    ASSERT_TRUE(found) << t;
    // Comparing the type catches a lookup that settled for a longer type beginning with t.
    ASSERT_EQ(found->text(Field::Type), t);
  }

  static std::unique_ptr<QTemporaryDir> dir_;
  Store store;
  const Catalogue::Row* found = nullptr;  // the row find found
};
std::unique_ptr<QTemporaryDir> SampleFile::dir_;

// One expected row: channel is the single channel column that may be filled, and count is its
// value.
struct Module {
  const char* type;
  int levnr;
  Field channel;
  int count;
};

// Every slice module of the catalogue tree with its supplier number and channels.
const Module kModules[] = {
    {"DI2", 63847, Field::DI, 2},
    {"DI2_PARA", 63848, Field::DI_PARA, 2},
    {"DI2_NPN", 63849, Field::DI_NPN, 2},
    {"DI2_ETS", 63850, Field::DI_ETS, 2},
    {"DI4", 63867, Field::DI, 4},
    {"DI4_PARA", 63868, Field::DI_PARA, 4},
    {"DI4_NPN", 63869, Field::DI_NPN, 4},
    {"DI4_ETS", 63870, Field::DI_ETS, 4},
    {"DI4_2O3", 63871, Field::DI_2O3, 4},
    {"DI8", 63907, Field::DI, 8},
    {"DI8_NPN", 63909, Field::DI_NPN, 8},
    {"DO2", 63947, Field::DO, 2},
    {"DO2_NPN", 63949, Field::DO_NPN, 2},
    {"DO2_ETS", 63950, Field::DO_ETS, 2},
    {"DO2_2A", 63952, Field::DO_2A, 2},
    {"DO2_PWM", 63953, Field::DO_PWM, 2},
    {"DO2_REL230", 63954, Field::DO_REL230, 2},
    {"DO4", 63967, Field::DO, 4},
    {"DO4_NPN", 63969, Field::DO_NPN, 4},
    {"DO4_ETS", 63970, Field::DO_ETS, 4},
    {"DO4_2A", 63972, Field::DO_2A, 4},
    {"DO8", 64007, Field::DO, 8},
    {"DO8_NPN", 64009, Field::DO_NPN, 8},
    {"AI2_TC", 63857, Field::AI_TC, 2},
    {"AI2_U", 63858, Field::AI_U, 2},
    {"AI2_I", 63859, Field::AI_I, 2},
    {"AI2_UPN", 63860, Field::AI_UPN, 2},
    {"AI2_TC7", 63861, Field::AI_TC7, 2},
    {"AI4_U", 63888, Field::AI_U, 4},
    {"AI4_I", 63889, Field::AI_I, 4},
    {"AI4_UPN", 63890, Field::AI_UPN, 4},
    {"AI4_RTD", 63892, Field::AI_RTD, 4},
    {"AO2_U", 63958, Field::AO_U, 2},
    {"AO2_UPN", 63960, Field::AO_UPN, 2},
    {"AO4_U", 63988, Field::AO_U, 4},
    {"AO4_UPN", 63990, Field::AO_UPN, 4},
};
const char* const kBusNodes[] = {"BN-DP", "BN-PN", "BN-MB", "BN-EC", "BN-CN", "BN-DN"};
const char* const kOthers[] = {"PM", "PM2", "CM_PN", "CM_N", "CM_P"};

QString s(const char* t) {
  return QString::fromLatin1(t);
}
// Both ends belong to the range. The numbers in kModules run from 63847 to 64009 and so lie inside
// it.
bool inClassRange(qint64 levnr) {
  return levnr >= 63827 && levnr <= 64026;
}

TEST_F(SampleFile, BusNodesOfferTheirBudgetsAndAProcessImage) {
  for (const char* t : kBusNodes) {
    SCOPED_TRACE(t);
    find(s(t));
    EXPECT_EQ(found->integer(Field::Mw), 375);
    const qint64 levnr = found->integer(Field::Levnr);
    EXPECT_GE(levnr, 63727);
    EXPECT_LE(levnr, 63737);
    // SupplyBudgetsRunOutWhereAnEngineerExpects calculates with these 3 A and 10 A as plain
    // numbers, so a change here has to be made there too.
    EXPECT_EQ(found->integer(Field::VoedSys), 3);
    EXPECT_EQ(found->integer(Field::VoedIO), 10);
    EXPECT_GE(found->integer(Field::PII_Bits), 512);
    EXPECT_GE(found->integer(Field::PIO_Bits), 512);
  }
}

TEST_F(SampleFile, SliceModulesHaveTheirSupplierNumberAndOneChannelColumn) {
  for (const Module& m : kModules) {
    SCOPED_TRACE(m.type);
    find(s(m.type));
    EXPECT_EQ(found->integer(Field::Mw), 102);
    EXPECT_EQ(found->text(Field::Levnr), QString::number(m.levnr));
    // Looks at every channel column, not just the expected one. pictures::describe takes the first
    // filled column and ignores the rest, so a second one would not show in the pictures.
    for (Field f : schema::kChannelFields)
      EXPECT_EQ(found->integer(f), f == m.channel ? m.count : 0) << schema::fieldName(f);
    EXPECT_GT(found->amount(Field::VerbSys), Amount());
    EXPECT_GT(found->amount(Field::PowerLoss), Amount());
    EXPECT_GT(found->amount(Field::Prijs), Amount());
  }
}

TEST_F(SampleFile, RowsTheProgramNamesItself) {
  find(QStringLiteral("PM"));
  EXPECT_EQ(found->integer(Field::Levnr), 63757);
  find(QStringLiteral("PM2"));
  EXPECT_EQ(found->integer(Field::Levnr), 63758);
  for (const char* t : {"CM_PN", "CM_N", "CM_P"}) {
    SCOPED_TRACE(t);
    find(s(t));
    EXPECT_EQ(found->integer(Field::Mw), 102);
    const qint64 levnr = found->integer(Field::Levnr);
    // pictures::describe tests for the two power module numbers before it looks at the CM_ prefix,
    // so a distributor numbered 63757 would be drawn as a power module.
    EXPECT_FALSE(inClassRange(levnr) || levnr == 63757 || levnr == 63758) << levnr;
  }
  find(QStringLiteral("WIS"));
  find(QStringLiteral("63817"));
  EXPECT_GT(found->amount(Field::Prijs), Amount());
  // the tree's group nodes name no article
  for (const char* t : {"Bus", "Digital", "Analog", "Power"})
    EXPECT_FALSE(store.catalogue().LookupType(s(t))) << t;
}

TEST_F(SampleFile, EveryOptionRowFindsItsOwnArticle) {
  const auto& lists = sample::optionLists();
  // The expected lengths, 104 rows in all: adding an option to a list means raising its number
  // here.
  const int sizes[] = {21, 15, 17, 17, 19, 15};
  QStringList ids;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    EXPECT_EQ(lists[l].size(), sizes[l]) << "list " << l + 1;
    for (const QString& row : lists[l]) {
      // The first blank parts the id from the description. It may be neither the first nor the
      // last character, so neither part is empty.
      const qsizetype blank = row.indexOf(u' ');
      ASSERT_GT(blank, 0) << row;
      ASSERT_LT(blank, row.size() - 1) << row;
      ids << row.left(blank);
    }
  }
  // A set drops repeats, so equal sizes mean that no id occurs twice, within a list or across
  // lists.
  EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
  bool somePrefix = false;
  for (const QString& id : ids) {
    SCOPED_TRACE(id.toStdString());
    find(id);  // an exact match wins over the longer ids that begin with it
    EXPECT_GT(found->amount(Field::Prijs), Amount());
    EXPECT_FALSE(found->text(Field::Omsch).isEmpty());
    EXPECT_FALSE(found->text(Field::Velnr).isEmpty());
    // Notes whether at least one id begins another, as "12" begins "123". Without such a pair the
    // lookups above would pass without ever trying an exact match against a longer one.
    for (const QString& other : ids) somePrefix |= other != id && other.startsWith(id);
  }
  EXPECT_TRUE(somePrefix) << "no article id begins another";

  const sample::SpecialRail rail = sample::specialRail();
  EXPECT_EQ(rail.price, QStringLiteral("9,40"));
  EXPECT_TRUE(rail.description.contains(QStringLiteral("35 x 7.5 mm"))) << rail.description;
  find(rail.articleNumber);
  // Raw amounts count ten-thousandths: 9.40 x 10000 = 94000.
  EXPECT_EQ(found->amount(Field::Prijs), Amount::fromRaw(94000));
}

// The bill of material's own defaults are the sample kit's accessories, row for row, so that a
// data file without lists of its own offers what the sample catalogue sells.
TEST(SampleKit, HoldsTheBillOfMaterialsDefaultOptionRowsAndRail) {
  // Needs no fixture, as no store is opened. Whole lists are compared, so the order and number of
  // rows count as well as their text.
  const auto& lists = sample::optionLists();
  for (std::size_t l = 0; l < lists.size(); ++l)
    EXPECT_EQ(bom::optionRowTexts()[l], lists[l]) << "list " << l + 1;
  const sample::SpecialRail rail = sample::specialRail();
  EXPECT_EQ(bom::railDefault().articleNumber, rail.articleNumber);
  EXPECT_EQ(bom::railDefault().description, rail.description);
  EXPECT_EQ(bom::railDefault().price, rail.price);
}

TEST_F(SampleFile, ModulePicturesAndWiringDiagrams) {
  QStringList modules{QStringLiteral("PM"), QStringLiteral("PM2"), QStringLiteral("CM_PN"),
                      QStringLiteral("CM_N"), QStringLiteral("CM_P")};
  for (const char* t : kBusNodes) modules << s(t);
  for (const Module& m : kModules) modules << s(m.type);
  for (const QString& t : modules) {
    SCOPED_TRACE(t.toStdString());
    find(t);
    const QImage picture = QImage::fromData(found->bytes(Field::Afb_0), "PNG");
    ASSERT_FALSE(picture.isNull());
    // One picture pixel stands for one unit of Mw: 375 for a bus node, 102 for a slice module.
    EXPECT_EQ(picture.width(), found->integer(Field::Mw));
    EXPECT_GE(picture.height(), 750);
    EXPECT_LE(picture.height(), 850);
    ASSERT_TRUE(picture.hasAlphaChannel());
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);  // the tile shows beside the latches
    // Half-way down a module 800 pixels high, in its middle column, the housing must be opaque.
    EXPECT_EQ(qAlpha(picture.pixel(picture.width() / 2, 400)), 255);
    const QByteArray wire = found->bytes(Field::Wire);
    ASSERT_TRUE(wire.startsWith("\xFF\xD8")) << "no JPEG";
    const QImage diagram = QImage::fromData(wire, "JPG");
    ASSERT_FALSE(diagram.isNull());
    EXPECT_LE(diagram.width(), 480);
    EXPECT_LE(diagram.height(), 420);
  }
  find(QStringLiteral("WIS"));
  const QImage tile = QImage::fromData(found->bytes(Field::Afb_0), "PNG");
  // As wide as a slice module, and 50 pixels higher than the 800 of a module picture.
  EXPECT_EQ(tile.size(), QSize(102, 850));
  find(QStringLiteral("63817"));
  EXPECT_TRUE(found->bytes(Field::Afb_0).isEmpty());
}

// A realistic station needs a "PM2" after a few dozen modules, and outputs can use up the I/O
// supply: the bus node's 3 A and 10 A against the modules' currents.
TEST_F(SampleFile, SupplyBudgetsRunOutWhereAnEngineerExpects) {
  Amount sum;
  for (const Module& m : kModules) {
    find(s(m.type));
    sum += found->amount(Field::VerbSys);
  }
  // The mean in amperes, with each module type counted once. For 3 A to feed 25 to 45 modules it
  // must lie between 3 / 45, about 0.067 A, and 3 / 25 = 0.12 A.
  const double average = static_cast<double>(sum.raw()) / Amount::kScale / std::size(kModules);
  const double modules = 3.0 / average;
  EXPECT_GE(modules, 25);
  EXPECT_LE(modules, 45);

  find(QStringLiteral("DO8"));
  // Eight DO8 modules must use up the 10 A and seven must not, so one may draw from 1.25 A up to
  // just under 10 / 7, about 1.43 A.
  EXPECT_GE(found->amount(Field::VerbIO) * 8, Amount::fromInt(10));
  EXPECT_LT(found->amount(Field::VerbIO) * 7, Amount::fromInt(10));
}

}  // namespace
