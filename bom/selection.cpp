/*
 * Fills and changes the user's choices for the bill of material. Article ids are not stored: tick
 * and tickedArticleIds both derive them from the row text through articleId, so the text decides
 * which article a row stands for.
 */
#include "bom/selection.h"

namespace bom {

Selection Selection::defaults() {
  Selection s;
  const auto& texts = optionRowTexts();
  for (std::size_t l = 0; l < s.lists.size(); ++l)
    for (const QString& text : texts[l]) s.lists[l].push_back({text, false});
  const RailDefault& rail = railDefault();
  s.specials[0] = {true, QStringLiteral("2"), rail.articleNumber, rail.description, rail.price};
  for (int i = 1; i < kSpecialRowCount; ++i) {
    // The index counts from 0 and the names from 1: index 1 gives "ArtNr2", index 9 gives
    // "ArtNr10".
    const QString n = QString::number(i + 1);
    s.specials[static_cast<std::size_t>(i)] = {
        false, QStringLiteral("0"), specialcontrol::kArticleNumber.toString() + n,
        specialcontrol::kDescription.toString() + n, specialcontrol::kPrice.toString() + n};
  }
  return s;
}

void Selection::setLists(const cataloguelists::OptionLists& texts) {
  for (std::size_t l = 0; l < lists.size(); ++l) {
    lists[l].clear();
    for (const QString& text : texts[l]) lists[l].push_back({text, false});
  }
}

void Selection::resetAll() {
  for (auto& list : lists)
    for (OptionRow& row : list) row.ticked = false;
}

QStringList Selection::tickedArticleIds() const {
  QStringList ids;
  for (const auto& list : lists)
    for (const OptionRow& row : list)
      if (row.ticked) ids << articleId(row.text);
  return ids;
}

// The whole id must match, so "TR6" does not tick "TR63". A second row with the same id stays as
// it is.
bool Selection::tick(const QString& id, bool ticked) {
  for (auto& list : lists)
    for (OptionRow& row : list)
      if (articleId(row.text) == id) {
        row.ticked = ticked;
        return true;
      }
  return false;
}

}  // namespace bom
