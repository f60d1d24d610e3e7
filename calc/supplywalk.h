#pragma once

#include <QString>
#include <array>

#include "base/amount.h"
#include "store/catalogue.h"

// The running supply budget along the rail, walked one entry at a time: the one walk that the
// info panel (Bereken), the budget along the rail (railBudget) and the power module placement
// (BerekenVoeding) read. What a "PM" and a "PM2" add, what a module draws and in which order a
// row's fields are read are said here once; the two sets of rules below say where the panel and
// the placement differ.
enum class SupplyRules {
  // The info panel's and the band's. A row 375 wide is a bus node: it offers its own VoedSys and
  // VoedIO and process image, in place of what was offered before (what was drawn stays drawn).
  // A row 102 wide is a slice module, classed by its supplier number: "PM" and "PM2" add their
  // supply, input and output modules use process image and count their channels, and every
  // slice module, power modules too, draws its VerbSys and VerbIO. Any other entry does nothing;
  // a first entry that is no bus node offers nothing.
  Panel,
  // The placement's. Every row the catalogue holds is classed by its supplier number: a bus
  // node offers 3 A and 10 A whatever its row says and starts the budget afresh, "PM" and "PM2"
  // add their supply and draw nothing, every other row draws its VerbSys and VerbIO. An entry
  // the catalogue lacks does nothing.
  Placement,
};

// What an entry is to the supply.
enum class SupplyRole { None, BusNode, PowerModule, PowerModule2, Input, Output, Module };

// The figures of the walk behind the entry it walked last.
struct SupplyPosition {
  const Catalogue::Row* row = nullptr;  // the entry's catalogue row, or none
  SupplyRole role = SupplyRole::None;
  int supplierNumber = 0;    // of a row classed by it
  bool feedsSystem = false;  // a bus node or a "PM2"
  bool feedsIo = false;      // a bus node, a "PM" or a "PM2"

  // What the latest bus node offers with what the power modules behind it added, and what was
  // drawn; the panel's capacity and Used rows.
  Amount systemSupply;
  Amount ioSupply;
  Amount systemUsed;
  Amount ioUsed;
  Amount systemLeft() const { return systemSupply - systemUsed; }
  Amount ioLeft() const { return ioSupply - ioUsed; }

  // The process image (panel rules): the latest bus node's, and what was used of it.
  bool capacitySet = false;  // a bus node, or a first entry that is none, was walked
  qint64 inputCapacity = 0;
  qint64 outputCapacity = 0;
  qint64 inputsUsed = 0;
  qint64 outputsUsed = 0;
  // The channels per row of supplier::channelRows() (panel rules).
  std::array<int, 36> channels{};
};

class SupplyWalk {
 public:
  explicit SupplyWalk(const Catalogue& catalogue, SupplyRules rules = SupplyRules::Panel)
      : catalogue_(&catalogue), rules_(rules) {}

  // Walks on over one entry of the sequence. A value that does not read as its kind (a Levnr
  // that is no whole number above all) throws, and the figures then hold what was walked up to
  // the field that failed, in the order Mw, PII_Bits, PIO_Bits, VoedSys, VoedIO (a bus node by
  // its width), Levnr, the channel counts, VerbSys, VerbIO.
  void pass(const QString& entry);
  // A power module that the placement puts here: its supply added, without a catalogue row.
  void insert(SupplyRole powerModule);

  const SupplyPosition& position() const { return at_; }
  // The entries walked so far, inserted ones included.
  int walked() const { return walked_; }

 private:
  void passSlice(const Catalogue::Row& row, SupplyPosition& p) const;
  static void feed(SupplyRole powerModule, SupplyPosition& p);

  const Catalogue* catalogue_;
  SupplyRules rules_;
  SupplyPosition at_;
  int walked_ = 0;
};
