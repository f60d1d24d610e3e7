#pragma once

#include <QString>
#include <vector>

// The info panel as data: five ordered key/value lists, rows found by key without regard to
// letter case, values as texts. The main window shows them as they are.
struct KeyValueRow {
  QString key;
  QString value;
};

class KeyValueList {
 public:
  KeyValueList(QString keyTitle, QString valueTitle, std::vector<KeyValueRow> rows);

  const QString& keyTitle() const { return keyTitle_; }
  const QString& valueTitle() const { return valueTitle_; }
  const std::vector<KeyValueRow>& rows() const { return rows_; }
  int indexOf(const QString& key) const;  // -1 when no row has that key
  // The value of the row with that key; the empty text when there is none.
  QString value(const QString& key) const;
  // Sets the value of the row with that key; a key that no row has changes nothing.
  void setValue(const QString& key, const QString& value);
  bool operator==(const KeyValueList&) const = default;

 private:
  QString keyTitle_;
  QString valueTitle_;
  std::vector<KeyValueRow> rows_;
};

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
