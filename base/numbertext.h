#pragma once

#include <QStringView>
#include <QtGlobal>
#include <optional>

// The one reader of numbers written as text: catalogue cells, amounts, counts typed into the
// dialogs and given on the command line, the rows of the catalogue tools. A number is an
// optional sign, the digits '0' to '9' and at most one point '.' followed by more digits; the
// rules say which of the lenient forms a caller takes. Each caller turns the digits into its
// own value (an Amount at four decimals, a whole number rounded from a decimal, a count) and
// says its own error.
namespace numbertext {

struct Rules {
  bool blanksAround = true;  // blanks before and after the number are taken off
  bool plusSign = true;      // "+5" as well as "-5"
  bool bareParts = true;     // ".5" and "3." are numbers: digits on one side of the point do
};

// The rules of a strict field: "-12" and "0.25", nothing around them, no "+", no bare point.
inline constexpr Rules kStrict{false, false, false};

// A decimal text taken apart.
struct Decimal {
  bool negative = false;
  QStringView whole;     // the digits before the point (empty in ".5")
  QStringView fraction;  // the digits after the point (empty without one, and in "3.")
  bool point = false;    // whether the text has a point
};

// The parts of a decimal text; nullopt for any other text, the empty one included.
std::optional<Decimal> readDecimal(QStringView text, Rules rules = {});

// A whole number: a decimal without a point whose value fits a qint64; nullopt for any other
// text, and for one out of that range.
std::optional<qint64> readWholeNumber(QStringView text, Rules rules = {});
// The same within the range of an int.
std::optional<int> readInt(QStringView text, Rules rules = {});

}  // namespace numbertext
