#pragma once

class QWidget;

// Centring a window on its screen, its window-manager frame included, or keeping it where it is
// as far as it lies on the screen. Either way a window larger than the screen's available area
// is made smaller (never below its minimum size) and its title bar stays on the screen. The frame's
// size is known only once the window manager has framed the window; until then the frame of a
// window that is already framed (the parent's, or another shown window's) stands in, and the window
// is centred again, exactly, once it is framed.
namespace screencentre {

// Centres the shown (or just being shown) window now, and again once it is framed.
void centre(QWidget* window);
// Centres the window every time it is shown.
void centreWhenShown(QWidget* window);
// Moves (and shrinks) the window only as far as it takes to lie in the available area, now and
// once it is framed; and every time it is shown.
void keepOnScreen(QWidget* window);
void keepOnScreenWhenShown(QWidget* window);

}  // namespace screencentre
