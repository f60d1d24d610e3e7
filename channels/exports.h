#pragma once

#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "channels/channellist.h"

// The channel list as files that PLC engineering tools and spreadsheets read. Every export is
// made as bytes first and written whole or not at all.
//
// - .xlsx: one sheet "Channels", the header row in bold and one row per channel; the position,
//   the channel and the registers as numbers, every other cell a text cell (never a formula).
// - .csv: UTF-8 with a byte-order mark, ";" or "," between fields, CR LF after every line, the
//   same columns; a field holding the separator, a quote or a line break is quoted with its
//   quotes doubled, and a field that a spreadsheet would take for a formula (beginning with
//   =, +, -, @, a tab or a CR, also after apostrophes) is written with an apostrophe before it.
// - .xml: a PLCopen XML (TC6 2.01) project with one configuration holding one global variable
//   list "Channels": each channel a variable named by its tag, with its address attribute, its
//   type (BOOL or INT) and its comment as XHTML documentation.
// - .st: IEC 61131-3 Structured Text, one VAR_GLOBAL ... END_VAR block: each channel
//   "TAG AT ADDRESS : TYPE;" and its comment as "(* ... *)", "(*" and "*)" in it broken up and
//   line breaks written as blanks.
namespace channels {

enum class ExportFormat { Xlsx, Csv, PlcOpen, St };

// "xlsx", "csv", "plcopen", "st"; none for another word.
std::optional<ExportFormat> formatOfName(const QString& name);
// By the file name's extension, without regard to letter case: .xlsx, .csv, .xml, .st.
std::optional<ExportFormat> formatOfPath(const QString& path);

struct ExportOptions {
  QChar separator = u';';  // CSV only: ';' or ','
  // The time written into the workbook's and the PLCopen file's header; an invalid one is now.
  // Two exports of the same list at the same time are the same bytes.
  QDateTime created;
  bool operator==(const ExportOptions&) const = default;
};

// The columns of the workbook and the CSV file, and of the import: "Position", "Module type",
// "Article number", "Channel", "Kind", "Direction", "Data type", "Address", "Tag", "Comment", and
// on a Modbus TCP bus node "Modbus table", "Register", "Register (1-based)".
QStringList tableHeader(const ChannelList& list);
// A channel's cells in those columns.
QStringList tableRow(const ChannelList& list, const Channel& channel);

QByteArray csvBytes(const ChannelList& list, QChar separator);
QByteArray xlsxBytes(const ChannelList& list, const QDateTime& created);
QByteArray plcopenBytes(const ChannelList& list, const QDateTime& created);
QByteArray stBytes(const ChannelList& list);
QByteArray exportBytes(const ChannelList& list, ExportFormat format, const ExportOptions& options);

// A CSV field as written: quoted where needed and guarded against a formula start.
QString csvField(const QString& text, QChar separator);
// The guard of a text cell: an apostrophe before a text that begins with a formula start,
// also after apostrophes; and what a read takes off again.
QString guardFormula(const QString& text);
QString unguardFormula(const QString& text);

// A comment as Structured Text carries it within (* and *).
QString stComment(const QString& text);

}  // namespace channels
