#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "block_catalogue.h"
#include "infopanel.h"
#include "reimage.h"
#include "store.h"

namespace picturetest {

class PictureTest : public ::testing::Test {
 protected:
  void open(const datafile::Contents& contents = blockCatalogue()) {
    datafile::write(dir.filePath(Store::dataFileName()), contents);
    ASSERT_EQ(store.Open(dir.path(), contents.password), Store::OpenResult::Opened);
  }
  void SetUp() override { open(); }
  void redraw(const SysInfo& s) {
    sysInfo = s;
    ReImage(store, sysInfo, view, panel);
  }
  QStringList working() const {
    QStringList fields;
    for (int i = 0; i < 65; ++i)
      fields << store.workingField(i == 0 ? QStringLiteral("BN") : QStringLiteral("pos%1").arg(i));
    while (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    return fields;
  }

  QTemporaryDir dir;
  Store store;
  SysInfo sysInfo;
  StationView view;
  InfoPanel panel;
};

}  // namespace picturetest
