#pragma once

#include <iosfwd>
#include <optional>

// The program's command line, read before any window or display is touched: "--help" and
// "--version" print to out and end the program with 0; any other argument prints a one-line
// usage to err and ends it with 2. No arguments: nullopt, the program starts its window.
std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);
