// Every window of the program carries the program's icon, in the title bar
// and the task bar, instead of the window manager's generic one.
#include "app/auslegungshilfe/frmEXCELBlatt.h"
#include "app/programmsymbol.h"
#include "tests/app/ergebnisfenster.h"

namespace fluvan::test {
namespace {

class Programmsymbol : public Ergebnisfenstertest {};

// Each size is the drawing's PNG of that size; a size between two is the
// larger one scaled down, and none is scaled up.
TEST_F(Programmsymbol, JedeGroesseAusIhremBild) {
    const QIcon programm = app::programmsymbol();
    for (const int seite : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(seite);
        const QImage datei(QStringLiteral(FLUVAN_SYMBOLORDNER "/%1x%1/apps/org.fluvan.fluvan2.png").arg(seite));
        ASSERT_EQ(datei.size(), QSize(seite, seite));
        // As a pixmap holds it, with its colours premultiplied by their opacity.
        const auto vormultipliziert = [](const QImage& bild) {
            return bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        EXPECT_TRUE(vormultipliziert(programm.pixmap(seite).toImage()) == vormultipliziert(datei));
    }
    EXPECT_EQ(programm.pixmap(20).size(), QSize(20, 20));
    EXPECT_EQ(programm.actualSize(QSize(20, 20)), QSize(20, 20));
    EXPECT_EQ(programm.pixmap(300).size(), QSize(256, 256));
    EXPECT_EQ(programm.pixmap(QSize(64, 32)).size(), QSize(32, 32));
    EXPECT_FALSE(programm.pixmap(32, QIcon::Disabled).toImage() == programm.pixmap(32).toImage()) << "greyed";
}

TEST_F(Programmsymbol, JedesFensterTraegtEs) {
    const QIcon programm = app::programmsymbol();
    ASSERT_FALSE(programm.isNull());
    for (const QSize groesse : {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)})
        EXPECT_TRUE(programm.availableSizes().contains(groesse)) << groesse.width();

    std::vector<QWidget*> fenster{platform::zeigeFenster<frmSplashscreen>()};
    app::Bild1* b = rechne("D", "12.5");
    ASSERT_NE(b, nullptr);
    b->mnuDruckverlust->trigger();
    frmHauptForm* form = platform::offenesFenster<frmHauptForm>();
    form->mnuLeitfaehigkeit->trigger();
    form->mnuEXCEL->trigger();
    fenster.insert(fenster.end(), {form, b, diagramm(), platform::offenesFenster<app::frmLeitfaehigkeit>(),
                                   platform::offenesFenster<app::frmEXCELBlatt>()});
    form->mnuInfo->trigger();
    fenster.push_back(platform::offenesFenster<frmSplashscreen1>());

    for (QWidget* w : fenster) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->windowIcon().availableSizes(), programm.availableSizes());
        EXPECT_TRUE(w->windowIcon().pixmap(32).toImage() == programm.pixmap(32).toImage());
    }
    delete platform::fensterZeiger<app::frmEXCELBlatt>().data();
}

}  // namespace
}  // namespace fluvan::test
