// The panel builder's files: the rail drawing and the markers. Neither changes the station.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/commanderror.h"

#include "channels/channellist.h"
#include "document/channelcommands.h"
#include "document/stationdocument.h"
#include "document/userinterface.h"
#include "document/wholefile.h"
#include "panel/raildrawing.h"
#include "panel/railfiles.h"

namespace {

QString withSuffix(const QString& path, const QString& suffix) {
  return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

// The same file, by its path made whole and its links followed where it exists.
bool sameFile(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  const QString pa = fa.exists() ? fa.canonicalFilePath() : fa.absoluteFilePath();
  const QString pb = fb.exists() ? fb.canonicalFilePath() : fb.absoluteFilePath();
  return pa == pb;
}

}  // namespace

// The data file in use and its lock are never written over by an export.
void StationDocument::refuseDataFileAsOutput(const QString& path) const {
  if (store_.path().isEmpty()) return;
  const QString lock =
      QFileInfo(store_.path()).absoluteDir().filePath(DataFileLock::lockFileName());
  if (sameFile(path, store_.path()) || sameFile(path, lock))
    throw CommandError(
        QCoreApplication::translate(
            "StationDocument", "Cannot create file \"%1\". It is the data file in use or its lock.")
            .arg(QDir::toNativeSeparators(path)));
}

QString StationDocument::proposedRailDrawingFile() const {
  return QDir(project_.workDir()).filePath(QStringLiteral("Tavrix-rail.dxf"));
}

QString StationDocument::proposedMarkersFile() const {
  return QDir(project_.workDir()).filePath(QStringLiteral("Tavrix-markers.csv"));
}

std::optional<panel::RailLayout> StationDocument::railLayoutShown() {
  panel::RailLayout layout = panel::railLayout(store_.catalogue(), sysInfo_.entries());
  if (!layout.refusal.isEmpty()) {
    ui_.message(layout.refusal);
    return std::nullopt;
  }
  return layout;
}

// The channel list of the station as it stands, as the channel list window shows it with the
// station's base bytes: the tags typed for the channels or their defaults, and the addresses in
// the layout of the bus node.
std::vector<panel::ChannelMarker> StationDocument::channelMarkers() {
  const channels::ChannelList list =
      channelcommands::channelList(*this, channelcommands::addressSettings(*this));
  std::vector<panel::ChannelMarker> markers;
  markers.reserve(list.channels.size());
  for (const channels::Channel& c : list.channels)
    markers.push_back({c.position, c.channel, c.tag, c.address});
  return markers;
}

bool StationDocument::panelFilesPossible() {
  bool possible = false;
  runCommand([this, &possible] { possible = railLayoutShown().has_value(); });
  return possible;
}

bool StationDocument::exportRailDrawing(const QString& path) {
  bool written = false;
  runCommand([&] {
    const std::optional<panel::RailLayout> layout = railLayoutShown();
    if (!layout) return;
    const panel::RailDrawing drawing = panel::railDrawing(*layout);
    const QString file = withSuffix(path, QStringLiteral("dxf"));
    refuseDataFileAsOutput(file);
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
    const std::vector<panel::ChannelMarker> channels = rows == panel::MarkerRows::ModulesAndChannels
                                                           ? channelMarkers()
                                                           : std::vector<panel::ChannelMarker>();
    const QString file = withSuffix(path, QStringLiteral("csv"));
    refuseDataFileAsOutput(file);
    writeWhole(file, panel::markersCsv(*layout, channels, rows));
    written = true;
  });
  return written;
}
