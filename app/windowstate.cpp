/*
 * Keeps the window's state in an INI file of its own through QSettings. Each read or write opens
 * the file anew, so nothing is cached between calls, and a setter touches just its own keys. The
 * layout is loaded and saved as one group, while the position numbers and the language are stored
 * independently of it.
 */
#include "app/windowstate.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "base/language.h"
#include "store/settings.h"

namespace windowstate {

namespace {

const QString kGeometry = QStringLiteral("Window/Geometry");
const QString kState = QStringLiteral("Window/State");
const QString kCatalogueWidth = QStringLiteral("Window/CatalogueWidth");
const QString kExpandedGroups = QStringLiteral("Window/ExpandedGroups");
const QString kZoom = QStringLiteral("Window/Zoom");
const QString kPositionNumbers = QStringLiteral("PositionNumbers");
const QString kLanguage = QStringLiteral("Language");

}  // namespace

QString filePath() {
  return QFileInfo(AppSettings::filePath()).dir().filePath(QStringLiteral("Tavrix-window.conf"));
}

std::optional<Saved> load() {
  const QSettings s(filePath(), QSettings::IniFormat);
  // The geometry key stands for the whole layout: a file that so far holds just a language or the
  // position numbers still answers none.
  if (!s.contains(kGeometry)) return std::nullopt;
  Saved saved;
  saved.geometry = s.value(kGeometry).toByteArray();
  saved.state = s.value(kState).toByteArray();
  // The defaults serve a missing key; a stored text that is no number gives 0, for the zoom too.
  saved.catalogueWidth = s.value(kCatalogueWidth, 0).toInt();
  saved.expandedGroups = s.value(kExpandedGroups).toStringList();
  saved.zoomPercent = s.value(kZoom, 100).toInt();
  return saved;
}

void save(const Saved& saved) {
  QSettings s(filePath(), QSettings::IniFormat);
  s.setValue(kGeometry, saved.geometry);
  s.setValue(kState, saved.state);
  s.setValue(kCatalogueWidth, saved.catalogueWidth);
  s.setValue(kExpandedGroups, saved.expandedGroups);
  s.setValue(kZoom, saved.zoomPercent);
}

bool positionNumbersShown() {
  const QSettings s(filePath(), QSettings::IniFormat);
  return s.value(kPositionNumbers, false).toBool();
}

void setPositionNumbersShown(bool shown) {
  QSettings s(filePath(), QSettings::IniFormat);
  s.setValue(kPositionNumbers, shown);
}

std::optional<QString> chosenLanguage() {
  const QSettings s(filePath(), QSettings::IniFormat);
  const QString code = s.value(kLanguage).toString();
  // A missing key or a code that is not offered counts as no choice, so the environment decides.
  if (!language::available().contains(code)) return std::nullopt;
  return code;
}

void setChosenLanguage(const std::optional<QString>& code) {
  QSettings s(filePath(), QSettings::IniFormat);
  if (code)
    s.setValue(kLanguage, *code);
  else
    s.remove(kLanguage);
}

QString languageAtStart() {
  return chosenLanguage().value_or(language::fromEnvironment());
}

}  // namespace windowstate
