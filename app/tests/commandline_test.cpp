// The command line: --help and --version answer on standard output and end the program with 0;
// anything else is refused with one line on standard error and 2; no arguments start the window.
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Calls handleCommandLine() directly and compares what it returns and writes. run() turns a list
// of arguments into the argc and argv form, hands over two string streams in place of the standard
// ones and packs the outcome into this struct. An empty code means that the program goes on to
// start, a number is its exit code. The two outputs are kept apart so that a test can also demand
// that one of them stays empty.
struct Answer {
  std::optional<int> code;
  std::string out, err;
};

Answer run(std::vector<const char*> args) {
  // The program name takes the place of argv[0], so a test lists just the real arguments. args is
  // a copy, which leaves the caller's table untouched.
  args.insert(args.begin(), "tavrix-configurator");
  std::ostringstream out, err;
  Answer r;
  r.code = handleCommandLine(static_cast<int>(args.size()), args.data(), out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

const std::string kUsage = "usage: tavrix-configurator [--help | --version]";

}  // namespace

TEST(CommandLine, NoArgumentsStartTheWindow) {
  const Answer r = run({});
  EXPECT_FALSE(r.code.has_value());
  EXPECT_TRUE(r.out.empty() && r.err.empty());
}

TEST(CommandLine, HelpAndVersionPrintAndEnd) {
  const Answer help = run({"--help"});
  EXPECT_EQ(help.code, 0);
  // rfind() from position 0 can match at the start alone, which makes this a starts-with test: 0
  // on a match, npos otherwise.
  EXPECT_EQ(help.out.rfind(kUsage + "\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  EXPECT_NE(help.out.find("~/.local/share/Velta/Tavrix"), std::string::npos);
  EXPECT_TRUE(help.err.empty());

  const Answer version = run({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "tavrix-configurator " TAVRIX_VERSION "\n");
  EXPECT_TRUE(version.err.empty());
}

TEST(CommandLine, AnythingElseIsRefusedWithOneLine) {
  // The argument named need not be the first: "--help x" names x, and "-style fusion --bogus"
  // names --bogus, because fusion is the value of -style. "-platform" without a value after it is
  // itself refused.
  const struct {
    std::vector<const char*> args;
    std::string named;  // the argument the refusal names
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"-h"}, "-h"},
      {{"help"}, "help"},
      {{""}, ""},
      {{"--help", "x"}, "x"},
      {{"--version", "--help"}, "--help"},
      {{"file.dat"}, "file.dat"},
      {{"--Help"}, "--Help"},
      {{"-platform"}, "-platform"},
      {{"-style", "fusion", "--bogus"}, "--bogus"},
      {{"-reverse", "--help", "x"}, "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const Answer r = run(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err,
              "tavrix-configurator: unexpected argument '" + c.named + "'; " + kUsage + "\n");
  }
}

// Qt's own options are left to QApplication, beside --help and --version or alone.
TEST(CommandLine, QtsOwnOptionsAreAccepted) {
  const std::vector<std::vector<const char*>> alone = {
      {"-style", "fusion"},
      {"-style=fusion"},
      {"--style", "fusion"},
      {"-stylesheet", "look.qss"},
      {"-platformtheme", "gtk3"},
      {"-platform", "xcb"},
      {"-platform", "offscreen", "-reverse"},
      {"-qwindowgeometry", "800x600+0+0", "-qwindowtitle", "Hall B"},
      {"-widgetcount", "-session", "x"},
  };
  for (const auto& args : alone) {
    SCOPED_TRACE(args.front());
    const Answer r = run(args);
    EXPECT_FALSE(r.code.has_value());
    EXPECT_TRUE(r.out.empty() && r.err.empty()) << r.err;
  }
  // Qt options on both sides of --help do not count as extra arguments, whereas the plain x in the
  // cases above does.
  const Answer help = run({"-style", "fusion", "--help", "-reverse"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind(kUsage + "\n", 0), 0u);
  EXPECT_NE(help.out.find("-stylesheet"), std::string::npos);
  const Answer version = run({"--version", "-platform", "xcb"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "tavrix-configurator " TAVRIX_VERSION "\n");
}
