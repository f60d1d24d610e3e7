#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "channels/channellist.h"

// Tags and comments read from a CSV file or a workbook, matched to the station's channels by
// position and channel. The first row that is not empty is the header; it names the columns
// "Position", "Channel", "Tag" and, where comments are imported, "Comment" (without regard to
// letter case, in any order, other columns ignored), so the export's own layout reads back.
//
// A row's tag is taken as it stands: the tag the channel shows now keeps it as it is (a default
// stays a default), an empty tag gives the channel its default again, any other tag becomes the
// channel's typed tag. A row is refused, with its line, when it names no channel of the station,
// names one already named above, or has a tag that is no valid tag or that another channel
// holds (after the rows above it). The rows are checked in order, so two channels cannot swap
// their typed tags in one import.
namespace channels {

// One row of a file: its line (CSV: the line on which the row begins; workbook: the row
// number), and its cells.
struct SourceRow {
  int line = 0;
  QStringList cells;
};

// The rows of a CSV file: UTF-8 with or without a byte-order mark, ";" or "," between fields as
// the header line has them, quoted fields with doubled quotes, the export's formula guard
// taken off. Empty lines are skipped.
std::vector<SourceRow> csvRows(const QByteArray& bytes);
// The rows of the first sheet of an .xlsx workbook; a file that is no workbook throws a
// CommandError.
std::vector<SourceRow> xlsxRows(const QByteArray& bytes);
// By the file name's extension (.csv or .xlsx); another extension throws a CommandError.
std::vector<SourceRow> importRows(const QString& path, const QByteArray& bytes);

// What one channel gets: its typed tag (empty: none, the default shows) and its comment.
struct ChannelEdit {
  int position = 0;
  int channel = 0;
  QString tag;
  QString comment;
  bool operator==(const ChannelEdit&) const = default;
};

struct RefusedRow {
  int line = 0;
  QString reason;
  bool operator==(const RefusedRow&) const = default;
};

struct TagImport {
  std::vector<ChannelEdit> edits;  // only the channels that change
  std::vector<RefusedRow> refused;
};

// Matches the rows to the list. A file without a header naming the position, channel and tag
// columns throws a CommandError.
TagImport matchTags(const ChannelList& list, const std::vector<SourceRow>& rows);

// "Line 7: ..." for each refused row.
QStringList refusalLines(const std::vector<RefusedRow>& refused);

}  // namespace channels
