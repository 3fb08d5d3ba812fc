// The windows on a desktop of two screens of different scales: a new window
// opens on the screen of the window it comes from, and a window moved to the
// other screen keeps its size in that screen's terms, its size hints and its
// picture with it.
#include <gtest/gtest.h>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/auslegungshilfe/frmEXCELBlatt.h"
#include "app/frmSplashscreen.h"
#include "app/frmSplashscreen1.h"
#include "platform/bmpspeicherung.h"
#include "platform/platzierung.h"
#include "platform/rollflaeche.h"
#include "platform/zeichnungslabel.h"
#include "tests/app/ergebnisfenster.h"
#include "tests/platform/echteanzeige.h"

namespace fluvan::test {
namespace {

// A laptop screen on the left at scale 1, a larger one on the right at scale
// 2, which is the primary one: the screen at the desktop's origin is not.
constexpr XAnzeige Zweischirmanzeige{.bildschirm = "1920x1080",
                                   .zweiterBildschirm = "2048x1536",
                                   .primaer = "DUMMY1",
                                   .skalierungen = "DUMMY0=1;DUMMY1=2"};

QScreen* bildschirm(const char* name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name)) return s;
    return nullptr;
}

// The screen in the display's pixels.
QRect geraetepixel(const QScreen* s) { return QRect(s->geometry().topLeft(), s->geometry().size() * s->devicePixelRatio()); }

// The window's inside as the X server has it, in the display's pixels.
QSize geraetegroesse(const QWidget* w) {
    xcb_connection_t* x = fenstermanager::verbindung();
    const fenstermanager::XAntwort<xcb_get_geometry_reply_t> lage(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, static_cast<xcb_window_t>(w->winId())), nullptr), &std::free);
    return lage ? QSize(lage->width, lage->height) : QSize();
}

// The smallest and largest size the window tells the window manager.
std::pair<QSize, QSize> groessengrenzen(const QWidget* w) {
    const std::vector<std::uint32_t> h =
        fenstermanager::eigenschaft(static_cast<xcb_window_t>(w->winId()), "WM_NORMAL_HINTS");
    if (h.size() < 9) return {};
    return {QSize(int(h[5]), int(h[6])), QSize(int(h[7]), int(h[8]))};
}

// Moves the window's frame to the given point of the display, as a window
// manager's key for the other monitor does: one move, by the window manager.
void verschiebe(const QWidget* w, QPoint wohin) {
    xcb_connection_t* x = fenstermanager::verbindung();
    xcb_client_message_event_t nachricht{};
    nachricht.response_type = XCB_CLIENT_MESSAGE;
    nachricht.format = 32;
    nachricht.window = static_cast<xcb_window_t>(w->winId());
    nachricht.type = fenstermanager::atom("_NET_MOVERESIZE_WINDOW");
    // North-west gravity, x and y given, from the user (a pager).
    nachricht.data.data32[0] = 1u | 1u << 8 | 1u << 9 | 2u << 12;
    nachricht.data.data32[1] = static_cast<std::uint32_t>(wohin.x());
    nachricht.data.data32[2] = static_cast<std::uint32_t>(wohin.y());
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_send_event(x, 0, wurzel, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&nachricht));
    xcb_flush(x);
}

// Whether the window is on the screen and the window manager has its frame
// there, wholly.
bool liegtAuf(const QWidget* w, const QScreen* s) {
    return w->windowHandle()->isExposed() && w->screen() == s &&
           geraetepixel(s).contains(fenstermanager::rahmen(w));
}

std::string lagetext(const QWidget* w) {
    const QRect r = fenstermanager::rahmen(w);
    const QSize g = geraetegroesse(w);
    return w->objectName().toStdString() + " on " + w->screen()->name().toStdString() + ", frame " +
           std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ", " +
           std::to_string(r.y()) + ", inside " + std::to_string(g.width()) + "x" + std::to_string(g.height());
}

class ZweiBildschirme : public Ergebnisfenstertest {
protected:
    // A plain window the user works in, active on the given screen: a new
    // window comes from it.
    void arbeiteAuf(const QScreen* s) {
        ausgang = std::make_unique<QWidget>();
        ausgang->setObjectName(QStringLiteral("Ausgang"));
        ausgang->setScreen(const_cast<QScreen*>(s));
        ausgang->setGeometry(QRect(s->geometry().topLeft() + QPoint(50, 50), QSize(120, 80)));
        ausgang->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ausgang.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return liegtAuf(ausgang.get(), s); }, 3000)) << lagetext(ausgang.get());
    }

    // The sheet as the user calculates it in the main form, which he works in.
    QWidget* blattVonDerHauptform() {
        frmHauptForm* form = hauptform("D");
        if (!QTest::qWaitForWindowActive(form)) return nullptr;
        return rechne("D", "12.5");
    }

    void TearDown() override {
        ausgang.reset();
        Ergebnisfenstertest::TearDown();
    }

    std::unique_ptr<QWidget> ausgang;
};

// The program's first window opens on the primary screen, here the one that
// is not at the desktop's origin.
TEST_F(ZweiBildschirme, ErstesFensterAufDemHauptbildschirm) {
    if (!aufX()) {
        laufeAufX(Zweischirmanzeige);
        return;
    }
    ASSERT_EQ(QGuiApplication::primaryScreen(), bildschirm("DUMMY1"));
    QWidget* start = platform::zeigeFenster<frmSplashscreen>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return liegtAuf(start, QGuiApplication::primaryScreen()); }, 5000))
        << lagetext(start);
}

// Each other window opens on the screen of the window it comes from, here
// moved to the one that is neither at the desktop's origin nor primary.
TEST_F(ZweiBildschirme, NeuesFensterAufDemBildschirmSeinerHerkunft) {
    if (!aufX()) {
        XAnzeige anzeige = Zweischirmanzeige;
        anzeige.primaer = "DUMMY0";
        laufeAufX(anzeige);
        return;
    }
    QScreen* rechts = bildschirm("DUMMY1");
    ASSERT_NE(rechts, nullptr) << "screens: " << QGuiApplication::screens().size();
    ASSERT_NE(QGuiApplication::primaryScreen(), rechts);
    struct Fall {
        const char* name;
        std::function<QWidget*()> herkunft;  // the window the new one comes from
        QScreen* dort;                       // where it is moved before
        std::function<QWidget*()> oeffne;
        QScreen* erwartet;
    };
    const Fall faelle[] = {
        {"the main form from the start screen", [] { return platform::zeigeFenster<frmSplashscreen>(); }, rechts,
         [] {
             QTest::mouseClick(platform::offenesFenster<frmSplashscreen>()->cmdDeutsch, Qt::LeftButton);
             return platform::offenesFenster<frmHauptForm>();
         },
         rechts},
        {"the sheet from the main form", [this] { return hauptform("D"); }, rechts,
         [this] { return rechne("D", "12.5"); }, rechts},
        {"the design aid from the main form", [this] { return hauptform("D"); }, rechts,
         [] {
             platform::offenesFenster<frmHauptForm>()->mnuEXCEL_Click();
             return platform::offenesFenster<app::frmEXCELBlatt>();
         },
         rechts},
        {"the info screen from the main form", [this] { return hauptform("D"); }, rechts,
         [] {
             platform::offenesFenster<frmHauptForm>()->mnuInfo_Click();
             frmSplashscreen1* info = platform::offenesFenster<frmSplashscreen1>();
             if (info) info->Timer1->stop();  // it stays until it has been looked at
             return info;
         },
         rechts},
        {"the diagram from the sheet", [this] { return rechne("D", "12.5"); }, rechts,
         [this] {
             blatt()->mnuDruckverlust_Click();
             return diagramm();
         },
         rechts},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        neuerFall();
        v().Sprache = "D";
        QWidget* herkunft = fall.herkunft();
        ASSERT_TRUE(QTest::qWaitForWindowActive(herkunft));
        ASSERT_TRUE(QTest::qWaitFor([&] { return platform::gerahmt(herkunft); }, 3000));
        QCoreApplication::processEvents();  // its fit once it is on the screen
        verschiebe(herkunft, geraetepixel(fall.dort).topLeft() + QPoint(40, 40));
        ASSERT_TRUE(QTest::qWaitFor([&] { return liegtAuf(herkunft, fall.dort); }, 5000)) << lagetext(herkunft);
        ASSERT_TRUE(QTest::qWaitForWindowActive(herkunft));
        QWidget* neu = fall.oeffne();
        ASSERT_NE(neu, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return liegtAuf(neu, fall.erwartet) && platform::gerahmt(neu); }, 5000))
            << lagetext(neu);
        delete platform::fensterZeiger<app::frmEXCELBlatt>().data();
    }
}

// Moved by the window manager to the screen of the other scale, a window
// keeps its size in that screen's terms, tells the window manager so, its
// logo is drawn for that screen, and its picture (what the sheet saves,
// prints and hands over) is the window as it is shown there: the same as
// where it opened on that screen.
TEST_F(ZweiBildschirme, FensterBehaeltSeineGroesseAufDemAnderenBildschirm) {
    if (!aufX()) {
        laufeAufX(Zweischirmanzeige);
        return;
    }
    QScreen* links = bildschirm("DUMMY0");
    QScreen* rechts = bildschirm("DUMMY1");
    ASSERT_TRUE(links && rechts) << "screens: " << QGuiApplication::screens().size();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    struct Fall {
        const char* name;
        QScreen* von;
        QScreen* nach;
        std::function<QWidget*()> zeige;
        QSize groesse;  // its size in the program's pixels
    };
    const Fall faelle[] = {
        {"the start screen 1 -> 2", links, rechts, [] { return platform::zeigeFenster<frmSplashscreen>(); }, {383, 382}},
        {"the start screen 2 -> 1", rechts, links, [] { return platform::zeigeFenster<frmSplashscreen>(); }, {383, 382}},
        {"the main form 1 -> 2", links, rechts, [this] { return hauptform("D"); }, {}},
        {"the main form 2 -> 1", rechts, links, [this] { return hauptform("D"); }, {}},
        {"the sheet 1 -> 2", links, rechts, [this] { return blattVonDerHauptform(); }, {}},
        {"the sheet 2 -> 1", rechts, links, [this] { return blattVonDerHauptform(); }, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        neuerFall();
        v().Sprache = "D";
        arbeiteAuf(fall.von);
        if (HasFatalFailure()) return;
        QWidget* fenster = fall.zeige();
        ASSERT_NE(fenster, nullptr);
        // Each of them has a fixed size.
        const QSize groesse = fall.groesse.isValid() ? fall.groesse : fenster->minimumSize();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return liegtAuf(fenster, fall.von) && platform::gerahmt(fenster) && fenster->size() == groesse &&
                       geraetegroesse(fenster) == groesse * fall.von->devicePixelRatio();
            },
            5000))
            << lagetext(fenster);
        ASSERT_EQ(platform::rollflaeche(fenster), nullptr) << "it fits either screen";

        verschiebe(fenster, geraetepixel(fall.nach).topLeft() + QPoint(60, 40));
        const qreal faktor = fall.nach->devicePixelRatio();
        const QSize geraete = groesse * faktor;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return liegtAuf(fenster, fall.nach) && geraetegroesse(fenster) == geraete; }, 5000))
            << lagetext(fenster);
        EXPECT_EQ(fenster->size(), groesse);
        const auto [kleinste, groesste] = groessengrenzen(fenster);
        EXPECT_EQ(kleinste, geraete) << "the size hints say the window's size on this screen";
        EXPECT_EQ(groesste, geraete);

        // Its picture box drawn for the new screen's pixels.
        const auto* bild = fenster->findChild<platform::Zeichnungslabel*>(QStringLiteral("Image1"));
        ASSERT_NE(bild, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bild->pixmap().size() == bild->contentsRect().size() * faktor; }, 3000))
            << bild->pixmap().width() << "x" << bild->pixmap().height();

        const QString datei = ordner.filePath(fenster->objectName() + QStringLiteral(".bmp"));
        ASSERT_TRUE(platform::schreibeBmp(platform::ganzesBild(fenster).toImage(), datei));
        const QImage bmp(datei);
        EXPECT_EQ(bmp.size(), geraete);
        EXPECT_EQ(qRound(bmp.dotsPerMeterX() * 0.0254), qRound(96 * faktor));
    }
}

// The X display's pointer to the given point, where weston under it has an
// output's window: weston's pointer goes with it.
void zeigerNach(QPoint wohin) {
    xcb_connection_t* x = fenstermanager::verbindung();
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_warp_pointer(x, XCB_NONE, wurzel, 0, 0, 0, 0, static_cast<std::int16_t>(wohin.x()),
                     static_cast<std::int16_t>(wohin.y()));
    // Done once the X server answers what came after it.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

// On Wayland the compositor chooses the output: weston shows the sheet on
// the larger output, where its pointer is, while the main form it comes from
// is on the small primary one, where the sheet would have to scroll. There it
// is fitted to the output it is shown on: whole, without scroll bars.
TEST_F(ZweiBildschirme, PasstAufDieAusgabeDerWaylandZeigt) {
    if (!aufWayland()) {
        laufeAufWayland({.zweiAusgaben = true});
        return;
    }
    QScreen* klein = bildschirm("X1");
    QScreen* gross = bildschirm("X2");
    ASSERT_TRUE(klein && gross) << "screens: " << QGuiApplication::screens().size();
    ASSERT_EQ(QGuiApplication::primaryScreen(), klein);
    // X2's window lies over X1's from the X display's origin on; X1's shows
    // beyond it.
    zeigerNach({2000, 1150});
    frmHauptForm* form = hauptform("D");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->windowHandle()->isExposed() && form->screen() == klein; }, 5000))
        << form->screen()->name().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    zeigerNach({100, 100});
    app::Bild1* b = rechne("D", "12.5");
    ASSERT_NE(b, nullptr);
    const auto ganz = [&] {
        QScrollArea* rolle = platform::rollflaeche(b);
        return b->windowHandle()->isExposed() && b->screen() == gross && b->size() == platform::ganzeGroesse(b) &&
               (!rolle || (!rolle->verticalScrollBar()->isVisible() && !rolle->horizontalScrollBar()->isVisible()));
    };
    EXPECT_TRUE(QTest::qWaitFor(ganz, 5000))
        << b->screen()->name().toStdString() << ", " << b->width() << "x" << b->height() << " of "
        << platform::ganzeGroesse(b).width() << "x" << platform::ganzeGroesse(b).height();
}

}  // namespace
}  // namespace fluvan::test
