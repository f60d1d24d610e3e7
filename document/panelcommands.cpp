// The panel builder's files: the rail drawing and the markers. Neither changes the station.
#include <QDir>
#include <QFileInfo>

#include "document/stationdocument.h"
#include "document/userinterface.h"
#include "document/wholefile.h"
#include "panel/raildrawing.h"
#include "panel/railfiles.h"

namespace {

QString withSuffix(const QString& path, const QString& suffix) {
  return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

}  // namespace

QString StationDocument::proposedRailDrawingFile() const {
  return QDir(workDir_).filePath(QStringLiteral("Tavrix-rail.dxf"));
}

QString StationDocument::proposedMarkersFile() const {
  return QDir(workDir_).filePath(QStringLiteral("Tavrix-markers.csv"));
}

std::optional<panel::RailLayout> StationDocument::railLayoutShown() {
  panel::RailLayout layout = panel::railLayout(store_.catalogue(), sysInfo_.entries());
  if (!layout.refusal.isEmpty()) {
    ui_.message(layout.refusal);
    return std::nullopt;
  }
  return layout;
}

std::vector<panel::ChannelMarker> StationDocument::channelMarkers() const {
  return {};
}

bool StationDocument::exportRailDrawing(const QString& path) {
  bool written = false;
  runCommand([&] {
    const std::optional<panel::RailLayout> layout = railLayoutShown();
    if (!layout) return;
    const panel::RailDrawing drawing = panel::railDrawing(*layout);
    const QString file = withSuffix(path, QStringLiteral("dxf"));
    const bool svg = QFileInfo(file).suffix().compare(u"svg", Qt::CaseInsensitive) == 0;
    writeWhole(file, svg ? panel::railSvg(drawing) : panel::railDxf(drawing));
    written = true;
  });
  return written;
}

bool StationDocument::exportMarkers(const QString& path, panel::MarkerRows rows) {
  bool written = false;
  runCommand([&] {
    const std::optional<panel::RailLayout> layout = railLayoutShown();
    if (!layout) return;
    writeWhole(withSuffix(path, QStringLiteral("csv")),
               panel::markersCsv(*layout, channelMarkers(), rows));
    written = true;
  });
  return written;
}
