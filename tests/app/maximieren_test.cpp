// A window of fixed size that is asked to maximize, as the title bar Qt draws
// on Wayland asks it: it stays as it was, with all that was typed, and the
// program lives on.
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include "tests/app/ergebnisfenster.h"
#include "tests/platform/echteanzeige.h"

namespace fluvan::test {
namespace {

class Maximieren : public Ergebnisfenstertest {};

// The largest size a window's surface has taken.
class Groessenprotokoll : public QObject {
public:
    explicit Groessenprotokoll(QWidget* fenster) : flaeche_(fenster->windowHandle()) {
        flaeche_->installEventFilter(this);
    }
    ~Groessenprotokoll() override {
        if (flaeche_) flaeche_->removeEventFilter(this);
    }
    QSize groesste;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Resize) groesste = groesste.expandedTo(flaeche_->size());
        return false;
    }

private:
    QPointer<QWindow> flaeche_;
};

TEST_F(Maximieren, FestesFensterBleibtWieEsWar) {
    if (!aufWayland()) {
        laufeAufWayland();
        return;
    }
    enum class Bitte { AmFenster, AmWidget };
    struct Fall {
        const char* name;
        bool blatt;
        Bitte bitte;
    };
    const Fall faelle[] = {
        {"Hauptform, wie der Knopf der Titelleiste", false, Bitte::AmFenster},
        {"Hauptform, showMaximized", false, Bitte::AmWidget},
        {"Blatt, wie der Knopf der Titelleiste", true, Bitte::AmFenster},
    };
    int zuletzt = 0;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [&] { ++zuletzt; });
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        neuerFall();
        frmHauptForm* form = hauptform("D");
        form->txtKunde->setText(QStringLiteral("Kunde 7"));
        QWidget* fenster = fall.blatt ? static_cast<QWidget*>(rechne("D", "12.5")) : form;
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
        const QSize groesse = fenster->size();
        Sichtbarkeitsprotokoll protokoll({fenster});
        Groessenprotokoll groessen(fenster);

        if (fall.bitte == Bitte::AmFenster)
            fenster->windowHandle()->setWindowStates(Qt::WindowMaximized);
        else
            fenster->showMaximized();
        // The compositor's answer is taken for a moment, then the window is
        // asked back to its size: never hidden, its surface kept.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return groessen.groesste.width() > groesse.width() && fenster->size() == groesse &&
                       fenster->windowHandle()->minimumSize() == groesse &&
                       fenster->windowHandle()->maximumSize() == groesse;
            },
            5000));
        EXPECT_EQ(protokoll.ereignisse.join(QLatin1String(", ")).toStdString(), "");
        EXPECT_EQ(fenster->size(), groesse);
        EXPECT_EQ(fenster->windowHandle()->windowStates() & Qt::WindowMaximized, Qt::WindowNoState);
        EXPECT_FALSE(fenster->isMaximized());
        EXPECT_EQ(form->txtKunde->text(), QStringLiteral("Kunde 7"));
    }
    EXPECT_EQ(zuletzt, 0) << "the program saw its last window closed";
}

}  // namespace
}  // namespace fluvan::test
