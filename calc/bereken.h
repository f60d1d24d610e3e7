#pragma once

#include "store/catalogue.h"

class SysInfo;
struct InfoPanel;

// Walks the station once and fills the info panel: process-image bits, supply currents, power
// loss, the number of entries, the length, and the channels per kind. A Levnr that is not a
// whole number ends it at that entry with a CommandError naming the text.
void Bereken(const Catalogue& catalogue, const SysInfo& sysInfo, InfoPanel& panel);

// Input and output process-image bits of a catalogue row.
int ProcessImageInputs(const Catalogue::Row& row);
int ProcessImageOutputs(const Catalogue::Row& row);
