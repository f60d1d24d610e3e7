// tavrix-cli in the language asked for: --lang, else the environment's; its help, its usage
// errors (QCommandLineParser's own, which Qt words in the language too, included), its messages
// and the report it writes. English is the text as written.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "data/sample.h"
#include "store/datafile.h"
#include "store/store.h"

using namespace Qt::StringLiterals;

namespace {

// Holds the outcome of one run. An exitCode of -1 means the run did not finish, -2 that it
// crashed, so neither can be mistaken for the 0 or 2 the tests expect.
struct CliResult {
  int exitCode = -1;
  QString out;
  QString err;
};

// Starts the program with the system's environment, in which only LANGUAGE is replaced. Its
// default of en keeps the machine's own setting from deciding the result of a test that passes no
// language.
CliResult cli(const QStringList& args, const QString& languageVariable = u"en"_s) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(u"LANGUAGE"_s, languageVariable);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(TAVRIX_CLI), args);
  CliResult r;
  // A program that cannot be started or is still running after a minute leaves exitCode at -1 and
  // both texts empty, so the expectations on them fail instead of reading half an output.
  if (!p.waitForFinished(60000)) return r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// One language with a piece of text expected from each of three runs. The texts are UTF-8 and are
// read with fromUtf8, since the French ones hold accented letters.
struct LanguageCase {
  const char* lang;
  const char* helpLine;     // in tavrix-cli --help
  const char* noValue;      // report --store=1
  const char* unknownSlot;  // price --slot 11
};

// Each language goes through three runs that give --lang in different places and forms: before the
// option asked for, at the very end, and joined with an equals sign.
TEST(CliLanguage, HelpUsageErrorsAndMessagesInTheLanguageAsked) {
  const LanguageCase cases[] = {
      {"en", "Commands:\n", "--store takes no value", "--slot takes a slot number from 1 to 10"},
      {"de", "Befehle:\n", "--store nimmt keinen Wert",
       "--slot nimmt eine Speicherplatznummer von 1 bis 10"},
      {"fr", "Commandes :\n", "--store ne prend pas de valeur",
       "--slot prend un num\u00E9ro d'emplacement de 1 \u00E0 10"},
      {"nl", "Opdrachten:\n", "--store neemt geen waarde",
       "--slot neemt een geheugenplaatsnummer van 1 tot 10"},
  };
  for (const LanguageCase& c : cases) {
    const QString lang = QString::fromLatin1(c.lang);
    SCOPED_TRACE(c.lang);
    const CliResult help = cli({u"--lang"_s, lang, u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(c.helpLine))) << help.out.toStdString();
    // The faulty --store=1 stands before --lang here, so the message can only come out in the
    // right language if --lang is found despite an error earlier in the line.
    const CliResult noValue =
        cli({u"report"_s, u"--store=1"_s, u"--pdf"_s, u"x.pdf"_s, u"--lang"_s, lang});
    EXPECT_EQ(noValue.exitCode, 2);
    // The match covers the program's prefix, the whole sentence and the line end, so a message
    // with anything before or after it on that line fails.
    EXPECT_TRUE(noValue.err.startsWith(u"tavrix-cli: "_s + QString::fromUtf8(c.noValue) + u'\n'))
        << noValue.err.toStdString();
    // 11 is the first number above the range of 1 to 10 that the message names.
    const CliResult slot = cli({u"--lang="_s + lang, u"price"_s, u"--slot"_s, u"11"_s});
    EXPECT_EQ(slot.exitCode, 2);
    EXPECT_TRUE(slot.err.contains(QString::fromUtf8(c.unknownSlot))) << slot.err.toStdString();
  }
}

TEST(CliLanguage, FollowsTheEnvironmentWithoutLangAndRefusesAnUnknownLanguage) {
  EXPECT_TRUE(cli({u"--help"_s}, u"nl"_s).out.contains(u"Opdrachten:\n"_s));
  // LANGUAGE may list several languages in order of preference. With sv:fr the first one has no
  // texts in the program, so the French help is expected.
  EXPECT_TRUE(cli({u"--help"_s}, u"sv:fr"_s).out.contains(u"Commandes :\n"_s));
  // --lang overrides the environment.
  EXPECT_TRUE(cli({u"--help"_s, u"--lang"_s, u"en"_s}, u"de"_s).out.contains(u"Commands:\n"_s));
  // The same sv that is passed over in the environment is an error when asked for by --lang. Even
  // with --help nothing goes to standard output, and the message names the refused value.
  const CliResult unknown = cli({u"--lang"_s, u"sv"_s, u"--help"_s});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.contains(u"sv"_s)) << unknown.err.toStdString();
  EXPECT_TRUE(unknown.out.isEmpty());
}

// The report is the program's own text in the language: its headings in the PDF, read back by
// pdftotext; the catalogue's descriptions stay as the data file holds them.
TEST(CliLanguage, TheReportSpeaksTheLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString data = dir.filePath(Store::dataFileName());
  // The data file lies in the temporary folder and is given with --data, so the report reads the
  // sample's catalogue and no data file of the user.
  datafile::write(data, sample::contents());
  const std::pair<const char*, const char*> headings[] = {{"en", "Bill of material"},
                                                          {"de", "St\u00FCckliste"},
                                                          {"fr", "Nomenclature"},
                                                          {"nl", "Stuklijst"}};
  for (const auto& [lang, heading] : headings) {
    SCOPED_TRACE(lang);
    // Each language gets a PDF of its own, de.pdf for de, so a run that writes nothing cannot pass
    // on the pages of the language before it.
    const QString pdf = dir.filePath(QString::fromLatin1(lang) + u".pdf"_s);
    const CliResult r = cli({u"report"_s, u"--lang"_s, QString::fromLatin1(lang), u"--data"_s, data,
                             u"--station"_s, u"BN-PN,DI8"_s, u"--pdf"_s, pdf});
    // Stops the test here on failure, with the program's message, because without a PDF the checks
    // on its text would say nothing useful.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QProcess text;
    // The dash makes pdftotext write the text to standard output. The tool must be on the path: if
    // it cannot be started, the wait below returns false and the test fails.
    text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(page.contains(QString::fromUtf8(heading))) << page.toStdString();
    // PROFINET is expected in all four reports alike, which shows that the station's own text is
    // there beside the translated heading.
    EXPECT_TRUE(page.contains(u"PROFINET"_s)) << page.toStdString();
  }
}

}  // namespace
