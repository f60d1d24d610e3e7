#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "panel/raillayout.h"

// The markers file for the label printer: a CSV file in UTF-8 with a byte-order mark, "," between
// fields, lines ended by CR LF, a first row of column names that a label program's merge takes
// as its field names:
//   Kind,Position,Channel,Type,Article,DeviceTag,Marker,Tag,Address
// One row per entry in rail order, Kind "module", its channel fields empty; with the channels,
// each module's channel rows follow it, Kind "channel", with the module's position, type,
// article and device tag, the channel's number, tag and address, and the tag as its marker.
// Every field is one line: a line break or any other control character becomes a blank; a
// field that begins as a formula would ("=", "+", "-", "@") gets an apostrophe before it; a
// field holding a "," or a quote is quoted, inner quotes doubled.
namespace panel {

// One channel as the channel list has it.
struct ChannelMarker {
  int position = 0;
  int channel = 0;  // from 1 within its module
  QString tag;
  QString address;
};

enum class MarkerRows { ModulesOnly, ModulesAndChannels };

// The channels go with the module of their position, in the order given.
QByteArray markersCsv(const RailLayout& layout, const std::vector<ChannelMarker>& channels,
                      MarkerRows rows);

// A text as one field of the file.
QString markerField(const QString& text);

}  // namespace panel
