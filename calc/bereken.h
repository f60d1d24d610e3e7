#pragma once

class Store;
class SysInfo;
struct InfoPanel;

// Walks the station once and fills the info panel: process-image bits, supply currents, power
// loss, the number of entries, the length, and the channels per kind. A Levnr that is not a
// whole number ends it at that entry with a CommandError naming the text.
void Bereken(Store& store, const SysInfo& sysInfo, InfoPanel& panel);

// Input and output process-image bits of the current catalogue record.
int ProcessImageInputs(const Store& store);
int ProcessImageOutputs(const Store& store);
