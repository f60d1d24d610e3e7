#pragma once

class Store;
class SysInfo;
struct StationView;

// The drawing part of the redraw, without the store and the calculation: the working canvas,
// the tiles, the module pictures at their running x, the zoom source and the cut picture.
// Fails as ReImage does, leaving the picture at the working canvas size with what was drawn.
void composeStation(Store& store, const SysInfo& sysInfo, StationView& view);
