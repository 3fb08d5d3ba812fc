#pragma once
// The palette of every window of the program's own: the standard scheme
// whole, texts as well as grounds, whatever scheme or style the desktop sets,
// so that a window looks, saves and prints the same on every desktop.
#include <QPalette>

class QWidget;

namespace fluvan::platform {

// The standard scheme as a palette with every colour set.
QPalette standardpalette();

// Gives a window, or a menu that opens from one, the standard scheme; the
// controls on it take it from there.
void gibStandardfarben(QWidget* fenster);

}  // namespace fluvan::platform
