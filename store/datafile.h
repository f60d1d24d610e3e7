#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

#include "store/basestable.h"
#include "store/busnodeimages.h"
#include "store/cataloguelists.h"
#include "store/notestable.h"
#include "store/schema.h"

// Writes a fresh data file "Tavrix.dat": the catalogue, the working configuration and the ten
// slots. Used by the catalogue tool (and so by make-catalogue for the sample file) and by the
// tests for data files of their own.
namespace datafile {

// One catalogue row as it is written. Each field of schema::kFields is also reached by the
// field itself, by its kind: text() for a text or a decimal (a null text is none), whole() for a
// whole number, picture() for a picture's bytes. Asking a field for another kind than its own
// throws std::invalid_argument.
struct CatalogueRow {
  QString type;
  int mw = 0;
  QByteArray afb0;  // PNG
  QByteArray wire;  // JPEG
  QString levnr;
  QString velnr;
  QString omsch;
  QString prijs;  // decimal text, "." as separator
  int piiBits = 0;
  int pioBits = 0;
  int voedSys = 0;
  int voedIO = 0;
  QString verbSys;  // decimal texts
  QString verbIO;
  QString powerLoss;
  std::array<int, 19> channels{};  // in the order of schema::kChannelFields
  // Replaces the value of any column by name (a REAL, an INTEGER, a NULL, an odd text ...).
  QVariantMap overrides;

  const QString& text(schema::Field f) const;
  QString& text(schema::Field f);
  int whole(schema::Field f) const;
  int& whole(schema::Field f);
  const QByteArray& picture(schema::Field f) const;
  QByteArray& picture(schema::Field f);
};

// What the writer puts into a column of the catalogue table for the row: the row's override of
// that column, its id for "Id", the field's value (NULL for a null text but the Type, or for a
// null picture), or NULL for a column the row does not know.
QVariant columnValue(const CatalogueRow& row, qint64 id, const QString& column);

struct SlotRow {
  qint64 id = 0;
  QString naam;
  QStringList fields;  // BN, pos1 ... (missing ones empty)
};

struct Contents {
  std::vector<CatalogueRow> catalogue;
  // Rows of SysSetup, each BN, pos1 ... (missing ones empty); the default is one empty row.
  std::vector<QStringList> working{QStringList()};
  // The default is the ten slots "RIO system 1" to "RIO system 10", empty otherwise.
  std::vector<SlotRow> slots = defaultSlots();
  // Declared column type of the decimal columns (Prijs, VerbSys, VerbIO, PowerLoss). "TEXT"
  // keeps the exact decimal text; "" gives no affinity, so overrides keep their storage class.
  QString decimalType = QStringLiteral("TEXT");
  QStringList omitTables;                  // e.g. "BackUp"
  QMap<QString, QStringList> omitColumns;  // table -> columns left out
  QString password = QStringLiteral("72908");
  // The catalogue tree and the BOM option lists in tables of their own; none by default.
  std::optional<cataloguelists::Tree> tree;
  std::optional<cataloguelists::OptionLists> options;
  // The image layout and protocol of the bus nodes, in a table of its own; none by default.
  std::optional<busnodeimages::Rows> busNodes;
  // The notes of the configurations' channels, in a table of their own; none (and no table) by
  // default, as in a file of an older program.
  std::vector<notestable::Row> notes;
  // The base bytes of the configurations' images, in a table of their own; none (and no table)
  // by default, as in a file of an older program.
  std::vector<basestable::Row> bases;

  static std::vector<SlotRow> defaultSlots();
};

// Writes the file whole: into a temporary file beside it, renamed over path on success.
// Throws CommandError on failure.
void write(const QString& path, const Contents& contents);

// Writes a data file whole or not at all through the one whole-file writer (store/wholefile.h):
// made in a temporary folder first, every failed write of it seen before it is put in place (a
// full disk keeps the earlier file). Throws CommandError on failure.
void writeWhole(const QString& path, const Contents& contents);

}  // namespace datafile
