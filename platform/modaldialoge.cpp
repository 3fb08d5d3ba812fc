#include "platform/modaldialoge.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace fluvan::platform {
namespace {

QPointer<QWidget>& fragendes() {
    static QPointer<QWidget> fenster;
    return fenster;
}

}  // namespace

FragendesFenster::FragendesFenster(QWidget* fenster) : frueher(std::exchange(fragendes(), fenster)) {}

FragendesFenster::~FragendesFenster() { fragendes() = frueher; }

QWidget* dialogEltern() { return fragendes().data(); }

int zeigeModal(QDialog& dialog) {
    // Every window blocked, not only the parent: so none can be closed under
    // a command that waits here.
    dialog.setWindowModality(Qt::ApplicationModal);
    const FragendesFenster keines(nullptr);
    return dialog.exec();
}

bool wartetAufAntwort(QObject& kontext, std::function<void()> danach) {
    QWidget* offen = QApplication::activeModalWidget();
    if (!offen) return false;
    // Once it is gone, not merely hidden: a box lives until its exec() has
    // returned. Queued, so `danach` runs in the event loop that goes on.
    QObject::connect(offen, &QObject::destroyed, &kontext, std::move(danach), Qt::QueuedConnection);
    return true;
}

void schliesseNachDerAntwort() {
    // A window's close reaches its window handle, the user's from the window
    // system as well as one the program makes meanwhile: both wait for the
    // answer, as a window that closes itself does.
    class Haltefilter : public QObject {
    public:
        QList<QPointer<QWindow>> geschlossen;

    protected:
        bool eventFilter(QObject* objekt, QEvent* ereignis) override {
            if (ereignis->type() == QEvent::Close && objekt->isWindowType()) {
                geschlossen << static_cast<QWindow*>(objekt);
                return true;
            }
            // Clicks, keys and the shortcuts they would trigger.
            return ereignis->isInputEvent() || ereignis->type() == QEvent::Shortcut;
        }
    } filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&filter);
    for (const QPointer<QWindow>& fenster : std::as_const(filter.geschlossen)) {
        // Looked at in the box's event loop, once it is open.
        QTimer::singleShot(0, fenster, [fenster] {
            // As the window system closes it.
            const auto schliesse = [fenster] {
                if (fenster) fenster->close();
            };
            if (!wartetAufAntwort(*fenster, schliesse)) schliesse();
        });
    }
}

}  // namespace fluvan::platform
