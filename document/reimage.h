#pragma once

class Store;
class SysInfo;
struct InfoPanel;
struct StationView;

// The redraw after the zoom has been set back to 100: compose the station picture
// (composeStation), store the station into the working configuration (all 65 fields) and run
// Bereken, which refills the info panel.
//
// The working configuration always ends up holding the station as it stands, even when a
// picture cannot be decoded: the drawing's CommandError is thrown after the store. The picture
// then keeps what was drawn so far, and the zoom source and the panel stay as they were.
void ReImage(Store& store, const SysInfo& sysInfo, StationView& view, InfoPanel& panel);
