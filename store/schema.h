#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

// The tables and columns of the data file "Tavrix.dat".
namespace schema {

inline constexpr const char* kCatalogueTable = "Tavrix";
inline constexpr const char* kWorkingTable = "SysSetup";
inline constexpr const char* kSlotTable = "BackUp";
// Two tables a data file may hold besides these, each row in the order of its rowid: the
// catalogue tree (a group text, and a node text under it or NULL for a group without nodes;
// the groups in the order in which they first appear) and the BOM option lists (the list's
// number 1 to 6 and the row text).
inline constexpr const char* kTreeTable = "CatalogueTree";
inline constexpr const char* kTreeGroupColumn = "GroupText";
inline constexpr const char* kTreeNodeColumn = "NodeText";
inline constexpr const char* kOptionTable = "BomOptions";
inline constexpr const char* kOptionListColumn = "List";
inline constexpr const char* kOptionTextColumn = "RowText";
// The notes of the stations' channels, a table the program adds to a file when it first stores
// a note: one row per channel with a note. Config names the table of the configuration
// ("SysSetup" or "BackUp"), Id the slot's Id (0 for the working configuration), Position the
// configuration field of the module (0 for BN, 1 to 64 for pos1 to pos64), Channel the channel
// counted from 1 within the module; Tag and Comment the texts typed.
inline constexpr const char* kNotesTable = "ChannelNotes";
// The base bytes of the stations' images, a table the program adds to a file when it first
// stores a base byte other than 0: one row per configuration with one. Config and Id as in the
// notes table; InputBase and OutputBase the first byte of the input and of the output image.
inline constexpr const char* kBasesTable = "ImageBases";

// An index of the catalogue table over every column but the pictures, which the writer adds:
// the open reads the other fields from its pages alone (a few hundred) instead of from the
// table's (one or more a row, the pictures' first bytes filling them). The database keeps it up
// to date whoever writes the table; a file without it is read from the table.
inline constexpr const char* kCatalogueFieldsIndex = "TavrixFields";

// The catalogue columns that the program reads.
enum class Field {
  Type,
  Mw,
  Afb_0,
  Wire,
  Levnr,
  Velnr,
  Omsch,
  Prijs,
  PII_Bits,
  PIO_Bits,
  VoedSys,
  VoedIO,
  VerbSys,
  VerbIO,
  PowerLoss,
  // channel counts
  DI,
  DI_PARA,
  DI_NPN,
  DI_ETS,
  DI_2O3,
  AI_U,
  AI_I,
  AI_UPN,
  AI_RTD,
  AI_TC,
  AI_TC7,
  DO,
  DO_NPN,
  DO_ETS,
  DO_2A,
  DO_PWM,
  DO_REL230,
  AO_U,
  AO_UPN,
  Count
};
inline constexpr int kFieldCount = static_cast<int>(Field::Count);

// What a field holds: a text, a whole number, a decimal (written with a point, exact to four
// places) or the bytes of a picture (Afb_0 a PNG image, Wire a JPEG image).
enum class Kind { Text, Whole, Decimal, Picture };

// One field of the catalogue: its column name, spelt as in the data file, and its kind.
struct FieldInfo {
  Field field;
  const char* name;
  Kind kind;
};

// The one table of the catalogue's fields, in the order of Field: the file's columns, the
// catalogue folder's header and every reader and writer of a catalogue row follow it.
inline constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {Field::Type, "Type", Kind::Text},
    {Field::Mw, "Mw", Kind::Whole},
    {Field::Afb_0, "Afb_0", Kind::Picture},
    {Field::Wire, "Wire", Kind::Picture},
    {Field::Levnr, "Levnr", Kind::Text},
    {Field::Velnr, "Velnr", Kind::Text},
    {Field::Omsch, "Omsch", Kind::Text},
    {Field::Prijs, "Prijs", Kind::Decimal},
    {Field::PII_Bits, "PII_Bits", Kind::Whole},
    {Field::PIO_Bits, "PIO_Bits", Kind::Whole},
    {Field::VoedSys, "VoedSys", Kind::Whole},
    {Field::VoedIO, "VoedIO", Kind::Whole},
    {Field::VerbSys, "VerbSys", Kind::Decimal},
    {Field::VerbIO, "VerbIO", Kind::Decimal},
    {Field::PowerLoss, "PowerLoss", Kind::Decimal},
    {Field::DI, "DI", Kind::Whole},
    {Field::DI_PARA, "DI_PARA", Kind::Whole},
    {Field::DI_NPN, "DI_NPN", Kind::Whole},
    {Field::DI_ETS, "DI_ETS", Kind::Whole},
    {Field::DI_2O3, "DI_2O3", Kind::Whole},
    {Field::AI_U, "AI_U", Kind::Whole},
    {Field::AI_I, "AI_I", Kind::Whole},
    {Field::AI_UPN, "AI_UPN", Kind::Whole},
    {Field::AI_RTD, "AI_RTD", Kind::Whole},
    {Field::AI_TC, "AI_TC", Kind::Whole},
    {Field::AI_TC7, "AI_TC7", Kind::Whole},
    {Field::DO, "DO", Kind::Whole},
    {Field::DO_NPN, "DO_NPN", Kind::Whole},
    {Field::DO_ETS, "DO_ETS", Kind::Whole},
    {Field::DO_2A, "DO_2A", Kind::Whole},
    {Field::DO_PWM, "DO_PWM", Kind::Whole},
    {Field::DO_REL230, "DO_REL230", Kind::Whole},
    {Field::AO_U, "AO_U", Kind::Whole},
    {Field::AO_UPN, "AO_UPN", Kind::Whole},
}};

// The entry of the table is that of its field, checked once here.
constexpr bool fieldTableInOrder() {
  for (int i = 0; i < kFieldCount; ++i)
    if (static_cast<int>(kFields[static_cast<std::size_t>(i)].field) != i) return false;
  return true;
}
static_assert(fieldTableInOrder());

constexpr const FieldInfo& fieldInfo(Field f) {
  return kFields[static_cast<std::size_t>(f)];
}
constexpr Kind kindOf(Field f) {
  return fieldInfo(f).kind;
}
constexpr bool isText(Field f) {
  return kindOf(f) == Kind::Text;
}
constexpr bool isWhole(Field f) {
  return kindOf(f) == Kind::Whole;
}
constexpr bool isDecimal(Field f) {
  return kindOf(f) == Kind::Decimal;
}
constexpr bool isPicture(Field f) {
  return kindOf(f) == Kind::Picture;
}

// A decimal field's place among the decimal fields (Field::Count: their number).
constexpr std::size_t decimalSlot(Field f) {
  std::size_t slot = 0;
  for (const FieldInfo& info : kFields) {
    if (info.field == f) break;
    if (info.kind == Kind::Decimal) ++slot;
  }
  return slot;
}
inline constexpr std::size_t kDecimalCount = decimalSlot(Field::Count);

// The column name of a catalogue field, spelt as in the data file.
constexpr const char* fieldName(Field f) {
  return fieldInfo(f).name;
}

// The nineteen channel-count fields, in the order above.
inline constexpr std::array<Field, 19> kChannelFields = {
    Field::DI,     Field::DI_PARA,   Field::DI_NPN, Field::DI_ETS, Field::DI_2O3,
    Field::AI_U,   Field::AI_I,      Field::AI_UPN, Field::AI_RTD, Field::AI_TC,
    Field::AI_TC7, Field::DO,        Field::DO_NPN, Field::DO_ETS, Field::DO_2A,
    Field::DO_PWM, Field::DO_REL230, Field::AO_U,   Field::AO_UPN};

// A configuration record: BN then pos1 to pos64, 65 fields; the layout of the working
// configuration and of every slot.
inline constexpr int kConfigFieldCount = 65;
// "BN" for 0, "pos1" to "pos64" for 1 to 64.
const QString& configFieldName(int index);
const QStringList& configFieldNames();

// Whether a name is one the program itself writes: a configuration field, or "Naam" of a slot.
bool isWritableColumn(const QString& name, bool slot);

}  // namespace schema
