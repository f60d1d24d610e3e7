#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

#include "bom/optionlists.h"

// What the BOM options dialog and the project information dialog hold for the run: the ticks of
// the six option lists, the ten special rows and the three project texts. Never stored; every
// run begins with the defaults.
namespace bom {

struct OptionRow {
  QString text;  // "article id, a space, a description"
  bool ticked = false;
  bool operator==(const OptionRow&) const = default;
};

// A free line of the printed report; all four texts as typed, without any check.
struct SpecialRow {
  bool selected = false;
  QString quantity;
  QString articleNumber;
  QString description;
  QString price;  // without a currency sign
  bool operator==(const SpecialRow&) const = default;
};

// The designer names of the special rows' edits, followed by the row number 1 to 10; rows 2
// to 10 start out holding their own edits' names.
namespace specialcontrol {
inline constexpr QStringView kQuantity = u"Aantal";
inline constexpr QStringView kArticleNumber = u"ArtNr";
inline constexpr QStringView kDescription = u"specification";
inline constexpr QStringView kPrice = u"Price";
}  // namespace specialcontrol

struct Selection {
  std::array<std::vector<OptionRow>, kOptionListCount> lists;
  std::array<SpecialRow, kSpecialRowCount> specials;

  // Every row unticked; special row 1 selected with quantity "2" and the mounting rail at
  // "9,40"; rows 2 to 10 not selected, quantity "0", each other edit holding its control name.
  static Selection defaults();
  // The option lists replaced by these rows, all unticked; the special rows stay.
  void setLists(const cataloguelists::OptionLists& texts);

  // "Reset All": unticks every row of the six lists; the special rows stay as they are.
  void resetAll();
  // The article ids of the ticked rows, list by list in the option list order and within a
  // list in row order.
  QStringList tickedArticleIds() const;
  // Ticks the first row whose article id is the given one; false when no row has it.
  bool tick(const QString& articleId, bool ticked = true);

  bool operator==(const Selection&) const = default;
};

inline constexpr QStringView kResetAllMessage = u"The selections are removed !";
inline constexpr QStringView kResetAllHint = u"Reset all the selections you have made!";

struct ProjectInfo {
  static constexpr int kMaxLength = 50;
  QString naam = QStringLiteral("Kest Tavrix");
  QString klant = QStringLiteral("Velta bv");
  QString auteur = QStringLiteral("Technical Product Support");
  bool operator==(const ProjectInfo&) const = default;
};

}  // namespace bom
