#pragma once

#include <QRect>
#include <functional>

struct StationView;
class QImage;

// Markers drawn onto the station picture until the next redraw (the scissors of a left click).
// After a redraw the picture shares its memory with the zoom source; a marker is then drawn into
// that memory, and the pixels it covers are kept in the view's marks, so the station picture is
// never copied whole for a marker of a few pixels.
namespace marks {

// Draws onto the picture with draw(picture), which changes no pixel outside area. Where the
// picture shares its memory with the zoom source alone, in that memory, keeping the zoom
// source's pixels under area; otherwise on the picture as it is (a copy of its own when it shares
// its memory with anything else).
void draw(StationView& view, QRect area, const std::function<void(QImage&)>& draw);

// What becomes of the markers when the zoom source's pixels under them are put back.
enum class Picture {
  Cleared,  // the picture shares the zoom source and loses the markers with it
  Kept,     // the picture keeps them: it becomes a copy of its own first
};

// Puts the zoom source's pixels back under every marker drawn into its memory, the last one
// first, so that the zoom source is again the last redraw's canvas. Nothing when there are none.
void clear(StationView& view, Picture picture);

}  // namespace marks
