#pragma once
// A picture box whose picture is drawn for the screen's pixels: for the
// device pixel ratio of the window that shows it, and anew when that changes
// (the window goes to a screen of another scale). The picture fills the box.
#include <QLabel>
#include <functional>

#include "platform/twips.h"

namespace fluvan::platform {

class Zeichnungslabel : public QLabel {
public:
    // The picture for a box of the given size at the given device pixel ratio.
    using Zeichnung = std::function<QPixmap(QSize groesse, qreal faktor)>;

    Zeichnungslabel(QWidget* eltern, Zeichnung zeichnung);

    // Draws the picture for the box's size and the ratio of now.
    void zeichne();

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Zeichnung zeichnung_;
    qreal gezeichnetFuer_ = 0;
};

// A picture box of the given name at its place, with its picture drawn.
Zeichnungslabel* zeichnungslabel(QWidget* eltern, const char* name, Twips ort, Zeichnungslabel::Zeichnung zeichnung);

}  // namespace fluvan::platform
