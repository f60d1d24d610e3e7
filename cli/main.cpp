// tavrix-cli: the configurator's commands without a window, on the program's own document.
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/language.h"

#include <QCoreApplication>
#include "base/mallocarenas.h"
#include "base/spreadsheettext.h"
#include "cli/batch.h"
#include "cli/options.h"
#include "cli/runner.h"

namespace {

void say(FILE* stream, const QByteArray& bytes) {
  if (!bytes.isEmpty())
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

// Numbers, prices, dates and times in the locale asked for; the character set stays the user's.
void useLocale(const QString& name) {
  if (const char* all = std::getenv("LC_ALL"); all && *all) {
    setenv("LANG", all, 1);
    unsetenv("LC_ALL");
  }
  const QByteArray n = name.toLocal8Bit();
  for (const char* category : {"LC_NUMERIC", "LC_TIME", "LC_MONETARY"})
    setenv(category, n.constData(), 1);
}

// Qt's own notes (a missing runtime folder, a font it substitutes) are not the command's
// messages: only what is critical is said.
void qtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    say(stderr, (QStringLiteral("tavrix-cli: ") + text + QLatin1Char('\n')).toLocal8Bit());
}

// --lang CODE (or --lang=CODE), anywhere on the line, taken out of the arguments: the language
// of the messages and the help; empty when not given (the environment's language). A missing
// value gives "--lang" back as a value, which names no language.
QString takeLanguage(QStringList& args) {
  QString code;
  for (qsizetype i = 0; i < args.size();) {
    if (args[i].startsWith(QLatin1String("--lang="))) {
      code = args[i].mid(7);
      args.removeAt(i);
    } else if (args[i] == QLatin1String("--lang")) {
      code = i + 1 < args.size() ? args[i + 1] : args[i];
      args.remove(i, i + 1 < args.size() ? 2 : 1);
    } else {
      ++i;
    }
  }
  return code;
}

}  // namespace

int main(int argc, char* argv[]) {
  setUpMalloc();
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const QString lang = takeLanguage(args);
  if (args.size() == 1 && args.first() == QLatin1String("--version")) {
    say(stdout, QByteArrayLiteral("tavrix-cli " TAVRIX_VERSION "\n"));
    return 0;
  }
  // The command line is read and answered in its language before the locale of the command's
  // numbers is set, which the application of the run takes when it starts.
  std::optional<QCoreApplication> reading(std::in_place, argc, argv);
  const QString code = lang.isEmpty() ? language::fromEnvironment() : lang;
  if (!language::available().contains(code)) {
    say(stderr,
        QCoreApplication::translate("tavrix-cli", "tavrix-cli: --lang %1: the languages are %2")
                .arg(code, language::available().join(QStringLiteral(", ")))
                .toLocal8Bit() +
            '\n');
    return 2;
  }
  language::install(code);
  const cli::Parsed parsed = cli::parse(args);
  if (!parsed.error.isEmpty()) {
    say(stderr,
        QStringLiteral("tavrix-cli: %1\n%2\n").arg(parsed.error, cli::usageLine()).toLocal8Bit());
    return 2;
  }
  const cli::Options& options = parsed.options;
  if (options.help) {
    const bool overall = args.first().startsWith(QLatin1Char('-'));
    say(stdout, (overall ? cli::overallHelp() : cli::commandHelp(options.command)).toLocal8Bit());
    return 0;
  }
  reading.reset();
  if (!options.locale.isEmpty()) useLocale(options.locale);

  // Pictures and pages are drawn on the offscreen platform: no window, no display needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(qtMessages);
  QGuiApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Velta Tavrix configurator"));
  app.setOrganizationName(QStringLiteral("Velta"));
  language::install(code);

  const cli::Outcome outcome = options.command == cli::Command::Batch
                                   ? cli::runBatch(options, QCoreApplication::applicationFilePath())
                                   : cli::run(options);
  say(stdout, outcome.out);
  // A message may quote a name or a catalogue text: its control characters are shown escaped,
  // never sent to the terminal.
  if (!outcome.err.isEmpty()) {
    QStringList lines = outcome.err.split(QLatin1Char('\n'));
    for (QString& line : lines) line = spreadsheettext::escaped(line);
    say(stderr, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit());
  }
  return outcome.exitCode;
}
