/*
 * Builds the program's fixed palette from the Rollen table. Each row gives a role one colour for
 * active and inactive windows and another for disabled controls, both converted by qfarbe.
 * standardpalette fills all three groups from it and adds a half-transparent placeholder colour;
 * gibStandardfarben sets the result on a window.
 */
#include "platform/farbschema.h"

#include <QWidget>

#include "platform/systemfarben.h"

namespace fluvan::platform {

namespace {

struct Rolle {
    QPalette::ColorRole rolle;
    base::Farbe farbe, gesperrt;  // the window active or not; the control disabled
};

// Roles missing from the table keep QPalette's defaults. Base becomes Flaeche when disabled, so a
// disabled field's ground matches the window around it.
constexpr Rolle Rollen[] = {
    {QPalette::WindowText, Fenstertext, GesperrterText},
    {QPalette::Button, Flaeche, Flaeche},
    {QPalette::Light, Hell, Hell},
    {QPalette::Midlight, Halbhell, Halbhell},
    {QPalette::Dark, Dunkel, GesperrterText},
    {QPalette::Mid, Mittel, Mittel},
    {QPalette::Text, Fenstertext, GesperrterText},
    {QPalette::BrightText, Hell, Hell},
    {QPalette::ButtonText, Fenstertext, GesperrterText},
    {QPalette::Base, Fensterhintergrund, Flaeche},
    {QPalette::Window, Flaeche, Flaeche},
    {QPalette::Shadow, Schatten, GesperrterSchatten},
    {QPalette::Highlight, Auswahl, GesperrteAuswahl},
    {QPalette::HighlightedText, Auswahltext, Auswahltext},
    {QPalette::Link, Verweis, Verweis},
    {QPalette::LinkVisited, BesuchterVerweis, BesuchterVerweis},
    {QPalette::AlternateBase, Wechselgrund, Wechselgrund},
    {QPalette::ToolTipBase, Hinweisgrund, Hinweisgrund},
    {QPalette::ToolTipText, Fenstertext, Fenstertext},
};

}  // namespace

QPalette standardpalette() {
    QPalette palette;
    for (const Rolle& r : Rollen) {
        for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive})
            palette.setColor(gruppe, r.rolle, qfarbe(r.farbe));
        palette.setColor(QPalette::Disabled, r.rolle, qfarbe(r.gesperrt));
    }
    // A field's placeholder: its text at half strength.
    QColor platzhalter = qfarbe(Fenstertext);
    // Alpha 128 of 255 is about half opacity. setColor without a group sets it for every group
    // alike.
    platzhalter.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, platzhalter);
    return palette;
}

void gibStandardfarben(QWidget* fenster) { fenster->setPalette(standardpalette()); }

}  // namespace fluvan::platform
