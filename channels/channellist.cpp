/*
 * Turns the modules of a station into a list of channels, each with its place in the process
 * image, its address, its Modbus register and its tag. channelList runs the steps in a fixed
 * order: it checks the settings, expands catalogue rows into channels, lays out inputs and outputs
 * separately, and gives out the tags last. The steps work on one shared vector, which must be
 * complete before the layout takes pointers into it, and addresses and registers can be derived
 * only once the bit offsets are set. The other functions look things up in a finished list, check
 * a tag against it or put its values into words.
 */
#include "channels/channellist.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include "base/commanderror.h"
#include "calc/levnr.h"
#include "channels/tags.h"
#include "store/catalogue.h"
#include "store/sysinfo.h"

using schema::Field;

namespace channels {

namespace {

// Counts entries including the one at the head. A station of 66 gets no channels at all, not the
// first 65.
constexpr int kMaxWalked = 65;
// Rows with another value in Mw add no channels, though their entry keeps its position.
constexpr int kModuleWidth = 102;
// More channels than any module of a rail has; a catalogue row above it is refused instead of
// listing millions of rows.
constexpr int kMaxModuleChannels = 1024;

// The order here, followed by that of kOutputFields, decides the channel numbers. Moving a field
// would attach stored tags and comments to other channels.
constexpr std::array<Field, 11> kInputFields = {
    Field::DI,   Field::DI_PARA, Field::DI_NPN, Field::DI_ETS, Field::DI_2O3, Field::AI_U,
    Field::AI_I, Field::AI_UPN,  Field::AI_RTD, Field::AI_TC,  Field::AI_TC7};
constexpr std::array<Field, 8> kOutputFields = {Field::DO,    Field::DO_NPN, Field::DO_ETS,
                                                Field::DO_2A, Field::DO_PWM, Field::DO_REL230,
                                                Field::AO_U,  Field::AO_UPN};

// A new analogue column must be added here as well as to the field lists; the default would treat
// its channels as single bits and give them bit addresses.
bool isAnalogue(Field f) {
  switch (f) {
    case Field::AI_U:
    case Field::AI_I:
    case Field::AI_UPN:
    case Field::AI_RTD:
    case Field::AI_TC:
    case Field::AI_TC7:
    case Field::AO_U:
    case Field::AO_UPN:
      return true;
    default:
      return false;
  }
}

// Throws at the first setting refused, the input base before the output base. An odd base can't be
// allowed where words are counted, because addressOf halves the byte: bases 2 and 3 would both
// start at word 1.
void checkSettings(const AddressSettings& s) {
  for (const auto& [base, input] : {std::pair{s.inputBase, true}, std::pair{s.outputBase, false}}) {
    if (base < 0 || base > kMaxBaseByte)
      throw CommandError(
          (input ? QCoreApplication::translate("channels::ChannelList",
                                               "The input base byte %1 lies outside 0 to %2.")
                 : QCoreApplication::translate("channels::ChannelList",
                                               "The output base byte %1 lies outside 0 to %2."))
              .arg(base)
              .arg(kMaxBaseByte));
    if (s.wordsCountWords && base % 2 != 0)
      throw CommandError(
          (input
               ? QCoreApplication::translate("channels::ChannelList",
                                             "The input base byte %1 is odd; where word addresses "
                                             "count words, the base bytes must be even.")
               : QCoreApplication::translate("channels::ChannelList",
                                             "The output base byte %1 is odd; where word addresses "
                                             "count words, the base bytes must be even."))
              .arg(base));
  }
  // A null string means the pattern is accepted, hence isNull and not isEmpty.
  const QString refusal = tags::patternRefusal(s.tagPattern);
  if (!refusal.isNull()) throw CommandError(refusal);
}

// The channels of one module, in column order, without their places.
void addModuleChannels(const Catalogue::Row& row, int position, const QString& type,
                       std::vector<Channel>& out) {
  // The class read from Levnr settles the direction for the whole module; a row that is neither
  // input nor output lists nothing, whatever its channel columns hold.
  const int number = supplier::toNumber(row.text(Field::Levnr));
  const supplier::SliceClass cls = supplier::classOf(number);
  if (cls != supplier::SliceClass::Input && cls != supplier::SliceClass::Output) return;
  const bool input = cls == supplier::SliceClass::Input;
  const QString article = row.text(Field::Velnr);
  // Channels count from 1 over every channel column of the row, in column order, as the notes
  // of a module number them; a module lists those of its direction.
  int channel = 0;
  auto add = [&](Field f, bool listed) {
    const qint64 count = row.integer(f);
    if (count <= 0) return;
    // The limit holds for the sum over all columns, listed or not. Testing count by itself first
    // keeps a huge 64-bit value from overflowing the addition.
    if (count > kMaxModuleChannels || channel + count > kMaxModuleChannels)
      throw CommandError(QCoreApplication::translate("channels::ChannelList",
                                                     "The module %1 has more than %2 channels.")
                             .arg(type)
                             .arg(kMaxModuleChannels));
    // Channels of the other direction still use up their numbers. An output module with DI 2 and
    // DO 4 lists its outputs as channels 3 to 6.
    if (!listed) {
      channel += static_cast<int>(count);
      return;
    }
    for (qint64 k = 0; k < count; ++k) {
      Channel c;
      c.position = position;
      c.moduleType = type;
      c.articleNumber = article;
      c.channel = ++channel;
      c.kind = f;
      c.direction = input ? Direction::Input : Direction::Output;
      c.analogue = isAnalogue(f);
      c.bits = c.analogue ? 16 : 1;
      out.push_back(std::move(c));
    }
  };
  // Both lists are run for every module, since skipping the unlisted one would shift the numbers.
  for (Field f : kInputFields) add(f, input);
  for (Field f : kOutputFields) add(f, !input);
}

// Words go first from bit 0, so each lands on a 16-bit boundary without padding; the bits then
// follow closely, across module borders. Four digital channels and two analogue ones give words at
// 0 and 16 and bits at 32 to 35.
void placeAnalogueFirst(std::vector<Channel*>& channels) {
  int offset = 0;
  for (Channel* c : channels)
    if (c->analogue) {
      c->bitOffset = offset;
      offset += 16;
    }
  for (Channel* c : channels)
    if (!c->analogue) c->bitOffset = offset++;
}

// Keeps station order: a module starts on a byte, an analogue channel on a word, and the gaps are
// recorded as padding. The channels of one module must stand together in the input, because a
// change of position is what marks a new module.
void placePerModule(std::vector<Channel*>& channels, Direction direction,
                    std::vector<Padding>& padding) {
  int offset = 0;
  int lastPosition = -1;
  auto alignTo = [&](int bits, int position) {
    // The outer remainder turns a full step into no gap: offset 20 needs 12 bits to reach a word,
    // offset 32 needs 0 and not 16.
    const int gap = (bits - offset % bits) % bits;
    if (gap == 0) return;
    // Joins gaps that touch. If 4 bits are used and an analogue module follows, the byte step adds
    // 4 and the word step 8, recorded as one gap of 12. The direction is compared because inputs
    // and outputs share the padding list.
    if (!padding.empty() && padding.back().direction == direction &&
        padding.back().position == position &&
        padding.back().bitOffset + padding.back().bits == offset)
      padding.back().bits += gap;
    else
      padding.push_back({direction, position, offset, gap});
    offset += gap;
  };
  for (Channel* c : channels) {
    if (c->position != lastPosition) {
      // The gap is booked on the module that follows it, so nothing is recorded behind the last
      // module.
      alignTo(8, c->position);
      lastPosition = c->position;
    }
    if (c->analogue) alignTo(16, c->position);
    c->bitOffset = offset;
    offset += c->bits;
  }
}

// Needs the bit offset to be set. With base 10, bit 13 gives %IX11.5, and a word at bit 32 gives
// %IW14, or %IW7 where words are counted. The first percent sign of each pattern stays as text,
// since no digit follows it.
QString addressOf(const Channel& c, const AddressSettings& s) {
  const bool input = c.direction == Direction::Input;
  const int byte = (input ? s.inputBase : s.outputBase) + c.bitOffset / 8;
  const QChar area = input ? u'I' : u'Q';
  if (c.analogue)
    return QStringLiteral("%%1W%2").arg(area).arg(s.wordsCountWords ? byte / 2 : byte);
  return QStringLiteral("%%1X%2.%3").arg(area).arg(byte).arg(c.bitOffset % 8);
}

ModbusTable modbusTableOf(const Channel& c) {
  if (c.direction == Direction::Input)
    return c.analogue ? ModbusTable::InputRegister : ModbusTable::DiscreteInput;
  return c.analogue ? ModbusTable::HoldingRegister : ModbusTable::Coil;
}

// Typed tags that are valid and not taken by an earlier channel stay; every other channel
// takes its default, with a suffix where the default is taken.
void assignTags(const StationEntries& station, const QString& pattern,
                std::vector<Channel>& channels) {
  // Two passes, so that every valid typed tag is claimed before any default is made; in a single
  // pass a default could take a name typed further along the rail.
  QSet<QString> taken;
  std::vector<bool> typed(channels.size(), false);
  for (std::size_t i = 0; i < channels.size(); ++i) {
    Channel& c = channels[i];
    const std::size_t entry = static_cast<std::size_t>(c.position);
    const ChannelText* text =
        entry < station.entries.size() ? station.entries[entry].textOf(c.channel) : nullptr;
    if (!text) continue;
    // The comment is kept even where the tag beside it is refused or already taken.
    c.comment = text->comment;
    if (text->tag.isEmpty() || !tags::identifierRefusal(text->tag).isNull()) continue;
    const QString k = tags::key(text->tag);
    if (taken.contains(k)) continue;
    taken.insert(k);
    c.tag = text->tag;
    c.tagTyped = true;
    typed[i] = true;
  }
  for (std::size_t i = 0; i < channels.size(); ++i) {
    if (typed[i]) continue;
    Channel& c = channels[i];
    const QString base =
        tags::defaultTag(pattern, QString::fromLatin1(schema::fieldName(c.kind)),
                         c.direction == Direction::Output, c.position, c.channel, c.moduleType);
    QString tag = base;
    // Each try starts again from base, so suffixes don't pile up; the first number tried is 2.
    for (int n = 2; taken.contains(tags::key(tag)); ++n) tag = tags::withSuffix(base, n);
    taken.insert(tags::key(tag));
    c.tag = tag;
  }
}

}  // namespace

// The pointer leads into texts and holds only while that vector is unchanged. Where a channel
// occurs twice, the first text wins.
const ChannelText* ModuleEntry::textOf(int channel) const {
  for (const ChannelText& t : texts)
    if (t.channel == channel) return &t;
  return nullptr;
}

// Without texts, all channels of such a station get default tags and no comments.
StationEntries StationEntries::ofTypes(const std::vector<QString>& types) {
  StationEntries s;
  for (const QString& t : types) s.entries.push_back({t, {}});
  return s;
}

// Each slot is carried over, empty ones too, because the index of an entry is the position its
// channels report.
StationEntries StationEntries::of(const SysInfo& station) {
  StationEntries s;
  for (int i = 0; i < station.count(); ++i) {
    ModuleEntry e{station.get(i), {}};
    for (const auto& [channel, note] : station.notes(i))
      e.texts.push_back({channel, note.tag, note.comment});
    s.entries.push_back(std::move(e));
  }
  return s;
}

QString Channel::dataType() const {
  return analogue ? QStringLiteral("INT") : QStringLiteral("BOOL");
}

QString Channel::directionName() const {
  return direction == Direction::Input
             ? QCoreApplication::translate("channels::ChannelList", "Input")
             : QCoreApplication::translate("channels::ChannelList", "Output");
}

// Takes the highest end and not the last channel, as the list is in station order and the image
// may not be. An end at bit 33 gives 5 bytes; no inputs give 0. Padding in between is included,
// the base byte is not.
int ChannelList::inputBytes() const {
  int end = 0;
  for (const Channel& c : channels)
    if (c.direction == Direction::Input) end = std::max(end, c.bitOffset + c.bits);
  return (end + 7) / 8;
}

int ChannelList::outputBytes() const {
  int end = 0;
  for (const Channel& c : channels)
    if (c.direction == Direction::Output) end = std::max(end, c.bitOffset + c.bits);
  return (end + 7) / 8;
}

// Position counts from 0 and channel from 1. The pointer holds only as long as the list's channels
// stay as they are.
const Channel* ChannelList::find(int position, int channel) const {
  for (const Channel& c : channels)
    if (c.position == position && c.channel == channel) return &c;
  return nullptr;
}

// Throws CommandError for a refused setting or a module with too many channels. An empty or
// overlong station returns normally, with image and settings filled in but no channels.
ChannelList channelList(const Catalogue& catalogue, const StationEntries& station,
                        const BusNodeImage& image, const AddressSettings& settings) {
  checkSettings(settings);
  ChannelList list;
  list.image = image;
  list.settings = settings;
  const auto& entries = station.entries;
  if (!entries.empty()) list.busNode = entries.front().type;
  const int n = static_cast<int>(entries.size());
  if (n < 1 || n > kMaxWalked) return list;

  for (int i = 0; i < n; ++i) {
    const QString& type = entries[static_cast<std::size_t>(i)].type;
    const Catalogue::Row* row = type.isEmpty() ? nullptr : catalogue.LookupType(type);
    if (row && row->integer(Field::Mw) == kModuleWidth)
      addModuleChannels(*row, i, type, list.channels);
  }

  // Offsets and Modbus numbers start from 0 again for each direction. The pointers lead into
  // list.channels, so nothing may be added to or removed from it in this loop.
  for (Direction d : {Direction::Input, Direction::Output}) {
    std::vector<Channel*> of;
    for (Channel& c : list.channels)
      if (c.direction == d) of.push_back(&c);
    if (image.layout == Layout::PerModule)
      placePerModule(of, d, list.padding);
    else
      placeAnalogueFirst(of);
    // Modbus numbers each table from 0 in the order of the image.
    std::vector<Channel*> byPlace = of;
    // Registers follow the image, which differs from list order when analogue channels are placed
    // first.
    std::stable_sort(byPlace.begin(), byPlace.end(), [](const Channel* a, const Channel* b) {
      return a->bitOffset < b->bitOffset;
    });
    // Words and bits are counted apart because they belong to different tables: an analogue
    // channel does not use up a coil number.
    int bitsNext = 0, wordsNext = 0;
    for (Channel* c : byPlace) {
      c->address = addressOf(*c, settings);
      if (!image.modbusTcp) continue;
      c->modbusTable = modbusTableOf(*c);
      c->modbusRegister = c->analogue ? wordsNext++ : bitsNext++;
    }
    // Sums the bits of the channels themselves; padding is totalled separately below, so the two
    // together give the extent of the image.
    int& used = d == Direction::Input ? list.usedInputBits : list.usedOutputBits;
    for (const Channel* c : of) used += c->bits;
  }
  for (const Padding& p : list.padding)
    (p.direction == Direction::Input ? list.paddingInputBits : list.paddingOutputBits) += p.bits;
  // Works in station order, so of two equal typed tags the one nearer the head stays.
  assignTags(station, settings.tagPattern, list.channels);
  return list;
}

// A null result means the tag can be used. An empty tag passes, as it leaves the channel to its
// default. Only typed tags of other channels stand in the way: a default yields when tags are next
// assigned, and a channel may keep its own.
QString tagRefusal(const ChannelList& list, int position, int channel, const QString& tag) {
  if (tag.isEmpty()) return {};
  const QString refusal = tags::identifierRefusal(tag);
  if (!refusal.isNull()) return refusal;
  const QString k = tags::key(tag);
  for (const Channel& c : list.channels)
    if (c.tagTyped && tags::key(c.tag) == k && !(c.position == position && c.channel == channel))
      return QCoreApplication::translate("channels::ChannelList",
                                         "The tag \"%1\" is the tag of %2 already.")
          .arg(tag, channelName(c.position, c.channel));
  return {};
}

QString channelName(int position, int channel) {
  return QCoreApplication::translate("channels::ChannelList", "position %1, channel %2")
      .arg(position)
      .arg(channel);
}

QString modbusTableName(ModbusTable table) {
  switch (table) {
    case ModbusTable::DiscreteInput:
      return QCoreApplication::translate("channels::ChannelList", "Discrete input");
    case ModbusTable::Coil:
      return QCoreApplication::translate("channels::ChannelList", "Coil");
    case ModbusTable::InputRegister:
      return QCoreApplication::translate("channels::ChannelList", "Input register");
    case ModbusTable::HoldingRegister:
      return QCoreApplication::translate("channels::ChannelList", "Holding register");
    case ModbusTable::None:
      break;
  }
  return {};
}

// Adds the zero-based number to the first number of the table, padded to five digits: coil 5 gives
// 00006, holding register 0 gives 40001.
QString modbusFiveDigit(ModbusTable table, int zeroBased) {
  int first = 0;
  switch (table) {
    case ModbusTable::Coil:
      first = 1;
      break;
    case ModbusTable::DiscreteInput:
      first = 10001;
      break;
    case ModbusTable::InputRegister:
      first = 30001;
      break;
    case ModbusTable::HoldingRegister:
      first = 40001;
      break;
    case ModbusTable::None:
      return {};
  }
  // Each table has 9999 numbers in this form. Holding register 9998 is 49999; one more would leave
  // the table's range, so the result is empty.
  if (zeroBased < 0 || zeroBased > 9998) return {};
  return QStringLiteral("%1").arg(first + zeroBased, 5, 10, QChar(u'0'));
}

}  // namespace channels
