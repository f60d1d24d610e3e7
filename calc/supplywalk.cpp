/*
 * Keeps the running totals of supply, draw and process-image use while the entries of a station go
 * by. pass looks an entry up and follows one of two rule sets; both hand slice modules to
 * passSlice, which shares feed with insert for the power modules. Supply and draw are summed
 * apart, and what is left is their difference. The totals carry over from call to call, so entries
 * must come in rail order and each station needs a SupplyWalk of its own.
 */
#include "calc/supplywalk.h"

#include <QVariant>

#include "base/geometry.h"
#include "calc/bereken.h"
#include "calc/levnr.h"
#include "store/values.h"

using schema::Field;

namespace {

// A bus node's supply, whole amperes as the catalogue's integer reads them; one too large to
// count with ends the walk with the decimal read's message instead of overflowing.
Amount supplyCurrent(const Catalogue::Row& row, Field f) {
  return values::toAmount(QVariant(row.integer(f)));
}

// The row's offset in the channelRows() table is its index in channels, so that table may not
// outgrow the array. A number without a row adds no channels, though its bits still count in
// passSlice.
void addChannels(int number, SupplyPosition& p) {
  if (const supplier::ChannelRow* row = supplier::channelRow(number))
    p.channels[static_cast<std::size_t>(row - supplier::channelRows().data())] += row->channels;
}

SupplyRole roleOf(supplier::SliceClass c) {
  switch (c) {
    case supplier::SliceClass::PowerModule:
      return SupplyRole::PowerModule;
    case supplier::SliceClass::PowerModule2:
      return SupplyRole::PowerModule2;
    case supplier::SliceClass::Input:
      return SupplyRole::Input;
    case supplier::SliceClass::Output:
      return SupplyRole::Output;
    // Becomes a plain Module, which draws current but uses no process image.
    case supplier::SliceClass::Other:
      break;
  }
  return SupplyRole::Module;
}

}  // namespace

// Adds to the supplies and leaves the draws alone; whether a power module's own draw counts is up
// to the caller.
void SupplyWalk::feed(SupplyRole powerModule, SupplyPosition& p) {
  p.role = powerModule;
  if (powerModule == SupplyRole::PowerModule) {
    p.ioSupply += supplier::kPmIoAmps;
    p.feedsIo = true;
  } else if (powerModule == SupplyRole::PowerModule2) {
    p.systemSupply += supplier::kPm2SystemAmps;
    p.ioSupply += supplier::kPm2IoAmps;
    p.feedsSystem = p.feedsIo = true;
  }
}

void SupplyWalk::insert(SupplyRole powerModule) {
  ++walked_;
  // Clears the row of the entry before, which would otherwise seem to belong to the inserted
  // module.
  at_.row = nullptr;
  at_.supplierNumber = powerModule == SupplyRole::PowerModule ? supplier::kPm : supplier::kPm2;
  at_.feedsSystem = at_.feedsIo = false;
  feed(powerModule, at_);
}

// Writes straight into the running position. The Levnr is read first, so a bad one throws before
// this row adds any supply, channels, bits or draw.
void SupplyWalk::passSlice(const Catalogue::Row& row, SupplyPosition& p) const {
  const int number = supplier::toNumber(row.text(Field::Levnr));
  p.supplierNumber = number;
  const SupplyRole role = roleOf(supplier::classOf(number));
  const bool panel = rules_ == SupplyRules::Panel;
  if (role == SupplyRole::PowerModule || role == SupplyRole::PowerModule2) {
    feed(role, p);
    if (!panel) return;  // the placement counts no power module's draw
  } else {
    p.role = role;
    // Under the placement rules an input or output module gets its role only; its bits and
    // channels are not counted.
    if (panel && role == SupplyRole::Input) {
      addChannels(number, p);
      p.inputsUsed += ProcessImageInputs(row);
    } else if (panel && role == SupplyRole::Output) {
      addChannels(number, p);
      p.outputsUsed += ProcessImageOutputs(row);
    }
  }
  p.systemUsed += row.amount(Field::VerbSys);
  p.ioUsed += row.amount(Field::VerbIO);
}

void SupplyWalk::pass(const QString& entry) {
  SupplyPosition& p = at_;
  // Must be read before the count goes up. The count rises ahead of the lookups, so an entry that
  // throws still counts as walked.
  const bool first = walked_ == 0;
  ++walked_;
  // What describes a single entry is reset here; the totals stay.
  p.role = SupplyRole::None;
  p.supplierNumber = 0;
  p.feedsSystem = p.feedsIo = false;
  p.row = entry.isEmpty() ? nullptr : catalogue_->LookupType(entry);

  if (rules_ == SupplyRules::Placement) {
    // A missing entry at the head leaves both supplies at 0, which is why the first module behind
    // it gets a PM2.
    if (!p.row) return;
    const int number = supplier::toNumber(p.row->text(Field::Levnr));
    if (!supplier::isBusNode(number)) {
      passSlice(*p.row, p);
      return;
    }
    p.supplierNumber = number;
    p.role = SupplyRole::BusNode;
    p.systemSupply = supplier::kBusNodeSystemAmps;
    p.ioSupply = supplier::kBusNodeIoAmps;
    // The panel rules below keep the draws instead. After BN-PN and four HOG (4 × 0.7 = 2.8 A) a
    // second BN-PN leaves 3 A here, but 3 - 2.8 = 0.2 A there.
    p.systemUsed = p.ioUsed = Amount();
    p.feedsSystem = p.feedsIo = true;
    return;
  }

  // Width 0 for a missing row matches neither width below, so the null row is not dereferenced.
  const qint64 width = p.row ? p.row->integer(Field::Mw) : 0;
  if (width == geometry::kBusNodeWidth) {
    // All four values are read before one is stored, so a field that fails leaves the earlier
    // capacity and supplies whole.
    const qint64 in = p.row->integer(Field::PII_Bits);
    const qint64 out = p.row->integer(Field::PIO_Bits);
    const Amount system = supplyCurrent(*p.row, Field::VoedSys);
    const Amount io = supplyCurrent(*p.row, Field::VoedIO);
    p.capacitySet = true;
    p.inputCapacity = in;
    p.outputCapacity = out;
    p.systemSupply = system;
    p.ioSupply = io;
    p.role = SupplyRole::BusNode;
    p.feedsSystem = p.feedsIo = true;
  } else if (first) {
    // No bus node at the head: the station has no capacity of its own beyond what its power
    // modules add.
    p.capacitySet = true;
    p.inputCapacity = p.outputCapacity = 0;
    p.systemSupply = p.ioSupply = Amount();
  }
  // Not an else branch: a slice module at the head first zeroes the supplies above and is then
  // counted. A PM there gives 0 + 10 = 10 A of I/O supply.
  if (width == geometry::kModuleWidth) passSlice(*p.row, p);
}
