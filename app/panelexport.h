#pragma once

#include <QString>
#include <optional>

#include "panel/markers.h"

class QWidget;

// The file dialogs of the panel builder's exports. Each answers nothing on Cancel.
// The rail drawing: the file types DXF and SVG; a name typed without a suffix gets the suffix
// of the type chosen.
std::optional<QString> askRailDrawingFile(QWidget* over, const QString& proposed);

// The markers: the file type says which rows, the modules and their channels or the modules
// only.
struct MarkersChoice {
  QString path;
  panel::MarkerRows rows = panel::MarkerRows::ModulesAndChannels;
};
std::optional<MarkersChoice> askMarkersFile(QWidget* over, const QString& proposed);
