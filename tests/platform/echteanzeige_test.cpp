// The child on a virtual display may take as long as it works; one that
// stands still is ended, and nothing it started outlives the test.
#include "tests/platform/echteanzeige.h"

#include <gtest/gtest-spi.h>
#include <QElapsedTimer>
#include <QUuid>

#include "tests/platform/ausgabe.h"

namespace fluvan::test {
namespace {

// The processes whose environment holds the mark, by their names.
QStringList mitKennung(const QByteArray& kennung) {
    QStringList namen;
    for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile umgebung(QStringLiteral("/proc/%1/environ").arg(eintrag));
        if (!eintrag.front().isDigit() || !umgebung.open(QIODevice::ReadOnly)) continue;
        if (!umgebung.readAll().split('\0').contains(kennung)) continue;
        QFile name(QStringLiteral("/proc/%1/comm").arg(eintrag));
        namen << (name.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(name.readAll().trimmed()) : eintrag);
    }
    return namen;
}

TEST(Echteanzeige, DasKindDarfArbeitenSolangeEsWill) {
    const QByteArray art = qgetenv("FLUVAN_TEST_KIND");
    if (aufX()) {
        if (art == "steht") ::raise(SIGSTOP);
        // Three times as long as it may stand still.
        QElapsedTimer dauer;
        dauer.start();
        while (art == "arbeitet" && dauer.elapsed() < 3000) {}
        return;
    }
    struct Fall {
        const char* name;
        const char* art;
        bool besteht;
    };
    const Fall faelle[] = {
        {"arbeitet lange", "arbeitet", true},
        {"steht still", "steht", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QByteArray kennung = "FLUVAN_TEST_KENNUNG=" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        Umgebung umgebung;
        umgebung.setze("FLUVAN_TEST_KIND", QString::fromLatin1(fall.art));
        umgebung.setze("FLUVAN_TEST_KENNUNG", QString::fromLatin1(kennung.mid(kennung.indexOf('=') + 1)));
        ::testing::TestPartResultArray urteil;
        QElapsedTimer dauer;
        dauer.start();
        {
            const ::testing::ScopedFakeTestPartResultReporter abfang(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &urteil);
            laufeAufX({.fenstermanager = false, .stillstand = std::chrono::milliseconds(1000)});
        }
        std::string fehler;
        for (int i = 0; i < urteil.size(); ++i) {
            if (urteil.GetTestPartResult(i).skipped()) GTEST_SKIP() << urteil.GetTestPartResult(i).message();
            fehler += urteil.GetTestPartResult(i).message();
        }
        if (fall.besteht) {
            EXPECT_EQ(fehler, "");
        } else {
            EXPECT_NE(fehler.find("the child on the display does not end"), std::string::npos) << fehler;
        }
        // The display and the test program go with the child.
        EXPECT_TRUE(QTest::qWaitFor([&] { return mitKennung(kennung).isEmpty(); }, 10000))
            << mitKennung(kennung).join(QLatin1Char(' ')).toStdString();
    }
}

}  // namespace
}  // namespace fluvan::test
