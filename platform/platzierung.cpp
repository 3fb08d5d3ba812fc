#include "platform/platzierung.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/fensterregister.h"
#include "platform/rollflaeche.h"

namespace fluvan::platform {

namespace {

bool ohneRahmen(const QWidget* fenster) { return fenster->windowFlags().testFlag(Qt::FramelessWindowHint); }

bool fest(const QWidget* fenster) { return fenster->minimumSize() == fenster->maximumSize(); }

// The window's own border, as its window handle knows it (a widget keeps
// what it read first); none while it is not framed, or while the window
// manager is still framing it (then a border of negative size may be read).
QMargins eigenerRand(const QWidget* fenster) {
    const QWindow* flaeche = fenster->windowHandle();
    if (!flaeche) return {};
    const QMargins rand = flaeche->frameMargins();
    if (rand.left() < 0 || rand.top() < 0 || rand.right() < 0 || rand.bottom() < 0) return {};
    return rand;
}

// The borders the window manager has given the program's windows. It gives a
// sizeable window another border than a fixed one (openbox a grip at the
// bottom); what it gave each kind last stays known for a window shown while
// no other of its kind is on the screen.
class Rahmenkenntnis {
public:
    QMargins fuer(const QWidget* fenster) {
        QMargins& bekannt = zuletzt_[fest(fenster) ? 0 : 1];
        if (const QMargins rand = eigenerRand(fenster); !rand.isNull()) return bekannt = rand;
        for (const QWidget* anderes : QApplication::topLevelWidgets())
            if (anderes != fenster && anderes->isVisible() && !ohneRahmen(anderes) && fest(anderes) == fest(fenster))
                if (const QMargins rand = eigenerRand(anderes); !rand.isNull()) return bekannt = rand;
        return bekannt;
    }

private:
    QMargins zuletzt_[2];  // fixed, sizeable
};

Rahmenkenntnis rahmenkenntnis;

// The window the user works in: the active one, or, while none of the
// program's is, the one that was active last and is still open. A new window
// comes from it.
class Arbeitsfenster {
public:
    void merke(QWidget* fenster) { zuletzt_ = fenster; }

    QScreen* bildschirm() const {
        const QWidget* fenster = QApplication::activeWindow();
        if (!fenster && zuletzt_ && zuletzt_->isVisible()) fenster = zuletzt_;
        return fenster ? fenster->screen() : QGuiApplication::primaryScreen();
    }

private:
    QPointer<QWidget> zuletzt_;
};

Arbeitsfenster arbeitsfenster;

// A window would otherwise hide its lower part under a panel or below the
// screen: one that fits the screen's work area, frame included, is placed in
// it, one larger takes the area's size and scrolls. It is fitted when it is
// shown, with the border the window manager gives the program's windows, and
// again once it is on the screen framed, where its own border is another.
// Not before: while the window manager is still framing it, Qt may read a
// border of a passing state (under openbox now and then none at the top and
// the title bar's height at the bottom), and a window placed by it would
// stay out of place. Once on the screen, a window is only kept in the area,
// not centred anew: it would jump under the user's eyes. A window that is
// shown again by the window system (restored from minimized) stays where it
// is. On another screen it is fitted to that one.
class Platzierung : public QObject {
public:
    Platzierung(QWidget* fenster, bool zentriert) : QObject(fenster), fenster_(fenster), zentriert_(zentriert) {
        fenster->setScreen(arbeitsfenster.bildschirm());
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt != fenster_) return false;
        switch (ereignis->type()) {
            case QEvent::Show:
                if (ereignis->spontaneous()) break;
                rand_ = rahmenrand(fenster_);
                gezeigtAuf_ = fenster_->screen();
                passeInArbeitsflaeche(fenster_, rand_, zentriert_);
                ungerahmt_ = true;
                wennAbgebildet(fenster_, [this] { gerahmt(); });
                verfolgeBildschirm();
                break;
            case QEvent::Move: gerahmt(); break;
            case QEvent::Resize:
                if (fenster_->devicePixelRatio() == faktor_) groesse_ = fenster_->size();
                break;
            case QEvent::WindowActivate: arbeitsfenster.merke(fenster_); break;
            default: break;
        }
        return false;
    }

private:
    void gerahmt() {
        if (!ungerahmt_ || !platform::gerahmt(fenster_) || !fenster_->windowHandle()->isExposed()) return;
        ungerahmt_ = false;
        // Qt's X11 platform may for a while after the window manager has
        // framed the window take it for one at the desktop's origin: it stays
        // on the screen it was shown on. A Wayland compositor says itself on
        // which output it shows the window, the first time about now.
        const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
        const bool anderswo = umgezogen_ && !x11;
        if (umgezogen_ && (anderswo || fenster_->screen() == gezeigtAuf_)) behalteGroesse();
        const QMargins eigener = rahmenrand(fenster_);
        if (eigener == rand_ && !anderswo) return;
        rand_ = eigener;
        passeInArbeitsflaeche(fenster_, rand_, false, x11 ? gezeigtAuf_.data() : nullptr);
    }

    void verfolgeBildschirm() {
        QWindow* flaeche = fenster_->windowHandle();
        if (!flaeche || flaeche == verfolgt_) return;
        verfolgt_ = flaeche;
        faktor_ = flaeche->devicePixelRatio();
        groesse_ = fenster_->size();
        // After the window system has told the window its new place and size.
        connect(flaeche, &QWindow::screenChanged, this, [this] { bildschirmGewechselt(); }, Qt::QueuedConnection);
    }

    // Qt's X11 platform keeps a window's size in device pixels when it goes to
    // a screen of another scale, and its size hints say the old size; and a
    // widget that Qt took for a moment for one on another screen may keep the
    // size it had there. The window takes its own size in its screen's terms,
    // and the window manager is told it.
    void behalteGroesse() {
        QWindow* flaeche = fenster_->windowHandle();
        const bool neuerFaktor = flaeche->devicePixelRatio() != faktor_;
        faktor_ = flaeche->devicePixelRatio();
        const QSize soll = fest(fenster_) ? fenster_->minimumSize() : groesse_;
        if (!neuerFaktor && fenster_->size() == soll) return;
        flaeche->resize(soll);
        fenster_->resize(soll);
    }

    // On another screen the window is fitted to that one's work area. Not
    // while the window manager frames it: then Qt may for a moment take it for
    // one at the desktop's origin.
    void bildschirmGewechselt() {
        umgezogen_ = true;
        if (ungerahmt_ || !fenster_->windowHandle() || !fenster_->isVisible()) return;
        behalteGroesse();
        if (platform::gerahmt(fenster_)) rand_ = rahmenrand(fenster_);
        passeInArbeitsflaeche(fenster_, rand_, false);
    }

    QWidget* fenster_;  // owns this
    bool zentriert_;
    bool ungerahmt_ = false;
    QMargins rand_;  // the border it was fitted with
    QPointer<QScreen> gezeigtAuf_;
    bool umgezogen_ = false;  // Qt has taken it for one on another screen
    QPointer<QWindow> verfolgt_;
    qreal faktor_ = 0;  // the device pixel ratio of its screen
    QSize groesse_;     // its size in its screen's terms
};

}  // namespace

bool gerahmt(const QWidget* fenster) { return ohneRahmen(fenster) || !eigenerRand(fenster).isNull(); }

QMargins rahmenrand(const QWidget* fenster) {
    if (ohneRahmen(fenster)) return {};
    return rahmenkenntnis.fuer(fenster);
}

void passeInArbeitsflaeche(QWidget* fenster, QMargins rand, bool zentriert, const QScreen* bildschirm) {
    if (!bildschirm) bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect flaeche = bildschirm->availableGeometry();
    const QSize platz = flaeche.size().shrunkBy(rand);
    QScrollArea* rolle = rollflaeche(fenster);
    // A fixed window's size is its own; the widget may for a moment have
    // another, while it goes from one screen's scale to the other's.
    const QSize eigene = fest(fenster) ? fenster->minimumSize() : fenster->size();
    const QSize ganz = rolle ? ganzeGroesse(fenster) : eigene;
    QSize groesse = eigene;
    if (rolle || ganz.width() > platz.width() || ganz.height() > platz.height()) {
        if (!rolle) rolle = rolleInnenflaeche(fenster);
        // A scroll bar in one direction takes room from the other.
        const int balken = rolle->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rolle);
        groesse = ganz;
        if (groesse.height() > platz.height()) {
            groesse.setHeight(platz.height());
            groesse.rwidth() += balken;
        }
        if (groesse.width() > platz.width()) {
            groesse.setWidth(platz.width());
            groesse.setHeight(std::min(groesse.height() + balken, platz.height()));
        }
        if (groesse != fenster->size()) {
            if (fest(fenster))
                fenster->setFixedSize(groesse);
            else
                fenster->resize(groesse);
        }
    }

    // The frame in the area, its top-left corner last so that the title bar
    // stays on the screen: centred, or where the window manager has put it
    // once it has framed or shown it. A window of the right size is placed
    // too: a border read while it was being framed may have put it wrong.
    QWindow* fensterflaeche = fenster->windowHandle();
    const bool gerahmt = !ohneRahmen(fenster) && !eigenerRand(fenster).isNull();
    if (!zentriert && !gerahmt && !(fensterflaeche && fensterflaeche->isExposed())) return;
    QRect rahmen = QRect(fenster->geometry().topLeft(), groesse).marginsAdded(rand);
    if (zentriert) rahmen.moveCenter(flaeche.center());
    rahmen.moveLeft(std::max(std::min(rahmen.left(), flaeche.right() - rahmen.width() + 1), flaeche.left()));
    rahmen.moveTop(std::max(std::min(rahmen.top(), flaeche.bottom() - rahmen.height() + 1), flaeche.top()));

    // Placed by the frame's corner, which the window system puts there to the
    // display's pixel. Placed by its inside, the window would stand where a
    // border that Qt keeps in whole pixels of the scale says: at a scale such
    // as 1.75 a frame that just fits the area would reach a pixel out of it.
    // Not yet framed, the window's place is that of its frame for the window
    // manager as well as for the widget.
    if (!fensterflaeche) {
        fenster->move(rahmen.topLeft());
    } else if (!gerahmt) {
        if (rahmen.topLeft() != fenster->pos()) fenster->move(rahmen.topLeft());
        fensterflaeche->setFramePosition(rahmen.topLeft());
    } else if (rahmen.topLeft() != fensterflaeche->framePosition()) {
        fensterflaeche->setFramePosition(rahmen.topLeft());
    }
}

void zentriere(QWidget* fenster) {
    const QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect flaeche = bildschirm->availableGeometry();
    QRect lage = fenster->frameGeometry();
    lage.moveCenter(flaeche.center());
    // A window larger than the screen keeps its title bar on it, where the
    // user can reach and move it.
    fenster->move(std::max(lage.left(), flaeche.left()), std::max(lage.top(), flaeche.top()));
}

void platziereFenster(QWidget* fenster, bool zentriert) { new Platzierung(fenster, zentriert); }

}  // namespace fluvan::platform
