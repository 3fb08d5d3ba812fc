/*
 * Constructs what the start and info screens have in common: the window frame with the program
 * title, a background picture drawn for the label's device-pixel size, an outline rectangle, the
 * product name and version, and the four subtitles. Only the outline, the name, the version and
 * the subtitles take their positions from the lage argument. The picture's position and the frame
 * are the same for every screen.
 */
#include "app/startbild.h"

#include "app/bilder.h"
#include "app/fensterrahmen.h"
#include "app/startbild_texte.h"
#include "base/sprache.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "platform/umbruchlabel.h"
#include "platform/zeichnungslabel.h"

namespace fluvan::app {

using namespace platform;

Startbild::Startbild(const char* name, const startbild::Lage& lage) {
    richteFensterEin(this, name, base::Programmtitel, startbild::rahmen);

    // For a 384 by 382 label at device-pixel ratio 2 the picture is asked for at 768 by 764.
    Image1 = zeichnungslabel(this, "Image1", startbild::Image1, [](QSize groesse, qreal faktor) {
        // The label scales a picture of another size to its size in device pixels.
        return bilder::HintergrundFuer(groesse * faktor);
    });

    // The outline colour is a fixed RGB value, not taken from the desktop palette.
    Shape1 = new Rechteck(this, 5, QColor(0, 84, 150));
    Shape1->setObjectName(QStringLiteral("Shape1"));
    platziere(Shape1, lage.Shape1);

    const QFont titel = schrift(startbild::Titelschrift);
    const QFont untertitel = schrift(startbild::Untertitelschrift);
    // Every title label is top-aligned; the caller gives only the horizontal alignment.
    const auto text = [&](const char* name, std::string_view inhalt, const QFont& font, Qt::Alignment ausrichtung,
                          Twips ort) {
        QLabel* label = beschriftung(this, name, inhalt, font, ausrichtung | Qt::AlignTop);
        platziere(label, ort);
        return label;
    };
    // The subtitles break into lines at their blanks within their boxes.
    const auto untertext = [&](const char* name, std::string_view inhalt, Qt::Alignment ausrichtung, Twips ort) {
        QLabel* label = beschriftung<Umbruchlabel>(this, name, inhalt, untertitel, ausrichtung | Qt::AlignTop);
        platziere(label, ort);
        // Called only after platziere, so it works on the label's placed box.
        passeInKasten(label);
        return label;
    };
    Label4 = text("Label4", startbild::Produktname, titel, Qt::AlignHCenter, lage.Label4);
    Label7 = text("Label7", startbild::Version, titel, Qt::AlignLeft, lage.Label7);
    // The product name in black and grey whatever the desktop's colours.
    const auto textfarbe = [](QLabel* label, QColor farbe) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, farbe);
        label->setPalette(palette);
    };
    textfarbe(Label4, Qt::black);
    textfarbe(Label7, QColor(128, 128, 128));
    Label1 = untertext("Label1", startbild::UntertitelD, Qt::AlignHCenter, lage.Label1);
    // Only the English subtitle is left-aligned; the other three are centred.
    Label5 = untertext("Label5", startbild::UntertitelGB, Qt::AlignLeft, lage.Label5);
    Label3 = untertext("Label3", startbild::UntertitelF, Qt::AlignHCenter, lage.Label3);
    Label6 = untertext("Label6", startbild::UntertitelE, Qt::AlignHCenter, lage.Label6);
}

}  // namespace fluvan::app
