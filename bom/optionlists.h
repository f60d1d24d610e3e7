#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "store/cataloguelists.h"

// The six option lists of the BOM options in their fixed order (the option list order, in which
// the dialog shows them and the bill of material writes them), and the default of special row 1.
namespace bom {

inline constexpr int kOptionListCount = cataloguelists::kOptionListCount;
inline constexpr int kSpecialRowCount = 10;

struct OptionListName {
  QString caption;  // the tab caption
  QString control;  // the designer name of the check list
};
const std::array<OptionListName, kOptionListCount>& optionListNames();

// The fixed row texts of each list, "article id, a space, a description": 21, 15, 17, 17, 19
// and 15 rows. Each article id is the Type of an accessory of the catalogue. A data file may
// hold lists of its own, shown instead.
const std::array<QStringList, kOptionListCount>& optionRowTexts();

// The mounting rail 35 x 7.5 mm that special row 1 holds at start.
struct RailDefault {
  QString articleNumber;
  QString description;
  QString price;  // as the row shows it, "9,40"
};
const RailDefault& railDefault();

// The article id of a row text: everything before its first space.
QString articleId(const QString& rowText);

}  // namespace bom
