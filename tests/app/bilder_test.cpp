// The program's own pictures at the scales of a 4K desktop: each is drawn
// for the screen's pixels and shown as drawn, not blown up from scale 1.
#include "app/bilder.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <vector>

#include "platform/fensteraufnahme.h"
#include "tests/app/ergebnisfenster.h"
#include "tests/platform/ausgabe.h"
#include "tests/platform/echteanzeige.h"

namespace fluvan::test {
namespace {

// The detail a picture holds: the mean squared step between neighbouring
// pixels' greys. A picture blown up from fewer pixels spreads each edge over
// more of them, in smaller steps.
double feinheit(const QImage& bild) {
    const QImage grau = bild.convertToFormat(QImage::Format_Grayscale8);
    double summe = 0;
    for (int y = 0; y + 1 < grau.height(); ++y) {
        const uchar *zeile = grau.constScanLine(y), *naechste = grau.constScanLine(y + 1);
        for (int x = 0; x + 1 < grau.width(); ++x) {
            const int rechts = zeile[x + 1] - zeile[x], unten = naechste[x] - zeile[x];
            summe += rechts * rechts + unten * unten;
        }
    }
    return summe / (double(grau.width()) * grau.height());
}

// What the screen shows of a picture, against the same drawing made at the
// screen's pixels and against the picture of the designed size blown up to
// them, as Qt did: as detailed as the one, clearly more than the other.
void wieGezeichnet(const QImage& gezeigt, const QImage& gezeichnet, const QImage& kleiner) {
    const QImage aufgeblasen = kleiner.scaled(gezeichnet.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GE(feinheit(gezeigt), 0.85 * feinheit(gezeichnet));
    EXPECT_LT(feinheit(aufgeblasen), 0.8 * feinheit(gezeichnet)) << "the measure tells a blown-up picture";
}

// The pictures in a row, for one measure of them all.
QImage nebeneinander(const std::vector<QImage>& bilder) {
    QImage reihe;
    for (const QImage& bild : bilder) {
        QImage laenger(reihe.width() + bild.width(), std::max(reihe.height(), bild.height()), QImage::Format_RGB32);
        laenger.fill(Qt::white);
        QPainter maler(&laenger);
        maler.drawImage(0, 0, reihe);
        maler.drawImage(reihe.width(), 0, bild);
        maler.end();
        reihe = laenger;
    }
    return reihe;
}

class Bildschirmbilder : public Ergebnisfenstertest {};

// At scales 1.75 and 2 the start screen's background and flags and the logo
// on the main form and the sheet are drawn for the window's device pixel
// ratio; the saved sheet states 96 dpi times the scale.
TEST_F(Bildschirmbilder, GezeichnetFuerDieBildschirmpixel) {
    if (!aufX()) {
        for (const char* massstab : {"1.75", "2"}) {
            SCOPED_TRACE(massstab);
            laufeAufX({.fenstermanager = false, .bildschirm = "3840x2400", .skalierung = massstab});
        }
        return;
    }
    const qreal faktor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    frmSplashscreen* start = platform::zeigeFenster<frmSplashscreen>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start));
    ASSERT_EQ(start->devicePixelRatio(), faktor);
    {
        SCOPED_TRACE("Hintergrund");
        const QSize geraete = start->Image1->size() * faktor;
        wieGezeichnet(start->Image1->grab().toImage(), app::bilder::Hintergrund(geraete).toImage(),
                      app::bilder::Hintergrund().toImage());
    }
    using app::bilder::Land;
    const std::pair<QPushButton*, Land> flaggen[] = {{start->cmdDeutsch, Land::Deutschland},
                                                     {start->cmdEnglisch, Land::Grossbritannien},
                                                     {start->cmdFranz, Land::Frankreich},
                                                     {start->cmdSpan, Land::Spanien}};
    // The four together: a flag of three stripes has too few edges to tell.
    std::vector<QImage> gezeigt, gezeichnet, entworfen;
    for (const auto& [knopf, land] : flaggen) {
        // What the button's style draws, at the window's ratio: as it is.
        const QPixmap symbol = knopf->icon().pixmap(knopf->iconSize(), faktor);
        EXPECT_EQ(symbol.devicePixelRatio(), faktor) << knopf->objectName().toStdString();
        gezeigt.push_back(symbol.toImage());
        gezeichnet.push_back(app::bilder::Flagge(land, symbol.size()).toImage());
        entworfen.push_back(app::bilder::Flagge(land).toImage().scaled(symbol.size(), Qt::IgnoreAspectRatio,
                                                                       Qt::SmoothTransformation));
    }
    {
        SCOPED_TRACE("Flaggen");
        wieGezeichnet(nebeneinander(gezeigt), nebeneinander(gezeichnet), nebeneinander(entworfen));
    }

    FesterSpeicherdialog speicherdialog;
    FakeZwischenablage zwischenablage;
    platform::dienste().speicherdialog = &speicherdialog;
    platform::dienste().zwischenablage = &zwischenablage;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    frmHauptForm* form = hauptform("D");
    app::Bild1* blatt = rechne("D", "12.5");
    ASSERT_NE(blatt, nullptr);
    for (QLabel* logo : {static_cast<QLabel*>(form->Image1), static_cast<QLabel*>(blatt->Image1)}) {
        SCOPED_TRACE(logo->window()->objectName().toStdString());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(logo->window()));
        const QSize geraete = logo->size() * faktor;
        wieGezeichnet(logo->grab().toImage(), app::bilder::Logo(geraete).toImage(),
                      app::bilder::Logo(logo->size()).toImage());
    }

    speicherdialog.antwort = ordner.filePath(QStringLiteral("blatt.bmp"));
    blatt->mnuSpeichern->trigger();
    QFile bmp(*speicherdialog.antwort);
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    const QByteArray kopf = bmp.read(54);
    ASSERT_EQ(kopf.size(), 54);
    EXPECT_EQ(qFromLittleEndian<qint32>(kopf.constData() + 18), qRound(blatt->width() * faktor));
    EXPECT_EQ(qFromLittleEndian<quint32>(kopf.constData() + 38), quint32(qRound(96 * faktor / 0.0254)));
}

}  // namespace
}  // namespace fluvan::test
