// Which of the things that carry one access key takes it, in a window built
// for the case: the key goes to one thing at every press, and never to End
// where it also belongs to something else.
#include "platform/zugriffstasten.h"

#include <gtest/gtest.h>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

namespace fluvan::platform {
namespace {

struct Ding {
    const char* text;
    bool imMenue;  // a menu-bar entry, else a button
    bool ende;
};

// A window with the given menu-bar entries and buttons, each counting what it does.
class Probefenster {
public:
    explicit Probefenster(const std::vector<Ding>& dinge) {
        std::vector<const QObject*> ende;
        int knoepfe = 0;
        for (const Ding& ding : dinge) {
            const QString text = QString::fromUtf8(ding.text);
            QObject* objekt = nullptr;
            if (ding.imMenue) {
                QAction* eintrag = fenster.menuBar()->addAction(text);
                QObject::connect(eintrag, &QAction::triggered, [this, text] { ++getan[text]; });
                objekt = eintrag;
            } else {
                auto* knopf = new QPushButton(text, &fenster);
                knopf->move(10, 30 + 30 * knoepfe++);
                QObject::connect(knopf, &QPushButton::clicked, [this, text] { ++getan[text]; });
                objekt = knopf;
            }
            getan[text] = 0;
            if (ding.ende) ende.push_back(objekt);
        }
        fenster.resize(300, 200);
        switch (ende.size()) {
            case 0: verteileZugriffstasten(&fenster, {}); break;
            case 1: verteileZugriffstasten(&fenster, {ende[0]}); break;
            default: verteileZugriffstasten(&fenster, {ende[0], ende[1]}); break;
        }
        fenster.show();
        fenster.activateWindow();
    }

    QMainWindow fenster;
    QMap<QString, int> getan;
};

TEST(Zugriffstastenregel, JedeTasteWirktAufEinDingUndNieAufEndeNebenAnderem) {
    struct Fall {
        const char* name;
        std::vector<Ding> dinge;
        const char* nimmt;  // the text of the thing that takes Alt+E
    };
    const Fall faelle[] = {
        {"Menueeintrag vor Knopf", {{"&Eingabe", false, false}, {"&Erfassen", true, false}}, "&Erfassen"},
        {"linker Menueeintrag vor rechtem",
         {{"&Erfassen", true, false}, {"&Eingabe", true, false}, {"&Ende", false, false}},
         "&Erfassen"},
        {"Ende links in der Leiste, doch nicht allein", {{"&Ende", true, true}, {"&Eingabe", true, false}}, "&Eingabe"},
        {"Ende in der Leiste neben einem Knopf", {{"&Ende", true, true}, {"&Eingabe", false, false}}, "&Eingabe"},
        {"Ende allein, Knopf und Menueeintrag", {{"&Ende", false, true}, {"&Ende", true, true}}, "&Ende"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Probefenster probe(fall.dinge);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&probe.fenster));
        const QString nimmt = QString::fromUtf8(fall.nimmt);
        for (int druck = 1; druck <= 3; ++druck) {
            SCOPED_TRACE(testing::Message() << "press " << druck);
            QTest::keyClick(probe.fenster.windowHandle(), Qt::Key_E, Qt::AltModifier);
            // A button's key clicks it with the platform's short press animation.
            EXPECT_TRUE(QTest::qWaitFor([&] { return probe.getan.value(nimmt) == druck; }, 1000));
        }
        for (auto it = probe.getan.cbegin(); it != probe.getan.cend(); ++it)
            EXPECT_EQ(it.value(), it.key() == nimmt ? 3 : 0) << it.key().toStdString();
    }
}

}  // namespace
}  // namespace fluvan::platform
