#pragma once

#include <QTableWidget>

class KeyValueList;

// One page of the info panel: a read-only, greyed two-column table of keys and values, its
// column titles those of the list. Keys and values are plain table cells, so assistive
// technology reads them as such.
class InfoListView : public QTableWidget {
  Q_OBJECT

 public:
  explicit InfoListView(const QString& objectName, const QString& accessibleName,
                        QWidget* parent = nullptr);

  // Shows the list's rows as they are.
  void showList(const KeyValueList& list);
};
