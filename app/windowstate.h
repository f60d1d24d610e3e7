#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// How the main window was left, kept between runs in a settings file of the window's own beside
// the program's settings (which the program only reads, and which are never rewritten for it): its
// place, size and maximised state (QWidget::saveGeometry), its tool bar and dock state
// (QMainWindow::saveState), the catalogue's width, the catalogue groups that were open and the
// zoom step; and whether the picture shows its position numbers. Nothing is kept before the
// first close, so the first start is the window as the program sets it up.
namespace windowstate {

// Tavrix-window.conf beside the program's settings file.
QString filePath();

struct Saved {
  QByteArray geometry;
  QByteArray state;
  int catalogueWidth = 0;
  QStringList expandedGroups;
  int zoomPercent = 100;
};

// What the last close kept; none before the first.
std::optional<Saved> load();
void save(const Saved& saved);

// View > "Position numbers": off until it is first turned on.
bool positionNumbersShown();
void setPositionNumbersShown(bool shown);

// View > Language: the language chosen for the next start ("en", "de", "fr", "nl"), or none
// for "System", the language of the environment (the default).
std::optional<QString> chosenLanguage();
void setChosenLanguage(const std::optional<QString>& code);
// The language a start of the window speaks: the one chosen, else the environment's.
QString languageAtStart();

}  // namespace windowstate
