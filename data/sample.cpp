/*
 * Builds the embedded sample catalogue at first use and hands out its parts. load() joins the
 * unpacked pictures to the parsed rows by article type, and collects option texts and the rail on
 * the way. The result lives in a function-local static, so if a resource cannot be opened and
 * load() throws, the next call tries again.
 */
#include "data/sample.h"

#include <QFile>

#include "base/commanderror.h"
#include "data/cataloguetsv.h"
#include "data/picturebundle.h"

namespace sample {

namespace {

QByteArray resource(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    throw CommandError(QStringLiteral("The sample catalogue resource %1 is missing.").arg(path));
  return f.readAll();
}

struct Sample {
  datafile::Contents contents;
  std::array<QStringList, 6> options;
  SpecialRail rail;
};

Sample load() {
  Sample s;
  const PictureBundle pictures = unpackPictures(resource(QStringLiteral(":/tavrix/pictures.bin")));
  for (Article& a : parseCatalogue(resource(QStringLiteral(":/tavrix/catalogue.tsv")))) {
    const auto it = pictures.constFind(a.row.type);
    if (it != pictures.cend()) {
      a.row.afb0 = it->afb0.isEmpty() ? QByteArray() : it->afb0;
      a.row.wire = it->wire.isEmpty() ? QByteArray() : it->wire;
    }
    // Lists count from 1, so list 6 goes to index 5; 0 adds nothing.
    if (a.optionList > 0) s.options[static_cast<std::size_t>(a.optionList - 1)] << a.optionText;
    if (a.specialRow == 1) {
      QString price = a.row.prijs;
      s.rail = {a.row.type, a.row.omsch, price.replace(u'.', u',')};
    }
    // Moved last, since the steps above still read the row.
    s.contents.catalogue.push_back(std::move(a.row));
  }
  return s;
}

const Sample& instance() {
  static const Sample s = load();
  return s;
}

}  // namespace

const datafile::Contents& contents() {
  return instance().contents;
}

const std::array<QStringList, 6>& optionLists() {
  return instance().options;
}

SpecialRail specialRail() {
  return instance().rail;
}

}  // namespace sample
