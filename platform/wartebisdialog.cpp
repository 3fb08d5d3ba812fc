#include "platform/wartebisdialog.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QExposeEvent>
#include <QWidget>
#include <QWindow>

namespace fluvan::platform {

WartenBisZumDialog::WartenBisZumDialog(QWidget& fenster) {
    // A menu hides itself before its command runs; any other popup still
    // open would stand over the window until the dialog.
    while (QWidget* offen = QApplication::activePopupWidget())
        if (!offen->close()) break;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QCoreApplication::instance()->installEventFilter(this);
    // The place of the closed menu is exposed, but the window system's word
    // of it waits with the input until the dialog's event loop; and handling
    // events here could close a window under the command. So the window is
    // told of it directly: it draws what changed and sends the place to the
    // screen, and with it the menu's close and the cursor.
    QWidget& oben = *fenster.window();
    if (QWindow* flaeche = oben.windowHandle(); flaeche && flaeche->isExposed()) {
        QExposeEvent freigelegt{QRegion(oben.rect())};
        QCoreApplication::sendEvent(flaeche, &freigelegt);
    }
}

WartenBisZumDialog::~WartenBisZumDialog() { ende(); }

bool WartenBisZumDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Show && objekt->isWidgetType()) {
        const auto* fenster = static_cast<const QWidget*>(objekt);
        if (fenster->isWindow() && fenster->isModal()) ende();
    }
    return false;
}

void WartenBisZumDialog::ende() {
    if (!wartet) return;
    wartet = false;
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace fluvan::platform
