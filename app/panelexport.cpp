// Report > "Export rail drawing..." and "Export markers...": a station that cannot be drawn
// is said first; else the file dialog, then the document's export.
#include "app/panelexport.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "app/tavrixmain.h"

namespace {

QString tr(const char* text) {
  return QCoreApplication::translate("PanelExport", text);
}

}  // namespace

std::optional<QString> askRailDrawingFile(QWidget* over, const QString& proposed) {
  const QString dxf = tr("DXF drawing (*.dxf)");
  const QString svg = tr("SVG drawing (*.svg)");
  QString chosenFilter = dxf;
  QString path = QFileDialog::getSaveFileName(over, tr("Export rail drawing"), proposed,
                                              dxf + QStringLiteral(";;") + svg, &chosenFilter);
  if (path.isEmpty()) return std::nullopt;
  if (QFileInfo(path).suffix().isEmpty())
    path += chosenFilter == svg ? QStringLiteral(".svg") : QStringLiteral(".dxf");
  return path;
}

std::optional<MarkersChoice> askMarkersFile(QWidget* over, const QString& proposed) {
  const QString all = tr("Markers of modules and channels (*.csv)");
  const QString modules = tr("Markers of modules only (*.csv)");
  QString chosenFilter = all;
  const QString path = QFileDialog::getSaveFileName(
      over, tr("Export markers"), proposed, all + QStringLiteral(";;") + modules, &chosenFilter);
  if (path.isEmpty()) return std::nullopt;
  return MarkersChoice{path, chosenFilter == modules ? panel::MarkerRows::ModulesOnly
                                                     : panel::MarkerRows::ModulesAndChannels};
}

void TTavrix::ExportRailDrawing1Click() {
  if (!doc_->panelFilesPossible()) return;
  if (const auto path = askRailDrawingFile(this, doc_->proposedRailDrawingFile()))
    doc_->exportRailDrawing(*path);
}

void TTavrix::ExportMarkers1Click() {
  if (!doc_->panelFilesPossible()) return;
  if (const auto choice = askMarkersFile(this, doc_->proposedMarkersFile()))
    doc_->exportMarkers(choice->path, choice->rows);
}
