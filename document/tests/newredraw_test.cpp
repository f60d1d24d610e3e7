// What New does after its redraw.
#include <gtest/gtest.h>

#include <QImage>

#include "calc/infopanel.h"
#include "document/reimage.h"
#include "picture/compose.h"

using namespace Qt::StringLiterals;

// Fills every panel list with 7 and gives the picture a known colour before calling
// afterNewRedraw, so that reset and kept values, and old and added columns, can be told apart. The
// copy of the panel taken before the call supplies the row count and the kept values.
TEST(NewStation, PictureCutTo150PixelsPanelAtZero) {
  StationView view;
  view.picture = QImage(5, 850, QImage::Format_ARGB32_Premultiplied);
  view.picture.fill(QColor(10, 20, 30));
  view.zoomSource = QImage(5435, 850, QImage::Format_ARGB32_Premultiplied);
  const QImage zoomSource = view.zoomSource;

  InfoPanel panel;
  for (KeyValueList* list :
       {&panel.INFlist, &panel.DIlist, &panel.DOlist, &panel.AIlist, &panel.AOlist})
    for (const KeyValueRow& row : list->rows()) list->setValue(row.key, u"7"_s);

  const InfoPanel before = panel;
  afterNewRedraw(view, panel);

  // The picture starts 5 pixels wide, so here it grows to 150: columns 0 to 4 keep their colour
  // and 5 to 149 are white.
  ASSERT_EQ(view.picture.size(), QSize(150, 850));
  EXPECT_EQ(view.picture.pixelColor(4, 849), QColor(10, 20, 30)) << "the drawn columns stay";
  EXPECT_EQ(view.picture.pixelColor(5, 0), QColor(Qt::white));
  EXPECT_EQ(view.picture.pixelColor(149, 849), QColor(Qt::white));
  EXPECT_EQ(view.zoomSource, zoomSource);

  ASSERT_EQ(panel.INFlist.rows().size(), before.INFlist.rows().size());
  for (std::size_t i = 0; i < panel.INFlist.rows().size(); ++i) {
    const KeyValueRow& row = panel.INFlist.rows()[i];
    // These two rows keep their value; every other INFlist row becomes "0".
    const bool kept = row.key == infokey::Separator || row.key == infokey::SystemHeight;
    EXPECT_EQ(row.value, kept ? before.INFlist.rows()[i].value : u"0"_s) << row.key;
  }
  EXPECT_EQ(panel.INFlist.value(infokey::SystemHeight), u"7"_s);
  for (const KeyValueList* list : {&panel.DIlist, &panel.DOlist, &panel.AIlist, &panel.AOlist})
    for (const KeyValueRow& row : list->rows()) EXPECT_EQ(row.value, u"0"_s) << row.key;
}
