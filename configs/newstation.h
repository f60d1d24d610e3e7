#pragma once

class SysInfo;
struct InfoPanel;
struct StationView;

// What New does around its redraw: the station emptied before it; after it, the picture cut
// to 150 pixels and "0" in every computed row of the info panel.
namespace configs {

inline constexpr int kNewPictureWidth = 150;

void emptyStation(SysInfo& sysInfo);

// The picture widened or narrowed to 150 pixels (its pixels where they overlap, white
// elsewhere; the height kept), and the panel's computed rows at "0": every row of the four
// type lists and the capacity, Used, Result, power loss, count and length rows of INFlist. The
// separators and "System_Height" keep their values.
void afterNewRedraw(StationView& view, InfoPanel& panel);

}  // namespace configs
