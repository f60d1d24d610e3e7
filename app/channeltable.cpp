/*
 * Presents the channel list of a station as a table, with gaps of padding as rows of their own
 * between the channels. refresh computes list_ from the document and builds rows_, whose entries
 * point into list_; the other methods read through those rows. An edit takes the opposite way:
 * setData hands it to the document as a command and leaves the rows alone, and the new text
 * arrives with the next refresh. That refresh is put off while the edit is still running, because
 * it resets the whole model.
 */
#include "app/channeltable.h"

#include <QColor>
#include <QFont>

#include "document/channelcommands.h"
#include "document/stationdocument.h"

ChannelTable::ChannelTable(StationDocument& doc, QObject* parent)
    : QAbstractTableModel(parent), doc_(doc) {}

void ChannelTable::refresh(const channels::AddressSettings& settings) {
  if (inSetData_) {
    // The lambda holds its own copy of the settings, since the caller's reference may be gone when
    // the event loop runs it. With this as the context object the call is dropped if the table is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this, settings] { refresh(settings); }, Qt::QueuedConnection);
    return;
  }
  beginResetModel();
  settings_ = settings;
  // The rows point into list_, so they go before list_ is replaced.
  rows_.clear();
  // An exception must not leave this method: endResetModel would be skipped and the views would
  // stay in the middle of a reset.
  try {
    list_ = channelcommands::channelList(doc_, settings_);
  } catch (const std::exception&) {
    // A station whose catalogue rows cannot be read (a Levnr that is no number) lists nothing;
    // the panel's calculation says why.
    list_ = channels::ChannelList{};
  }
  // Each gap of padding just before the channel that follows it in the image of its direction
  // (the per-module layout places the channels of each direction in rail order).
  std::size_t next[2] = {0, 0};
  auto padsOf = [this](channels::Direction d) {
    std::vector<const channels::Padding*> pads;
    for (const channels::Padding& p : list_.padding)
      if (p.direction == d) pads.push_back(&p);
    return pads;
  };
  // Index 0 is input and 1 is output, as for next and d below.
  const std::vector<const channels::Padding*> pads[2] = {padsOf(channels::Direction::Input),
                                                         padsOf(channels::Direction::Output)};
  for (const channels::Channel& c : list_.channels) {
    const int d = c.direction == channels::Direction::Input ? 0 : 1;
    const auto& mine = pads[d];
    // A gap goes before the channel if it ends at or before the channel's first bit: 4 bits at
    // offset 4 end at 8 and so precede a channel at offset 8. The cursor stops at the first gap
    // that ends later, so the gaps of a direction must come in ascending order.
    while (next[d] < mine.size() && mine[next[d]]->bitOffset + mine[next[d]]->bits <= c.bitOffset)
      rows_.push_back({nullptr, mine[next[d]++]});
    rows_.push_back({&c, nullptr});
  }
  // Gaps behind the last channel of their direction are still left here; inputs come first, then
  // outputs.
  for (int d = 0; d < 2; ++d)
    while (next[d] < pads[d].size()) rows_.push_back({nullptr, pads[d][next[d]++]});
  endResetModel();
}

int ChannelTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ChannelTable::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // ModbusTable is the first of the Modbus columns, so its enum value, 10, is also the number of
  // columns before it. A new column that is always shown must stand before it in the enum.
  return list_.image.modbusTcp ? ColumnCount : ModbusTable;
}

const channels::Channel* ChannelTable::channelAt(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return nullptr;
  return rows_[static_cast<std::size_t>(row)].channel;
}

QString ChannelTable::text(const Row& row, int column) const {
  if (const channels::Padding* p = row.padding) {
    const bool input = p->direction == channels::Direction::Input;
    switch (column) {
      case Position:
        return QString::number(p->position);
      case Kind:
        return tr("Padding");
      case Direction:
        return input ? tr("Input") : tr("Output");
      case Address: {
        // Bit offsets count from the start of the direction's image and the base is in bytes: with
        // inputBase 2, a gap of 4 bits at offset 12 gives 2 + 12 / 8 = 3 and 12 % 8 = 4, shown as
        // "%I3.4, 4 bits".
        const int base = input ? settings_.inputBase : settings_.outputBase;
        return tr("%1%2.%3, %4 bits")
            .arg(input ? QStringLiteral("%I") : QStringLiteral("%Q"))
            .arg(base + p->bitOffset / 8)
            .arg(p->bitOffset % 8)
            .arg(p->bits);
      }
      default:
        return {};
    }
  }
  // A row holds either a channel or a padding, so past the branch above the channel is not null.
  const channels::Channel& c = *row.channel;
  switch (column) {
    case Position:
      return QString::number(c.position);
    case ModuleType:
      return c.moduleType;
    case ArticleNumber:
      return c.articleNumber;
    case ChannelNumber:
      return QString::number(c.channel);
    case Kind:
      return c.kindName();
    case Direction:
      return c.directionName();
    case DataType:
      return c.dataType();
    case Address:
      return c.address;
    case Tag:
      return c.tag;
    case Comment:
      return c.comment;
    case ModbusTable:
      return channels::modbusTableName(c.modbusTable);
    case Register:
      // A negative register means the channel has none, and the cell stays empty.
      return c.modbusRegister >= 0 ? QString::number(c.modbusRegister) : QString();
    case RegisterFiveDigit:
      return channels::modbusFiveDigit(c.modbusTable, c.modbusRegister);
    default:
      return {};
  }
}

QVariant ChannelTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    QString t = text(row, index.column());
    // A comment of many lines shows its first in the row; the editor holds the whole.
    if (role == Qt::DisplayRole && index.column() == Comment && t.contains(u'\n'))
      t = t.section(u'\n', 0, 0) + QStringLiteral(" \u2026");
    return t;
  }
  if (role == Qt::FontRole) {
    QFont f;
    if (row.padding) f.setItalic(true);
    // A tag that was not typed is set apart by italics here and by grey under ForegroundRole; the
    // two conditions must stay alike.
    if (row.channel && index.column() == Tag && !row.channel->tagTyped) f.setItalic(true);
    return f;
  }
  if (role == Qt::ForegroundRole &&
      (row.padding || (row.channel && index.column() == Tag && !row.channel->tagTyped)))
    return QColor(Qt::darkGray);
  if (role == Qt::TextAlignmentRole &&
      (index.column() == Position || index.column() == ChannelNumber || index.column() == Register))
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant ChannelTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case Position:
      return tr("Position");
    case ModuleType:
      return tr("Module type");
    case ArticleNumber:
      return tr("Article number");
    case ChannelNumber:
      return tr("Channel");
    case Kind:
      return tr("Kind");
    case Direction:
      return tr("Direction");
    case DataType:
      return tr("Data type");
    case Address:
      return tr("Address");
    case Tag:
      return tr("Tag");
    case Comment:
      return tr("Comment");
    case ModbusTable:
      return tr("Modbus table");
    case Register:
      return tr("Register");
    case RegisterFiveDigit:
      return tr("Register (1-based)");
    default:
      return {};
  }
}

Qt::ItemFlags ChannelTable::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // channelAt answers null for padding rows and for the row -1 of an invalid index, so neither
  // becomes editable.
  if (channelAt(index.row()) && (index.column() == Tag || index.column() == Comment))
    f |= Qt::ItemIsEditable;
  return f;
}

bool ChannelTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  const channels::Channel* c = channelAt(index.row());
  if (role != Qt::EditRole || !c || (index.column() != Tag && index.column() != Comment))
    return false;
  // The commands know a channel by position and channel number. The table row would not do, as
  // padding takes up rows too.
  const int position = c->position, channel = c->channel;
  const QString text = value.toString();
  const bool tag = index.column() == Tag;
  // The document tells the window of the change, which reads the list anew once the edit ended.
  inSetData_ = true;
  doc_.runCommand([&] {
    if (tag)
      channelcommands::setChannelTag(doc_, settings_, position, channel, text);
    else
      channelcommands::setChannelComment(doc_, position, channel, text);
  });
  inSetData_ = false;
  return true;
}
