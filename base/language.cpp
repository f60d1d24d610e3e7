/*
 * Chooses the program's language and installs its translators. Locale names from the environment
 * are reduced to one of the offered codes, and install() swaps the translators and records the
 * code that installed() answers. The state is one static object that starts as English, which
 * needs no translator.
 */
#include "base/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace language {

namespace {

// installTranslator takes no ownership, so the translators must be kept here for as long as they
// are in use.
struct Installed {
  QString code = QStringLiteral("en");
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

Installed& current() {
  static Installed state;
  return state;
}

void takeOut(std::unique_ptr<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

}  // namespace

const QStringList& available() {
  static const QStringList codes = {QStringLiteral("en"), QStringLiteral("de"),
                                    QStringLiteral("fr"), QStringLiteral("nl")};
  return codes;
}

QString nativeName(const QString& code) {
  if (code == QLatin1String("de")) return QStringLiteral("Deutsch");
  if (code == QLatin1String("fr")) return QStringLiteral("Fran\u00E7ais");
  if (code == QLatin1String("nl")) return QStringLiteral("Nederlands");
  return QStringLiteral("English");
}

std::optional<QString> fromLocaleName(const QString& name) {
  QString part = name.trimmed();
  // Each mark cuts what the one before left: "de_DE.UTF-8" becomes "de_DE", then "de".
  for (const QChar end : {u'.', u'@', u'_', u'-'}) {
    const qsizetype at = part.indexOf(end);
    if (at >= 0) part.truncate(at);
  }
  // Tested after the cut, so "C.UTF-8" counts too, and before lower-casing, which would spoil the
  // match.
  if (part == QLatin1String("C") || part == QLatin1String("POSIX")) return QStringLiteral("en");
  part = part.toLower();
  if (available().contains(part)) return part;
  return std::nullopt;
}

QString fromEnvironment(const std::function<QString(const char*)>& variable) {
  for (const QString& entry : variable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
    // "C" in the list names no language.
    if (entry == QLatin1String("C") || entry == QLatin1String("POSIX")) continue;
    // An entry that is not offered is passed over: "es:fr" gives "fr".
    if (const auto code = fromLocaleName(entry)) return *code;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = variable(name);
    if (value.isEmpty()) continue;
    // The first variable that is set decides, even with a language that is not offered:
    // LC_ALL=es_ES gives "en" although LANG may say de_DE.
    return fromLocaleName(value).value_or(QStringLiteral("en"));
  }
  return QStringLiteral("en");
}

QString fromEnvironment() {
  return fromEnvironment([](const char* name) { return qEnvironmentVariable(name); });
}

// The old translators go first, so a failure leaves the program in English, not in the previous
// language. The answer is true when the language asked for is in effect; an unknown code or an
// unreadable translation gives false.
bool install(const QString& code) {
  Installed& state = current();
  takeOut(state.own);
  takeOut(state.qt);
  state.code = QStringLiteral("en");
  if (code == QLatin1String("en") || !available().contains(code))
    return code == QLatin1String("en");
  auto own = std::make_unique<QTranslator>();
  if (!own->load(QStringLiteral(":/i18n/tavrix_%1.qm").arg(code))) return false;
  QCoreApplication::installTranslator(own.get());
  state.own = std::move(own);
  // Qt's own texts where the system has them; the program's texts stand without them.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_%1").arg(code),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    state.qt = std::move(qt);
  }
  // Recorded once the program's own texts are loaded, whether or not Qt's were found.
  state.code = code;
  return true;
}

QString installed() {
  return current().code;
}

}  // namespace language
