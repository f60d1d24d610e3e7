/*
 * Writes small data files from a spec into a temporary directory and opens the store on them. A
 * test can change what basicSpec returns before passing it to write or openWith.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "datafile.h"
#include "store.h"

// A temp work directory holding a data file written from a spec of the test's own.
class DataFileTest : public ::testing::Test {
 protected:
  static datafile::CatalogueRow row(const QString& type, int mw = 102,
                                    const QString& levnr = QStringLiteral("63907")) {
    datafile::CatalogueRow r;
    r.type = type;
    r.mw = mw;
    r.levnr = levnr;
    r.omsch = QStringLiteral("Module ") + type;
    r.prijs = QStringLiteral("10");
    return r;
  }
  static datafile::Spec basicSpec() {
    datafile::Spec spec;
    for (const char* t : {"PM2", "DI4", "PM", "DI2_ETS", "DI2", "BN-PN", "DI8", "DO8", "AI4_U"})
      spec.catalogue.push_back(row(QString::fromLatin1(t)));
    // Index 5 is BN-PN in the list above, so a change to that order must change this index too.
    spec.catalogue[5].mw = 375;
    return spec;
  }
  QString write(const datafile::Spec& spec) {
    const QString path = dir.filePath(Store::dataFileName());
    datafile::write(path, spec);
    return path;
  }
  void openWith(const datafile::Spec& spec) {
    write(spec);
    ASSERT_EQ(store.Open(dir.path(), spec.password), Store::OpenResult::Opened);
  }

  // Declared before store, so the store is destroyed first and the directory is removed after it.
  QTemporaryDir dir;
  Store store;
};
