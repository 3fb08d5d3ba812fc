#pragma once
// Where a window stands on the user's screens and how large it is there. A
// new window opens on the screen of the window the user works in (the first
// on the primary screen); when it is shown, it is placed in that screen's
// work area (the screen less the desktop's panels) with its frame, and a
// window larger than the area scrolls. Moved to another screen, it keeps its
// size in that screen's terms and is fitted to its work area again.
#include <QMargins>

class QScreen;
class QWidget;

namespace fluvan::platform {

// Whether the window manager has framed the window and its border is known
// (a window without a border has none to wait for).
bool gerahmt(const QWidget* fenster);

// The border that the window manager adds around a window: the window's own
// once it is framed, else that of another framed window of the program of the
// same kind (sizeable or fixed), else the one it gave that kind last, else
// none.
QMargins rahmenrand(const QWidget* fenster);

// Where the window within the given border does not fit its screen's work
// area, its inside goes into a scroll area, and the window takes the room
// there is, with scroll bars only where needed; where it scrolls and its
// whole inside fits again, it takes its whole size. Then the window with its
// frame is centred in the area, or, once the window manager has placed it,
// kept in the area. The area is that of the given screen, else of the
// window's.
void passeInArbeitsflaeche(QWidget* fenster, QMargins rand, bool zentriert, const QScreen* bildschirm = nullptr);

// Centres a top-level window on the screen it will appear on; its frame's
// top-left corner stays inside the screen's available area.
void zentriere(QWidget* fenster);

// Takes the window into the placement from its construction on: it goes on
// the screen of the window the user works in, is fitted when shown, and again
// on each screen it goes to; centred when shown where `zentriert` says so.
void platziereFenster(QWidget* fenster, bool zentriert);

}  // namespace fluvan::platform
