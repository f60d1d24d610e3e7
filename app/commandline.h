#pragma once

#include <iosfwd>
#include <optional>

// The program's command line, read before any window or display is touched: "--help" and
// "--version" print to out and end the program with 0; any other argument prints a one-line
// usage to err and ends it with 2. Qt's own options (-style, -platform, -reverse and the like)
// are left to QApplication. No arguments but those: nullopt, the program starts its window.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);
