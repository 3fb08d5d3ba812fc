#include "app/bilder.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QResource>
#include <functional>

#include "platform/schriften.h"

// The resource lives in a static library: nothing would pull it into the
// program unless it is named.
static void ladeBilder() { Q_INIT_RESOURCE(bilder); }

namespace fluvan::app::bilder {
namespace {

constexpr QColor Wasserblau{0, 84, 150};
constexpr QColor Hellblau{214, 232, 246};

// Lets the painter draw a picture as designed at the given size.
void aufEntwurf(QPainter& maler, QSize groesse, QSize entwurf) {
    if (groesse != entwurf)
        maler.scale(double(groesse.width()) / entwurf.width(), double(groesse.height()) / entwurf.height());
}

// The size at which a picture of the designed size is drawn to be shown at
// the given size: its design, which is scaled down where that is larger, or
// the size shown (with the design's proportions where asked).
QSize zeichengroesse(QSize entwurf, QSize gezeigt, Qt::AspectRatioMode verhaeltnis) {
    if (entwurf.width() >= gezeigt.width() || entwurf.height() >= gezeigt.height()) return entwurf;
    return entwurf.scaled(gezeigt, verhaeltnis);
}

// A picture for a button, drawn at the size asked for where that is larger
// than its design: smaller, the design is scaled down, as by Qt's own engine
// for a picture of one size.
class Zeichnungssymbol : public QIconEngine {
public:
    Zeichnungssymbol(std::function<QPixmap(QSize)> zeichnung, QSize entwurf)
        : zeichnung_(std::move(zeichnung)), entwurf_(entwurf) {}

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        return symbol(groesse).pixmap(groesse, 1.0, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        return symbol(groesse).actualSize(groesse, modus, zustand);
    }
    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override {
        const qreal faktor = maler->device() ? maler->device()->devicePixelRatio() : 1.0;
        QPixmap bild = pixmap(rechteck.size() * faktor, modus, zustand);
        bild.setDevicePixelRatio(faktor);
        maler->drawPixmap(rechteck, bild);
    }
    QIconEngine* clone() const override { return new Zeichnungssymbol(*this); }
    QString key() const override { return QStringLiteral("fluvan-zeichnung"); }

private:
    // Qt's engine for the picture drawn for the size asked for; kept for the
    // last size, which a button asks for at every paint.
    const QIcon& symbol(QSize groesse) {
        const QSize zeichnen = zeichengroesse(entwurf_, groesse, Qt::KeepAspectRatio);
        if (zeichnen != gezeichnet_) {
            gezeichnet_ = zeichnen;
            symbol_ = QIcon(zeichnung_(zeichnen));
        }
        return symbol_;
    }

    std::function<QPixmap(QSize)> zeichnung_;
    QSize entwurf_, gezeichnet_;
    QIcon symbol_;
};

// Gentle flow lines across a picture, as water drawn in a pipe.
void Stroemungslinien(QPainter& maler, QRectF flaeche, int anzahl, QColor farbe, double staerke) {
    maler.setPen(QPen(farbe, staerke, Qt::SolidLine, Qt::RoundCap));
    maler.setBrush(Qt::NoBrush);
    for (int i = 0; i < anzahl; ++i) {
        const double y0 = flaeche.top() + flaeche.height() * (i + 0.5) / anzahl;
        QPainterPath linie;
        linie.moveTo(flaeche.left(), y0);
        const double schritt = flaeche.width() / 4;
        for (int k = 0; k < 4; ++k) {
            const double x = flaeche.left() + k * schritt;
            const double hub = (k % 2 == 0 ? -1 : 1) * flaeche.height() / (anzahl * 3.0);
            linie.cubicTo(x + schritt / 3, y0 + hub, x + 2 * schritt / 3, y0 + hub, x + schritt, y0);
        }
        maler.drawPath(linie);
    }
}

void Streifen(QPainter& maler, QSize groesse, std::initializer_list<QColor> farben, bool senkrecht) {
    const int n = static_cast<int>(farben.size());
    int i = 0;
    for (const QColor& farbe : farben) {
        if (senkrecht)
            maler.fillRect(QRectF(groesse.width() * i / double(n), 0, groesse.width() / double(n), groesse.height()),
                           farbe);
        else
            maler.fillRect(QRectF(0, groesse.height() * i / double(n), groesse.width(), groesse.height() / double(n)),
                           farbe);
        ++i;
    }
}

void UnionJack(QPainter& maler, QSize groesse) {
    const double b = groesse.width(), h = groesse.height();
    const QColor blau(1, 33, 105), rot(200, 16, 46);
    maler.fillRect(QRectF(0, 0, b, h), blau);
    maler.setPen(QPen(Qt::white, h / 5));
    maler.drawLine(QPointF(0, 0), QPointF(b, h));
    maler.drawLine(QPointF(b, 0), QPointF(0, h));
    maler.setPen(QPen(rot, h / 15));
    maler.drawLine(QPointF(0, 0), QPointF(b, h));
    maler.drawLine(QPointF(b, 0), QPointF(0, h));
    maler.fillRect(QRectF(b / 2 - h / 6, 0, h / 3, h), Qt::white);
    maler.fillRect(QRectF(0, h / 3, b, h / 3), Qt::white);
    maler.fillRect(QRectF(b / 2 - h / 10, 0, h / 5, h), rot);
    maler.fillRect(QRectF(0, h * 2 / 5, b, h / 5), rot);
}

}  // namespace

QPixmap Hintergrund(QSize groesse) {
    QPixmap bild(groesse);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    aufEntwurf(maler, groesse, Hintergrundgroesse);
    QLinearGradient verlauf(0, 0, 0, Hintergrundgroesse.height());
    verlauf.setColorAt(0, QColor(250, 252, 255));
    verlauf.setColorAt(0.55, Hellblau);
    verlauf.setColorAt(1, QColor(120, 170, 210));
    maler.fillRect(QRect(QPoint(), Hintergrundgroesse), verlauf);
    Stroemungslinien(maler, QRectF(0, 300, 480, 170), 5, QColor(255, 255, 255, 150), 3);
    Stroemungslinien(maler, QRectF(0, 330, 480, 140), 4, QColor(0, 84, 150, 60), 2);
    return bild;
}

QImage HintergrundGeglaettet(QSize geraetepixel) {
    return Hintergrund().toImage().scaled(geraetepixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap HintergrundFuer(QSize geraetepixel) {
    static const bool geladen = (ladeBilder(), true);
    (void)geladen;
    // Kept as a PPM file: its pixels follow the header as they are, with
    // nothing to decode and no image reader and its plugins to start.
    const QByteArray kopf = QByteArrayLiteral("P6\n") + QByteArray::number(geraetepixel.width()) + ' ' +
                            QByteArray::number(geraetepixel.height()) + QByteArrayLiteral("\n255\n");
    const QByteArray datei = QResource(QStringLiteral(":/bilder/startbild-hintergrund.ppm")).uncompressedData();
    const qsizetype zeile = 3 * qsizetype(geraetepixel.width());
    if (!datei.startsWith(kopf) || datei.size() != kopf.size() + zeile * geraetepixel.height())
        return Hintergrund(zeichengroesse(Hintergrundgroesse, geraetepixel, Qt::IgnoreAspectRatio));
    const QImage gehalten(reinterpret_cast<const uchar*>(datei.constData() + kopf.size()), geraetepixel.width(),
                          geraetepixel.height(), zeile, QImage::Format_RGB888);
    // Converted into a picture of its own, which outlives the file's bytes.
    return QPixmap::fromImage(gehalten.convertToFormat(QImage::Format_RGB32));
}

QPixmap Flagge(Land land, QSize groesse) {
    QPixmap bild(groesse);
    // Where two stripes meet within a row, the edge lets through what lay
    // under them: black, as a fresh pixmap mostly held, never what is left
    // in its memory.
    bild.fill(Qt::black);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    aufEntwurf(maler, groesse, Flaggengroesse);
    switch (land) {
        case Land::Deutschland:
            Streifen(maler, Flaggengroesse, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)}, false);
            break;
        case Land::Frankreich:
            Streifen(maler, Flaggengroesse, {QColor(0, 35, 149), QColor(255, 255, 255), QColor(237, 41, 57)}, true);
            break;
        case Land::Spanien:
            Streifen(maler, Flaggengroesse,
                     {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}, false);
            break;
        case Land::Grossbritannien: UnionJack(maler, Flaggengroesse); break;
    }
    return bild;
}

QIcon Flaggensymbol(Land land) {
    return QIcon(new Zeichnungssymbol([land](QSize groesse) { return Flagge(land, groesse); }, Flaggengroesse));
}

QPixmap Logo(QSize groesse, qreal faktor) {
    QPixmap bild(groesse * faktor);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    aufEntwurf(maler, bild.size(), groesse);
    const double b = groesse.width(), h = groesse.height();

    // A pipe with two flanges and the measuring tube between them.
    const double rohrHoehe = h * 0.36, mitte = h / 2, rohrEnde = b * 0.42;
    QLinearGradient metall(0, mitte - rohrHoehe / 2, 0, mitte + rohrHoehe / 2);
    metall.setColorAt(0, QColor(190, 200, 210));
    metall.setColorAt(0.5, QColor(245, 248, 250));
    metall.setColorAt(1, QColor(130, 145, 160));
    maler.setPen(QPen(QColor(90, 100, 110), 1));
    maler.setBrush(metall);
    maler.drawRect(QRectF(h * 0.15, mitte - rohrHoehe / 2, rohrEnde - h * 0.15, rohrHoehe));
    for (double x : {h * 0.35, rohrEnde - h * 0.35})
        maler.drawRoundedRect(QRectF(x, mitte - rohrHoehe * 0.95, h * 0.14, rohrHoehe * 1.9), 2, 2);
    maler.setBrush(Wasserblau);
    maler.setPen(Qt::NoPen);
    const double kopf = h * 0.34;
    maler.drawEllipse(QPointF((h * 0.35 + rohrEnde - h * 0.21) / 2, mitte - rohrHoehe * 0.95), kopf / 2, kopf / 3);

    // Flow arrows through the tube.
    maler.setPen(QPen(Wasserblau, 2));
    for (double x = h * 0.2; x + 12 < rohrEnde; x += (rohrEnde - h * 0.2) / 3) {
        maler.drawLine(QPointF(x, mitte), QPointF(x + 10, mitte));
        maler.drawLine(QPointF(x + 10, mitte), QPointF(x + 6, mitte - 3));
        maler.drawLine(QPointF(x + 10, mitte), QPointF(x + 6, mitte + 3));
    }

    // The word mark.
    QFont schrift = platform::schrift("Arial", 10, true);
    schrift.setPixelSize(static_cast<int>(h * 0.5));
    maler.setFont(schrift);
    maler.setPen(Wasserblau);
    const QRectF text(rohrEnde + h * 0.2, 0, b - rohrEnde - h * 0.2, h);
    maler.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Fluvan"));
    const double wortBreite = QFontMetricsF(schrift).horizontalAdvance(QStringLiteral("Fluvan "));
    maler.setPen(QColor(128, 128, 128));
    maler.drawText(text.adjusted(wortBreite, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("II"));

    maler.setPen(QPen(Wasserblau, 2));
    maler.drawLine(QPointF(0, h - 1), QPointF(b, h - 1));
    maler.end();
    bild.setDevicePixelRatio(faktor);
    return bild;
}

}  // namespace fluvan::app::bilder
