#pragma once
// Each access key of a window acts on one thing, on its first press, the same
// way in every window and language. Qt sends a key that several things carry
// to each of them in turn, and a button that gets such a key only takes the
// focus: the first press would only move the focus, and a later press could
// end the program by surprise.
#include <QMainWindow>
#include <initializer_list>

namespace fluvan::platform {

// Once the window's menu bar and controls stand: a key carried by several of
// them goes to one. The menu bar is read first, so a menu-bar entry takes it
// from a button; of two menu-bar entries the left one takes it. No key that
// also belongs to something else is left to the things that end the program
// (given as ende): they keep their underlined letter, but the key acts on the
// other thing. The texts, and the letters underlined in them, stay as shown.
void verteileZugriffstasten(QMainWindow* fenster, std::initializer_list<const QObject*> ende);

}  // namespace fluvan::platform
