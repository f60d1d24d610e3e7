#pragma once

#include <QString>
#include <QWidget>

#include "channels/channellist.h"

class ChannelTable;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;
class StationDocument;

// The window of View > "Channels": one row per channel of the station (position, module type,
// article number, channel, kind, direction, data type, address, tag, comment, and the Modbus
// registers on a Modbus TCP bus node), the padding of the per-module layout, a filter, the
// used bits per direction and the station's base bytes (set here, one step of the history each,
// kept with the station). The tag and the comment are edited in place, each
// edit one step of the history. The rows follow every change of the station at once. The
// export and the import of tags are here and in the main window's Report menu.
class TChannels : public QWidget {
  Q_OBJECT

 public:
  explicit TChannels(StationDocument& doc, QWidget* parent = nullptr);

  // Shows the window, in front.
  void showWindow();
  // Report > "Export channel list...": the file dialog, the CSV separator for a .csv file,
  // then the export; a cancelled dialog writes nothing.
  void ExportChannelList1Click();
  // Report > "Import tags...": the file dialog, the refused rows listed with their lines and
  // the rest applied as one step when the user agrees; nothing on cancel.
  void ImportTags1Click();

  // What the handlers do after their dialogs, with the answers as values.
  void exportTo(const QString& path, QChar separator);
  void importFrom(const QString& path);

  // The addresses of the station, with its base bytes.
  channels::AddressSettings addressSettings() const;
  const ChannelTable& table() const { return *model_; }
  // The text of the totals line.
  QString totalsText() const;

 private:
  void refresh();
  // The spin boxes' bytes given to the station.
  void setBases();

  StationDocument& doc_;
  ChannelTable* model_ = nullptr;
  QSortFilterProxyModel* proxy_ = nullptr;

  QLineEdit* Filter = nullptr;
  QSpinBox* InputBase = nullptr;
  QSpinBox* OutputBase = nullptr;
  QLabel* Totals = nullptr;
  QTableView* ChannelList = nullptr;
  QPushButton* ExportButton = nullptr;
  QPushButton* ImportButton = nullptr;
};
