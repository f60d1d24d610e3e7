// Report > "Export rail drawing..." and "Export markers...": a station that cannot be drawn
// is said first; else the file dialog, then the document's export.
#include "app/panelexport.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "app/tavrixmain.h"

// The filter variable works both ways: its value on entry preselects DXF, and on return it holds
// the type the user left selected.
std::optional<QString> askRailDrawingFile(QWidget* over, const QString& proposed) {
  const QString dxf = QCoreApplication::translate("PanelExport", "DXF drawing (*.dxf)");
  const QString svg = QCoreApplication::translate("PanelExport", "SVG drawing (*.svg)");
  QString chosenFilter = dxf;
  QString path = QFileDialog::getSaveFileName(
      over, QCoreApplication::translate("PanelExport", "Export rail drawing"), proposed,
      dxf + QStringLiteral(";;") + svg, &chosenFilter);
  if (path.isEmpty()) return std::nullopt;
  // Only a name with no suffix is completed: "rail" becomes "rail.svg" under the SVG filter and
  // "rail.dxf" otherwise, while "rail.v2" already counts as having one and stays.
  if (QFileInfo(path).suffix().isEmpty())
    path += chosenFilter == svg ? QStringLiteral(".svg") : QStringLiteral(".dxf");
  return path;
}

// Both filters accept *.csv, so the file name cannot tell them apart. The choice is read from the
// filter's caption, which is why the two translated captions must differ.
std::optional<MarkersChoice> askMarkersFile(QWidget* over, const QString& proposed) {
  const QString all =
      QCoreApplication::translate("PanelExport", "Markers of modules and channels (*.csv)");
  const QString modules =
      QCoreApplication::translate("PanelExport", "Markers of modules only (*.csv)");
  QString chosenFilter = all;
  const QString path = QFileDialog::getSaveFileName(
      over, QCoreApplication::translate("PanelExport", "Export markers"), proposed,
      all + QStringLiteral(";;") + modules, &chosenFilter);
  if (path.isEmpty()) return std::nullopt;
  // Anything but the modules-only caption gives modules and channels, the same default as in
  // MarkersChoice.
  return MarkersChoice{path, chosenFilter == modules ? panel::MarkerRows::ModulesOnly
                                                     : panel::MarkerRows::ModulesAndChannels};
}

void TTavrix::ExportRailDrawing1Click() {
  if (!doc_->panelFilesPossible()) return;
  // Cancel gives an empty optional, and the document is then not asked to export.
  if (const auto path = askRailDrawingFile(this, doc_->proposedRailDrawingFile()))
    doc_->exportRailDrawing(*path);
}

void TTavrix::ExportMarkers1Click() {
  if (!doc_->panelFilesPossible()) return;
  if (const auto choice = askMarkersFile(this, doc_->proposedMarkersFile()))
    doc_->exportMarkers(choice->path, choice->rows);
}
