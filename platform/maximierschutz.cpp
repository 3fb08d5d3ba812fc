#include "platform/maximierschutz.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace fluvan::platform {

namespace {

constexpr Qt::WindowStates bildschirmfuellend = Qt::WindowMaximized | Qt::WindowFullScreen;

class Maximierschutz : public QObject {
public:
    explicit Maximierschutz(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
        fenster->installEventFilter(this);
        beobachte();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == fenster_ && (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::WinIdChange))
            beobachte();
        return false;
    }

private:
    // The frame asks the window's QWindow directly, not the widget.
    void beobachte() {
        QWindow* flaeche = fenster_->windowHandle();
        if (!flaeche || flaeche == beobachtet_) return;
        beobachtet_ = flaeche;
        connect(flaeche, &QWindow::windowStateChanged, this, [this](Qt::WindowState zustand) {
            if (!(zustand & bildschirmfuellend) || fenster_->minimumSize() != fenster_->maximumSize()) return;
            // Not inside the frame's own handling of the click: the frame may
            // be made anew below.
            QMetaObject::invokeMethod(this, &Maximierschutz::verweigere, Qt::QueuedConnection);
        });
    }

    void verweigere() {
        QWindow* flaeche = fenster_->windowHandle();
        if (!flaeche || !(flaeche->windowStates() & bildschirmfuellend)) return;
        fenster_->setWindowState(fenster_->windowState() & ~bildschirmfuellend);
        flaeche->setWindowStates(flaeche->windowStates() & ~bildschirmfuellend);
        // A Wayland compositor has been asked already and cannot be asked
        // back before it has answered; Qt would then take its answer with the
        // fixed size. The window gets a new surface instead, with all it
        // holds, and the old one's request goes with the old surface. This
        // runs before the compositor's answer can be read.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && fenster_->isVisible()) {
            fenster_->hide();
            fenster_->show();
        }
    }

    QWidget* fenster_;  // owns this
    QPointer<QWindow> beobachtet_;
};

}  // namespace

void verweigereMaximieren(QWidget* fenster) { new Maximierschutz(fenster); }

}  // namespace fluvan::platform
