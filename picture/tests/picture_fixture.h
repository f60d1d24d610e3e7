/*
 * Writes a data file to a temporary directory, opens a store on it, and composes stations from its
 * catalogue.
 */
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "picture/compose.h"
#include "picture/tests/block_catalogue.h"
#include "store/store.h"

namespace picturetest {

class PictureTest : public ::testing::Test {
 protected:
  // SetUp has already opened the store, so tests with other contents call store.Close() first.
  void open(const datafile::Contents& contents = blockCatalogue()) {
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  }
  void SetUp() override { open(); }
  void redraw(const SysInfo& s) {
    sysInfo = s;
    composeStation(store.catalogue(), sysInfo, view);
  }

  // Declared before store, so the directory outlives it on destruction.
  QTemporaryDir dir;
  Store store;
  SysInfo sysInfo;
  StationView view;
};

}  // namespace picturetest
