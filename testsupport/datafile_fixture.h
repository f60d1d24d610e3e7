#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "store/datafile.h"
#include "store/store.h"
#include "testsupport/cataloguerow.h"

// A temp work directory holding a data file written from a contents of the test's own, and a
// store opened on it.
class DataFileTest : public ::testing::Test {
 protected:
  static datafile::CatalogueRow row(const QString& type, int mw = 102,
                                    const QString& levnr = QStringLiteral("63907")) {
    return testsupport::catalogueRow(type, mw, levnr);
  }
  static datafile::Contents basicSpec() {
    datafile::Contents contents;
    for (const char* t : {"PM2", "DI4", "PM", "DI2_ETS", "DI2", "BN-PN", "DI8", "DO8", "AI4_U"})
      contents.catalogue.push_back(row(QString::fromLatin1(t)));
    contents.catalogue[5].mw = 375;
    return contents;
  }
  QString write(const datafile::Contents& contents) {
    const QString path = dir.filePath(Store::dataFileName());
    datafile::write(path, contents);
    return path;
  }
  void openWith(const datafile::Contents& contents) {
    write(contents);
    ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  }

  QTemporaryDir dir;
  Store store;
};
