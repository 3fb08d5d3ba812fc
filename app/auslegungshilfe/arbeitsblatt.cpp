/*
 * Paints a spreadsheet-like sheet from tabelle1. It draws cell backgrounds, formatted text runs,
 * computed results, a separator line and a logo. Geometry comes from column widths and row heights
 * in twips, converted to pixels. Each input cell is an Eingabefeld placed over its cell. Every
 * text change runs neuBerechnen, which reads each design block's input, computes its from and to
 * results, and stores their display text in ergebnisse_. It then repaints and reports the cells
 * whose text changed to assistive technology.
 */
#include "app/auslegungshilfe/arbeitsblatt.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <numeric>

#include "app/auslegungshilfe/blattzugang.h"
#include "designaid/auslegungsblock.h"
#include "designaid/zellwert.h"
#include "platform/dienste.h"
#include "platform/qfarbe.h"
#include "platform/qtext.h"
#include "platform/schriften.h"
#include "platform/twips.h"
#include "platform/vorlesenamen.h"

namespace fluvan::app {

using namespace designaid;

namespace {

constexpr int randPixel = 3;  // the gap between a cell's edge and its text

QFont qSchrift(const Schrift& s) { return platform::schrift(s.name, s.punkt, s.fett); }

// The cell's name is the part of its range before the colon, so "B9:C9" gives "B9". With no colon,
// find returns npos and the whole string is kept.
QString zellname(const Blattzelle& z) { return platform::qtext(z.bereich.substr(0, z.bereich.find(':'))); }

// The sum of the widths of all columns left of spalte, in twips. Column 0 starts at 0; with widths
// 1000 and 2000, column 2 starts at 3000. spalte may be at most the number of columns.
int spaltenAnfang(int spalte) { return std::accumulate(spaltenbreiten.begin(), spaltenbreiten.begin() + spalte, 0); }

// Rows count from 1, and row 1 starts at 0. Only the row numbered zeilen uses letzteZeilenhoehe.
// With zeilen 3, zeilenhoehe 255 and letzteZeilenhoehe 400, zeilenAnfang(4) is 910, the full sheet
// height.
int zeilenAnfang(int zeile) {
    int twips = 0;
    for (int z = 1; z < zeile; ++z) twips += z == zeilen ? letzteZeilenhoehe : zeilenhoehe;
    return twips;
}

// Typing into a chosen cell replaces what it holds, as in a spreadsheet:
// choosing the cell, by click or by keyboard, selects its whole content, and
// the first key typed replaces it. From then on the cell is being edited and
// a click places the cursor, until the cell is left.
class Eingabefeld : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Entering the cell always drops edit mode and selects its whole text.
    void focusInEvent(QFocusEvent* ereignis) override {
        QLineEdit::focusInEvent(ereignis);
        bearbeitet_ = false;
        selectAll();
    }
    void focusOutEvent(QFocusEvent* ereignis) override {
        QLineEdit::focusOutEvent(ereignis);
        bearbeitet_ = false;
    }
    // Outside edit mode, a click must not leave a cursor at the click point, so the whole text is
    // selected again.
    void mousePressEvent(QMouseEvent* ereignis) override {
        QLineEdit::mousePressEvent(ereignis);
        if (!bearbeitet_) selectAll();
    }
    // Drag selection is ignored outside edit mode, so the whole-text selection stays.
    void mouseMoveEvent(QMouseEvent* ereignis) override {
        if (bearbeitet_) QLineEdit::mouseMoveEvent(ereignis);
    }
    void mouseReleaseEvent(QMouseEvent* ereignis) override {
        QLineEdit::mouseReleaseEvent(ereignis);
        if (!bearbeitet_) selectAll();
    }
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override {
        // A double click edits the cell at the place clicked.
        bearbeitet_ = true;
        setCursorPosition(cursorPositionAt(ereignis->position().toPoint()));
    }
    // The key is handled first. Any key that produces text, plus Backspace and Delete, starts edit
    // mode. Keys with no text, such as the arrows, leave it unchanged.
    void keyPressEvent(QKeyEvent* ereignis) override {
        QLineEdit::keyPressEvent(ereignis);
        if (!ereignis->text().isEmpty() || ereignis->key() == Qt::Key_Backspace || ereignis->key() == Qt::Key_Delete)
            bearbeitet_ = true;
    }

private:
    bool bearbeitet_ = false;
};

// Holds text for QTextLayout: the whole string, a font and colour range for each run, and the base
// font the layout starts from.
struct Absatz {
    QString text;
    QList<QTextLayout::FormatRange> formate;
    QFont grundschrift;
};

// The new range starts at the text length before appending. Appending "cd" to "ab" gives start 2
// and length 2.
void haengeAn(Absatz& a, const QString& text, const Schrift& schrift) {
    QTextLayout::FormatRange bereich;
    bereich.start = static_cast<int>(a.text.size());
    bereich.length = static_cast<int>(text.size());
    bereich.format.setFont(qSchrift(schrift));
    bereich.format.setForeground(platform::qfarbe(schrift.farbe));
    a.text += text;
    a.formate.append(bereich);
}

// The base font comes from the first run, so each cell needs at least one run. Empty runs are
// skipped and leave no zero-length ranges.
Absatz absatz(const Blattzelle& zelle) {
    Absatz a;
    a.grundschrift = qSchrift(zelle.laeufe[0].schrift);
    for (const Textlauf& lauf : zelle.laeufe) {
        if (!lauf.text.empty()) haengeAn(a, platform::qtext(lauf.text), lauf.schrift);
    }
    return a;
}

// Lays the text out in the field and draws it, left or centred or right,
// at the bottom or in the middle.
void zeichneAbsatz(QPainter& maler, const QRectF& feld, const Absatz& a, Qt::Alignment waagrecht, Senkrecht senkrecht,
                   bool umbrechen) {
    // Passing the painter's device lays the text out with that device's font metrics.
    QTextLayout layout(a.text, a.grundschrift, maler.device());
    layout.setFormats(a.formate);
    QTextOption option;
    option.setWrapMode(umbrechen ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const qreal breite = feld.width() - 2 * randPixel;
    qreal hoehe = 0;
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
        // Without wrapping, the line width is set very large, so each line stays whole. Alignment
        // uses the natural text width: in a 100 px field with 60 px of text, centre gives x 20 and
        // right gives 100 - 3 - 60 = 37.
        zeile.setLineWidth(umbrechen ? breite : 1e6);
        qreal x = randPixel;
        if (waagrecht == Qt::AlignHCenter)
            x = (feld.width() - zeile.naturalTextWidth()) / 2;
        else if (waagrecht == Qt::AlignRight)
            x = feld.width() - randPixel - zeile.naturalTextWidth();
        zeile.setPosition(QPointF(x, hoehe));
        hoehe += zeile.height();
    }
    layout.endLayout();
    // In a 20 px high field holding 14 px of text, Mitte puts the top at 3. Otherwise the text
    // ends one pixel above the bottom, with its top at 5.
    const qreal y = senkrecht == Senkrecht::Mitte ? (feld.height() - hoehe) / 2 : feld.height() - hoehe - 1;
    layout.draw(&maler, feld.topLeft() + QPointF(0, y));
}

}  // namespace

// The decimal separator is read once, when the sheet is created, and used for all later input and
// output.
Arbeitsblatt::Arbeitsblatt(QWidget* parent)
    : QWidget(parent), dezimaltrenner_(platform::dienste().region->Dezimaltrennzeichen()) {
    // The fixed size spans column 0, row 1 through the last column and the last row.
    setFixedSize(rechteck({0, 1, static_cast<int>(spaltenbreiten.size()) - 1, zeilen}).size());
    // Only input cells get an editor. It starts with the text of the cell's first run.
    for (const Blattzelle& zelle : tabelle1) {
        if (zelle.art != Zellart::Eingabe) continue;
        auto* feld = new Eingabefeld(platform::qtext(zelle.laeufe[0].text), this);
        feld->setObjectName(zellname(zelle));
        feld->setFrame(false);
        feld->setFont(qSchrift(zelle.laeufe[0].schrift));
        QPalette farben = feld->palette();
        // The editor's background takes the cell's fill when it has one, otherwise white.
        farben.setColor(QPalette::Base, platform::qfarbe(zelle.mitGrund ? zelle.grund : weiss));
        farben.setColor(QPalette::Text, platform::qfarbe(zelle.laeufe[0].schrift.farbe));
        feld->setPalette(farben);
        feld->setTextMargins(randPixel - 1, 0, randPixel - 1, 0);
        feld->setGeometry(rechteck(bereich(zelle.bereich)));
        // Every change to any input recomputes all blocks.
        connect(feld, &QLineEdit::textChanged, this, &Arbeitsblatt::neuBerechnen);
        // Editors are keyed by cell name, such as "B9", which eingabezelle and zellText look up.
        eingaben_[feld->objectName()] = feld;
    }
    // A screen reader names each input cell by the heading above it.
    for (const auto& [name, feld] : eingaben_) {
        // An input cell gets a spoken name only when kopfUeber finds a cell for it.
        if (const Blattzelle* kopf = kopfUeber(bereich(name.toStdString())))
            feld->setAccessibleName(platform::gesprochen(absatz(*kopf).text));
    }
    meldeBlattzugangAn();
    // This recompute fills ergebnisse_ for every result cell before the first paint, because
    // zeichneZelle reads it with at(). On this first run every entry is new, so no change is
    // reported.
    neuBerechnen();
}

void Arbeitsblatt::aktivieren() {
    // Focus goes to B9 only when B9 is an input cell.
    if (QLineEdit* b9 = eingabezelle(QStringLiteral("B9"))) b9->setFocus();
}

QLineEdit* Arbeitsblatt::eingabezelle(const QString& zelle) const {
    const auto it = eingaben_.find(zelle);
    return it == eingaben_.end() ? nullptr : it->second;
}

// Looks in three places in turn: an input editor's current text, a computed result, then the
// sheet's fixed text. A name found in none of them gives an empty string.
QString Arbeitsblatt::zellText(const QString& zelle) const {
    if (QLineEdit* feld = eingabezelle(zelle)) return feld->text();
    if (const auto it = ergebnisse_.find(zelle); it != ergebnisse_.end()) return it->second.text;
    const Blattzelle* z = blattzelle(zelle.toStdString());
    return z ? absatz(*z).text : QString();
}

void Arbeitsblatt::neuBerechnen() {
    QStringList geaendert;
    // Inserts a result the first time without reporting it. Later, a cell is reported only when
    // its text differs. The stored entry is always overwritten, which also updates its number
    // flag.
    const auto zeige = [&](std::string_view zelle, const Ergebniszelle& wert, const Auslegungsblock& block) {
        const Ergebnisanzeige neu{QString::fromStdString(anzeigeText(block, wert, dezimaltrenner_)), wert.has_value()};
        auto [it, erstmals] = ergebnisse_.try_emplace(platform::qtext(zelle), neu);
        if (!erstmals && it->second.text != neu.text) geaendert << it->first;
        it->second = neu;
    };
    for (const Auslegungsblock& block : auslegungsbloecke) {
        // The editor is dereferenced without a check, so each block's input cell must be an input
        // cell of tabelle1.
        const QLineEdit* feld = eingabezelle(platform::qtext(block.eingabezelle));
        const Zellwert eingabe = leseEingabezelle(feld->text().toStdString(), dezimaltrenner_);
        const Blockergebnis ergebnis = berechne(block, eingabe);
        zeige(block.vonZelle, ergebnis.von, block);
        zeige(block.bisZelle, ergebnis.bis, block);
    }
    update();
    // Only cells whose displayed text changed are reported.
    meldeNeueZelltexte(this, geaendert);
}

// The end edges come from the start of the next column and row, made inclusive by subtracting 1.
// Columns whose starts convert to 0 px and 150 px give a rectangle from x 0 to 149, which is 150
// px wide.
QRect Arbeitsblatt::rechteck(const Bereich& b) const {
    const int x1 = platform::pixel(spaltenAnfang(b.spalte1));
    const int x2 = platform::pixel(spaltenAnfang(b.spalte2 + 1));
    const int y1 = platform::pixel(zeilenAnfang(b.zeile1));
    const int y2 = platform::pixel(zeilenAnfang(b.zeile2 + 1));
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

// A single cell's text runs on over the empty cells to its right, up to the
// next cell that holds something.
int Arbeitsblatt::rechterRandFrei(const Bereich& b) const {
    // Without a blocker, text may run to the sheet's right edge. A blocker is any cell whose rows
    // cover this cell's first row and which starts right of it; the nearest start column wins.
    int naechste = static_cast<int>(spaltenbreiten.size());
    for (const Blattzelle& andere : tabelle1) {
        const Bereich a = bereich(andere.bereich);
        if (a.zeile1 <= b.zeile1 && b.zeile1 <= a.zeile2 && a.spalte1 > b.spalte2)
            naechste = std::min(naechste, a.spalte1);
    }
    return platform::pixel(spaltenAnfang(naechste));
}

void Arbeitsblatt::zeichneZelle(QPainter& maler, const Blattzelle& zelle) const {
    const Bereich b = bereich(zelle.bereich);
    const QRect feld = rechteck(b);
    // Every cell gets its fill. For input cells the editor draws the text, so painting stops
    // there.
    if (zelle.mitGrund) maler.fillRect(feld, platform::qfarbe(zelle.grund));
    if (zelle.art == Zellart::Eingabe) return;

    Absatz a = absatz(zelle);
    // Only Mitte centres; every other value maps to left.
    Qt::Alignment waagrecht = zelle.waagrecht == Waagrecht::Mitte ? Qt::AlignHCenter : Qt::AlignLeft;
    if (zelle.art == Zellart::Ergebnis) {
        // A result cell shows its computed text in the font of its first run instead of its fixed
        // runs. Numeric results are right-aligned.
        const Ergebnisanzeige& ergebnis = ergebnisse_.at(zellname(zelle));
        a.text.clear();
        a.formate.clear();
        haengeAn(a, ergebnis.text, zelle.laeufe[0].schrift);
        if (ergebnis.zahl) waagrecht = Qt::AlignRight;
    }

    maler.save();
    if (zelle.gedreht) {
        // Read upwards: the text runs from the bottom of the range to its top.
        maler.translate(feld.left(), feld.bottom() + 1);
        maler.rotate(-90);
        const QRectF gedreht(0, 0, feld.height(), feld.width());
        maler.setClipRect(gedreht);
        zeichneAbsatz(maler, gedreht, a, waagrecht, zelle.senkrecht, zelle.umbrechen);
    } else {
        QRectF flaeche = feld;
        const bool einzeln = b.spalte1 == b.spalte2 && b.zeile1 == b.zeile2;
        // Only single, unwrapped, left-aligned cells may overflow to the right. All others are
        // clipped to their own range.
        if (einzeln && !zelle.umbrechen && waagrecht == Qt::AlignLeft) flaeche.setRight(rechterRandFrei(b));
        maler.setClipRect(flaeche);
        zeichneAbsatz(maler, flaeche, a, waagrecht, zelle.senkrecht, zelle.umbrechen);
    }
    maler.restore();
}

// Our own emblem: a pipe section between two flanges with a flow arrow.
void Arbeitsblatt::zeichneLogo(QPainter& maler) const {
    // The logo area is inset by 12 px on each side and 8 px at top and bottom, and every size
    // scales with its height h. With h 40, each flange is 12 px wide and 32 px tall, and the pipe
    // is 17.6 px tall.
    const QRectF feld = QRectF(rechteck(bereich(logo))).adjusted(12, 8, -12, -8);
    const qreal h = feld.height();
    const QRectF rohr(feld.left() + h * 0.3, feld.center().y() - h * 0.22, feld.width() - h * 0.6, h * 0.44);
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0, 70, 140));
    maler.drawRoundedRect(QRectF(feld.left(), feld.top() + h * 0.1, h * 0.3, h * 0.8), 3, 3);
    maler.drawRoundedRect(QRectF(feld.right() - h * 0.3, feld.top() + h * 0.1, h * 0.3, h * 0.8), 3, 3);
    maler.setBrush(QColor(0, 110, 190));
    maler.drawRect(rohr);
    QPainterPath pfeil;
    const qreal mitte = rohr.center().y();
    pfeil.moveTo(rohr.left() + rohr.width() * 0.15, mitte);
    pfeil.lineTo(rohr.right() - rohr.width() * 0.2, mitte);
    maler.setPen(QPen(Qt::white, h * 0.08, Qt::SolidLine, Qt::RoundCap));
    maler.drawPath(pfeil);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::white);
    const qreal spitze = rohr.right() - rohr.width() * 0.1;
    maler.drawPolygon(QPolygonF({QPointF(spitze, mitte), QPointF(spitze - h * 0.2, mitte - h * 0.14),
                                 QPointF(spitze - h * 0.2, mitte + h * 0.14)}));
    maler.restore();
}

// Painting order sets what covers what: white ground, then cells, then a line along the separator
// range's bottom edge, and the logo last.
void Arbeitsblatt::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    for (const Blattzelle& zelle : tabelle1) zeichneZelle(maler, zelle);
    const QRect linie = rechteck(bereich(trennlinie));
    maler.setPen(QPen(Qt::black, 1));
    maler.drawLine(linie.bottomLeft(), linie.bottomRight());
    zeichneLogo(maler);
}

}  // namespace fluvan::app
