// The print command over a slow link to the print system: before the print
// system is asked anything, the menu is closed on the screen and the wait
// cursor shows, until the printer dialog is up.
#include <cups/cups.h>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/fensterdruck.h"
#include "tests/platform/antworter.h"
#include "tests/platform/drucksystem.h"
#include "tests/platform/echteanzeige.h"
#include "tests/platform/vermittler.h"

namespace fluvan::test {
namespace {

// What the display server shows of a rectangle of the screen, in its pixels.
QImage bildschirm(const QRect& flaeche) {
    xcb_connection_t* x = fenstermanager::verbindung();
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const fenstermanager::XAntwort<xcb_get_image_reply_t> antwort(
        xcb_get_image_reply(
            x,
            xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, wurzel, static_cast<std::int16_t>(flaeche.x()),
                          static_cast<std::int16_t>(flaeche.y()), static_cast<std::uint16_t>(flaeche.width()),
                          static_cast<std::uint16_t>(flaeche.height()), ~0u),
            nullptr),
        &std::free);
    if (!antwort || antwort->depth != 24 ||
        xcb_get_image_data_length(antwort.get()) != flaeche.width() * flaeche.height() * 4)
        return {};
    return QImage(xcb_get_image_data(antwort.get()), flaeche.width(), flaeche.height(), QImage::Format_RGB32).copy();
}

// Whether the display server has the window mapped.
bool abgebildet(xcb_window_t fenster) {
    xcb_connection_t* x = fenstermanager::verbindung();
    const fenstermanager::XAntwort<xcb_get_window_attributes_reply_t> attribute(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, fenster), nullptr), &std::free);
    return attribute && attribute->map_state != XCB_MAP_STATE_UNMAPPED;
}

// What the screen showed when a request reached the print system.
struct Stand {
    int zeiger;          // the cursor's shape; -1: none of the program's own
    bool menue;          // the menu's window mapped
    bool wieGezeichnet;  // the window on the screen as it draws itself
};

// What each request finds until the dialog is up, once the menu is open: it
// outlives the stand-in, whose threads report to it.
struct Beobachtung {
    QRect flaeche;                    // the window's, on the screen
    QImage gezeichnet;                // as the window draws itself
    xcb_window_t menue{};             // the menu's window
    std::atomic<bool> offen = false;  // the menu is open, the rest is set
    std::atomic<bool> dialogOben = false;
    std::mutex sperre;
    std::vector<Stand> staende;

    // On the stand-in's thread, while the window's thread waits for the
    // answer; the display server may still be taking what it sent before it
    // asked.
    void anfrage() {
        if (!offen || dialogOben) return;
        const auto jetzt = [&] {
            const QCursor* zeiger = QGuiApplication::overrideCursor();
            return Stand{zeiger ? zeiger->shape() : -1, abgebildet(menue), bildschirm(flaeche) == gezeichnet};
        };
        Stand stand = jetzt();
        const std::lock_guard gesperrt(sperre);
        if (staende.empty()) {
            const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while ((stand.menue || !stand.wieGezeichnet) && std::chrono::steady_clock::now() < frist) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                stand = jetzt();
            }
        }
        staende.push_back(stand);
    }
};

class WartenBisZumDruckdialog : public Ausgabetest {
protected:
    void SetUp() override {
        Ausgabetest::SetUp();
        platform::dienste().druckdialog = &dialog;
    }
    platform::QtDruckdialog dialog;
};

// Straight, and across a link of 20 KB/s each way whose every answer pauses.
// Each request, until the dialog is up, finds the menu gone from the screen,
// the window drawn where it stood, and the wait cursor; once the dialog is up
// the cursor is the dialog's own, and none stays after it is cancelled.
TEST_F(WartenBisZumDruckdialog, ZeichenVorJederFrageAnsDrucksystem) {
    if (!aufX()) {
        laufeAufX({.fenstermanager = false});
        return;
    }
    const Drucksystem drucksystem;
    if (!drucksystem.laeuft()) GTEST_SKIP() << drucksystem.warumNicht();
    struct Fall {
        const char* name;
        std::function<void(Leitung&)> stelle;
    };
    const Fall faelle[] = {
        {"direkt", [](Leitung&) {}},
        {"langsam mit Pausen",
         [](Leitung& l) {
             l.hin = 20000;
             l.zurueck = 20000;
             l.pauseNach = 100;
             l.pauseMs = 200;
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Beobachtung beobachtung;
        Vermittler vermittler(drucksystem.port());
        ASSERT_TRUE(vermittler.laeuft());
        vermittler.beiAnfrage = [&](int) { beobachtung.anfrage(); };
        fall.stelle(vermittler.leitung);
        Umgebung umgebung;
        umgebung.setze("CUPS_SERVER", vermittler.adresse());
        cupsSetServer(nullptr);

        Testfenster fenster(640, 480);
        QMenu* menue = fenster.menuBar()->actions().front()->menu();
        QAction* drucken = menue->actions().front();
        QObject::connect(drucken, &QAction::triggered, &fenster,
                         [&] { platform::Drucken(fenster, *fenster.Picture1, output::DruckBild1); });
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        beobachtung.flaeche = QRect(fenster.mapToGlobal(QPoint(0, 0)), fenster.size());
        beobachtung.gezeichnet = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bildschirm(beobachtung.flaeche) == beobachtung.gezeichnet; }, 10000))
            << "the window is not on the screen as it draws itself";

        QTest::mouseClick(fenster.menuBar(), Qt::LeftButton, {},
                          fenster.menuBar()->actionGeometry(menue->menuAction()).center());
        // Open on the screen, drawn.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return menue->isVisible() && abgebildet(menue->winId()) &&
                       bildschirm(menue->geometry()) == menue->grab().toImage().convertToFormat(QImage::Format_RGB32);
            },
            10000));
        beobachtung.menue = static_cast<xcb_window_t>(menue->winId());
        beobachtung.offen = true;
        int zeigerImDialog = -2;
        const Antworter antworter(
            [] {
                const QWidget* dialog = QApplication::activeModalWidget();
                return qobject_cast<const QPrintDialog*>(dialog) && dialog->windowHandle()->isExposed();
            },
            [&] {
                beobachtung.dialogOben = true;
                const QCursor* zeiger = QGuiApplication::overrideCursor();
                zeigerImDialog = zeiger ? zeiger->shape() : -1;
            });

        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(drucken).center());

        cupsSetServer(nullptr);
        ASSERT_EQ(antworter.gesehen.size(), 1u);
        EXPECT_EQ(antworter.gesehen.front().was.toStdString(), "QPrintDialog");
        EXPECT_EQ(zeigerImDialog, -1);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(meldungen.gezeigt.empty());
        const std::lock_guard gesperrt(beobachtung.sperre);
        const std::vector<Stand>& staende = beobachtung.staende;
        ASSERT_FALSE(staende.empty()) << "the print system was never asked";
        for (std::size_t i = 0; i < staende.size(); ++i) {
            SCOPED_TRACE("request " + std::to_string(i + 1) + " of " + std::to_string(staende.size()));
            EXPECT_EQ(staende[i].zeiger, Qt::WaitCursor);
            EXPECT_FALSE(staende[i].menue);
            EXPECT_TRUE(staende[i].wieGezeichnet);
        }
    }
}

}  // namespace
}  // namespace fluvan::test
