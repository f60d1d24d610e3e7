// A catalogue width the station picture cannot hold, through the whole program's flow: the start
// and a catalogue add end with a clear message instead of a crash, the station the user built is
// kept (on screen and in the working configuration), and taking the module out draws again.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "data/sample.h"
#include "document/editingtool.h"
#include "document/stationdocument.h"
#include "store/datafile.h"
#include "store/workdir.h"
#include "testsupport/scripteduserinterface.h"

namespace {

class StationWidthTest : public ::testing::TestWithParam<qint64> {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(work.isValid());
    saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
  }
  void TearDown() override { QDir::setCurrent(saved); }

  // The sample catalogue with "WIDE", a DI8 of the width under test, and a working
  // configuration of a bus node, WIDE and a module after it.
  void writeFile(qint64 mw) {
    datafile::Contents contents = sample::contents();
    for (const datafile::CatalogueRow& r : contents.catalogue) {
      if (r.type != QStringLiteral("DI8")) continue;
      datafile::CatalogueRow wide = r;
      wide.type = QStringLiteral("WIDE");
      wide.overrides.insert(QStringLiteral("Mw"), mw);
      contents.catalogue.push_back(wide);
      break;
    }
    contents.working = {{QStringLiteral("BN-PN"), QStringLiteral("WIDE"), QStringLiteral("DO8")}};
    password = contents.password;
    datafile::write(work.filePath(Store::dataFileName()), contents);
  }
  QStringList working(const StationDocument& doc) const {
    QStringList fields;
    for (int i = 0; i < 65; ++i)
      fields << doc.store().workingField(i == 0 ? QStringLiteral("BN")
                                                : QStringLiteral("pos%1").arg(i));
    while (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    return fields;
  }
  static QStringList entries(const SysInfo& s) { return {s.entries().begin(), s.entries().end()}; }

  QTemporaryDir work;
  QString saved;
  QString password;
};

TEST_P(StationWidthTest, AWidthThePictureCannotHoldEndsTheCommandWithAMessage) {
  const qint64 mw = GetParam();
  writeFile(mw);
  ScriptedUserInterface ui;
  AppSettings settings;
  settings.databasePassword = password;
  Project project(currentWorkDir(), settings);
  StationDocument doc(project, ui);
  const QString message =
      QStringLiteral(
          "The catalogue gives \"WIDE\" a width (Mw) of %1 pixels; a module can be 0 to 16384 "
          "pixels wide.")
          .arg(mw);

  doc.FormActivate();
  EXPECT_EQ(ui.errors(), QStringList{message});
  EXPECT_EQ(entries(doc.sysInfo()), working(doc));
  EXPECT_EQ(working(doc).mid(0, 3),
            (QStringList{QStringLiteral("BN-PN"), QStringLiteral("WIDE"), QStringLiteral("DO8")}));
  // The picture is the empty background of the start, nothing of the station drawn.
  EXPECT_EQ(doc.view().picture.size(), QSize(6905, 855));

  // A module added to it cannot be drawn either: the station stays as it was.
  ui.clear();
  const QStringList before = entries(doc.sysInfo());
  doc.addFromCatalogue(QStringLiteral("DI8 Tavrix DI8"));
  EXPECT_EQ(ui.errors(), QStringList{message});
  EXPECT_EQ(entries(doc.sysInfo()), before);
  EXPECT_EQ(working(doc), entries(doc.sysInfo()));

  // Taking the module out: the station is drawn again.
  ui.clear();
  EditingTool tool(doc, ui);
  tool.press(Qt::LeftButton, 400);
  tool.removeClickedModule();
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors().join(QStringLiteral("; ")).toStdString();
  EXPECT_FALSE(entries(doc.sysInfo()).contains(QStringLiteral("WIDE")));
  EXPECT_EQ(working(doc), entries(doc.sysInfo()));
  // x = 375 + 102 (n - 1), and once more the last width and 5.
  EXPECT_EQ(doc.view().picture.width(), 375 + 102 * doc.sysInfo().count() + 5);
}

INSTANTIATE_TEST_SUITE_P(Widths, StationWidthTest,
                         ::testing::Values(qint64{300'000}, qint64{10'000'000}, qint64{1} << 40,
                                           qint64{-5}));

}  // namespace
