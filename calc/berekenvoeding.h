#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

#include "base/amount.h"

class Catalogue;
class SysInfo;

// Takes every "PM" and "PM2" out of the station, then walks it from the bus node with a budget
// for the system and the I/O supply, inserting "PM2" and/or "PM" in front of the module at
// which a budget runs out. Changes the sequence only.
void BerekenVoeding(const Catalogue& catalogue, SysInfo& sysInfo);

// The two supplies along the rail.
enum class Supply { System, Io };

// Why the placement inserted one power module: the module in front of which it stands would have
// taken a budget to fallenTo (not above 0). A "PM2" is inserted for the system supply; when the
// I/O budget had run out at the same module as well, ioFallenTo says where it would have fallen
// to (the PM2's 4 A may have been enough for it, so that no "PM" follows).
struct PlacementReason {
  QString powerModule;  // "PM2" or "PM"
  int position = 0;     // of the power module in the placed sequence
  QString module;       // the module it stands in front of
  int modulePosition = 0;
  Supply supply = Supply::System;
  Amount fallenTo;
  std::optional<Amount> ioFallenTo;
  bool operator==(const PlacementReason&) const = default;
};

// The budgets after one entry of the placed sequence, as the walk keeps them: the bus node sets
// them to 3 A and 10 A, a power module adds its supply (its own draw is not counted), a slice
// module takes its draw; an entry the catalogue lacks leaves them as they were.
struct PlacementBudget {
  Amount system;
  Amount io;
  bool operator==(const PlacementBudget&) const = default;
};

// What one placement did, as data. budgets holds one entry for every entry of the placed
// sequence that the walk reached, from position 0 on; the entries behind an empty one (or behind
// one that stopped the walk) have none.
struct PlacementReport {
  std::vector<PlacementReason> reasons;
  std::vector<PlacementBudget> budgets;
};

// The same placement, its choices exactly those of the form above, and what it did in report
// (cleared first). When a module stops it, report holds what was done up to that module.
void BerekenVoeding(const Catalogue& catalogue, SysInfo& sysInfo, PlacementReport& report);

// "PM2: the system supply would have fallen to −0.5 A at HOG, position 5", with the locale's
// decimal separator; a PM2 that also saved the I/O supply says "... to −0.5 A and the I/O supply
// to −2 A at ...".
QString reasonText(const PlacementReason& reason, const QLocale& locale = QLocale::system());
