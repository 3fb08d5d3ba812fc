/*
 * Sets up each window the same way from its Rahmen. benenne gives the object name, caption, window
 * flags, icon, standard colours, maximize refusal and placement. The public functions then add the
 * size. A window without a menu bar is sized at once by richteFensterEin. A window with one goes
 * through richteMenuefensterEin, which returns the inside area for the controls, and later through
 * schliesseRahmenAb, which sizes the whole window once controls and menus stand. The menu and
 * entry helpers give every item an object name, so setzeFokusfolge and other code can look
 * controls up by name.
 */
#include "app/fensterrahmen.h"

#include <QMenuBar>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/programmsymbol.h"
#include "platform/farbschema.h"
#include "platform/maximierschutz.h"
#include "platform/platzierung.h"
#include "platform/schriften.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"

namespace fluvan::app {

using platform::pixel;
using platform::qtext;

namespace {

// Fixed frames turn off Qt's default decorations and ask only for title, system menu and close
// button, so they get no minimize or maximize button; FestDialog adds the fixed-size dialog hint
// on top.
Qt::WindowFlags fensterart(Rahmenart art) {
    const Qt::WindowFlags fest = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowCloseButtonHint;
    switch (art) {
        case Rahmenart::Ohne: return Qt::Window | Qt::FramelessWindowHint;
        case Rahmenart::Veraenderlich: return Qt::Window;
        case Rahmenart::FestEinfach: return fest;
        case Rahmenart::FestDialog: return fest | Qt::MSWindowsFixedSizeDialogHint;
    }
    // Reached only for a value outside the four enumerators; such a frame gets a plain, sizeable
    // window.
    return Qt::Window;
}

void benenne(QWidget* fenster, const char* name, std::string_view titel, const Rahmen& rahmen) {
    fenster->setObjectName(QString::fromLatin1(name));
    fenster->setWindowTitle(qtext(titel));
    fenster->setWindowFlags(fensterart(rahmen.art));
    fenster->setWindowIcon(programmsymbol());
    platform::gibStandardfarben(fenster);
    platform::verweigereMaximieren(fenster);
    platform::platziereFenster(fenster, rahmen.zentriert);
}

}  // namespace

void richteFensterEin(QWidget* fenster, const char* name, std::string_view titel, const Rahmen& rahmen) {
    benenne(fenster, name, titel, rahmen);
    // A sizeable window only starts at its size; the controls keep their places.
    if (rahmen.art == Rahmenart::Veraenderlich)
        fenster->resize(pixel(rahmen.innenBreite), pixel(rahmen.innenHoehe));
    else
        platform::festeInnengroesse(fenster, rahmen.innenBreite, rahmen.innenHoehe);
    // Centring comes after the size is set, so the window is centred at its final size.
    if (rahmen.zentriert) platform::zentriere(fenster);
}

QWidget* richteMenuefensterEin(QMainWindow* fenster, const char* name, std::string_view titel, const Rahmen& rahmen,
                               const QColor& flaeche) {
    benenne(fenster, name, titel, rahmen);
    // A non-native bar stays inside the window on every platform, so its height counts in the
    // window size that schliesseRahmenAb computes.
    fenster->menuBar()->setNativeMenuBar(false);
    fenster->menuBar()->setFont(platform::schrift("MS Sans Serif", 8));

    auto* innen = new QWidget(fenster);
    innen->setObjectName(QStringLiteral("Innenflaeche"));
    fenster->setCentralWidget(innen);
    // A sizeable window gets only a minimum on its inside, so it can still grow; a fixed one gets
    // its inside size pinned.
    if (rahmen.art == Rahmenart::Veraenderlich)
        innen->setMinimumSize(pixel(rahmen.innenBreite), pixel(rahmen.innenHoehe));
    else
        platform::festeInnengroesse(innen, rahmen.innenBreite, rahmen.innenHoehe);
    platform::hintergrund(innen, flaeche);
    return innen;
}

void schliesseRahmenAb(QMainWindow* fenster, const Rahmen& rahmen) {
    // A sizeable window starts at its inside size below the menu bar.
    if (rahmen.art == Rahmenart::Veraenderlich)
        fenster->resize(pixel(rahmen.innenBreite), pixel(rahmen.innenHoehe) + fenster->menuBar()->sizeHint().height());
    fenster->adjustSize();
    // Freezes whatever size adjustSize arrived at, so a fixed frame cannot be dragged to another
    // size.
    if (rahmen.art != Rahmenart::Veraenderlich) fenster->setFixedSize(fenster->size());
    if (rahmen.zentriert) platform::zentriere(fenster);
}

QFont schrift(const Schriftwahl& wahl) { return platform::schrift(wahl.name, wahl.punkte, wahl.fett); }

QMenu* menue(QMainWindow* fenster, const char* name, std::string_view caption) {
    QMenu* m = fenster->menuBar()->addMenu(qtext(caption));
    m->setObjectName(QString::fromLatin1(name));
    // A menu opens as a window of its own, which takes nothing of its window's.
    platform::gibStandardfarben(m);
    return m;
}

QMenu* menue(QMenu* obermenue, const char* name, std::string_view caption) {
    QMenu* m = obermenue->addMenu(qtext(caption));
    m->setObjectName(QString::fromLatin1(name));
    platform::gibStandardfarben(m);
    return m;
}

// Takes a QWidget so that the same call adds an entry to a QMenuBar or to a QMenu; the action is
// parented to that widget.
QAction* eintrag(QWidget* menue, std::string_view name, std::string_view caption) {
    auto* aktion = new QAction(qtext(caption), menue);
    aktion->setObjectName(qtext(name));
    menue->addAction(aktion);
    return aktion;
}

// Every name is looked up before any tab order changes, so a missing control throws logic_error
// with the order untouched. An empty list does nothing, and a single name only takes the focus.
void setzeFokusfolge(QWidget* fenster, std::span<const std::string_view> namen) {
    std::vector<QWidget*> folge;
    for (std::string_view name : namen) {
        auto* steuerelement = fenster->findChild<QWidget*>(qtext(name));
        if (!steuerelement) throw std::logic_error("no control " + std::string(name) + " in the focus order");
        folge.push_back(steuerelement);
    }
    // Pairs each control with the next one, so Tab walks the list in its given order.
    for (std::size_t i = 1; i < folge.size(); ++i) QWidget::setTabOrder(folge[i - 1], folge[i]);
    if (!folge.empty()) folge.front()->setFocus();
}

}  // namespace fluvan::app
