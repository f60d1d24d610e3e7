#pragma once

class QWidget;

// Centring a window on its screen, its window-manager frame included. The frame's size is known
// only once the window manager has framed the window; until then the frame of a window that is
// already framed (the parent's, or another shown window's) stands in, and the window is centred
// again, exactly, once it is framed.
namespace screencentre {

// Centres the shown (or just being shown) window now, and again once it is framed.
void centre(QWidget* window);
// Centres the window every time it is shown.
void centreWhenShown(QWidget* window);

}  // namespace screencentre
