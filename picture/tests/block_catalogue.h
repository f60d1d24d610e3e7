#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "store/datafile.h"
#include "store/sysinfo.h"
#include "testsupport/cataloguerow.h"
#include "testsupport/encode.h"
#include "testsupport/stations.h"

// Data files whose pictures are plain colour blocks, so that every pixel of a drawing can be
// told apart: a grey background tile 100 x 800 with a blue first column (so each tile's left
// edge shows, and the 2-pixel gap to the next tile shows what lay below), a red bus node
// 375 x 600, and modules 102 x 600, "DI8" green with a transparent band and a half-transparent
// band, "DO8" yellow.
namespace picturetest {

inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kTile = 0xff808080;
inline constexpr QRgb kTileEdge = 0xff0000ff;
inline constexpr QRgb kBusNode = 0xffff0000;
inline constexpr QRgb kDi8 = 0xff00ff00;
inline constexpr QRgb kDo8 = 0xffffff00;
inline constexpr QRgb kOld = 0xffff00ff;  // what a picture held before a redraw
inline constexpr int kTileWidth = 100;
inline constexpr int kTileHeight = 800;
inline constexpr int kModuleHeight = 600;
// Rows of DI8 that are fully transparent, and half transparent (alpha 128).
inline constexpr int kClearFirst = 200, kClearLast = 299;
inline constexpr int kHalfFirst = 300, kHalfLast = 349;

// The wiring pictures: BN-PN 300 x 200, DI8 100 x 150, DO8 520 x 100 (wider than the window).
inline constexpr QRgb kWireBusNode = 0xff2040c0;
inline constexpr QRgb kWireDi8 = 0xffc04020;
inline constexpr QRgb kWireDo8 = 0xff20a040;

using testsupport::block;
using testsupport::encode;
using testsupport::jpeg;
using testsupport::png;

inline QImage tilePicture() {
  QImage tile = block({kTileWidth, kTileHeight}, kTile);
  QPainter(&tile).fillRect(0, 0, 1, kTileHeight, QColor::fromRgba(kTileEdge));
  return tile;
}

inline QImage di8Picture() {
  QImage image = block({102, kModuleHeight}, kDi8);
  QPainter p(&image);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(0, kClearFirst, 102, kClearLast - kClearFirst + 1, Qt::transparent);
  p.fillRect(0, kHalfFirst, 102, kHalfLast - kHalfFirst + 1, QColor(0, 255, 0, 128));
  return image;
}

inline datafile::CatalogueRow row(const char* type, int mw, const char* levnr, QByteArray afb0,
                                  QByteArray wire = {}) {
  datafile::CatalogueRow r = testsupport::catalogueRow(type, mw, levnr);
  r.omsch = QStringLiteral("Article ") + r.type;
  r.afb0 = std::move(afb0);
  r.wire = std::move(wire);
  return r;
}

// The catalogue of colour blocks. "BADPNG" and "EMPTYPNG" have pictures that are no PNG,
// "BADWIRE" and "NOWIRE" wiring pictures that are no JPEG.
inline datafile::Contents blockCatalogue(bool withTile = true) {
  datafile::Contents contents;
  const QByteArray module = png(block({102, kModuleHeight}, kDo8));
  if (withTile) contents.catalogue.push_back(row("WIS", 102, "1", png(tilePicture())));
  contents.catalogue.push_back(row("BN-PN", 375, "63728",
                                   png(block({375, kModuleHeight}, kBusNode)),
                                   jpeg({300, 200}, kWireBusNode)));
  contents.catalogue.push_back(
      row("DI8", 102, "63907", png(di8Picture()), jpeg({100, 150}, kWireDi8)));
  contents.catalogue.push_back(row("DO8", 102, "64007", module, jpeg({520, 100}, kWireDo8)));
  contents.catalogue.push_back(
      row("BADPNG", 102, "63908", QByteArrayLiteral("not a picture at all")));
  contents.catalogue.push_back(row("EMPTYPNG", 102, "63909", {}));
  contents.catalogue.push_back(row("BADWIRE", 102, "63910", module, QByteArrayLiteral("garbage")));
  contents.catalogue.push_back(row("NOWIRE", 102, "63911", module));
  return contents;
}

// A bus node and 64 modules, DI8 and DO8 in turn.
inline SysInfo fullStation() {
  SysInfo s = stationOf({"BN-PN"});
  for (int i = 1; i <= 64; ++i) s.append(QString::fromLatin1(i % 2 ? "DI8" : "DO8"));
  return s;
}

// Channel-wise closeness, for blended and scaled pixels.
inline bool near(QRgb a, QRgb b, int tolerance = 2) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

inline std::string hex(QRgb c) {
  return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0')).toStdString();
}

}  // namespace picturetest
