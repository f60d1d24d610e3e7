// The program's icon as the desktop's icon theme gets it: the SVG is a well-formed document of
// the 256-unit square, and the drawing fills its tile and leaves the corners clear.
#include "picture/programicon.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

TEST(ProgramIcon, TheSvgIsAWellFormedSquareOfRectangles) {
  QXmlStreamReader xml(programicon::svg());
  int rects = 0;
  QString viewBox;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("svg"))
      viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
    if (xml.name() == QLatin1String("rect")) {
      ++rects;
      EXPECT_TRUE(QColor::isValidColorName(xml.attributes().value(QLatin1String("fill"))));
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(viewBox, QStringLiteral("0 0 256 256"));
  EXPECT_GT(rects, 3);
}

TEST(ProgramIcon, TheImageFillsItsTileAtEverySize) {
  for (const int size : {16, 24, 48, 256}) {
    SCOPED_TRACE(size);
    const QImage img = programicon::image(size);
    ASSERT_EQ(img.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);                  // a rounded corner
    EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 8)), 255);  // the tile
  }
}
