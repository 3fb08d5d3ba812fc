#pragma once
// The program's own pictures, drawn in code: the background of the start and
// info screens, the four flags and the main form's logo. Each is drawn for
// the screen's pixels: at its designed size where the screen shows it that
// large or smaller, scaled down as before, and at the screen's pixels where
// it shows it larger, rather than blown up from the design.
#include <QIcon>
#include <QPixmap>

namespace fluvan::app::bilder {

enum class Land { Deutschland, Grossbritannien, Frankreich, Spanien };

inline constexpr QSize Hintergrundgroesse{480, 478};
inline constexpr QSize Flaggengroesse{60, 40};

// The drawing at its designed size, or at the given one.
QPixmap Hintergrund(QSize groesse = Hintergrundgroesse);

// The background as a label with scaled contents shows it at the given size
// in device pixels: the drawing, smooth-scaled.
QImage HintergrundGeglaettet(QSize geraetepixel);

// The picture that the start and info screens' label of the given size in
// device pixels is given. On a screen at scale 1 that is the one kept in the
// program from HintergrundGeglaettet(): drawing and scaling it there would
// cost every start a thread pool for one picture. Where the label has more
// pixels than the drawing it is the drawing at the label's size; elsewhere
// the drawing, which the label scales down.
QPixmap HintergrundFuer(QSize geraetepixel);

QPixmap Flagge(Land land, QSize groesse = Flaggengroesse);

// The flag for a button: drawn at the size of the button's picture in the
// screen's pixels where that is larger than the flag.
QIcon Flaggensymbol(Land land);

// The logo for a box of the given size, at the given device pixel ratio.
QPixmap Logo(QSize groesse, qreal faktor = 1);

}  // namespace fluvan::app::bilder
