// Access keys pressed as the user does, through the window system: Alt with
// the underlined letter acts on the first press, and a key that also belongs
// to something else never ends the program, however often it is pressed.
#include <QMenu>
#include <QWindow>

#include "tests/app/ergebnisfenster.h"

namespace fluvan::test {
namespace {

class Zugriffstasten : public Ergebnisfenstertest {
protected:
    enum class Fenster { Hauptform, Blatt };

    QMainWindow* oeffne(Fenster fenster, const char* sprache) {
        QMainWindow* offen = hauptform(sprache);
        if (fenster == Fenster::Blatt) offen = rechne(sprache, "12.5");
        return offen && aktiviere(offen) ? offen : nullptr;
    }

    static bool aktiviere(QWidget* fenster) {
        fenster->activateWindow();
        return QTest::qWaitForWindowActive(fenster);
    }

    // A key as the keyboard sends it: through the window's QWindow, so that
    // it goes through the shortcuts as a real key does.
    static void druecke(QWidget* fenster, Qt::Key taste, Qt::KeyboardModifiers mit = Qt::AltModifier) {
        QTest::keyClick(fenster->windowHandle(), taste, mit);
    }
};

TEST_F(Zugriffstasten, EndeWirktBeimErstenDruck) {
    struct Fall {
        const char* name;
        Fenster fenster;
        const char* sprache;
        Qt::Key taste;
    };
    // The Spanish main form's "&Terminar" shares its key with "&Tipo": it has
    // no row here.
    const Fall faelle[] = {
        {"Hauptform D: &Ende, Knopf und Menue", Fenster::Hauptform, "D", Qt::Key_E},
        {"Hauptform GB: &End, Knopf und Menue", Fenster::Hauptform, "GB", Qt::Key_E},
        {"Hauptform F: &Fin, Knopf und Menue", Fenster::Hauptform, "F", Qt::Key_F},
        {"Blatt D: &Ende, Knopf und Menue", Fenster::Blatt, "D", Qt::Key_E},
        {"Blatt GB: &End, Knopf und Menue", Fenster::Blatt, "GB", Qt::Key_E},
        {"Blatt F: &Fin, Knopf und Menue", Fenster::Blatt, "F", Qt::Key_F},
        {"Blatt E: &Salir, nur der Knopf", Fenster::Blatt, "E", Qt::Key_S},
        {"Blatt E: &Fin, nur das Menue", Fenster::Blatt, "E", Qt::Key_F},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        neuerFall();
        QMainWindow* fenster = oeffne(fall.fenster, fall.sprache);
        ASSERT_NE(fenster, nullptr);
        druecke(fenster, fall.taste);
        // A button's key clicks it with the platform's short press animation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ende.beendet > 0; }, 1000)) << "the first press ends nothing";
        EXPECT_EQ(ende.beendet, 1);
    }
}

// A key carried by two things goes to one of them, at every press: a
// menu-bar entry before a button, the left menu-bar entry before the right.
// Its End keeps the letter underlined but never takes the key.
TEST_F(Zugriffstasten, GeteilteTasteWirktBeimErstenDruckUndJedesMal) {
    enum class Wirkung { OeffnetMenue, ZeigtLeitfaehigkeit };
    struct Fall {
        const char* name;
        Fenster fenster;
        const char* sprache;
        Qt::Key taste;
        Wirkung wirkung;
        const char* menue;            // the menu it opens
        const char* fokus = nullptr;  // where the focus stands, if not where the window puts it
    };
    const Fall faelle[] = {
        {"Hauptform E: &Tipo vor &Terminar (Menue und Knopf)", Fenster::Hauptform, "E", Qt::Key_T,
         Wirkung::OeffnetMenue, "mnuAuswahl"},
        {"Hauptform E: &Tipo, aus dem Zahlenfeld Endwert", Fenster::Hauptform, "E", Qt::Key_T, Wirkung::OeffnetMenue,
         "mnuAuswahl", "txtVolumen"},
        {"Hauptform GB: &Conductivity vor &Calculation", Fenster::Hauptform, "GB", Qt::Key_C,
         Wirkung::ZeigtLeitfaehigkeit, nullptr},
        {"Hauptform F: &Conductivité vor &Calculation", Fenster::Hauptform, "F", Qt::Key_C,
         Wirkung::ZeigtLeitfaehigkeit, nullptr},
        {"Hauptform E: &Coductividad vor &Calculatión", Fenster::Hauptform, "E", Qt::Key_C,
         Wirkung::ZeigtLeitfaehigkeit, nullptr},
        {"Blatt D: &Diagramm vor &Druckverlust", Fenster::Blatt, "D", Qt::Key_D, Wirkung::OeffnetMenue,
         "mnuDiagrammdrucken"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        neuerFall();
        QMainWindow* fenster = oeffne(fall.fenster, fall.sprache);
        ASSERT_NE(fenster, nullptr);
        if (fall.fokus) fenster->findChild<QWidget*>(QString::fromLatin1(fall.fokus))->setFocus();
        auto* menue = fall.menue ? fenster->findChild<QMenu*>(QString::fromLatin1(fall.menue)) : nullptr;
        for (int druck = 1; druck <= 3; ++druck) {
            SCOPED_TRACE(testing::Message() << "press " << druck);
            druecke(fenster, fall.taste);
            if (fall.wirkung == Wirkung::OeffnetMenue) {
                ASSERT_NE(menue, nullptr);
                EXPECT_TRUE(QTest::qWaitFor([&] { return menue->isVisible(); }, 1000)) << "the menu stays shut";
                // Out of the menu and the menu bar again, as the user leaves them.
                druecke(fenster, Qt::Key_Escape, Qt::NoModifier);
                druecke(fenster, Qt::Key_Escape, Qt::NoModifier);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !menue->isVisible(); }, 1000));
            } else {
                EXPECT_TRUE(
                    QTest::qWaitFor([] { return platform::offenesFenster<frmLeitfaehigkeit>() != nullptr; }, 1000))
                    << "the first press only moves the focus";
                delete platform::fensterZeiger<frmLeitfaehigkeit>().data();
                ASSERT_TRUE(aktiviere(fenster));
            }
            EXPECT_EQ(ende.beendet, 0);
        }
    }
}

}  // namespace
}  // namespace fluvan::test
