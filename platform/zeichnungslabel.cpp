/*
 * Draws the box's picture through the stored drawing function for its contents size and the
 * current device pixel ratio, and remembers that ratio; a paint at another ratio redraws first.
 * zeichnungslabel creates, names and places one, then draws it once.
 */
#include "platform/zeichnungslabel.h"

namespace fluvan::platform {

Zeichnungslabel::Zeichnungslabel(QWidget* eltern, Zeichnung zeichnung)
    : QLabel(eltern), zeichnung_(std::move(zeichnung)) {
    // A picture of the box's size in device pixels is shown as it is.
    setScaledContents(true);
}

void Zeichnungslabel::zeichne() {
    gezeichnetFuer_ = devicePixelRatio();
    setPixmap(zeichnung_(contentsRect().size(), gezeichnetFuer_));
}

void Zeichnungslabel::paintEvent(QPaintEvent* ereignis) {
    // A window moved from a scale 1 screen to a scale 2 one paints with ratio 2, which differs
    // from the stored 1, so the picture is drawn anew before it is shown.
    if (devicePixelRatio() != gezeichnetFuer_) zeichne();
    QLabel::paintEvent(ereignis);
}

Zeichnungslabel* zeichnungslabel(QWidget* eltern, const char* name, Twips ort, Zeichnungslabel::Zeichnung zeichnung) {
    auto* label = new Zeichnungslabel(eltern, std::move(zeichnung));
    label->setObjectName(QString::fromLatin1(name));
    platziere(label, ort);
    label->zeichne();
    return label;
}

}  // namespace fluvan::platform
