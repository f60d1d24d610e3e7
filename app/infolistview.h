#pragma once

#include <QTabWidget>
#include <QTableWidget>

class KeyValueList;

// One page of the info panel: a read-only, greyed two-column table of keys and values, its
// column titles those of the list, the columns 149 and 65 pixels wide, neither stretched. Keys and
// values are plain table cells, so assistive technology reads them as such.
class InfoListView : public QTableWidget {
  Q_OBJECT

 public:
  explicit InfoListView(const QString& objectName, const QString& accessibleName,
                        QWidget* parent = nullptr);

  static constexpr int kKeyColumnWidth = 149;
  static constexpr int kValueColumnWidth = 65;

  // Shows the list's rows as they are.
  void showList(const KeyValueList& list);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The page control of the info panel: every tab is the same fixed width, whatever its caption.
class InfoPageControl : public QTabWidget {
  Q_OBJECT

 public:
  static constexpr int kTabWidth = 43;
  explicit InfoPageControl(QWidget* parent = nullptr);
};
