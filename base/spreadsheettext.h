#pragma once

#include <QString>

// A text cell of our own spreadsheet files (the order list CSV, a comparison's difference, a
// batch's summary) as a spreadsheet program shows it: as text. A text that begins like a
// formula ("=", "+", "-", "@") gets a leading apostrophe, the mark spreadsheet programs take
// for "this is text", and a control character (NUL, BEL, ESC, CR, a line break, DEL and the C1
// range) is written as a blank. Numbers are not text cells: they are written as they are.
namespace spreadsheettext {

bool startsLikeFormula(const QString& text);
bool isControlCharacter(char16_t c);
bool holdsControlCharacter(const QString& text);

QString guarded(const QString& text);

// The text with every control character written as a C escape (\0, \a, \x1b, \r), for a
// message that shows it; everything else, a backslash of a path too, as it is.
QString escaped(const QString& text);

}  // namespace spreadsheettext
