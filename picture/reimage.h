#pragma once

#include <QImage>

class Store;
class SysInfo;
struct InfoPanel;

// What the main window keeps of the station picture.
struct StationView {
  QImage picture;     // the current station picture, shown unscaled at Image1's top-left
  QImage zoomSource;  // Image2: full copy of the working canvas as the last redraw left it
};

// The redraw after the zoom has been set back to 100 (the slider is the window's): compose the
// working canvas from the tiles and the module pictures, keep the zoom source, cut the picture,
// store the station (full) and run Bereken. A picture that cannot be decoded ends it with a
// CommandError; the picture then keeps what was drawn so far at the working canvas size and the
// zoom source, working configuration and panel are not updated.
void ReImage(Store& store, const SysInfo& sysInfo, StationView& view, InfoPanel& panel);

// The empty background over the current picture (limit 5230); the first drawing makes the
// picture 6905 x 855.
void FileNew1Execute(Store& store, StationView& view);

// The zoom to percent p (10 to 100): tiles to 6810 over the picture, then the zoom source
// stretched into the top-left rectangle R(Ws p / 100) x R(Hs p / 100).
void MsliderChange(Store& store, StationView& view, int percent);
