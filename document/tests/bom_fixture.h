#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "data/datafile.h"
#include "data/sample.h"
#include "document/stationdocument.h"
#include "testsupport/scripteduserinterface.h"

// A station document started in a work directory of its own, which is the process's current
// directory while a test runs, on the sample catalogue as the test changed it, with the station
// in the working configuration; the user is a script.
namespace bomtest {

inline AppSettings settings() {
  AppSettings s;
  s.databasePassword = QStringLiteral("72908");
  s.salesMailAddress = QStringLiteral("sales@velta.example");
  s.salesWebAddress = QStringLiteral("https://velta.example/quote");
  s.techMailAddress = QStringLiteral("tps@velta.example");
  s.techWebAddress = QStringLiteral("https://velta.example/tps");
  return s;
}

inline datafile::CatalogueRow& rowOf(datafile::Contents& c, const char* type) {
  for (datafile::CatalogueRow& r : c.catalogue)
    if (r.type == QLatin1String(type)) return r;
  throw std::runtime_error(std::string("no row ") + type);
}

inline void removeRow(datafile::Contents& c, const char* type) {
  std::erase_if(c.catalogue,
                [type](const datafile::CatalogueRow& r) { return r.type == QLatin1String(type); });
}

class BomFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    saved_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
  }
  void TearDown() override {
    doc.reset();
    QDir::setCurrent(saved_);
  }

  void start(const QStringList& station,
             const std::function<void(datafile::Contents&)>& edit = {}) {
    datafile::Contents c = sample::contents();
    if (edit) edit(c);
    c.working = {station};
    datafile::write(dir.filePath(Store::dataFileName()), c);
    doc = std::make_unique<StationDocument>(ui, settings());
    doc->FormActivate();
    ASSERT_TRUE(doc->store().isOpen());
    ASSERT_EQ(doc->sysInfo().count(), station.size());
    ui.clear();
  }

  QString csvPath() const { return dir.filePath(QStringLiteral("Tavrix.csv")); }
  QByteArray csv() const {
    QFile f(csvPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void writeEarlierCsv(const QByteArray& bytes) {
    QFile f(csvPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The options of the started document as the hand leaves them, as the options dialog hands
  // them over.
  void editOptions(const std::function<void(bom::Selection&)>& hand) {
    bom::Selection s = doc->bomSelection();
    hand(s);
    doc->setBomSelection(std::move(s));
  }
  // Ticks the rows of these article ids, in this order.
  void tick(const QStringList& ids) {
    editOptions([&ids](bom::Selection& s) {
      for (const QString& id : ids) ASSERT_TRUE(s.tick(id)) << id.toStdString();
    });
  }

  QTemporaryDir dir;
  ScriptedUserInterface ui;
  std::unique_ptr<StationDocument> doc;

 private:
  QString saved_;
};

}  // namespace bomtest
