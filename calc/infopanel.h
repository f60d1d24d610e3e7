#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// The info panel as data: five ordered key/value lists, rows found by key without regard to
// letter case, values as texts. The main window shows them as they are.
struct KeyValueRow {
  QString key;
  QString value;
  bool operator==(const KeyValueRow&) const = default;
};

class KeyValueList {
 public:
  KeyValueList(QString keyTitle, QString valueTitle, std::vector<KeyValueRow> rows);

  const QString& keyTitle() const { return keyTitle_; }
  const QString& valueTitle() const { return valueTitle_; }
  const std::vector<KeyValueRow>& rows() const { return rows_; }
  int indexOf(const QString& key) const;  // -1 when no row has that key
  int indexOf(QStringView key) const;
  // The value of the row with that key; the empty text when there is none.
  QString value(const QString& key) const;
  QString value(QStringView key) const;
  // Sets the value of the row with that key; a key that no row has changes nothing.
  void setValue(const QString& key, const QString& value);
  void setValue(QStringView key, const QString& value);
  bool operator==(const KeyValueList&) const = default;

 private:
  QString keyTitle_;
  QString valueTitle_;
  std::vector<KeyValueRow> rows_;
};

// The keys of the INFlist rows.
namespace infokey {
inline constexpr QStringView ImageInputsBits = u"Image_Inputs_bits";
inline constexpr QStringView PiiUsed = u"PII_Used";
inline constexpr QStringView PiiResult = u"PII_Result";
inline constexpr QStringView ImageOutputsBits = u"Image_Outputs_bits";
inline constexpr QStringView PioUsed = u"PIO_Used";
inline constexpr QStringView PioResult = u"PIO_Result";
inline constexpr QStringView SystemPowerAmps = u"System_Power_Amps";
inline constexpr QStringView SpUsed = u"SP_Used";
inline constexpr QStringView SpResult = u"SP_Result";
inline constexpr QStringView IoPowerAmps = u"IO_Power_Amps";
inline constexpr QStringView IpUsed = u"IP_Used";
inline constexpr QStringView IpResult = u"IP_Result";
inline constexpr QStringView SystemPowerLoss = u"System_Power_Loss";
inline constexpr QStringView NumberOffModules = u"Number_off_Modules";
inline constexpr QStringView SystemLength = u"System_Length";
inline constexpr QStringView SystemHeight = u"System_Height";
// The key of the four separator rows: 36 hyphens.
inline constexpr QStringView Separator = u"------------------------------------";
}  // namespace infokey

struct InfoPanel {
  KeyValueList INFlist;
  KeyValueList DIlist;
  KeyValueList DOlist;
  KeyValueList AIlist;
  KeyValueList AOlist;

  // The panel with its rows and start values.
  InfoPanel();
  // What New does: "0" into every type-list row and every computed row of INFlist (capacity,
  // Used and Result rows, power loss, count and length); separators and the height keep theirs.
  void resetComputed();
  bool operator==(const InfoPanel&) const = default;
};
