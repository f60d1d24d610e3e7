#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "store/datafile.h"
#include "testsupport/cataloguerow.h"
#include "testsupport/encode.h"
#include "tools/catalogue/cataloguetool.h"
#include "tools/catalogue/folderwrite.h"

// A small catalogue folder of the tests' own in a temp directory, and the tool run on it as
// from the command line. Lines of catalogue.tsv: 2 the bus node KX-ETH, 3 IN16, 4 OUT16, 5 PM,
// 6 PM2, 7 the tile WIS, 8 the end plate 63817, 9 the supply PSU24, 10 the clamp CLAMP; the
// head's image laid out per module in busnodes.tsv.
class ToolTest : public ::testing::Test {
 protected:
  static datafile::CatalogueRow row(const char* type, int mw, const char* levnr, const char* omsch,
                                    const char* prijs, QColor colour) {
    datafile::CatalogueRow r = testsupport::catalogueRow(
        QString::fromLatin1(type), mw, QString::fromLatin1(levnr), QString::fromLatin1(omsch));
    r.prijs = QString::fromLatin1(prijs);
    if (mw > 0) {
      r.afb0 = testsupport::png(QSize(mw, 90), colour.rgba());
      r.wire = testsupport::jpeg(QSize(48, 42), colour.rgba());
    }
    return r;
  }
  static datafile::Contents smallCatalogue() {
    datafile::Contents c;
    c.catalogue = {
        row("KX-ETH", 375, "63731", "Wren Ethernet head", "412.5", QColor(0x20, 0x70, 0x40)),
        row("IN16", 102, "63907", "Sixteen inputs", "88.2", QColor(0xc0, 0xa0, 0x20)),
        row("OUT16", 102, "64007", "Sixteen outputs", "91", QColor(0xa0, 0x30, 0x30)),
        row("PM", 102, "63757", "Power feed", "40", QColor(0x30, 0x30, 0xa0)),
        row("PM2", 102, "63758", "Power feed 2", "45", QColor(0x30, 0x60, 0xa0)),
        row("WIS", 102, "0", "Rail", "0", QColor(0xd0, 0xd0, 0xd0)),
        row("63817", 102, "63817", "End plate", "3.75", QColor(0x50, 0x50, 0x50)),
        row("PSU24", 0, "PS 24-5", "Power supply 24 V 5 A", "120", Qt::black),
        row("CLAMP", 0, "CL 1", "Rail clamp", "1.1", Qt::black),
    };
    c.tree = cataloguelists::Tree{
        {QStringLiteral("Heads"), {QStringLiteral("KX-ETH Ethernet head")}},
        {QStringLiteral("Input cards"), {QStringLiteral("IN16 sixteen inputs")}},
        {QStringLiteral("Output cards"),
         {QStringLiteral("OUT16 sixteen outputs"), QStringLiteral("PM power feed")}},
    };
    cataloguelists::OptionLists options;
    options[1] << QStringLiteral("PSU24 Power supply 24 V 5 A");
    options[4] << QStringLiteral("CLAMP Rail clamp");
    c.options = options;
    c.busNodes = busnodeimages::Rows{
        {QStringLiteral("KX-ETH"), QStringLiteral("per module"), QStringLiteral("Modbus TCP")}};
    return c;
  }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.filePath(QStringLiteral("folder"));
    cataloguetool::writeFolder(smallCatalogue(), folder);
  }

  QString path(const QString& name) const { return dir.filePath(name); }
  QByteArray readAll(const QString& file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void writeAll(const QString& file, const QByteArray& bytes) const {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Replaces text in a file of the folder; the text must be there.
  void change(const QString& file, const QByteArray& from, const QByteArray& to) const {
    const QString p = QDir(folder).filePath(file);
    QByteArray bytes = readAll(p);
    ASSERT_TRUE(bytes.contains(from)) << file.toStdString() << ": " << from.toStdString();
    writeAll(p, bytes.replace(from, to));
  }

  // The tool run in process; its output and error text kept.
  int tool(const QStringList& args) {
    out.clear();
    err.clear();
    QTextStream o(&out), e(&err);
    const int rc = cataloguetool::run(args, o, e);
    o.flush();
    e.flush();
    return rc;
  }
  QStringList errorLines() const { return err.split(u'\n', Qt::SkipEmptyParts); }

  QTemporaryDir dir;
  QString folder;
  QString out, err;
};
