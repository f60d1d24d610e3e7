// A change whose power modules would make the station longer than 64 modules is refused as a
// whole: the working configuration holds no more than the bus node and 64 modules, so a longer
// station would be cut at the next start.
#include "document/tests/document_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class PlacementLimitTest : public DocumentTest {};

TEST_F(PlacementLimitTest, PowerModulesPastTheLimitChangeNothing) {
  datafile::Contents c = sample::contents();
  // An output module drawing 9 A from the I/O supply: after the first, each needs a power
  // module of its own.
  datafile::CatalogueRow hog;
  for (const datafile::CatalogueRow& r : c.catalogue)
    if (r.type == u"DO8"_s) hog = r;
  hog.type = u"HOG9"_s;
  hog.verbIO = u"9"_s;
  c.catalogue.push_back(hog);
  QStringList station{u"BN-PN"_s};
  for (int i = 0; i < 36; ++i) station << u"HOG9"_s;
  c.working = {station};
  startWith(c);
  const QStringList before = workingFields();
  const std::vector<QString> shown = doc->sysInfo().entries();
  const InfoPanel panel = doc->infoPanel();

  doc->addFromCatalogue(u"DI8"_s);
  ASSERT_EQ(ui.errors().size(), 1);
  EXPECT_TRUE(ui.errors().first().contains(u"64 modules"_s)) << ui.errors().first();
  EXPECT_EQ(doc->sysInfo().entries(), shown);
  EXPECT_EQ(doc->infoPanel(), panel);
  EXPECT_EQ(workingFields(), before);

  // Within the limit the placement still inserts what it needs.
  ui.clear();
  tool->press(Qt::LeftButton, 375 + 102 * 20 + 50);
  tool->startMode(editing::EditMode::RemoveRange);
  tool->press(Qt::LeftButton, 375 + 102 * 32 + 50);
  EXPECT_TRUE(ui.errors().isEmpty()) << ui.errors();
  EXPECT_LE(doc->sysInfo().count(), 65);
  EXPECT_GT(doc->sysInfo().count(), 21);
  EXPECT_EQ(workingFields().mid(0, doc->sysInfo().count()),
            QStringList(doc->sysInfo().entries().begin(), doc->sysInfo().entries().end()));
}

}  // namespace
