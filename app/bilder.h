#pragma once
// The program's own pictures, drawn in code: the background of the start and
// info screens, the four flags and the main form's logo.
#include <QPixmap>

namespace fluvan::app::bilder {

enum class Land { Deutschland, Grossbritannien, Frankreich, Spanien };

// 480 x 478 pixels.
QPixmap Hintergrund();

// The background as a label with scaled contents shows it at the given size
// in device pixels: the drawing, smooth-scaled.
QImage HintergrundGeglaettet(QSize geraetepixel);

// The picture that the start and info screens' label of the given size in
// device pixels is given. On a screen at scale 1 that is the one kept in the
// program from HintergrundGeglaettet(): drawing and scaling it there would
// cost every start a thread pool for one picture. Elsewhere it is the
// drawing, which the label scales.
QPixmap HintergrundFuer(QSize geraetepixel);

// 60 x 40 pixels.
QPixmap Flagge(Land land);

// The logo at the size of its box.
QPixmap Logo(QSize groesse);

}  // namespace fluvan::app::bilder
