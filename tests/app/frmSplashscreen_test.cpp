/*
 * Tests the start screens, mainly frmSplashscreen. Clicking each flag button stores that
 * language's code in v() and replaces the start screen with the main form, whose combo boxes and
 * v() fields hold the defaults plus that language's hour word. Further tests check that focus and
 * tab order cycle only through the flags, the flags' tooltips, plain-text labels that fit their
 * boxes, the frameless window, the product name's colours under a dark palette, and that the
 * background matches its drawing. Windows are opened with platform::zeigeFenster and read back
 * through v() and the platform window lookups.
 */
#include "app/frmSplashscreen.h"

#include <QLabel>

#include "app/bilder.h"
#include "tests/app/fenster.h"

namespace fluvan::test {
namespace {

struct Sprachknopf {
    // A pointer to member, so one loop can click a different button on each newly opened start
    // screen.
    QPushButton* frmSplashscreen::*knopf;
    const char* code;
    // The hour word expected both in cboZeitEinheiten and in v().ZeitEinheit for that language.
    const char* stunde;
};

class Startbild : public Fenstertest {};

TEST_F(Startbild, SprachknopfSpeichertDieSpracheUndOeffnetDieHauptform) {
    for (const Sprachknopf& fall :
         {Sprachknopf{&frmSplashscreen::cmdDeutsch, "D", "Stunde"},
          Sprachknopf{&frmSplashscreen::cmdEnglisch, "GB", "hour"},
          Sprachknopf{&frmSplashscreen::cmdFranz, "F", "Heure"}, Sprachknopf{&frmSplashscreen::cmdSpan, "E", "Hora"}}) {
        // Labels any failure with the language code, so the failing case can be told apart.
        SCOPED_TRACE(fall.code);
        // Runs before each language's start screen is opened, because the previous iteration left
        // its main form open.
        neuerFall();
        frmSplashscreen* start = platform::zeigeFenster<frmSplashscreen>();
        QTest::mouseClick(start->*fall.knopf, Qt::LeftButton);
        // Removes the closed windows, so that the fensterZeiger check below can find the start
        // screen gone.
        loescheGeschlosseneFenster();

        EXPECT_EQ(v().Sprache, fall.code);
        EXPECT_EQ(platform::fensterZeiger<frmSplashscreen>().data(), nullptr) << "the start screen is destroyed";
        frmHauptForm* form = platform::offenesFenster<frmHauptForm>();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->cboMIDDaten->currentText(), "Veltrum 220");
        EXPECT_EQ(form->cboMIDDN->currentText(), "DN 10 - 3/8\"");
        EXPECT_EQ(form->cboEinheiten->currentText(), "m3");
        EXPECT_EQ(form->cboZeitEinheiten->currentText(), QString::fromUtf8(fall.stunde));
        EXPECT_EQ(v().Geraetetyp, "Veltrum 220");
        EXPECT_EQ(v().Nennweite, "10");
        EXPECT_EQ(v().NennweiteZoll, "3/8");
        EXPECT_EQ(v().VolumenEinheit, "m3");
        EXPECT_EQ(v().VolumenFaktor, 1000.0f);
        EXPECT_EQ(v().ZeitEinheit, fall.stunde);
        EXPECT_EQ(v().ZeitFaktor, 3600.0f);
    }
}

TEST_F(Startbild, LeertasteNachDemStartWaehltDeutsch) {
    frmSplashscreen* start = platform::zeigeFenster<frmSplashscreen>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));
    // Focus has to start on the German flag, so a single Space press selects German.
    ASSERT_EQ(QApplication::focusWidget(), start->cmdDeutsch);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(v().Sprache, "D");
    EXPECT_NE(platform::offenesFenster<frmHauptForm>(), nullptr);
}

TEST_F(Startbild, NurDieFlaggenNehmenDenFokusInDieserFolge) {
    frmSplashscreen* start = platform::zeigeFenster<frmSplashscreen>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(start));
    QStringList folge;
    // Five presses over four flags: the fifth name shows focus wrapping back to cmdDeutsch, so no
    // other widget is in the chain.
    for (int i = 0; i < 5; ++i) {
        folge << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(folge, (QStringList{"cmdDeutsch", "cmdEnglisch", "cmdFranz", "cmdSpan", "cmdDeutsch"}));
    EXPECT_EQ(start->cmdEnglisch->toolTip(), "English");
    EXPECT_EQ(start->cmdFranz->toolTip(), QString::fromUtf8("Français"));
    EXPECT_EQ(start->cmdSpan->toolTip(), QString::fromUtf8("Español"));
}

TEST_F(Startbild, ZeigtDieTexteUnveraendertAlsKlartext) {
    frmSplashscreen* start = platform::zeigeFenster<frmSplashscreen>();
    EXPECT_EQ(start->Label4->text(), "Fluvan");
    EXPECT_EQ(start->Label7->text(), "II");
    EXPECT_EQ(start->Label1->text(),
              QString::fromUtf8("Genauigkeitskurve für  Magnetisch- Induktive und Ultraschall- Durchflussmesser "));
    EXPECT_EQ(start->Label6->text(),
              QString::fromUtf8("Curva de exactitud para caudalimetros electromagnéticos y ultrasonicos "));
    for (QLabel* label : start->findChildren<QLabel*>()) {
        // Image1 holds the background pixmap, not text, so the plain-text check leaves it out.
        if (label == start->Image1) continue;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        // Every subtitle fits its box with the substitute font.
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->objectName().toStdString();
        }
    }
    EXPECT_TRUE(start->windowFlags() & Qt::FramelessWindowHint);
}

// The product name keeps its colours on a desktop with light text on dark ground.
TEST_F(Startbild, ProduktnameSchwarzUndGrauAufJedemDesktop) {
    // The original palette is kept and restored at the end. Only EXPECTs run before the restore,
    // so a failing check still reaches it.
    const QPalette vorher = QApplication::palette();
    QPalette dunkel = vorher;
    dunkel.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dunkel);
    // Both start screens derive from app::Startbild, so one loop checks Label4 and Label7 on each.
    for (fluvan::app::Startbild* bild : std::initializer_list<fluvan::app::Startbild*>{
             platform::zeigeFenster<frmSplashscreen>(), platform::zeigeFenster<frmSplashscreen1>()}) {
        SCOPED_TRACE(bild->objectName().toStdString());
        EXPECT_EQ(bild->Label4->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(bild->Label7->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    }
    QApplication::setPalette(vorher);
}

// The background looks, pixel for pixel, as the drawing always did, smooth-
// scaled by its label. At scale 1 the label holds the picture kept of that
// scaling, so the start neither draws nor scales it.
TEST_F(Startbild, HintergrundWieGezeichnetUndGeglaettet) {
    for (fluvan::app::Startbild* bild : std::initializer_list<fluvan::app::Startbild*>{
             platform::zeigeFenster<frmSplashscreen>(), platform::zeigeFenster<frmSplashscreen1>()}) {
        SCOPED_TRACE(bild->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bild));
        // A pixmap exactly the label's size means the label holds the kept, already scaled
        // picture.
        EXPECT_EQ(bild->Image1->pixmap().size(), bild->Image1->size()) << "the drawing, not the kept picture";
        const QImage gezeigt = bild->grab().toImage();
        // Replaces it with a fresh drawing, which the label then scales. An identical grab proves
        // the kept picture matches that scaling pixel for pixel.
        bild->Image1->setPixmap(app::bilder::Hintergrund());
        EXPECT_TRUE(gezeigt == bild->grab().toImage())
            << "the kept picture is not the drawing's: scripts/startbildhintergrund.sh writes it anew";
    }
}

}  // namespace
}  // namespace fluvan::test
