#include "platform/maximierschutz.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace fluvan::platform {

namespace {

constexpr Qt::WindowStates bildschirmfuellend = Qt::WindowMaximized | Qt::WindowFullScreen;

// On Wayland the compositor has been asked already when the window hears of
// it, and cannot be asked back before it has answered: it ends a client that
// does not take the size it answers with, and a surface made anew to drop the
// answer can take Qt down with it. So the window takes that size for a moment
// and is then asked back to its own; only its handle's limits are lifted, the
// widget keeps its fixed size throughout and gives it back.
class Maximierschutz : public QObject {
public:
    explicit Maximierschutz(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
        fenster->installEventFilter(this);
        beobachte();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == fenster_) {
            if (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::WinIdChange) beobachte();
            // A hidden window's surface is gone, with what it was asked; it
            // comes back as it was.
            if (ereignis->type() == QEvent::Hide && schritt_ != Schritt::Ruhe) {
                gibGroesseZurueck();
                QMetaObject::invokeMethod(this, &Maximierschutz::verweigere, Qt::QueuedConnection);
            }
        } else if (objekt == beobachtet_ && schritt_ != Schritt::Ruhe && ereignis->spontaneous() &&
                   (ereignis->type() == QEvent::WindowStateChange || ereignis->type() == QEvent::Resize)) {
            // Queued: Qt reports what it has applied, and asks anew only
            // once the report is out of its hands.
            QMetaObject::invokeMethod(this, &Maximierschutz::weiter, Qt::QueuedConnection);
        }
        return false;
    }

private:
    enum class Schritt { Ruhe, Gross, Zurueck };

    // The frame asks the window's QWindow directly, not the widget.
    void beobachte() {
        QWindow* flaeche = fenster_->windowHandle();
        if (!flaeche || flaeche == beobachtet_) return;
        if (beobachtet_) beobachtet_->removeEventFilter(this);
        beobachtet_ = flaeche;
        flaeche->installEventFilter(this);
        connect(flaeche, &QWindow::windowStateChanged, this, [this](Qt::WindowState zustand) {
            if (!(zustand & bildschirmfuellend) || schritt_ != Schritt::Ruhe ||
                fenster_->minimumSize() != fenster_->maximumSize())
                return;
            if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
                // Before the answer can be applied: it is applied here, later.
                schritt_ = Schritt::Gross;
                // The screen may be smaller than the window, too.
                beobachtet_->setMinimumSize(QSize());
                beobachtet_->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            } else {
                // Not inside the frame's own handling of the click.
                QMetaObject::invokeMethod(this, &Maximierschutz::verweigere, Qt::QueuedConnection);
            }
        });
    }

    void verweigere() {
        QWindow* flaeche = fenster_->windowHandle();
        if (!flaeche || !(flaeche->windowStates() & bildschirmfuellend)) return;
        fenster_->setWindowState(fenster_->windowState() & ~bildschirmfuellend);
        if (flaeche->windowStates() & bildschirmfuellend)
            flaeche->setWindowStates(flaeche->windowStates() & ~bildschirmfuellend);
    }

    void weiter() {
        QWindow* flaeche = fenster_->windowHandle();
        if (!flaeche || flaeche != beobachtet_) return;
        const bool gross = flaeche->windowStates() & bildschirmfuellend;
        if (schritt_ == Schritt::Gross && gross) {
            // The compositor's answer is applied: now it can be asked back.
            schritt_ = Schritt::Zurueck;
            verweigere();
        } else if (schritt_ == Schritt::Zurueck && !gross && flaeche->size() == fenster_->maximumSize()) {
            gibGroesseZurueck();
        }
    }

    void gibGroesseZurueck() {
        schritt_ = Schritt::Ruhe;
        if (!beobachtet_) return;
        beobachtet_->setMinimumSize(fenster_->minimumSize());
        beobachtet_->setMaximumSize(fenster_->maximumSize());
    }

    QWidget* fenster_;  // owns this
    QPointer<QWindow> beobachtet_;
    Schritt schritt_ = Schritt::Ruhe;
};

}  // namespace

void verweigereMaximieren(QWidget* fenster) { new Maximierschutz(fenster); }

}  // namespace fluvan::platform
