#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <vector>

#include "panel/raillayout.h"
#include "panel/tests/readback.h"
#include "store/datafile.h"
#include "store/store.h"
#include "testsupport/testcatalogue.h"

// The small test catalogue in a data file of its own, opened, and a folder for the files
// written; stations of its types.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    datafile::Contents data = testdata::catalogue();
    if (edit) edit(data);
    datafile::write(dir.filePath(Store::dataFileName()), data);
    ASSERT_EQ(store.Open(dir.path(), data.password), Store::OpenResult::Opened);
  }

  panel::RailLayout layoutOf(const std::vector<QString>& types) const {
    return panel::railLayout(store.catalogue(), types);
  }
  // The bus node, then the modules.
  static std::vector<QString> stationOf(std::initializer_list<const char*> types) {
    std::vector<QString> s;
    for (const char* t : types) s.push_back(QString::fromUtf8(t));
    return s;
  }

  // Writes the bytes into the folder and reads them back.
  QJsonObject read(const QByteArray& bytes, const char* kind) {
    const QString path = dir.filePath(QStringLiteral("out.") + QString::fromLatin1(kind));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    QString failure;
    const QJsonObject o = paneltest::readBack(path, kind, &failure);
    EXPECT_FALSE(o.isEmpty()) << failure.toStdString();
    return o;
  }

  // A change of the catalogue before it is written.
  std::function<void(datafile::Contents&)> edit;
  QTemporaryDir dir;
  Store store;
};
