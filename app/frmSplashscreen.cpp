/*
 * Builds the language-choice start screen on the shared Startbild layout and adds four flag
 * buttons. A click on a flag does three things in order: it writes its language code into the
 * global Variable, opens the main form, and closes the start screen.
 */
#include "app/frmSplashscreen.h"

#include "app/bilder.h"
#include "app/fensterrahmen.h"
#include "app/frmHauptForm.h"
#include "app/startbild_texte.h"
#include "base/variable.h"
#include "platform/fensterregister.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "platform/vorlesenamen.h"

namespace fluvan::app {

using namespace platform;

frmSplashscreen::frmSplashscreen() : Startbild("frmSplashscreen", startbild::LageStart) {
    const startbild::Flaggen& lage = startbild::Flaggenknoepfe;
    // Makes one flag button: its icon comes from the country, its tooltip and screen-reader name
    // from the language text, and it is placed at its twips position.
    const auto flaggenknopf = [&](const char* name, bilder::Land land, std::string_view sprache, Twips ort) {
        QPushButton* knopf = neu<QPushButton>(this, name);
        knopf->setIcon(bilder::Flaggensymbol(land));
        knopf->setToolTip(qtext(sprache));
        // A flag has no text: a screen reader speaks its language.
        benenne(knopf, sprache);
        knopf->setAutoDefault(false);
        platziere(knopf, ort);
        // The flag fills the button inside its edge.
        knopf->setIconSize(knopf->size() - QSize(8, 6));
        return knopf;
    };
    cmdDeutsch = flaggenknopf("cmdDeutsch", bilder::Land::Deutschland, startbild::Deutsch, lage.cmdDeutsch);
    cmdEnglisch = flaggenknopf("cmdEnglisch", bilder::Land::Grossbritannien, startbild::Englisch, lage.cmdEnglisch);
    cmdFranz = flaggenknopf("cmdFranz", bilder::Land::Frankreich, startbild::Franzoesisch, lage.cmdFranz);
    cmdSpan = flaggenknopf("cmdSpan", bilder::Land::Spanien, startbild::Spanisch, lage.cmdSpan);
    // Set once all four buttons exist.
    setzeFokusfolge(this, lage.fokusfolge);

    connect(cmdDeutsch, &QPushButton::clicked, this, &frmSplashscreen::cmdDeutsch_Click);
    connect(cmdEnglisch, &QPushButton::clicked, this, &frmSplashscreen::cmdEnglisch_Click);
    connect(cmdFranz, &QPushButton::clicked, this, &frmSplashscreen::cmdFranz_Click);
    connect(cmdSpan, &QPushButton::clicked, this, &frmSplashscreen::cmdSpan_Click);
}

// Each flag passes its own code: D, GB, F or E.
void frmSplashscreen::cmdDeutsch_Click() { Sprachwahl("D"); }
void frmSplashscreen::cmdEnglisch_Click() { Sprachwahl("GB"); }
void frmSplashscreen::cmdFranz_Click() { Sprachwahl("F"); }
void frmSplashscreen::cmdSpan_Click() { Sprachwahl("E"); }

// The language comes first: the main form's load reads it.
void frmSplashscreen::Sprachwahl(std::string_view sprache) {
    base::Variable::instanz().Sprache = std::string(sprache);
    // The main form opens before close(), so a window stays open at every moment.
    zeigeFenster<frmHauptForm>();
    close();
}

}  // namespace fluvan::app
