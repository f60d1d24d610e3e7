#include "bom/optionlists.h"

#include <QFile>

#include "base/commanderror.h"
#include "data/cataloguetsv.h"

namespace bom {

namespace {

struct Rows {
  std::array<QStringList, kOptionListCount> lists;
  RailDefault rail;
};

Rows load() {
  QFile source(QStringLiteral(":/tavrix/bom/catalogue.tsv"));
  if (!source.open(QIODevice::ReadOnly))
    throw CommandError(QStringLiteral("The option rows of the bill of material are missing."));
  Rows rows;
  for (const sample::Article& a : sample::parseCatalogue(source.readAll())) {
    if (a.optionList > 0) rows.lists[static_cast<std::size_t>(a.optionList - 1)] << a.optionText;
    if (a.specialRow == 1) {
      QString price = a.row.prijs;
      rows.rail = {a.row.type, a.row.omsch, price.replace(u'.', u',')};
    }
  }
  return rows;
}

const Rows& rows() {
  static const Rows r = load();
  return r;
}

}  // namespace

const std::array<OptionListName, kOptionListCount>& optionListNames() {
  static const std::array<OptionListName, kOptionListCount> names = {{
      {QStringLiteral("Transformers"), QStringLiteral("Optie_Tr")},
      {QStringLiteral("Power Supplies"), QStringLiteral("Optie_Ps")},
      {QStringLiteral("Protection"), QStringLiteral("Optie_Prot")},
      {QStringLiteral("Network"), QStringLiteral("Optie_Ne")},
      {QStringLiteral("Emc filters"), QStringLiteral("Optie_EMC")},
      {QStringLiteral("Emc filters Book-style"), QStringLiteral("Optie_EMC_B")},
  }};
  return names;
}

const std::array<QStringList, kOptionListCount>& optionRowTexts() {
  return rows().lists;
}

const RailDefault& railDefault() {
  return rows().rail;
}

QString articleId(const QString& rowText) {
  const qsizetype blank = rowText.indexOf(u' ');
  return blank < 0 ? rowText : rowText.left(blank);
}

}  // namespace bom
