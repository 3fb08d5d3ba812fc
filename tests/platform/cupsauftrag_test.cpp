// A print on a printer of a real print system: the job it takes, with the
// dialog's choices and the whole document, or the box when it takes none.
#include "platform/cupsauftrag.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QRandomGenerator>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QSpinBox>
#include <QTimer>

#include "platform/fensterdruck.h"
#include "platform/modaldialoge.h"
#include "platform/qt_meldungen.h"
#include "tests/platform/antworter.h"
#include "tests/platform/ausgabeprotokoll.h"
#include "tests/platform/drucksystem.h"
#include "tests/platform/echteanzeige.h"
#include "tests/platform/vermittler.h"

namespace fluvan::test {
namespace {

using platform::CupsOptionen;

// Blue, with a red block at its top-left, so that the printed page shows
// where the picture lies.
QImage testbild(QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(QColor(30, 80, 160));
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 90; ++x) bild.setPixelColor(x, y, QColor(200, 40, 40));
    return bild;
}

class Druckauftrag : public ::testing::Test {
protected:
    // One print system for all cases: it takes a moment to start.
    static void SetUpTestSuite() { drucksystem = std::make_unique<Drucksystem>(); }
    static void TearDownTestSuite() { drucksystem.reset(); }
    void SetUp() override {
        if (!drucksystem->laeuft()) GTEST_SKIP() << drucksystem->warumNicht();
        base::Variable::instanz() = base::Variable{};
    }
    void TearDown() override { base::Variable::instanz() = base::Variable{}; }

    // The queue's job that the print made, when it made exactly one.
    static std::optional<Auftrag> neuerAuftrag(const char* warteschlange, std::size_t vorher) {
        return neuerAuftrag(*drucksystem, warteschlange, vorher);
    }
    static std::optional<Auftrag> neuerAuftrag(const Drucksystem& system, const char* warteschlange,
                                               std::size_t vorher) {
        const auto auftraege = system.auftraege(warteschlange);
        if (auftraege.size() != vorher + 1) return std::nullopt;
        return auftraege.back();
    }

    inline static std::unique_ptr<Drucksystem> drucksystem;
};

TEST_F(Druckauftrag, DieWahlDesDialogsReistMitDemGanzenDokument) {
    using Merkmale = std::map<std::string, std::string>;
    struct Fall {
        const char* name;
        output::Druckregel regel;
        QSize bild;
        std::function<void(QPrinter&)> waehle;
        Merkmale merkmale;
        QSizeF punkte;  // the document's page
        bool grau;
    };
    const Merkmale vorgaben{{"job-name", "Fluvan II"}, {"document-name-supplied", "Fluvan II"},
                            {"copies", "<none>"},      {"Collate", "<none>"},
                            {"media", "A4"},           {"sides", "one-sided"},
                            {"print-color-mode", "<none>"}};
    const Fall faelle[] = {
        // The sheet lies landscape on its page.
        {"Vorgaben, das Blatt", output::DruckBild1, {640, 480}, nullptr, vorgaben, {842, 595}, false},
        {"Zwei sortierte Kopien auf Letter, lange Kante, grau; das Diagramm hoch",
         output::DruckBild2,
         {400, 500},
         [](QPrinter& drucker) {
             drucker.setCopyCount(2);
             drucker.setCollateCopies(true);
             drucker.setPageSize(QPageSize(QPageSize::Letter));
             drucker.setDuplex(QPrinter::DuplexLongSide);
             drucker.setColorMode(QPrinter::GrayScale);
         },
         {{"job-name", "Fluvan II"},
          {"copies", "2"},
          {"Collate", "true"},
          {"media", "Letter"},
          {"sides", "two-sided-long-edge"},
          {"print-color-mode", "monochrome"}},
         {612, 792},
         true},
        // Turned over as a landscape page is read.
        {"Beidseitig nach Vorgabe, quer",
         output::DruckBild1,
         {640, 480},
         [](QPrinter& drucker) { drucker.setDuplex(QPrinter::DuplexAuto); },
         {{"sides", "two-sided-short-edge"}},
         {842, 595},
         false},
        // The dialog's pages set these; they decide over the dialog's own
        // choice of one side.
        {"Die Optionen der Seiten des Dialogs",
         output::DruckBild2,
         {640, 480},
         [](QPrinter& drucker) {
             drucker.printEngine()->setProperty(CupsOptionen,
                                                QStringList{"page-set", "odd", "number-up", "2", "job-priority", "70",
                                                            "page-ranges", "1", "sides", "two-sided-short-edge"});
         },
         {{"job-name", "Fluvan II"},
          {"page-set", "odd"},
          {"number-up", "2"},
          {"job-priority", "70"},
          {"page-ranges", "1-1"},
          {"sides", "two-sided-short-edge"}},
         {842, 595},
         false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::size_t vorher = drucksystem->auftraege(Drucksystem::Nimmt).size();
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(QStringLiteral("Fluvan II"));  // as the print command names it
        drucker.setPrinterName(QString::fromLatin1(Drucksystem::Nimmt));
        ASSERT_TRUE(drucker.isValid());
        if (fall.waehle) fall.waehle(drucker);

        ASSERT_TRUE(platform::Ausdruck(drucker, testbild(fall.bild), fall.regel)) << drucksystem->protokoll().data();

        const auto auftrag = neuerAuftrag(Drucksystem::Nimmt, vorher);
        ASSERT_TRUE(auftrag);
        for (const auto& [name, wert] : fall.merkmale) EXPECT_EQ(auftrag->merkmal(name), wert) << name;
        ASSERT_FALSE(auftrag->dokument.isEmpty());
        const Seite seite = lesePdf(auftrag->dokument);
        EXPECT_EQ(seite.seiten, 1);
        EXPECT_NEAR(seite.punkte.width(), fall.punkte.width(), 1);
        EXPECT_NEAR(seite.punkte.height(), fall.punkte.height(), 1);
        EXPECT_EQ(seite.titel.toStdString(), "Fluvan II");
        // The picture from the printable area's corner, a quarter inch in,
        // with its red block at the top-left: the whole of it on the page.
        ASSERT_FALSE(seite.bild.isNull());
        const QRect bild = bedruckt(seite.bild);
        EXPECT_NEAR(bild.left(), 25, 2);
        EXPECT_NEAR(bild.top(), 25, 2);
        const QColor mitte = seite.bild.pixelColor(bild.center());
        const QColor block = seite.bild.pixelColor(bild.left() + 50 * bild.width() / fall.bild.width(),
                                                   bild.top() + 35 * bild.height() / fall.bild.height());
        if (fall.grau) {
            EXPECT_EQ(mitte.red(), mitte.blue());
            EXPECT_EQ(block.red(), block.green());
        } else {
            EXPECT_NEAR(mitte.blue(), 160, 12);
            EXPECT_NEAR(block.red(), 200, 12);
        }
        // The printer is noted as for every print.
        EXPECT_EQ(base::Variable::instanz().Druckername, Drucksystem::Nimmt);
    }
}

// The platform's own dialog leaves its choices where the job finds them.
TEST_F(Druckauftrag, DieWahlImDialogDesSystems) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Fluvan II"));
    bool gewaehlt = false;
    QTimer waehler;
    QObject::connect(&waehler, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        waehler.stop();
        auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* kopien = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* seiten = dialog->findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
        if (drucker && kopien && seiten) {
            drucker->setCurrentIndex(drucker->findText(QString::fromLatin1(Drucksystem::Nimmt)));
            kopien->setValue(3);
            // All, odd, even.
            seiten->setCurrentIndex(1);
            gewaehlt = true;
        }
        gewaehlt ? dialog->accept() : dialog->reject();
    });
    waehler.start(10);
    platform::QtDruckdialog dialog;
    const std::size_t vorher = drucksystem->auftraege(Drucksystem::Nimmt).size();
    ASSERT_TRUE(dialog.ShowPrinter(drucker));
    ASSERT_TRUE(gewaehlt);

    ASSERT_TRUE(platform::Ausdruck(drucker, testbild({640, 480}), output::DruckBild1));
    const auto auftrag = neuerAuftrag(Drucksystem::Nimmt, vorher);
    ASSERT_TRUE(auftrag);
    EXPECT_EQ(auftrag->merkmal("copies"), "3");
    EXPECT_EQ(auftrag->merkmal("page-set"), "odd");
    EXPECT_EQ(auftrag->merkmal("job-name"), "Fluvan II");
}

// Nothing printed and false, so that the print command shows its box; and
// no document left anywhere.
TEST_F(Druckauftrag, OhneAuftragKeinErfolg) {
    struct Fall {
        const char* name;
        const char* warteschlange;
        bool systemFort;
        std::string grund;
    };
    for (const Fall& fall :
         {Fall{"Die Warteschlange weist Aufträge ab", Drucksystem::Weist, false,
               "print on Weist failed: Create-Job: Destination \"Weist\" is not accepting jobs."},
          Fall{"Das Drucksystem ist fort", Drucksystem::Nimmt, true, "print on Nimmt failed: cannot connect"}}) {
        SCOPED_TRACE(fall.name);
        // Its own print system, when that is to go away.
        std::optional<Drucksystem> eigenes;
        if (fall.systemFort) {
            eigenes.emplace();
            ASSERT_TRUE(eigenes->laeuft()) << eigenes->warumNicht();
        }
        Drucksystem& system = eigenes ? *eigenes : *drucksystem;
        const QStringList vorher = system.dokumente();
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setPrinterName(QString::fromLatin1(fall.warteschlange));
        ASSERT_TRUE(drucker.isValid());
        if (fall.systemFort) system.beende();
        const Ausgabeprotokoll protokoll;

        EXPECT_FALSE(platform::Ausdruck(drucker, testbild({640, 480}), output::DruckBild1));
        EXPECT_EQ(system.dokumente(), vorher);
        sagtWarum(protokoll.zeilen(), fall.grund.c_str());
        if (!fall.systemFort) {
            EXPECT_TRUE(system.auftraege(fall.warteschlange).empty());
        }
    }
}

// A queue that wants to know who prints learns it as from the print
// system's own commands, without a question: on the print system's socket
// from the socket itself, on 127.0.0.1 from the print system's local
// certificate, which names a user of its system group.
TEST_F(Druckauftrag, WerDrucktErfaehrtDasDrucksystemOhneFrage) {
    struct Fall {
        const char* name;
        const char* warteschlange;
        bool ueberTcp;
    };
    const Drucksystem system(true);
    ASSERT_TRUE(system.laeuft()) << system.warumNicht();
    for (const Fall& fall : {Fall{"Jeder Benutzer, am Socket", Drucksystem::Fragt, false},
                             Fall{"Die Systemgruppe, am Socket", Drucksystem::Verwaltet, false},
                             Fall{"Die Systemgruppe, auf 127.0.0.1", Drucksystem::Verwaltet, true}}) {
        SCOPED_TRACE(fall.name);
        const std::size_t vorher = system.auftraege(fall.warteschlange).size();
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(QStringLiteral("Fluvan II"));
        drucker.setPrinterName(QString::fromLatin1(fall.warteschlange));
        // Only the print goes across 127.0.0.1: Qt's own look-ups of the
        // printer stay on the socket.
        std::optional<Umgebung> ueberTcp;
        if (fall.ueberTcp) {
            ueberTcp.emplace();
            ueberTcp->setze("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(system.port()));
        }
        const Ausgabeprotokoll protokoll;

        const bool gedruckt = platform::Ausdruck(drucker, testbild({640, 480}), output::DruckBild1);
        ueberTcp.reset();

        EXPECT_TRUE(gedruckt);
        sagtWarum(protokoll.zeilen(), nullptr);
        const auto auftrag = neuerAuftrag(system, fall.warteschlange, vorher);
        ASSERT_TRUE(auftrag);
        ASSERT_FALSE(auftrag->dokument.isEmpty());
        EXPECT_EQ(lesePdf(auftrag->dokument).seiten, 1);
    }
}

// A print through a stand-in in front of the print system, which may take a
// request and never answer it, with a short deadline.
class StummesDrucksystem : public Ausgabetest {
protected:
    static constexpr std::chrono::milliseconds Frist{1500};

    static void SetUpTestSuite() { drucksystem = std::make_unique<Drucksystem>(); }
    static void TearDownTestSuite() { drucksystem.reset(); }
    void SetUp() override {
        Ausgabetest::SetUp();
        if (!drucksystem->laeuft()) GTEST_SKIP() << drucksystem->warumNicht();
        gesichert = platform::druckweg();
        platform::druckweg().frist = Frist;
        platform::dienste().druckdialog = &warteschlange;
    }
    void TearDown() override {
        platform::druckweg() = gesichert;
        Ausgabetest::TearDown();
    }

    inline static std::unique_ptr<Drucksystem> drucksystem;
    Warteschlangendialog warteschlange;

private:
    platform::Druckweg gesichert;
};

// The print system's address for every thread while it lives, the window's
// thread included (libcups keeps the address it found first for each).
class Drucksystemadresse {
public:
    explicit Drucksystemadresse(const QString& socket) : umgebung(std::make_unique<Umgebung>()) {
        umgebung->setze("CUPS_SERVER", socket);
        cupsSetServer(nullptr);
    }
    ~Drucksystemadresse() {
        umgebung.reset();
        cupsSetServer(nullptr);
    }
    Drucksystemadresse(const Drucksystemadresse&) = delete;
    Drucksystemadresse& operator=(const Drucksystemadresse&) = delete;

private:
    std::unique_ptr<Umgebung> umgebung;
};

// Noise over most of the window, which no compression shrinks: the print's
// document is large.
void verrausche(Testfenster& fenster) {
    QImage rauschen(480, 320, QImage::Format_RGB32);
    QRandomGenerator zufall(35);
    for (int y = 0; y < rauschen.height(); ++y)
        for (int x = 0; x < rauschen.width(); ++x) rauschen.setPixel(x, y, zufall.generate() | 0xff000000u);
    auto* flaeche = new QLabel(fenster.centralWidget());
    flaeche->setPixmap(QPixmap::fromImage(rauschen));
    flaeche->setGeometry(80, 100, rauschen.width(), rauschen.height());
}

// Counts what the window paints.
class Malzaehler : public QObject {
public:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) ++gemalt;
        return false;
    }
    int gemalt = 0;
};

// A print across a link of its own conditions, set once the dialog has
// closed. The print waits as long as anything moves and gives up only when
// nothing has gone to or come from the print system for the deadline; a job
// that the print system has printed is a print done, however late its
// answer. Meanwhile the window's thread runs, draws the window and shows the
// wait cursor; a failure shows the box, names its step and leaves no job
// waiting in the queue that the print system still answers for.
TEST_F(StummesDrucksystem, DruckOderMeldungJeNachLeitung) {
    using std::chrono::milliseconds;
    struct Fall {
        const char* name;
        std::function<void(Leitung&)> stelle;
        const char* auftrag;  // the state of the print's job; nullptr: none made
        const char* grund;    // why it failed; nullptr: printed whole
        int fristen;          // deadlines waited out at least
        const char* drucker = Drucksystem::Nimmt;
    };
    const int pauseKurz = static_cast<int>(Frist.count() * 2 / 3);
    qint64 groesse = 0;  // of the document that the first print sends
    const Fall faelle[] = {
        {"schnell", [](Leitung&) {}, "completed", nullptr, 0},
        // Three answers, each with its pause.
        {"jede Antwort stockt kuerzer als die Frist",
         [&](Leitung& l) {
             l.pauseNach = 20;
             l.pauseMs = pauseKurz;
         },
         "completed", nullptr, 0},
        {"Antworten langsam", [](Leitung& l) { l.zurueck = 2000; }, "completed", nullptr, 0},
        // The document takes two and a half deadlines.
        {"Dokument laedt stetig langsamer als in der Frist",
         [&](Leitung& l) { l.hin = static_cast<int>(groesse * 1000 / (Frist.count() * 5 / 2)); }, "completed",
         nullptr, 0},
        {"die Antwort auf das Dokument bleibt aus, gedruckt ist es",
         [](Leitung& l) { l.haeltBei = IPP_OP_SEND_DOCUMENT; }, "completed", nullptr, 1},
        {"die erste Antwort stockt laenger als die Frist",
         [](Leitung& l) {
             l.pauseNach = 20;
             l.pauseMs = static_cast<int>(Frist.count() * 3);
         },
         nullptr, "Get-Printer-Attributes: nothing went to or came from the print system for 1.5 s", 1},
        {"nach dem Dialog antwortet nichts mehr", [](Leitung& l) { l.haeltAlles = true; }, nullptr,
         "Get-Printer-Attributes: nothing went to or came from the print system for 1.5 s", 1},
        {"der Auftrag wird nie beantwortet", [](Leitung& l) { l.schluckt = IPP_OP_CREATE_JOB; }, nullptr,
         "Create-Job: nothing went to or came from the print system for 1.5 s", 1},
        // The print system says the job still receives its document.
        {"das Dokument wird nie beantwortet", [](Leitung& l) { l.schluckt = IPP_OP_SEND_DOCUMENT; }, "canceled",
         "Send-Document: nothing went to or came from the print system for 1.5 s", 1},
        // The job waits in its queue with the whole document: printed once
        // the queue goes on.
        {"die Warteschlange haelt, die Antwort auf das Dokument bleibt aus",
         [](Leitung& l) { l.haeltBei = IPP_OP_SEND_DOCUMENT; }, "pending", nullptr, 1, Drucksystem::Haelt},
        // It has printed, but the print system does not say so.
        {"ab dem Dokument antwortet nichts mehr",
         [](Leitung& l) {
             l.haeltBei = IPP_OP_SEND_DOCUMENT;
             l.danachAlles = true;
         },
         "completed",
         "Send-Document: nothing went to or came from the print system for 1.5 s; the job is not cancelled: "
         "Get-Job-Attributes: nothing went to or came from the print system for 1.5 s",
         2},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.gezeigt.clear();
        Vermittler vermittler(drucksystem->port());
        ASSERT_TRUE(vermittler.laeuft());
        const Drucksystemadresse adresse(vermittler.adresse());
        warteschlange.warteschlange = fall.drucker;
        const std::size_t vorher = drucksystem->auftraege(fall.drucker).size();
        Testfenster fenster(640, 480);
        verrausche(fenster);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        Malzaehler maler;
        fenster.installEventFilter(&maler);
        QElapsedTimer dauer;
        std::vector<qint64> ticks;  // from the dialog's close
        std::vector<int> zeiger;    // the cursor's shape at each tick
        int gemaltVorher = 0;
        warteschlange.waehrendDesDialogs = [&] {
            fall.stelle(vermittler.leitung);
            dauer.start();
        };
        QTimer uhr;
        QObject::connect(&uhr, &QTimer::timeout, [&] {
            if (!dauer.isValid()) return;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            zeiger.push_back(cursor ? cursor->shape() : -1);
            ticks.push_back(dauer.elapsed());
            if (zeiger.size() == 1) gemaltVorher = maler.gemalt;
            fenster.update();
        });
        uhr.start(50);
        const Ausgabeprotokoll protokoll;

        platform::Drucken(fenster, *fenster.Picture1, output::DruckBild1);

        const milliseconds verstrichen(dauer.elapsed());
        uhr.stop();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        const auto auftraege = drucksystem->auftraege(fall.drucker);
        if (fall.auftrag) {
            ASSERT_EQ(auftraege.size(), vorher + 1);
            EXPECT_EQ(auftraege.back().merkmal("job-state"), fall.auftrag);
        } else {
            EXPECT_EQ(auftraege.size(), vorher);
        }
        sagtWarum(protokoll.zeilen(), fall.grund);
        EXPECT_EQ(meldungen.gezeigt, fall.grund ? fehlschlag() : std::vector<Meldung>{});
        if (!fall.grund) {
            // The whole document.
            ASSERT_FALSE(auftraege.back().dokument.isEmpty());
            EXPECT_EQ(lesePdf(auftraege.back().dokument).seiten, 1);
            groesse = QFileInfo(auftraege.back().dokument).size();
        }
        EXPECT_GE(verstrichen, fall.fristen * Frist);
        if (fall.grund) {
            EXPECT_LT(verstrichen, (fall.fristen + 2) * Frist);
        }
        // Waiting, drawn, every tick of it (a tick may come after the wait,
        // on the way to the box); and the ticks never stop for long on the way
        // to the box or the print.
        ASSERT_GE(zeiger.size(), 1u);
        EXPECT_EQ(zeiger.front(), Qt::WaitCursor);
        EXPECT_TRUE(std::is_partitioned(zeiger.begin(), zeiger.end(), [](int form) { return form == Qt::WaitCursor; }));
        EXPECT_GE(maler.gemalt - gemaltVorher, static_cast<int>(zeiger.size()) - 2);
        if (verstrichen >= Frist) {
            ticks.push_back(verstrichen.count());
            qint64 luecke = ticks.front();
            for (std::size_t i = 1; i < ticks.size(); ++i) luecke = std::max(luecke, ticks[i] - ticks[i - 1]);
            EXPECT_LT(luecke, Frist.count() / 2);
        }
    }
}

// The print gives up on the answer to its document while the print system
// still receives it: the print system says the job lacks its document, and
// has printed it by the time the cancel comes. The cancel that finds the job
// printed leaves a print done, without the box.
TEST_F(StummesDrucksystem, EinAbbruchDerDenAuftragGedrucktFindet) {
    Vermittler vermittler(drucksystem->port());
    ASSERT_TRUE(vermittler.laeuft());
    const Drucksystemadresse adresse(vermittler.adresse());
    const std::size_t vorher = drucksystem->auftraege(Drucksystem::Nimmt).size();
    const auto gedruckt = [&] {
        const auto auftraege = drucksystem->auftraege(Drucksystem::Nimmt);
        return auftraege.size() == vorher + 1 && auftraege.back().merkmal("job-state") == "completed";
    };
    // On the link's thread, asking the print system on its own socket.
    vermittler.leitung.vorDemAbbruch = [&] {
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!gedruckt() && std::chrono::steady_clock::now() < bis)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    warteschlange.waehrendDesDialogs = [&] { vermittler.leitung.dokumentBisZumAbbruch = true; };
    Testfenster fenster(640, 480);
    fenster.show();
    const Ausgabeprotokoll protokoll;

    platform::Drucken(fenster, *fenster.Picture1, output::DruckBild1);

    EXPECT_EQ(vermittler.abbrueche(), 1);
    EXPECT_TRUE(meldungen.gezeigt.empty());
    sagtWarum(protokoll.zeilen(), nullptr);
    ASSERT_TRUE(gedruckt());
    const auto auftraege = drucksystem->auftraege(Drucksystem::Nimmt);
    ASSERT_FALSE(auftraege.back().dokument.isEmpty());
    EXPECT_EQ(lesePdf(auftraege.back().dokument).seiten, 1);
}

// A print server that wants a password (Basic authentication) gets it from a
// question in a window of the program, asked on the window's thread at most
// once per print, the user's name filled in; never from a terminal. Cancel,
// or a password the print system refuses, gives the box and says that the
// print system wanted a password; the password itself is written nowhere.
TEST_F(StummesDrucksystem, KennwortNurAusDemFensterDesProgramms) {
    const QString benutzer = QString::fromUtf8(cupsUser());
    const QByteArray ausweis = (benutzer.toUtf8() + ":Ge-heim 7").toBase64();
    struct Fall {
        const char* name;
        std::optional<platform::Zugangsdaten> antwort;
        int schluckt;         // the operation whose request is never answered
        const char* auftrag;  // the state of the print's job; nullptr: none made
        const char* grund;    // why it failed; nullptr: printed whole
    };
    const Fall faelle[] = {
        {"Abbrechen", std::nullopt, 0, nullptr,
         "Get-Printer-Attributes: the print system wanted a password and did not get one"},
        {"Das richtige Kennwort", platform::Zugangsdaten{benutzer, QStringLiteral("Ge-heim 7")}, 0, "completed",
         nullptr},
        {"Ein falsches Kennwort", platform::Zugangsdaten{benutzer, QStringLiteral("Falsch 8")}, 0, nullptr,
         "Get-Printer-Attributes: the print system wanted a password and did not get one"},
        // The job is cancelled on a connection of its own, with the same
        // password and no second question.
        {"Richtig, aber das Dokument bleibt unbeantwortet", platform::Zugangsdaten{benutzer, QStringLiteral("Ge-heim 7")},
         IPP_OP_SEND_DOCUMENT, "canceled", "Send-Document: nothing went to or came from the print system for 1.5 s"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.gezeigt.clear();
        kennwortdialog.gefragt.clear();
        kennwortdialog.antwort = fall.antwort;
        Vermittler vermittler(drucksystem->port());
        ASSERT_TRUE(vermittler.laeuft());
        const Drucksystemadresse adresse(vermittler.adresse());
        const std::size_t vorher = drucksystem->auftraege(Drucksystem::Nimmt).size();
        // Qt's own look-ups of the printer, before the dialog closes, know no
        // password.
        warteschlange.waehrendDesDialogs = [&] {
            vermittler.leitung.anmeldung = ausweis.constData();
            vermittler.leitung.schluckt = fall.schluckt;
        };
        Testfenster fenster(640, 480);
        fenster.show();
        const Ausgabeprotokoll protokoll;

        platform::Drucken(fenster, *fenster.Picture1, output::DruckBild1);

        EXPECT_EQ(kennwortdialog.gefragt, std::vector<QString>{benutzer});
        EXPECT_TRUE(kennwortdialog.aufDemFensterfaden);
        EXPECT_GE(vermittler.abgewiesen(), 1);
        sagtWarum(protokoll.zeilen(), fall.grund);
        for (const QString& zeile : protokoll.zeilen()) {
            EXPECT_FALSE(zeile.contains(QStringLiteral("Ge-heim")) || zeile.contains(QStringLiteral("Falsch")) ||
                         zeile.contains(QString::fromLatin1(ausweis)))
                << zeile.toStdString();
        }
        EXPECT_EQ(meldungen.gezeigt, fall.grund ? fehlschlag() : std::vector<Meldung>{});
        const auto auftraege = drucksystem->auftraege(Drucksystem::Nimmt);
        if (fall.auftrag) {
            ASSERT_EQ(auftraege.size(), vorher + 1);
            EXPECT_EQ(auftraege.back().merkmal("job-state"), fall.auftrag);
        } else {
            EXPECT_EQ(auftraege.size(), vorher);
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// The state letter of a process as /proc shows it: 'T' when stopped; 0 once
// it is gone.
char prozesszustand(qint64 nummer) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(nummer));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    const qsizetype ende = text.lastIndexOf(')');
    return ende >= 0 && ende + 2 < text.size() ? text[ende + 2] : 0;
}

// Runs the current test again as a job in the background of a terminal of
// its own (a pseudo-terminal, the controlling terminal of a shell with job
// control), as a program started with "&": whatever it reads from or sets on
// the terminal stops it, and whatever it writes there is read back here.
void laufeImHintergrundEinesTerminals() {
    const int meister = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(meister, 0);
    ASSERT_TRUE(::grantpt(meister) == 0 && ::unlockpt(meister) == 0);
    const QByteArray name = ::ptsname(meister);
    ::fcntl(meister, F_SETFL, ::fcntl(meister, F_GETFL) | O_NONBLOCK);
    QByteArray terminal;
    const auto lies = [&] {
        char block[4096];
        ssize_t n = 0;
        while ((n = ::read(meister, block, sizeof block)) > 0) terminal.append(block, n);
    };
    QProcessEnvironment umgebung = anzeige::umgebung("offscreen");
    umgebung.insert(QStringLiteral("FLUVAN_IM_HINTERGRUND"), QStringLiteral("1"));
    QProcess kind;
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.setChildProcessModifier([&name] {
        ::setsid();
        const int fd = ::open(name.constData(), O_RDWR);
        if (fd >= 0) ::ioctl(fd, TIOCSCTTY, 0);
    });
    // The job's number first, then its output.
    kind.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-mc"),
                                                      QStringLiteral("\"$@\" & echo \"job $!\"; wait $!"),
                                                      QStringLiteral("sh")} +
                                              anzeige::testaufruf());
    qint64 job = 0;
    bool angehalten = false;
    const bool geendet = QTest::qWaitFor(
        [&] {
            lies();
            if (!job && kind.canReadLine()) job = kind.readLine().mid(4).trimmed().toLongLong();
            angehalten = job && prozesszustand(job) == 'T';
            return angehalten || kind.state() == QProcess::NotRunning;
        },
        60000);
    if (job && (angehalten || !geendet)) ::kill(static_cast<pid_t>(job), SIGKILL);
    kind.waitForFinished(10000);
    lies();
    ::close(meister);
    EXPECT_FALSE(angehalten) << "the program was stopped by the terminal";
    EXPECT_FALSE(terminal.contains("Password")) << terminal.constData();
    EXPECT_TRUE(terminal.isEmpty()) << terminal.constData();
    ASSERT_TRUE(geendet) << "the program does not end";
    const QString ausgabe = QString::fromLocal8Bit(kind.readAll());
    if (kind.exitCode() == 0 && ausgabe.contains(QStringLiteral("[  SKIPPED ] 1 test")))
        GTEST_SKIP() << ausgabe.toStdString();
    EXPECT_TRUE(kind.exitCode() == 0 && ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test.")))
        << ausgabe.toStdString();
}

// Started from a terminal, in its background, the print that wants a
// password neither writes to the terminal nor reads from it, and is not
// stopped by it: the program's own question comes, over the printing window,
// while the window's thread runs on; its Cancel gives the box.
TEST_F(StummesDrucksystem, KeinKennwortAmTerminal) {
    if (!qEnvironmentVariableIsSet("FLUVAN_IM_HINTERGRUND")) {
        laufeImHintergrundEinesTerminals();
        return;
    }
    platform::QtKennwortdialog frage;
    platform::dienste().kennwortdialog = &frage;
    Vermittler vermittler(drucksystem->port());
    ASSERT_TRUE(vermittler.laeuft());
    const Drucksystemadresse adresse(vermittler.adresse());
    warteschlange.waehrendDesDialogs = [&] { vermittler.leitung.anmeldung = "eW91OnBhc3M="; };
    Testfenster fenster(640, 480);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const platform::FragendesFenster fragt(&fenster);
    int ticks = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] { ++ticks; });
    uhr.start(10);
    // Answered once the window's thread has ticked on under the question.
    int beiDerFrage = -1;
    const Antworter antworter([&] {
        if (beiDerFrage < 0) beiDerFrage = ticks;
        return ticks >= beiDerFrage + 5;
    });
    const Ausgabeprotokoll protokoll;

    platform::Drucken(fenster, *fenster.Picture1, output::DruckBild1);

    ASSERT_EQ(antworter.gesehen.size(), 1u);
    EXPECT_EQ(antworter.gesehen[0].was.toStdString(), "QDialog");
    EXPECT_EQ(antworter.gesehen[0].eltern, &fenster);
    EXPECT_GE(ticks, beiDerFrage + 5);
    EXPECT_EQ(meldungen.gezeigt, fehlschlag());
    sagtWarum(protokoll.zeilen(), "the print system wanted a password and did not get one");
}

// A copy of the print system's library in a folder of its own, in which one
// function has another name; its name for QLibrary, or nothing. The library
// must not call the function itself, or the copy would not load.
QString bibliothekOhne(const QString& ordner, const char* funktion) {
    Dl_info geladen{};
    if (!dladdr(reinterpret_cast<void*>(&cupsServer), &geladen) || !geladen.dli_fname) return {};
    QFile original(QFile::decodeName(geladen.dli_fname));
    if (!original.open(QIODevice::ReadOnly) || !QDir().mkpath(ordner)) return {};
    QByteArray inhalt = original.readAll();
    const QByteArray name = QByteArray(1, '\0') + funktion + '\0';
    const qsizetype stelle = inhalt.indexOf(name);
    if (stelle < 0 || inhalt.indexOf(name, stelle + 1) >= 0) return {};
    inhalt[stelle + 1] = 'X';
    QFile kopie(ordner + QStringLiteral("/libcups.so.2"));
    if (!kopie.open(QIODevice::WriteOnly) || kopie.write(inhalt) != inhalt.size()) return {};
    return ordner + QStringLiteral("/cups");
}

// Without the print system's library, or with one that lacks a function, the
// print fails as any other and says which; the next print loads the library
// again.
TEST_F(StummesDrucksystem, OhneBibliothekDieMeldung) {
    const QString ohne = bibliothekOhne(pfad(QStringLiteral("bibliothek")), "ippGetRequestId");
    ASSERT_FALSE(ohne.isEmpty());
    struct Fall {
        const char* name;
        QString bibliothek;
        QString grund;
    };
    const Fall faelle[] = {
        {"Keine Bibliothek", QStringLiteral("fluvan-ohne-drucksystem"),
         QStringLiteral("print on Nimmt failed: the print system's library cannot be loaded: ")},
        {"Eine Funktion fehlt", ohne,
         QStringLiteral("print on Nimmt failed: the print system's library %1/libcups.so.2 has no function "
                        "ippGetRequestId")
             .arg(pfad(QStringLiteral("bibliothek")))},
    };
    Testfenster fenster(640, 480);
    fenster.show();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.gezeigt.clear();
        const std::size_t vorher = drucksystem->auftraege(Drucksystem::Nimmt).size();
        {
            const Ausgabeprotokoll protokoll;
            platform::druckweg().bibliothek = fall.bibliothek;
            platform::Drucken(fenster, *fenster.Picture1, output::DruckBild1);
            EXPECT_EQ(meldungen.gezeigt, fehlschlag());
            sagtWarum(protokoll.zeilen(), fall.grund.toUtf8().constData());
            EXPECT_EQ(drucksystem->auftraege(Drucksystem::Nimmt).size(), vorher);
        }
        meldungen.gezeigt.clear();
        platform::druckweg().bibliothek = QStringLiteral("cups");
        platform::Drucken(fenster, *fenster.Picture1, output::DruckBild1);
        EXPECT_TRUE(meldungen.gezeigt.empty());
        EXPECT_EQ(drucksystem->auftraege(Drucksystem::Nimmt).size(), vorher + 1);
    }
}

// The user closes the window with its title bar's close while the print
// waits for a print system that does not answer: the box comes, and once it
// is answered the window closes, as after a print that succeeded the moment
// the wait ends. On X, where the window manager's close reaches the program.
TEST_F(StummesDrucksystem, SchliessenWaehrendDesWartensNachDerAntwort) {
    if (!aufX()) {
        laufeAufX({.fenstermanager = false});
        return;
    }
    platform::QtMeldungen box;
    platform::dienste().meldungen = &box;
    Vermittler vermittler(drucksystem->port());
    vermittler.leitung.schluckt = IPP_OP_CREATE_JOB;
    ASSERT_TRUE(vermittler.laeuft());
    const Drucksystemadresse adresse(vermittler.adresse());
    auto* fenster = new Testfenster(640, 480);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<Testfenster> offen(fenster);
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    bool geschlossen = false;  // asked to close while the print waits
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        if (geschlossen || !QGuiApplication::overrideCursor()) return;
        fenstermanager::schliesse(fenster);
        geschlossen = true;
    });
    uhr.start(20);
    // Answered as a user does, once it is on the screen.
    const Antworter antworter([] {
        const QWidget* box = QApplication::activeModalWidget();
        return box && box->windowHandle() && box->windowHandle()->isExposed();
    });

    platform::Drucken(*fenster, *fenster->Picture1, output::DruckBild1);

    ASSERT_TRUE(geschlossen);
    ASSERT_EQ(antworter.gesehen.size(), 1u);
    EXPECT_EQ(antworter.gesehen.front().was.toStdString(), "Operation not possible!");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !offen; }, 5000)) << "the window stays open";
    delete offen.data();
}

}  // namespace
}  // namespace fluvan::test
