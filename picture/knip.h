#pragma once

#include <QImage>

struct StationView;

// The scissors marker `Knip` that a left click leaves on the clicked module until the next
// redraw: an open pair of scissors, dark blades and red handles, on a transparent background.
QImage knipPicture();

// Draws the marker, transparent and at its own size, onto the station picture at the marker
// position of a left click at clickX (geometry::knipPosition). Clicks outside 376 to 10000 draw
// nothing; a picture that cannot be painted on as it is becomes 32-bit first.
void drawKnip(QImage& picture, int clickX);
// The same on the station picture of the view, in the memory it shares with the zoom source
// where it can (picture/marks.h), so that the picture is not copied for the marker.
void drawKnip(StationView& view, int clickX);
