// What a screen reader hears of the windows' controls, read through Qt's
// accessibility interfaces, as its bridge to the desktop reads them.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/auslegungshilfe/frmEXCELBlatt.h"
#include "conductivity/stofftabelle.h"
#include "platform/bildhalter.h"
#include "tests/app/ergebnisfenster.h"
#include "tests/platform/echteanzeige.h"

namespace fluvan::test {
namespace {

QAccessibleInterface* zugang(QObject* objekt) { return QAccessible::queryAccessibleInterface(objekt); }

// The caption a control is labelled by; a group box around it is none.
QWidget* beschriftungVon(QWidget* steuerelement) {
    for (const auto& [andere, art] : zugang(steuerelement)->relations(QAccessible::Label))
        if (qobject_cast<QLabel*>(andere->object())) return static_cast<QWidget*>(andere->object());
    return nullptr;
}

// What a screen reader speaks as the name of an input. A drop-down list names
// itself by its current entry on this desktop; it is spoken with the caption
// it is labelled by.
QString gesprochenerName(QWidget* eingabe) {
    if (qobject_cast<QComboBox*>(eingabe)) {
        QWidget* label = beschriftungVon(eingabe);
        return label ? zugang(label)->text(QAccessible::Name) : QString();
    }
    return zugang(eingabe)->text(QAccessible::Name);
}

// The inputs of a window and the tab stops a screen reader lands on; the
// option buttons also when they are not selected, which takes them out of
// the tab order.
QList<QWidget*> eingaben(QWidget* fenster) {
    QList<QWidget*> liste;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisibleTo(fenster)) continue;
        // The picture box keeps a capture and shows nothing: nothing beside it names it.
        if (dynamic_cast<platform::Bildhalter*>(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(w)) liste << w;
    }
    return liste;
}

// Runs the current test again on a virtual X display with the desktop's
// accessibility bus, where a screen reader finds the program: Qt's bridge to
// it is active there, and what changes is sent.
void laufeMitBildschirmleser() {
    const QString bus =
        QStandardPaths::findExecutable(QStringLiteral("at-spi-bus-launcher"),
                                       {QStringLiteral("/usr/libexec"), QStringLiteral("/usr/lib/at-spi2-core")});
    if (bus.isEmpty()) GTEST_SKIP() << "no accessibility bus (at-spi2-core)";
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
        GTEST_SKIP() << "no session bus (dbus)";
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "no Xvfb or xprop: not run on an X display";
    QTemporaryDir laufzeit;  // the buses' sockets, private and gone afterwards
    ASSERT_TRUE(laufzeit.isValid());
    QProcessEnvironment umgebung = anzeige::umgebung("xcb");
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    // As with a screen reader running: the bridge does not wait to be asked.
    umgebung.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // In a session bus of its own, the accessibility bus lives as long as the test.
    const char* mitBus = R"(bus=$1; shift; "$bus" & b=$!; "$@"; rc=$?; kill $b; wait $b; exit $rc)";
    anzeige::laufeMitXvfb(umgebung, {QStringLiteral("1280x1024"), QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("-")},
                          {QStringLiteral("dbus-run-session"), QStringLiteral("--"), QStringLiteral("/bin/sh"),
                           QStringLiteral("-c"), QString::fromLatin1(mitBus), QStringLiteral("sh"), bus});
}

class Vorlesenamen : public Ergebnisfenstertest {
protected:
    enum class Fenster { Start, Hauptform, Leitfaehigkeit, Blatt, Diagramm, Auslegungshilfe };

    void TearDown() override {
        platform::schliesseFenster<app::frmEXCELBlatt>();
        Ergebnisfenstertest::TearDown();
    }

    QWidget* oeffne(Fenster fenster, const char* sprache) {
        v().Sprache = sprache;
        switch (fenster) {
            case Fenster::Start: return platform::zeigeFenster<frmSplashscreen>();
            case Fenster::Hauptform: return hauptform(sprache);
            case Fenster::Leitfaehigkeit: return platform::zeigeFenster<app::frmLeitfaehigkeit>();
            case Fenster::Blatt: return rechne(sprache, "12.5");
            case Fenster::Diagramm: {
                app::Bild1* b = rechne(sprache, "12.5");
                if (!b) return nullptr;
                b->mnuDruckverlust->trigger();
                return diagramm();
            }
            case Fenster::Auslegungshilfe: return platform::zeigeFenster<app::frmEXCELBlatt>();
        }
        return nullptr;
    }
};

TEST_F(Vorlesenamen, JedeEingabeTraegtIhreBeschriftung) {
    struct Fall {
        Fenster fenster;
        const char* sprache;
        std::map<const char*, const char*> namen;  // control: what is spoken
    };
    const Fall faelle[] = {
        {Fenster::Hauptform,
         "D",
         {{"txtKunde", "Firma"},
          {"txtTAG", "TAG- Nr."},
          {"txtVKNummer", "VK- Nummer"},
          {"cboMIDDaten", "Gerätetype"},
          {"cboMIDDN", "Nennweite"},
          {"cboEinheiten", "Volumen-Einheit"},
          {"cboZeitEinheiten", "Zeit-Einheit"},
          {"txtVolumen", "Endwert"},
          {"txtDichte", "Dichte"},
          {"txtVisco", "Viskosität"},
          {"txtLaenge", "Baulänge"},
          {"Option1", "Flansch DIN"},
          {"Option2", "Flansch ANSI"},
          {"Option3", "Flansch Baulänge"},
          {"cmdEnde", "Ende"},
          {"cmdFehlerkurve", "Berechnung"}}},
        {Fenster::Hauptform,
         "GB",
         {{"txtKunde", "Company"},
          {"txtTAG", "TAG- No."},
          {"txtVKNummer", "VK-number"},
          {"cboMIDDaten", "Instrument type"},
          {"cboMIDDN", "Size"},
          {"cboEinheiten", "Volume"},
          {"cboZeitEinheiten", "Time"},
          {"txtVolumen", "Max. value"},
          {"txtDichte", "Density"},
          {"txtVisco", "Viscosity"},
          {"txtLaenge", "Length"},
          {"Option1", "Connection DIN"},
          {"Option2", "Connection ANSI"},
          {"Option3", "Connection Length"},
          {"cmdEnde", "End"},
          {"cmdFehlerkurve", "Calculation"}}},
        {Fenster::Hauptform,
         "E",
         {{"txtTAG", "Nú.- TAG."}, {"cboMIDDN", "Tamaño"}, {"txtDichte", "Densidad"}, {"Option3", "Brida Dimension"}}},
        {Fenster::Start,
         "",
         {{"cmdDeutsch", "Deutsch"}, {"cmdEnglisch", "English"}, {"cmdFranz", "Français"}, {"cmdSpan", "Español"}}},
        {Fenster::Leitfaehigkeit, "D", {{"List1", "Leitfähigkeit"}, {"cmdEnde", "Ende"}}},
        {Fenster::Leitfaehigkeit, "GB", {{"List1", "Conductivity"}, {"cmdEnde", "End"}}},
        {Fenster::Blatt, "D", {{"MSChart1", "Genauigkeit unter Referenzbedingung"}}},
        {Fenster::Diagramm, "GB", {{"MSChart2", "Pressure loss"}}},
        {Fenster::Auslegungshilfe,
         "D",
         {{"B9", "Durchfluss [m³/h] (Messbereichsendwert)"},
          {"B14", "Durchfluss [l/s] (Messbereichsendwert)"},
          {"B24", "US flow rate [gpm] (upper range value)"},
          {"B29", "UK flow rate [gpm] (upper range value)"},
          {"Command1", "Ende"}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "window " << static_cast<int>(fall.fenster) << ", " << fall.sprache);
        neuerFall();
        QWidget* fenster = oeffne(fall.fenster, fall.sprache);
        ASSERT_NE(fenster, nullptr);
        for (const auto& [objekt, name] : fall.namen) {
            auto* eingabe = fenster->findChild<QWidget*>(QString::fromLatin1(objekt));
            ASSERT_NE(eingabe, nullptr) << objekt;
            EXPECT_EQ(gesprochenerName(eingabe).toStdString(), std::string(name)) << objekt;
        }
    }
}

// Every input of every window in every language has a name, and no two
// inputs of one window share one.
TEST_F(Vorlesenamen, KeineEingabeUnbenanntKeineZweiGleich) {
    const Fenster alle[] = {Fenster::Start, Fenster::Hauptform, Fenster::Leitfaehigkeit,
                            Fenster::Blatt, Fenster::Diagramm,  Fenster::Auslegungshilfe};
    for (const Fenster art : alle) {
        for (const char* sprache : {"D", "GB", "F", "E"}) {
            SCOPED_TRACE(testing::Message() << "window " << static_cast<int>(art) << ", " << sprache);
            neuerFall();
            QWidget* fenster = oeffne(art, sprache);
            ASSERT_NE(fenster, nullptr);
            const QList<QWidget*> liste = eingaben(fenster);
            ASSERT_FALSE(liste.isEmpty());
            std::map<QString, QString> vergeben;  // name: the control that carries it
            for (QWidget* eingabe : liste) {
                const QString name = gesprochenerName(eingabe);
                EXPECT_FALSE(name.isEmpty()) << eingabe->objectName().toStdString() << " has no name";
                const auto [frueher, neu] = vergeben.emplace(name, eingabe->objectName());
                EXPECT_TRUE(neu) << eingabe->objectName().toStdString() << " and " << frueher->second.toStdString()
                                 << " are both \"" << name.toStdString() << "\"";
            }
        }
    }
}

// A drop-down list is labelled by the caption above it, and that caption
// labels it; the lists' keys and the captions' texts stay as they were.
TEST_F(Vorlesenamen, ListeUndBeschriftungZeigenAufeinander) {
    const std::pair<const char*, const char*> paare[] = {{"cboMIDDaten", "lblMIDDaten"},
                                                         {"cboMIDDN", "lblDN"},
                                                         {"cboEinheiten", "lblEinheiten"},
                                                         {"cboZeitEinheiten", "lblEinheitZeit"}};
    for (const char* sprache : {"D", "GB", "F", "E"}) {
        SCOPED_TRACE(sprache);
        neuerFall();
        frmHauptForm* form = hauptform(sprache);
        for (const auto& [liste, caption] : paare) {
            auto* box = form->findChild<QComboBox*>(QString::fromLatin1(liste));
            auto* label = form->findChild<QLabel*>(QString::fromLatin1(caption));
            ASSERT_TRUE(box && label) << liste;
            EXPECT_EQ(beschriftungVon(box), label) << liste;
            bool beschriftet = false;
            for (const auto& [andere, art] : zugang(label)->relations(QAccessible::Labelled))
                beschriftet |= andere->object() == box;
            EXPECT_TRUE(beschriftet) << caption << " labels no list";
            // The name itself stays the current entry, which the reader speaks as the value.
            EXPECT_EQ(zugang(box)->text(QAccessible::Value).toStdString(), box->currentText().toStdString()) << liste;
        }
    }
}

// The conductivity box is named by the medium whose passage it shows.
TEST_F(Vorlesenamen, LeitfaehigkeitstextHeisstWieSeinStoff) {
    v().Sprache = "GB";
    auto* fenster = platform::zeigeFenster<app::frmLeitfaehigkeit>();
    for (const int zeile : {0, 5, static_cast<int>(conductivity::Stofftabelle.size()) - 1}) {
        fenster->List1->setCurrentRow(zeile);
        const QString stoff = QString::fromUtf8(conductivity::Stofftabelle[static_cast<std::size_t>(zeile)].Name);
        EXPECT_EQ(zugang(fenster->RichTextBox1)->text(QAccessible::Name).toStdString(), stoff.toStdString()) << zeile;
    }
}

class Blattzugang : public Vorlesenamen {
protected:
    void SetUp() override {
        Vorlesenamen::SetUp();
        region.trenner = ".";
        fenster = platform::zeigeFenster<app::frmEXCELBlatt>();
        tabelle = zugang(fenster->OLE1)->tableInterface();
    }

    // The cell at a name such as "C9", as a screen reader asks the table for it.
    QAccessibleInterface* zelle(const char* name) const {
        const designaid::Bereich b = designaid::bereich(name);
        return tabelle ? tabelle->cellAt(b.zeile1 - 1, b.spalte1) : nullptr;
    }
    static QString text(QAccessibleInterface* zelle) { return zelle ? zelle->text(QAccessible::Name) : QString(); }

    app::frmEXCELBlatt* fenster = nullptr;
    QAccessibleTableInterface* tabelle = nullptr;
};

TEST_F(Blattzugang, JedeZelleMitIhremText) {
    ASSERT_NE(tabelle, nullptr) << "the sheet is no table";
    EXPECT_EQ(tabelle->rowCount(), designaid::zeilen);
    EXPECT_EQ(tabelle->columnCount(), static_cast<int>(designaid::spaltenbreiten.size()));
    struct Fall {
        const char* zelle;  // the cell asked for
        const char* text;
        int zeilen, spalten;  // what it spans
    };
    const Fall faelle[] = {
        {"A1", "Auslegungshilfe für magnetisch - induktive Durchflussmessgeräte", 2, 8},
        {"H2", "Auslegungshilfe für magnetisch - induktive Durchflussmessgeräte", 2, 8},  // inside the range
        {"A12", "national", 15, 1},
        {"B7", "Durchfluss [m³/h] (Messbereichsendwert)", 3, 1},
        {"D6", "Nennweite DN", 1, 2},
        {"D7", "bis", 1, 1},
        {"C8", "empfohlene DN", 1, 1},
        {"B9", "bitte ausfüllen", 1, 1},
        {"C9", "MB wählen", 1, 1},
        {"D24", "choose range", 1, 1},
        {"E9", "", 1, 1},
        {"B33", "For further questions please contact your sales partner.", 1, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zelle);
        QAccessibleInterface* z = zelle(fall.zelle);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->role(), QAccessible::Cell);
        EXPECT_EQ(text(z).toStdString(), std::string(fall.text));
        QAccessibleTableCellInterface* c = z->tableCellInterface();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->rowExtent(), fall.zeilen);
        EXPECT_EQ(c->columnExtent(), fall.spalten);
        const designaid::Bereich b = designaid::bereich(fall.zelle);
        EXPECT_LE(c->rowIndex(), b.zeile1 - 1);
        EXPECT_GT(c->rowIndex() + c->rowExtent(), b.zeile1 - 1);
        EXPECT_EQ(c->table(), zugang(fenster->OLE1));
        EXPECT_TRUE(fenster->OLE1->rect().contains(fenster->OLE1->mapFromGlobal(z->rect().center())));
    }
}

// A reader walks the table as a tree: each child knows its place, the cells
// and the input fields over them.
TEST_F(Blattzugang, BaumIstInSichStimmig) {
    QAccessibleInterface* blatt = zugang(fenster->OLE1);
    ASSERT_EQ(blatt->role(), QAccessible::Table);
    int felder = 0;
    for (int i = 0; i < blatt->childCount(); ++i) {
        QAccessibleInterface* kind = blatt->child(i);
        ASSERT_NE(kind, nullptr) << i;
        EXPECT_EQ(blatt->indexOfChild(kind), i);
        EXPECT_EQ(kind->parent(), blatt) << i;
        felder += qobject_cast<QLineEdit*>(kind->object()) != nullptr;
    }
    EXPECT_EQ(felder, 4);
}

// A flow typed in: its cell and the recommended sizes read as the sheet shows them.
TEST_F(Blattzugang, ErgebnisNachEingabe) {
    ASSERT_NE(tabelle, nullptr);
    struct Fall {
        const char* eingabe;
        const char* wert;
        const char* von;
        const char* bis;
    };
    const Fall faelle[] = {
        {"B9", "12", "C9", "D9"},
        {"B14", "2.5", "C14", "D14"},
        {"B24", "40", "C24", "D24"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        QLineEdit* feld = fenster->OLE1->eingabezelle(QString::fromLatin1(fall.eingabe));
        ASSERT_NE(feld, nullptr);
        feld->setText(QString::fromLatin1(fall.wert));
        EXPECT_EQ(text(zelle(fall.eingabe)).toStdString(), std::string(fall.wert));
        for (const char* ergebnis : {fall.von, fall.bis}) {
            const QString gezeigt = fenster->OLE1->zellText(QString::fromLatin1(ergebnis));
            EXPECT_FALSE(gezeigt.isEmpty());
            EXPECT_NE(gezeigt, QStringLiteral("MB wählen"));
            EXPECT_NE(gezeigt, QStringLiteral("choose range"));
            EXPECT_EQ(text(zelle(ergebnis)).toStdString(), gezeigt.toStdString()) << ergebnis;
        }
    }
}

// What the bridge hears while a flow is typed: each result cell whose text
// changed tells it so, and a cell whose text stays tells nothing.
TEST_F(Blattzugang, NeueErgebnisseWerdenGemeldet) {
    if (!aufX()) {
        laufeMitBildschirmleser();
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) << "the bridge never became active";
    ASSERT_NE(tabelle, nullptr);
    static std::vector<QAccessible::Id> gemeldet;
    const QAccessible::UpdateHandler frueher = QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
        if (e->type() == QAccessible::NameChanged) gemeldet.push_back(e->uniqueId());
    });
    struct Fall {
        const char* eingabe;
        const char* wert;
        std::vector<const char*> gemeldet, still;  // result cells told of, and not
    };
    const Fall faelle[] = {
        {"B9", "12", {"C9", "D9"}, {"C14", "D14"}},
        {"B9", "12.0", {}, {"C9", "D9"}},  // the same flow: the same sizes
        {"B29", "40", {"C29", "D29"}, {"C9", "D9", "C24", "D24"}},
        {"B29", "", {"C29", "D29"}, {"C9", "D9"}},  // back to no size
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.eingabe << " = \"" << fall.wert << '"');
        gemeldet.clear();
        fenster->OLE1->eingabezelle(QString::fromLatin1(fall.eingabe))->setText(QString::fromLatin1(fall.wert));
        const auto gehoert = [](QAccessibleInterface* z) {
            return std::find(gemeldet.begin(), gemeldet.end(), QAccessible::uniqueId(z)) != gemeldet.end();
        };
        for (const char* z : fall.gemeldet) EXPECT_TRUE(gehoert(zelle(z))) << z << " changed unheard";
        for (const char* z : fall.still) EXPECT_FALSE(gehoert(zelle(z))) << z << " told of a change it did not make";
    }
    QAccessible::installUpdateHandler(frueher);
}

}  // namespace
}  // namespace fluvan::test
