// The language of the environment, and the translations each language loads.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <utility>
#include <vector>

#include "base/language.h"

using namespace Qt::StringLiterals;

namespace {

// One environment and the language expected from it. The variables are name and value pairs, and a
// name that is not listed counts as unset, which differs from one listed with an empty value.
struct EnvironmentCase {
  const char* what;
  std::vector<std::pair<const char*, const char*>> variables;
  const char* expected;
};

TEST(Language, FollowsLanguageThenTheLocaleOfTheMessages) {
  const EnvironmentCase cases[] = {
      {"nothing set", {}, "en"},
      {"LANG", {{"LANG", "de_DE.UTF-8"}}, "de"},
      {"LANG of Belgium", {{"LANG", "fr_BE.UTF-8@euro"}}, "fr"},
      {"LANG plain", {{"LANG", "nl"}}, "nl"},
      {"the C locale", {{"LANG", "C.UTF-8"}}, "en"},
      {"POSIX", {{"LANG", "POSIX"}}, "en"},
      {"a language the program does not speak", {{"LANG", "sv_SE.UTF-8"}}, "en"},
      {"LC_MESSAGES over LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {"LC_ALL over LC_MESSAGES",
       {{"LC_ALL", "nl_NL.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE"}},
       "nl"},
      {"LANGUAGE over the locale", {{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
      {"LANGUAGE's first spoken entry", {{"LANGUAGE", "sv:nl_BE:de"}, {"LANG", "C"}}, "nl"},
      {"LANGUAGE asking English", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE"}}, "en"},
      {"LANGUAGE with none spoken", {{"LANGUAGE", "sv:fi"}, {"LANG", "de_DE"}}, "de"},
      {"LANGUAGE empty", {{"LANGUAGE", ""}, {"LANG", "fr_CA"}}, "fr"},
      {"upper-case language part", {{"LANG", "DE_de"}}, "de"},
  };
  for (const EnvironmentCase& c : cases) {
    // Answers from the pairs of the case alone, so the environment the test runs in cannot change
    // the result. An unset variable gives a null string, a variable set to "" an empty one.
    const auto variable = [&](const char* name) {
      for (const auto& [key, value] : c.variables)
        if (qstrcmp(key, name) == 0) return QString::fromLatin1(value);
      return QString();
    };
    EXPECT_EQ(language::fromEnvironment(variable), QString::fromLatin1(c.expected)) << c.what;
  }
}

// The comparison of the lists covers their order too, so a language added or moved has to be
// changed here as well.
TEST(Language, NamesEachLanguageInItself) {
  EXPECT_EQ(language::available(), (QStringList{u"en"_s, u"de"_s, u"fr"_s, u"nl"_s}));
  EXPECT_EQ(language::nativeName(u"en"_s), u"English"_s);
  EXPECT_EQ(language::nativeName(u"de"_s), u"Deutsch"_s);
  EXPECT_EQ(language::nativeName(u"fr"_s), u"Fran\u00E7ais"_s);
  EXPECT_EQ(language::nativeName(u"nl"_s), u"Nederlands"_s);
}

TEST(Language, InstallsTheProgramsAndQtsTranslationsAndEnglishLoadsNothing) {
  int argc = 1;
  char name[] = "language_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  // Both texts are looked up anew at each call, so they show the translations loaded at that
  // moment. The second comes from Qt's own files, which have to be present where the test runs.
  const auto file = [] { return QCoreApplication::translate("TTavrix", "&File"); };
  const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  // Holds only while nothing in this process has installed a language yet, so it stands before the
  // first install.
  EXPECT_EQ(language::installed(), u"en"_s);
  EXPECT_EQ(file(), u"&File"_s);

  const QMap<QString, QString> expected = {
      {u"de"_s, u"&Datei"_s}, {u"fr"_s, u"&Fichier"_s}, {u"nl"_s, u"&Bestand"_s}};
  // Goes through German, French and Dutch in key order without returning to English between them,
  // so each install has to displace the one before it.
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    ASSERT_TRUE(language::install(it.key())) << it.key().toStdString();
    EXPECT_EQ(language::installed(), it.key());
    EXPECT_EQ(file(), it.value());
    // Qt's own buttons speak the language too.
    EXPECT_NE(yes(), u"&Yes"_s) << it.key().toStdString();
  }
  // The last choice replaces the earlier ones; English takes them all out.
  ASSERT_TRUE(language::install(u"en"_s));
  EXPECT_EQ(file(), u"&File"_s);
  EXPECT_EQ(yes(), u"&Yes"_s);
  // A language the program does not speak is refused, and English, in force before the call, is
  // still in force after it.
  EXPECT_FALSE(language::install(u"sv"_s));
  EXPECT_EQ(language::installed(), u"en"_s);
  EXPECT_EQ(file(), u"&File"_s);
}

}  // namespace
