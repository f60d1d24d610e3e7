#pragma once

class Catalogue;
class Store;
class SysInfo;
struct InfoPanel;
struct StationView;

// The drawing and the calculation of the redraw, after the zoom has been set back to 100:
// compose the station picture (composeStation), then run Bereken, which refills the info panel.
// A picture that cannot be decoded or a calculation that fails throws; the view and the panel
// then hold what was done so far, so a caller that must keep its own draws into copies.
void drawStation(const Catalogue& catalogue, const SysInfo& sysInfo, StationView& view,
                 InfoPanel& panel);

// The whole redraw: drawStation, then the station stored into the working configuration (all
// 65 fields). A step that fails ends it: a station whose picture or calculation fails is not
// stored, and the working configuration keeps the last station stored.
void ReImage(Store& store, const SysInfo& sysInfo, StationView& view, InfoPanel& panel);

// What New does after its redraw: the picture widened or narrowed to configs::kNewPictureWidth,
// 150 pixels (its pixels where they overlap, white elsewhere; the height kept), and the panel's
// computed rows at "0": every row of the four type lists and the capacity, Used, Result, power
// loss, count and length rows of INFlist. The separators and "System_Height" keep their values.
void afterNewRedraw(StationView& view, InfoPanel& panel);
