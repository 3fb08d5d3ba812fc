#pragma once
// A window of fixed size cannot be maximized. Where the frame still offers it
// (the title bar Qt draws on Wayland shows its maximize button on every
// window), the request is refused and the window stays as it was: the
// compositor would otherwise hand it the whole screen, which a fixed window
// cannot fill, and end the program for not filling it.
#include <QWidget>

namespace fluvan::platform {

// From now on, for as long as the window's minimum and maximum size are one.
void verweigereMaximieren(QWidget* fenster);

}  // namespace fluvan::platform
