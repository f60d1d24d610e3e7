#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

#include "store/busnodeimages.h"
#include "store/cataloguelists.h"
#include "store/notestable.h"

// Writes a fresh data file "Tavrix.dat": the catalogue, the working configuration and the ten
// slots. Used by make-catalogue for the sample file and by the tests for data files of their own.
namespace datafile {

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
};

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

  static std::vector<SlotRow> defaultSlots();
};

// Writes the file whole: into a temporary file beside it, renamed over path on success.
// Throws CommandError on failure.
void write(const QString& path, const Contents& contents);

}  // namespace datafile
