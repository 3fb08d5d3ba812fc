/*
 * Places controls and fixes window sizes in twips, each value rounded on its own by pixel().
 */
#include "platform/twips.h"

#include <QWidget>

namespace fluvan::platform {

void platziere(QWidget* steuerelement, int links, int oben, int breite, int hoehe) {
    steuerelement->setGeometry(pixel(links), pixel(oben), pixel(breite), pixel(hoehe));
}

void platziere(QWidget* steuerelement, Twips lage) {
    platziere(steuerelement, lage.links, lage.oben, lage.breite, lage.hoehe);
}

void festeInnengroesse(QWidget* fenster, int breite, int hoehe) { fenster->setFixedSize(pixel(breite), pixel(hoehe)); }

}  // namespace fluvan::platform
