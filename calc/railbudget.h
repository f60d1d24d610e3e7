#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "base/amount.h"

class Catalogue;
class SysInfo;

// The supply budget along the rail, as data: for every position of the station what is left of
// the system and the I/O supply behind it and how much of the process image is used up to it,
// by the same rules as the info panel (a bus node's own VoedSys and VoedIO and process image, a
// "PM" and "PM2" adding their supply, every slice module drawing its VerbSys and VerbIO, power
// modules included), so that the last position holds the panel's Result rows. Also where a
// power module or a bus node feeds a supply afresh, and why the placement put each of the
// station's power modules where it stands.
struct RailPosition {
  QString type;
  bool known = false;  // the catalogue holds the type
  Amount system;       // left of the system supply behind this position
  Amount io;           // left of the I/O supply behind this position
  // What was left right behind the latest feed of each supply, the measure of the bars.
  Amount systemFed;
  Amount ioFed;
  bool feedsSystem = false;  // a bus node or a "PM2" here
  bool feedsIo = false;      // a bus node, a "PM" or a "PM2" here
  qint64 inputBits = 0;      // process-image bits used up to and with this position
  qint64 outputBits = 0;
  QString reason;  // for a power module the placement put here: why; empty otherwise

  // The share left of the supply since its latest feed, 0 to 1 (0 when used up or never fed).
  double systemShare() const;
  double ioShare() const;
};

struct RailBudget {
  qint64 inputCapacity = 0;  // the process image of the bus node, as the panel shows it
  qint64 outputCapacity = 0;
  std::vector<RailPosition> positions;  // position 0 the bus node; none for more than 65 entries
};

// Looks every entry up; a Levnr that is not a whole number ends it with a CommandError naming
// the text. The reasons come from running the placement on a copy of the station: a power
// module has one when the station up to the module it stands for is what the placement makes
// of it (a station opened from a slot, or one with a module removed, may hold power modules the
// placement would not put there; those have none).
RailBudget railBudget(const Catalogue& catalogue, const SysInfo& sysInfo);

// The figures of one position in words, for its tool tip and for a screen reader:
// "Position 3, DO8: system supply 2.85 A left, I/O supply 8.7 A left; 8 of 256 input bits and 8
// of 256 output bits used", the reason of a power module on a line of its own before them.
QString positionText(const RailBudget& budget, int position,
                     const QLocale& locale = QLocale::system());
