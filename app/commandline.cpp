/*
 * Decides from the arguments alone whether the program goes on or ends with an exit code, and
 * writes only to the two streams it is given.
 */
#include "app/commandline.h"

#include <ostream>
#include <string_view>

namespace {

constexpr std::string_view kUsage = "usage: tavrix-configurator [--help | --version]";

constexpr std::string_view kHelp =
    "Configures a Tavrix remote-I/O station: one bus node and up to 64 slice modules.\n"
    "\n"
    "Without arguments the program opens its window. It works on the data file Tavrix.dat\n"
    "of the current directory when that directory holds one, else on the one in the user's\n"
    "data directory (~/.local/share/Velta/Tavrix), which the installed sample data file\n"
    "seeds on the first start. The bill of material Tavrix.csv is written beside the data\n"
    "file. Settings: ~/.config/Velta/Tavrix.conf.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

}  // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
  // Also covers an argc of 0, so argv[1] is read only when it exists.
  if (argc <= 1) return std::nullopt;
  const std::string_view first = argv[1];
  if (argc == 2 && first == "--help") {
    out << kUsage << "\n\n" << kHelp;
    return 0;
  }
  if (argc == 2 && first == "--version") {
    // TAVRIX_VERSION must be a string literal, as it is joined to its neighbours at compile time.
    out << "tavrix-configurator " TAVRIX_VERSION "\n";
    return 0;
  }
  // Names the argument that does not fit: "--help x" reports 'x', "x --help" reports 'x' too.
  // Reading argv[2] is possible because a lone option has already returned.
  err << "tavrix-configurator: unexpected argument '"
      << (first == "--help" || first == "--version" ? std::string_view(argv[2]) : first) << "'; "
      << kUsage << '\n';
  return 2;
}
