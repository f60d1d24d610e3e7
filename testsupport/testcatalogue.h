#pragma once

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QStringList>

#include "store/datafile.h"
#include "testsupport/cataloguerow.h"
#include "testsupport/encode.h"

// A small catalogue for the window and flow tests: real PNG pictures, bus nodes and modules with
// the supplier numbers of their kinds, and modules that draw no current, so that the power module
// placement leaves every station as it is.
namespace testdata {

inline QByteArray png(int width, int height, QColor colour) {
  return testsupport::png(QSize(width, height), colour.rgba());
}

inline datafile::CatalogueRow row(const QString& type, int mw, const QString& levnr,
                                  const QString& omsch) {
  datafile::CatalogueRow r = testsupport::catalogueRow(type, mw, levnr, omsch);
  r.velnr = QStringLiteral("VT-") + levnr;
  r.verbSys = QStringLiteral("0");
  r.verbIO = QStringLiteral("0");
  r.powerLoss = QStringLiteral("0.5");
  r.afb0 = png(mw > 0 ? mw : 102, 120, mw == 375 ? QColor(0x30, 0x60, 0xa0) : Qt::gray);
  return r;
}

// Bus nodes BN-MB and BN-PN; modules DI2, DI4_PARA, DI4_NPN, DI8, DO8, AI4_U; PM and PM2; the
// tile WIS; AO4_UPN with the broken width 0; AO2_U with the odd width 60.
inline datafile::Contents catalogue() {
  datafile::Contents data;
  auto& c = data.catalogue;
  c.push_back(row(QStringLiteral("BN-MB"), 375, QStringLiteral("63731"),
                  QStringLiteral("Modbus TCP bus node")));
  c.push_back(row(QStringLiteral("BN-PN"), 375, QStringLiteral("63729"),
                  QStringLiteral("PROFINET bus node")));
  c.back().piiBits = 8192;
  c.back().pioBits = 8192;
  for (auto& bn : c) {
    bn.voedSys = 3;
    bn.voedIO = 10;
  }
  c.push_back(row(QStringLiteral("DI2"), 102, QStringLiteral("63847"), QStringLiteral("DI2")));
  c.push_back(row(QStringLiteral("DI4_PARA"), 102, QStringLiteral("63868"),
                  QStringLiteral("DI4 parameterizable")));
  c.push_back(
      row(QStringLiteral("DI4_NPN"), 102, QStringLiteral("63869"), QStringLiteral("DI4 NPN")));
  c.push_back(row(QStringLiteral("DI8"), 102, QStringLiteral("63907"),
                  QStringLiteral("Digital input module 8 x DC 24 V")));
  c.back().channels[0] = 8;
  c.push_back(row(QStringLiteral("DO8"), 102, QStringLiteral("64007"),
                  QStringLiteral("Digital output module 8 x DC 24 V")));
  c.push_back(row(QStringLiteral("AI4_U"), 102, QStringLiteral("63888"),
                  QStringLiteral("Analogue input module 4 x 0..10 V")));
  c.push_back(
      row(QStringLiteral("PM"), 102, QStringLiteral("63757"), QStringLiteral("Power module")));
  c.push_back(
      row(QStringLiteral("PM2"), 102, QStringLiteral("63758"), QStringLiteral("Power module 2")));
  c.push_back(row(QStringLiteral("WIS"), 102, QStringLiteral("0"), QStringLiteral("Rail")));
  c.back().afb0 = png(102, 850, QColor(0xd8, 0xd8, 0xd8));
  c.push_back(row(QStringLiteral("63817"), 102, QStringLiteral("63817"),
                  QStringLiteral("Bus cover and end plate")));
  c.push_back(
      row(QStringLiteral("AO4_UPN"), 0, QStringLiteral("63999"), QStringLiteral("Broken width")));
  c.push_back(
      row(QStringLiteral("AO2_U"), 60, QStringLiteral("63998"), QStringLiteral("Odd width")));
  return data;
}

// Writes "Tavrix.dat" into dir with the working configuration given (BN, pos1, ...).
inline void write(const QString& dir, const QStringList& working) {
  datafile::Contents data = catalogue();
  data.working = {working};
  datafile::write(QDir(dir).filePath(QStringLiteral("Tavrix.dat")), data);
}

}  // namespace testdata
