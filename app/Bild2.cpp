/*
 * Shows the pressure-loss diagram in its own menu window. The chart is placed over a picture
 * holder, and a menu offers printing, word-processor hand-over and End. Form_Load fills the chart
 * from the stored calculation state, formatting numbers with the regional decimal separator. The
 * print and hand-over commands both work on Picture2, and End brings back the Bild1 result window
 * before closing this one.
 */
#include "app/Bild2.h"

#include <QMenuBar>

#include "app/Bild1.h"
#include "app/bild2_lage.h"
#include "app/diagramme.h"
#include "app/ergebnisanzeige.h"
#include "app/fensterrahmen.h"
#include "base/sprache.h"
#include "base/variable.h"
#include "output/bild2_texte.h"
#include "platform/dienste.h"
#include "platform/fensteraufnahme.h"
#include "platform/fensterdruck.h"
#include "platform/modaldialoge.h"
#include "platform/steuerelemente.h"
#include "platform/systemfarben.h"
#include "platform/twips.h"
#include "platform/wordanwendung.h"
#include "platform/zugriffstasten.h"

namespace fluvan::app {

using namespace platform;
namespace texte = output::bild2;

Bild2::Bild2() {
    // The language chooses both the layout and the texts.
    const std::string_view s = base::Variable::instanz().Sprache;
    const bild2::Lage& lage = bild2::lage(s);
    QWidget* innen = richteMenuefensterEin(this, "Bild2", base::Programmtitel, lage.rahmen, qfarbe(Schaltflaeche));

    MSChart2 = new MSChart(GestaltungMSChart2(s), innen);
    MSChart2->setObjectName(QStringLiteral("MSChart2"));
    platziere(MSChart2, lage.MSChart2);

    Picture2 = neu<Bildhalter>(innen, "Picture2");
    platziere(Picture2, lage.Picture2);

    // The object names of the print menu and its diagram entry come from the layout rather than
    // being fixed strings.
    mnuDruck = menue(this, lage.mnuDruck, texte::mnuDruck[s]);
    mnuDiagrammDruck = eintrag(mnuDruck, lage.mnuDiagrammDruck, texte::mnuDiagrammDruck[s]);
    mnuWordeinbinden = eintrag(mnuDruck, "mnuWordeinbinden", texte::mnuWordeinbinden[s]);
    mnuEnde = eintrag(menuBar(), "mnuEnde", texte::mnuEnde[s]);
    connect(mnuDiagrammDruck, &QAction::triggered, this, &Bild2::mnuDiagrammDruck_Click);
    connect(mnuWordeinbinden, &QAction::triggered, this, &Bild2::mnuWordeinbinden_Click);
    connect(mnuEnde, &QAction::triggered, this, &Bild2::mnuEnde_Click);
    // Its End closes the diagram only.
    verteileZugriffstasten(this, {});

    // The focus order is set once the chart and menu exist.
    setzeFokusfolge(this, lage.fokusfolge);

    // The diagram is filled before the frame is completed.
    Form_Load();
    schliesseRahmenAb(this, lage.rahmen);
}

void Bild2::Form_Load() {
    // The state is copied by value and serves both as the data source and as an argument to the
    // grid builder.
    const base::Variable stand = ladestand();
    const std::string trenner = dienste().region->Dezimaltrennzeichen();
    // The chart is filled from a grid of the pressure-drop value, built with the stored state and
    // the system's decimal separator.
    fuelleDiagramm(*MSChart2, output::diagrammgitter(stand.Druckabfall, stand, trenner));
}

// The boxes and dialogs of these commands stand over the diagram.
void Bild2::mnuDiagrammDruck_Click() {
    // fragt lives until the function returns, covering the whole print call.
    const FragendesFenster fragt(this);
    platform::Drucken(*this, *Picture2, output::DruckBild2);
}

void Bild2::mnuWordeinbinden_Click() {
    const FragendesFenster fragt(this);
    // The word-processor hand-over starts only when the window capture reports success.
    if (platform::Fensteraufnahme(*this, *Picture2)) WordAnwendungStarten1();
}

// The picture captured into Picture2 is passed to the word-processor start.
void Bild2::WordAnwendungStarten1() { platform::WordAnwendungStarten(platform::bildVon(*Picture2)); }

void Bild2::mnuEnde_Click() {
    // The result window is shown before this window closes.
    zeigeErgebnisfenster<Bild1>();
    close();
}

}  // namespace fluvan::app
