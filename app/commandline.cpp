#include "app/commandline.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>
#include <vector>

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
    "  --version  print the version and exit\n"
    "\n"
    "The options every Qt program takes are taken as well, such as -style NAME,\n"
    "-stylesheet FILE, -platform NAME, -platformtheme NAME and -reverse.\n";

// The options QGuiApplication and QApplication take for themselves and remove from the
// arguments: those followed by a value (also written -option=value), and those without one.
// Qt reads them with one dash or two.
constexpr std::array<std::string_view, 16> kQtValueOptions = {
    "platform",     "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon",  "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",      "geometry",           "name",          "title",  "visual",
    "qmljsdebugger"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "nograb",
                                                      "dograb",  "sync",        "testability"};

// The option's name without its dashes, or empty for an argument that is no Qt option form.
std::string_view qtName(std::string_view arg) {
  if (arg.size() < 2 || arg[0] != '-') return {};
  arg.remove_prefix(arg[1] == '-' ? 2 : 1);
  return arg;
}

bool contains(const auto& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
  // Qt's own options are left to the application; what remains is ours. A value option at
  // the end, without its value, is refused as any unknown argument is.
  std::vector<std::string_view> own;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const std::string_view name = qtName(arg);
    const std::size_t equals = name.find('=');
    if (equals != std::string_view::npos && contains(kQtValueOptions, name.substr(0, equals)))
      continue;
    if (contains(kQtFlags, name)) continue;
    if (contains(kQtValueOptions, name) && i + 1 < argc) {
      ++i;
      continue;
    }
    own.push_back(arg);
  }
  if (own.empty()) return std::nullopt;
  const std::string_view first = own[0];
  if (own.size() == 1 && first == "--help") {
    out << kUsage << "\n\n" << kHelp;
    return 0;
  }
  if (own.size() == 1 && first == "--version") {
    out << "tavrix-configurator " TAVRIX_VERSION "\n";
    return 0;
  }
  err << "tavrix-configurator: unexpected argument '"
      << (first == "--help" || first == "--version" ? own[1] : first) << "'; " << kUsage << '\n';
  return 2;
}
