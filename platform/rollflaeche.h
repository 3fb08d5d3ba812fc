#pragma once
// A window larger than its screen's work area scrolls its inside: no control
// is left under a panel or below the screen. Where and how large the window
// stands is the placement's.
#include <QPixmap>

class QScrollArea;
class QWidget;

namespace fluvan::platform {

// The window's scroll area, when its inside scrolls; nullptr where it fits.
QScrollArea* rollflaeche(const QWidget* fenster);

// Puts the window's inside (the central widget, or all its controls) into a
// scroll area that fills the window; returns it. The controls keep their
// places, their order for Tab and the focus.
QScrollArea* rolleInnenflaeche(QWidget* fenster);

// The window's size with its whole inside and menu bar, however it scrolls.
QSize ganzeGroesse(const QWidget* fenster);

// The picture of the window's content with its menu bar: the whole inside,
// however it is scrolled; of a window that fits, the window itself.
QPixmap ganzesBild(QWidget* fenster);

}  // namespace fluvan::platform
