#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "channels/channellist.h"

class StationDocument;

// The rows of the channels window: one per channel of the list, and one per gap of padding of
// the per-module layout, in the order of the rail. The tag and the comment of a channel are
// edited in place: each edit goes to the document as one step of its history, and a refused
// tag is said in the error box and changes nothing. Every cell is plain text.
class ChannelTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    Position,
    ModuleType,
    ArticleNumber,
    ChannelNumber,
    Kind,
    Direction,
    DataType,
    Address,
    Tag,
    Comment,
    ModbusTable,
    Register,
    RegisterFiveDigit,
    ColumnCount
  };

  ChannelTable(StationDocument& doc, QObject* parent = nullptr);

  // The list of the document's station with these addresses, read anew.
  void refresh(const channels::AddressSettings& settings);
  const channels::ChannelList& list() const { return list_; }
  const channels::AddressSettings& settings() const { return settings_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // The row's channel, or null for a row of padding.
  const channels::Channel* channelAt(int row) const;

 private:
  struct Row {
    const channels::Channel* channel = nullptr;
    const channels::Padding* padding = nullptr;
  };
  QString text(const Row& row, int column) const;

  StationDocument& doc_;
  channels::AddressSettings settings_;
  channels::ChannelList list_;
  std::vector<Row> rows_;
  // Inside setData the document's change comes back as a refresh: it waits for the edit to end.
  bool inSetData_ = false;
};
