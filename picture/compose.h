#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

class DecodePool;
class Catalogue;
class SysInfo;

// The zoom source's pixels under a marker drawn into the memory it shares with the picture.
struct Mark {
  QPoint at;
  QImage under;
};

// What the document keeps of the station picture.
struct StationView {
  QImage picture;     // the current station picture, shown unscaled at Image1's top-left
  QImage zoomSource;  // Image2: full copy of the working canvas as the last redraw left it
  // While markers stand in the memory the picture shares with the zoom source (picture/marks.h),
  // the zoom source's pixels under them, in drawing order: whatever reads the zoom source, or
  // draws over the picture, puts them back first (marks::clear).
  std::vector<Mark> marks;
  // A bitmap the zoom or the redraw let go, held by nothing else, whose memory the next zoom
  // step or redraw draws in rather than a new one's; whatever else needs a bitmap of that size
  // lets it go first, so that it never adds to the memory of a command.
  QImage spare;

  // What the redraw knows of a canvas it left, so that the next redraw drawing in that very
  // bitmap tiles again only the columns the modules were drawn in: the rest of it is then
  // already the background, an opaque tile over all of it. Holds while the bitmap's cacheKey()
  // is the one recorded: any later change of its pixels (bits(), a painter on it, a copy of its
  // own) moves the key on, and the next redraw then makes its canvas in full.
  struct CanvasRecord {
    qint64 key = 0;  // the bitmap's cacheKey() as the redraw left it; 0: nothing known
    QSize size;
    QByteArray tile;  // the undecoded tile it was tiled with (shared with the catalogue)
    int limit = 0;
    int drawnRight = 0;  // right of every module picture drawn on it (a picture can be wider
                         // than its width in the catalogue)
  };
  CanvasRecord zoomSourceRecord;  // of zoomSource
  CanvasRecord spareRecord;       // of spare
};

// The drawing part of the redraw, without the data file and the calculation: the working canvas,
// the tiles, the module pictures at their running x, the zoom source and the cut picture.
//
// The working canvas is the current picture widened or narrowed to 5435 pixels, or to the
// station's width W when that is more, 850 high, keeping its pixels where they overlap and white
// elsewhere; tiles to the canvas width - 205; each position looked up and drawn at the running
// x; W = x + w + 5 (the summed widths, once more the last one, and 5). A station of no entries,
// or of more than 65, draws no module and is 5 pixels wide.
//
// A picture that cannot be decoded ends it with a CommandError; the picture then keeps what was
// drawn so far at the working canvas size and the zoom source is not updated. The canvas takes
// the memory of the view's spare bitmap where the picture's own cannot be used; the old zoom
// source, where nothing else holds it, becomes the spare.
//
// A catalogue width (Mw) below 0 or above geometry::kMaxModuleWidth, or a station wider than
// geometry::kMaxPictureWidth, ends it with a CommandError before anything is drawn or allocated;
// the picture and the zoom source stay as they were.
//
// The lookups run on the calling thread; the pictures' bytes, shared with the catalogue, are
// decoded ahead on the program's DecodePool, a bounded number at a time, and drawn in station
// order, so the result (the picture, the zoom source, the failure and what stays drawn) is that of
// decoding them one by one. The second form decodes on the pool given (a pool of no threads decodes
// serially).
void composeStation(const Catalogue& catalogue, const SysInfo& sysInfo, StationView& view);
void composeStation(const Catalogue& catalogue, const SysInfo& sysInfo, StationView& view,
                    DecodePool& pool);

// The empty background over the current picture (limit 5230); the first drawing makes the
// picture 6905 x 855. Without "WIS" in the catalogue nothing happens.
void drawEmptyBackground(const Catalogue& catalogue, StationView& view);
