// Every window of the program's own keeps the standard scheme, whatever
// scheme or style the desktop sets: each is drawn, and the sheet saved, in a
// run under the default scheme and in a run under a dark one, each on a
// virtual X display of its own (the GTK theme needs one).
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/auslegungshilfe/frmEXCELBlatt.h"
#include "platform/rollflaeche.h"
#include "tests/app/ergebnisfenster.h"
#include "tests/conductivity/dokumente.h"
#include "tests/platform/ausgabe.h"
#include "tests/platform/echteanzeige.h"

namespace fluvan::test {
namespace {

struct Desktopschema {
    const char* name;
    const char* plugin;  // what it loads, in Qt's plugin folder
    std::vector<std::pair<const char*, const char*>> umgebung;
    bool pixelgleich;  // else a style that paints its own controls: every text stays dark on its light ground
};

const Desktopschema Schemata[] = {
    {"qt6ct_darker", "platformthemes/libqt6ct.so", {{"QT_QPA_PLATFORMTHEME", "qt6ct"}}, true},
    {"gtk3_Adwaita_dark",
     "platformthemes/libqgtk3.so",
     {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}},
     true},
    {"Adwaita_Dark", "styles/adwaita.so", {{"QT_STYLE_OVERRIDE", "Adwaita-Dark"}}, false},
};

// qt6ct takes its scheme from its configuration only.
constexpr const char* Qt6ctKonfiguration =
    "[Appearance]\n"
    "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
    "custom_palette=true\n"
    "style=Fusion\n";

void PrintTo(const Desktopschema& schema, std::ostream* aus) { *aus << schema.name; }

bool dunkel(QColor farbe) { return farbe.lightness() < 128; }

// Whether the picture has the default one's ground, its most frequent
// colour, and its darkest pixel: a menu in the desktop's font, which may be
// another than the default scheme's.
QString grundUndSchriftWieImStandard(const QImage& standard, const QImage& bild) {
    const auto auszaehlung = [](const QImage& b) {
        QHash<QRgb, int> anzahl;
        QRgb dunkelstes = qRgb(255, 255, 255);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QRgb farbe = b.pixel(x, y);
                ++anzahl[farbe];
                if (qGray(farbe) < qGray(dunkelstes)) dunkelstes = farbe;
            }
        QRgb grund = 0;
        for (auto i = anzahl.cbegin(); i != anzahl.cend(); ++i)
            if (i.value() > anzahl.value(grund)) grund = i.key();
        return std::pair{grund, dunkelstes};
    };
    const auto [grund, schrift] = auszaehlung(bild);
    const auto [standardgrund, standardschrift] = auszaehlung(standard);
    if (grund == standardgrund && schrift == standardschrift) return {};
    return QStringLiteral("ground %1, darkest %2; in the default scheme %3, %4")
        .arg(QColor(grund).name(), QColor(schrift).name(), QColor(standardgrund).name(), QColor(standardschrift).name());
}

// Whether each pixel dark in the default picture is dark in the other, and
// each light one light: the texts, lines and frames stand as they stood.
QString hellUndDunkelWieImStandard(const QImage& standard, const QImage& bild) {
    if (standard.size() != bild.size()) return QStringLiteral("another size");
    for (int y = 0; y < standard.height(); ++y)
        for (int x = 0; x < standard.width(); ++x) {
            const int vorher = qGray(standard.pixel(x, y)), jetzt = qGray(bild.pixel(x, y));
            if ((vorher < 100 && jetzt >= 100) || (vorher > 200 && jetzt <= 160))
                return QStringLiteral("grey %1 at %2, %3, in the default scheme %4").arg(jetzt).arg(x).arg(y).arg(vorher);
        }
    return {};
}

class Farbschema : public Ergebnisfenstertest, public ::testing::WithParamInterface<Desktopschema> {
protected:
    void SetUp() override {
        Ergebnisfenstertest::SetUp();
        platform::dienste().speicherdialog = &speicherdialog;
        platform::dienste().zwischenablage = &zwischenablage;
    }
    void TearDown() override {
        delete platform::fensterZeiger<app::frmEXCELBlatt>().data();
        Ergebnisfenstertest::TearDown();
    }

    struct Bild {
        QString name;
        QImage bild;
        bool desktopschrift = false;  // a menu: its font is the desktop's
    };

    // Each window as its picture shows it, with the text a user types or
    // picks; the menus and the list that open from the main form; the sheet
    // as saved, in the given file. Each waits for its window as long as a
    // loaded machine may take; the first that does not come ends the run.
    std::vector<Bild> bilder(const QString& bmp) {
        constexpr int Geduld = 30000;
        std::vector<Bild> bilder;
        // The same picture at any moment: a text cursor that does not blink,
        // and the window active, with its focus frame.
        QApplication::setCursorFlashTime(0);
        const auto nimm = [&](QWidget* fenster) {
            if (!QTest::qWaitForWindowActive(fenster, Geduld)) {
                ADD_FAILURE() << fenster->objectName().toStdString() << " does not become active";
                return false;
            }
            bilder.push_back({fenster->objectName(), platform::ganzesBild(fenster).toImage()});
            return true;
        };
        const auto popup = [&](const char* name, QWidget* fenster, const std::function<void()>& oeffne) {
            oeffne();
            if (!QTest::qWaitForWindowExposed(fenster, Geduld)) {
                ADD_FAILURE() << name << " does not come on the screen";
                return false;
            }
            bilder.push_back({QString::fromLatin1(name), fenster->grab().toImage(), qobject_cast<QMenu*>(fenster) != nullptr});
            fenster->hide();
            return true;
        };
        if (!nimm(platform::zeigeFenster<frmSplashscreen>())) return bilder;
        delete platform::fensterZeiger<frmSplashscreen>().data();
        if (!nimm(platform::zeigeFenster<frmSplashscreen1>())) return bilder;
        delete platform::fensterZeiger<frmSplashscreen1>().data();

        frmHauptForm* form = hauptform("D");
        form->txtKunde->setText(QStringLiteral("Muster GmbH"));
        form->txtTAG->setText(QStringLiteral("FT-101"));
        form->txtVKNummer->setText(QStringLiteral("4711"));
        if (!nimm(form) ||
            !popup("mnuAuswahl", form->mnuAuswahl,
                   [form] { form->mnuAuswahl->popup(form->mapToGlobal(QPoint(10, 10))); }) ||
            !popup("mnuMID", form->mnuMID, [form] { form->mnuMID->popup(form->mapToGlobal(QPoint(10, 10))); }) ||
            !popup("cboMIDDN", form->cboMIDDN->view()->window(), [form] { form->cboMIDDN->showPopup(); }))
            return bilder;

        app::Bild1* b = rechne("D", "12.5");
        if (!b) {
            ADD_FAILURE() << "no sheet";
            return bilder;
        }
        if (!nimm(b)) return bilder;
        speicherdialog.antwort = bmp;
        b->mnuSpeichern->trigger();
        bilder.push_back({QStringLiteral("gespeichert"), QImage(bmp, "bmp")});
        b->mnuDruckverlust->trigger();
        if (!nimm(diagramm()) || !nimm(platform::zeigeFenster<app::frmLeitfaehigkeit>(testdokument("auszug.rtf"))))
            return bilder;

        app::frmEXCELBlatt* hilfe = platform::zeigeFenster<app::frmEXCELBlatt>();
        QLineEdit* b9 = hilfe->OLE1->eingabezelle(QStringLiteral("B9"));
        QTest::mouseClick(b9, Qt::LeftButton, {}, b9->rect().center());
        QTest::keyClicks(b9, QStringLiteral("10"));
        nimm(hilfe);
        return bilder;
    }

    FesterSpeicherdialog speicherdialog;
    FakeZwischenablage zwischenablage;
};

// Under qt6ct's "darker" scheme and GTK's Adwaita:dark the windows, their
// menus and list and the saved sheet are, pixel for pixel, those of the
// default scheme; under the Adwaita-Dark style, which paints its own
// controls, every text of the default run stays dark on its light ground.
TEST_P(Farbschema, JedesFensterImStandardschema) {
    const Desktopschema& schema = GetParam();
    if (!aufX()) {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QLatin1Char('/') +
                           QString::fromLatin1(schema.plugin)))
            GTEST_SKIP() << "no " << schema.plugin << " (scripts/install-deps.sh installs it)";
        QTemporaryDir ordner;
        ASSERT_TRUE(ordner.isValid());
        Umgebung umgebung;
        umgebung.setze("FLUVAN_TEST_FARBBILDER", ordner.path());
        // The desktop of this run: the scheme only where asked, and no
        // settings of the machine's own.
        umgebung.setze("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("konfiguration")));
        for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "GTK_THEME", "XDG_CURRENT_DESKTOP",
                                 "DESKTOP_SESSION", "KDE_FULL_SESSION"})
            umgebung.entferne(name);
        laufeAufX({.fenstermanager = false});
        if (IsSkipped() || HasFailure()) return;

        ASSERT_TRUE(QDir().mkpath(ordner.filePath(QStringLiteral("konfiguration/qt6ct"))));
        QFile konfiguration(ordner.filePath(QStringLiteral("konfiguration/qt6ct/qt6ct.conf")));
        ASSERT_TRUE(konfiguration.open(QIODevice::WriteOnly) && konfiguration.write(Qt6ctKonfiguration) > 0);
        konfiguration.close();
        for (const auto& [name, wert] : schema.umgebung) umgebung.setze(name, QString::fromLatin1(wert));
        umgebung.setze("FLUVAN_TEST_SCHEMA", QString::fromLatin1(schema.name));
        laufeAufX({.fenstermanager = false});
        return;
    }
    const QDir ordner(qEnvironmentVariable("FLUVAN_TEST_FARBBILDER"));
    const QString schemaname = qEnvironmentVariable("FLUVAN_TEST_SCHEMA");
    const QString bmp = ordner.filePath((schemaname.isEmpty() ? QStringLiteral("standard") : schemaname) +
                                        QStringLiteral(".bmp"));
    const std::vector<Bild> bilder = this->bilder(bmp);
    if (HasFailure()) return;
    if (schemaname.isEmpty()) {
        for (const Bild& b : bilder) ASSERT_TRUE(b.bild.save(ordner.filePath(b.name + QStringLiteral(".png"))));
        return;
    }
    // The scheme is the desktop's: its palette, or its style, is dark.
    if (schema.pixelgleich) {
        ASSERT_TRUE(dunkel(QGuiApplication::palette().color(QPalette::Window))) << "the dark scheme is not in effect";
    } else {
        const std::unique_ptr<QStyle> stil(QStyleFactory::create(qEnvironmentVariable("QT_STYLE_OVERRIDE")));
        ASSERT_TRUE(stil && dunkel(stil->standardPalette().color(QPalette::Window))) << "no dark style";
    }
    for (const auto& [name, bild, desktopschrift] : bilder) {
        SCOPED_TRACE(name.toStdString());
        const QImage standard(ordner.filePath(name + QStringLiteral(".png")));
        ASSERT_FALSE(standard.isNull());
        if (desktopschrift) {
            EXPECT_EQ(grundUndSchriftWieImStandard(standard, bild).toStdString(), "");
        } else if (schema.pixelgleich) {
            EXPECT_TRUE(gleichePixel(bild, standard)) << name.toStdString();
        } else {
            EXPECT_EQ(hellUndDunkelWieImStandard(standard, bild).toStdString(), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, Farbschema, ::testing::ValuesIn(Schemata),
                         [](const ::testing::TestParamInfo<Desktopschema>& info) { return info.param.name; });

}  // namespace
}  // namespace fluvan::test
