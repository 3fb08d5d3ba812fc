/*
 * Tests saving a window's capture as a BMP file through a save dialog, and the header that
 * `schreibeBmp` writes. The fixture shows a 640×480 `Testfenster` and holds one `BmpSpeicherung`.
 * Each test sets `speicherdialog.antwort` (a path, or `nullopt` for Cancel) and calls `speichern`.
 * It then checks what the dialog was asked, the files in the temporary folder, the clipboard and
 * the boxes in `meldungen`. The failure tests also require that an existing file keeps its old
 * bytes.
 */
#include "platform/bmpspeicherung.h"

#include <sys/fsuid.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/fensteraufnahme.h"
#include "tests/platform/ausgabe.h"
#include "tests/platform/dateigrenze.h"

namespace fluvan::test {
namespace {

// File permissions bind root too while its file-system user is "nobody".
class OhneRootrechte {
public:
    // `setfsuid` returns the previous file-system uid; only when running as root is it switched,
    // otherwise -1 marks that there is nothing to restore.
    OhneRootrechte() : vorher(::geteuid() == 0 ? ::setfsuid(65534) : -1) {}
    ~OhneRootrechte() {
        // Restores the earlier file-system uid only if the constructor changed it.
        if (vorher >= 0) ::setfsuid(static_cast<uid_t>(vorher));
    }

private:
    int vorher;
};

// An unreadable or missing file yields an empty array, so the comparisons below treat "absent" and
// "empty" alike.
QByteArray inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BmpSpeicherungTest : public Ausgabetest {
protected:
    void SetUp() override {
        Ausgabetest::SetUp();
        fenster.show();
    }
    Testfenster fenster{640, 480};
    platform::BmpSpeicherung CommonDialog1;
};

TEST_F(BmpSpeicherungTest, GenauUnterDemNamenDieAufnahme) {
    // A name without extension stays as typed.
    const QString name = pfad(QStringLiteral("Blatt ohne Endung"));
    speicherdialog.antwort = name;
    CommonDialog1.speichern(fenster, *fenster.Picture1);

    ASSERT_EQ(speicherdialog.gefragt.size(), 1u);
    EXPECT_EQ(speicherdialog.gefragt[0].Filter, QStringLiteral("*.bmp"));
    // The first dialog proposes no name; the second call in
    // `ZweiterDialogSchlaegtDenErstenNamenVor` checks that the saved name is proposed next time.
    EXPECT_EQ(speicherdialog.gefragt[0].FileName, QString());
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("Blatt ohne Endung")});
    EXPECT_TRUE(inhalt(name).startsWith("BM"));
    const QImage gelesen(name, "bmp");
    EXPECT_EQ(gelesen.size(), QSize(640, 480));
    EXPECT_TRUE(gleichePixel(gelesen, platform::bildVon(*fenster.Picture1)));
    // After a save the picture stays on the clipboard.
    EXPECT_TRUE(gleichePixel(zwischenablage.inhalt, gelesen));
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// The header's resolution (pixels per metre, at bytes 38 and 42) is the
// picture's: 96 dpi at scale 1, 192 dpi for a capture at scale 2, which
// holds twice the window's pixels each way.
TEST(BmpSpeicherung, AufloesungImKopfNachDemMassstab) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    struct Fall {
        qreal massstab;
        quint32 punkteProMeter;
    };
    // Each expected value is 96 dpi × scale ÷ 0.0254 m, rounded: 1 → 3779.5 → 3780, 1.25 → 4724.4
    // → 4724, 1.75 → 6614.2 → 6614, 2 → 7559.1 → 7559.
    for (const Fall fall : {Fall{1, 3780}, Fall{1.25, 4724}, Fall{1.75, 6614}, Fall{2, 7559}}) {
        SCOPED_TRACE(fall.massstab);
        // The image holds 64×48 times the scale in device pixels, e.g. 80×60 at 1.25; the device
        // pixel ratio below tells the writer that scale.
        QImage bild(QSize(64, 48) * fall.massstab, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        bild.setDevicePixelRatio(fall.massstab);
        const QString datei = ordner.filePath(QStringLiteral("blatt.bmp"));
        ASSERT_TRUE(platform::schreibeBmp(bild, datei));
        // 54 bytes are the 14-byte BMP file header plus the 40-byte info header, which holds both
        // resolution fields as little-endian 32-bit values.
        const QByteArray kopf = inhalt(datei).left(54);
        ASSERT_EQ(kopf.size(), 54);
        const auto wert = [&](int stelle) { return qFromLittleEndian<quint32>(kopf.constData() + stelle); };
        EXPECT_EQ(wert(38), fall.punkteProMeter);
        EXPECT_EQ(wert(42), fall.punkteProMeter);
        EXPECT_TRUE(gleichePixel(QImage(datei, "bmp"), bild));
    }
}

TEST_F(BmpSpeicherungTest, ZweiterDialogSchlaegtDenErstenNamenVor) {
    const QString name = pfad(QStringLiteral("blatt.bmp"));
    speicherdialog.antwort = name;
    CommonDialog1.speichern(fenster, *fenster.Picture1);
    fenster.faerbeBlock(QColor(250, 200, 0));
    CommonDialog1.speichern(fenster, *fenster.Picture1);

    ASSERT_EQ(speicherdialog.gefragt.size(), 2u);
    EXPECT_EQ(speicherdialog.gefragt[1].FileName, name);
    // Confirmed again: replaced by the second capture.
    EXPECT_TRUE(gleichePixel(QImage(name, "bmp"), platform::bildVon(*fenster.Picture1)));

    // Cancelled a third time: nothing written, the name still remembered.
    const QByteArray vorher = inhalt(name);
    // `nullopt` plays the user's Cancel.
    speicherdialog.antwort = std::nullopt;
    fenster.faerbeBlock(QColor(0, 0, 0));
    CommonDialog1.speichern(fenster, *fenster.Picture1);
    EXPECT_EQ(inhalt(name), vorher);
    // The remembered name lives in the dialog's `FileName`, which a cancelled dialog must leave as
    // it was.
    EXPECT_EQ(CommonDialog1.FileName, name);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(BmpSpeicherungTest, AbbruchOderLeererNameSchreibtNichts) {
    struct Fall {
        const char* name;
        std::optional<QString> antwort;
    };
    // Cancel and a confirmed empty name are both expected to write no file and show no box.
    for (const Fall& fall : {Fall{"Abbruch", std::nullopt}, Fall{"leerer Name", QString()}}) {
        SCOPED_TRACE(fall.name);
        speicherdialog.antwort = fall.antwort;
        CommonDialog1.speichern(fenster, *fenster.Picture1);
        EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(meldungen.gezeigt.empty());
        // The capture is on the clipboard and in the holder all the same.
        EXPECT_EQ(zwischenablage.inhalt.size(), QSize(640, 480));
        EXPECT_TRUE(gleichePixel(zwischenablage.inhalt, platform::bildVon(*fenster.Picture1)));
    }
}

TEST_F(BmpSpeicherungTest, DieAufnahmeNichtWasSpaeterAufDerZwischenablageLiegt) {
    // Another program puts a picture on the clipboard while the dialog is open.
    speicherdialog.antwort = pfad(QStringLiteral("blatt.bmp"));
    // Runs while the dialog is open; the saved file must still be the 640×480 window capture, not
    // this 50×50 magenta picture.
    speicherdialog.waehrendDesDialogs = [&] {
        QImage fremd(50, 50, QImage::Format_RGB32);
        fremd.fill(Qt::magenta);
        zwischenablage.setzeBild(fremd);
    };
    CommonDialog1.speichern(fenster, *fenster.Picture1);
    const QImage gelesen(*speicherdialog.antwort, "bmp");
    EXPECT_EQ(gelesen.size(), QSize(640, 480));
    EXPECT_TRUE(gleichePixel(gelesen, platform::bildVon(*fenster.Picture1)));
}

TEST_F(BmpSpeicherungTest, NichtSchreibbarZeigtDieMeldungUndLaesstDieDateiStehen) {
    struct Fall {
        const char* name;
        QString datei;
    };
    // 300 characters exceed the 255-byte name limit of common Linux file systems, so creating the
    // file fails.
    for (const Fall& fall : {Fall{"Name, den das Dateisystem ablehnt", pfad(QString(300, QLatin1Char('x')))},
                             Fall{"Ordner, den es nicht gibt", pfad(QStringLiteral("fehlt/blatt.bmp"))}}) {
        SCOPED_TRACE(fall.name);
        meldungen.gezeigt.clear();
        speicherdialog.antwort = fall.datei;
        CommonDialog1.speichern(fenster, *fenster.Picture1);
        EXPECT_EQ(meldungen.gezeigt, fehlschlag());
        EXPECT_FALSE(QFileInfo::exists(fall.datei));
    }

    // A folder that cannot be written, holding a file that can: the old file
    // stays as it was, not half replaced.
    const QString gesperrt = pfad(QStringLiteral("gesperrt"));
    ASSERT_TRUE(QDir().mkdir(gesperrt));
    const QString name = gesperrt + QStringLiteral("/blatt.bmp");
    {
        QFile alt(name);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    const auto lesen = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto betreten = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The outer temporary folder keeps owner write, and the old file stays owner-writable; only
    // `gesperrt` loses its write bit.
    QFile::setPermissions(ordner.path(), lesen | betreten | QFile::WriteOwner);
    QFile::setPermissions(name, lesen | QFile::WriteOwner);
    QFile::setPermissions(gesperrt, lesen | betreten);
    // As root, ownership moves to the same uid that `OhneRootrechte` switches to, so the owner
    // permission bits above are the ones that apply.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(gesperrt.toLocal8Bit().constData(), 65534, 65534), 0);
        ASSERT_EQ(::chown(name.toLocal8Bit().constData(), 65534, 65534), 0);
    }
    meldungen.gezeigt.clear();
    speicherdialog.antwort = name;
    {
        OhneRootrechte ohne;
        QFile probe(gesperrt + QStringLiteral("/probe"));
        // These checks make the setup explicit: the folder rejects new files while the existing
        // file could still be written in place, and the save must still leave `alt` intact.
        ASSERT_FALSE(probe.open(QIODevice::WriteOnly)) << "the folder is writable all the same";
        ASSERT_TRUE(QFileInfo(name).isWritable());
        CommonDialog1.speichern(fenster, *fenster.Picture1);
    }
    // Write permission and root ownership are restored so the temporary folder can be removed
    // afterwards.
    QFile::setPermissions(gesperrt, lesen | betreten | QFile::WriteOwner);
    if (::geteuid() == 0) (void)::chown(gesperrt.toLocal8Bit().constData(), 0, 0);
    EXPECT_EQ(meldungen.gezeigt, fehlschlag());
    EXPECT_EQ(inhalt(name), QByteArray("alt"));
    // `Hidden` is included so that a leftover file whose name starts with a dot would also fail
    // the comparison.
    EXPECT_EQ(QDir(gesperrt).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("blatt.bmp")});
}

// The disk fills up within the picture's last bytes: the box, and the old
// file as it was, not replaced by a cut one.
TEST_F(BmpSpeicherungTest, KnappVollLaesstDieAlteDateiStehen) {
    const QString ganz = pfad(QStringLiteral("ganz.bmp"));
    speicherdialog.antwort = ganz;
    CommonDialog1.speichern(fenster, *fenster.Picture1);
    // A complete save is measured first so that the limit below can sit just under a whole file's
    // size.
    const qint64 groesse = QFileInfo(ganz).size();
    ASSERT_GT(groesse, 1000);

    const QString name = pfad(QStringLiteral("blatt.bmp"));
    {
        QFile alt(name);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    speicherdialog.antwort = name;
    {
        // The limit is 10 bytes below a complete file, so writing fails within its last bytes; it
        // is lifted when `grenze` leaves this block.
        const Dateigrenze grenze(static_cast<rlim_t>(groesse - 10));
        CommonDialog1.speichern(fenster, *fenster.Picture1);
    }
    EXPECT_EQ(meldungen.gezeigt, fehlschlag());
    EXPECT_EQ(inhalt(name), QByteArray("alt"));
}

}  // namespace
}  // namespace fluvan::test
