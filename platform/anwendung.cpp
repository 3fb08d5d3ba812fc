#include "platform/anwendung.h"

#include <QApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QTranslator>

#include "platform/farbschema.h"

namespace fluvan::platform {
namespace {

class Plattformstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* rueckgabe) const override {
        // An opened drop-down list shows its visible rows with a scroll bar,
        // not every entry up to the height of the screen.
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, rueckgabe);
    }
};

// Whether the style paints a button in the colours of the standard scheme. A
// style with colours of its own (Adwaita-Dark) paints it dark whatever the
// palette says, and the scheme's dark captions would stand on a dark ground.
bool maltNachPalette(const QStyle& stil) {
    const QPalette palette = standardpalette();
    QImage bild(48, 24, QImage::Format_RGB32);
    bild.fill(palette.color(QPalette::Window));
    QPainter maler(&bild);
    QStyleOptionButton knopf;
    knopf.rect = bild.rect();
    knopf.palette = palette;
    knopf.state = QStyle::State_Enabled | QStyle::State_Raised;
    stil.drawControl(QStyle::CE_PushButtonBevel, &knopf, &maler);
    maler.end();
    return qGray(bild.pixel(bild.rect().center())) >= 128;
}

QTranslator& qtUebersetzung() {
    static QTranslator uebersetzung;
    return uebersetzung;
}

}  // namespace

void richteAnwendungEin() {
    // The desktop's style, unless it would paint the windows' controls in
    // colours of its own: then Qt's own, which paints them in the palette.
    const QStyle& desktop = *QApplication::style();
    QApplication::setStyle(new Plattformstil(maltNachPalette(desktop) ? desktop.name() : QStringLiteral("Fusion")));
    // The program's four languages read left to right. Set once and for all,
    // Qt's texts of a right-to-left desktop (Hebrew, Persian) no longer turn
    // its windows, and so their pictures and printouts, round.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ladeQtUebersetzung(QLocale::system());
}

bool ladeQtUebersetzung(const QLocale& sprache) {
    QTranslator& uebersetzung = qtUebersetzung();
    QCoreApplication::removeTranslator(&uebersetzung);
    if (!uebersetzung.load(sprache, QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&uebersetzung);
}

}  // namespace fluvan::platform
