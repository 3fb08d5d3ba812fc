// Writes the start and info screens' background as their label shows it on a
// screen at scale 1, the drawing smooth-scaled to the label, into the PPM file
// given as argument: the program keeps that picture
// (scripts/startbildhintergrund.sh, after a change of the drawing or the
// label). A test checks that the start screen still shows what the drawing
// gives.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "app/bilder.h"
#include "app/startbild_lage.h"
#include "platform/twips.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.ppm\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);
    using fluvan::platform::pixel;
    const fluvan::platform::Twips label = fluvan::app::startbild::Image1;
    const QImage bild = fluvan::app::bilder::HintergrundGeglaettet(QSize(pixel(label.breite), pixel(label.hoehe)));
    if (!bild.save(QString::fromLocal8Bit(argv[1]), "PPM")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
