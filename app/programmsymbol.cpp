#include "app/programmsymbol.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <array>
#include <memory>

// The resource lives in a static library: nothing would pull it into the
// program unless it is named.
static void ladeProgrammsymbol() { Q_INIT_RESOURCE(programmsymbol); }

namespace fluvan::app {
namespace {

// The drawing as PNGs of the sizes a title bar, a task bar and a switcher ask
// for, in the resource as ":/programmsymbol/<size>.png".
constexpr std::array<int, 7> Seiten{16, 24, 32, 48, 64, 128, 256};

// Decodes a size only when a picture of it is asked for, and keeps it for
// every window: on X each window hands all sizes to the window manager,
// offscreen and on Wayland none is asked for at all. Chooses and scales as
// Qt's own engine for a set of files does.
class Symbolmaschine : public QIconEngine {
public:
    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        const int seite = Seiten[passend(groesse)];
        QSize passt(seite, seite);
        if (passt.width() > groesse.width() || passt.height() > groesse.height())
            passt.scale(groesse, Qt::KeepAspectRatio);
        return passt;
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        const QImage& bild = geladen(passend(groesse));
        const QSize ziel = actualSize(groesse, modus, zustand);
        QPixmap symbol = QPixmap::fromImage(
            bild.size() == ziel ? bild : bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (modus == QIcon::Normal) return symbol;
        // Greyed or highlighted by the style, as Qt does for an icon with
        // pictures of the normal mode only.
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(modus, symbol, &option);
    }

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override {
        const qreal faktor = maler->device() ? maler->device()->devicePixelRatio() : 1.0;
        QPixmap symbol = pixmap(rechteck.size() * faktor, modus, zustand);
        symbol.setDevicePixelRatio(faktor);
        maler->drawPixmap(rechteck, symbol);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> groessen;
        for (const int seite : Seiten) groessen << QSize(seite, seite);
        return groessen;
    }

    QIconEngine* clone() const override { return new Symbolmaschine(*this); }
    QString key() const override { return QStringLiteral("fluvan-programmsymbol"); }

private:
    // The smallest size that covers the area asked for, else the largest.
    static std::size_t passend(const QSize& groesse) {
        const qint64 flaeche = qint64(groesse.width()) * groesse.height();
        for (std::size_t i = 0; i < Seiten.size(); ++i)
            if (qint64(Seiten[i]) * Seiten[i] >= flaeche) return i;
        return Seiten.size() - 1;
    }

    const QImage& geladen(std::size_t i) {
        QImage& bild = (*bilder_)[i];
        if (bild.isNull()) bild.load(QStringLiteral(":/programmsymbol/%1.png").arg(Seiten[i]));
        return bild;
    }

    // Shared by the copies Qt makes of the engine. Pictures, not pixmaps: the
    // icon lives to the end of the program, past the application.
    std::shared_ptr<std::array<QImage, Seiten.size()>> bilder_ = std::make_shared<std::array<QImage, Seiten.size()>>();
};

}  // namespace

QIcon programmsymbol() {
    static const QIcon symbol = (ladeProgrammsymbol(), QIcon(new Symbolmaschine));
    return symbol;
}

}  // namespace fluvan::app
