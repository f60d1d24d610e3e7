#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The languages the program speaks and the choice of one at start: the program's own texts
// (translations/tavrix_<code>.ts, built into the program) and Qt's (qtbase_<code>.qm of the
// system's Qt, for the standard buttons and the file and print dialogs). English is the
// language the texts are written in: it loads nothing, so every text stays as written.
namespace language {

// "en", "de", "fr", "nl".
const QStringList& available();

// The language's own name, as the language menu shows it: "English", "Deutsch", "Français",
// "Nederlands".
QString nativeName(const QString& code);

// The program's language for a locale name as the environment writes it ("de_DE.UTF-8",
// "fr_BE@euro", "nl", "C"): its language part when the program speaks it ("C" and "POSIX"
// are English); none otherwise.
std::optional<QString> fromLocaleName(const QString& name);

// The language the environment asks for: the first entry of LANGUAGE (a list separated by
// colons) that the program speaks, else the locale of the messages (LC_ALL, LC_MESSAGES, LANG,
// the first that is set), else English. `variable` reads one environment variable.
QString fromEnvironment(const std::function<QString(const char*)>& variable);
QString fromEnvironment();

// Loads the translations of the language into the application (QCoreApplication must exist);
// an earlier choice's are taken out first. English loads nothing. False when the program's
// own translation of a language other than English cannot be loaded.
bool install(const QString& code);

// The language installed last ("en" before any).
QString installed();

}  // namespace language
