/*
 * Wraps a window's inside in a scroll area named "Rollflaeche" and later finds it again by that
 * name among the window's direct children. A main window's central widget goes into the area. Any
 * other window gets an inner widget whose minimum size is the window's size at wrapping time, and
 * all of its controls move into that widget. The size and picture functions read that minimum size
 * and add the height of a visible menu bar above it.
 */
#include "platform/rollflaeche.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QVBoxLayout>

namespace fluvan::platform {

namespace {

// Only a QMainWindow's menu widget counts, and only while it is not hidden.
QWidget* menueleiste(const QWidget* fenster) {
    const auto* hauptfenster = qobject_cast<const QMainWindow*>(fenster);
    QWidget* leiste = hauptfenster ? hauptfenster->menuWidget() : nullptr;
    return leiste && !leiste->isHidden() ? leiste : nullptr;
}

}  // namespace

QScrollArea* rolleInnenflaeche(QWidget* fenster) {
    // Taken before the controls change parent, so that the focus can be set back at the end.
    QWidget* fokus = fenster->focusWidget();
    auto* rolle = new QScrollArea;
    rolle->setObjectName(QStringLiteral("Rollflaeche"));
    rolle->setFrameShape(QFrame::NoFrame);
    // No stop of its own for Tab; Tab still scrolls to the control it reaches.
    rolle->setFocusPolicy(Qt::NoFocus);
    rolle->setWidgetResizable(true);
    if (auto* hauptfenster = qobject_cast<QMainWindow*>(fenster)) {
        QWidget* innen = hauptfenster->takeCentralWidget();
        rolle->setWidget(innen);
        hauptfenster->setCentralWidget(rolle);
    } else {
        auto* innen = new QWidget(fenster);
        innen->setObjectName(QStringLiteral("Innenflaeche"));
        // The inside never shrinks below the window's size at this moment, so scroll bars appear
        // once the window is made smaller.
        innen->setMinimumSize(fenster->size());
        // A copy, since reparenting a child changes the window's list of children during the loop.
        const QObjectList kinder = fenster->children();
        for (QObject* kind : kinder) {
            auto* steuerelement = qobject_cast<QWidget*>(kind);
            // Boxes and dialogs over the window stay its own.
            if (!steuerelement || steuerelement == innen || steuerelement->isWindow()) continue;
            // Read before setParent, which hides a widget; setVisible then restores the state.
            const bool sichtbar = steuerelement->isVisibleTo(fenster);
            steuerelement->setParent(innen);
            steuerelement->setVisible(sichtbar);
        }
        rolle->setWidget(innen);
        auto* lage = new QVBoxLayout(fenster);
        lage->setContentsMargins({});
        lage->addWidget(rolle);
    }
    rolle->show();
    if (fokus) fokus->setFocus();
    return rolle;
}

QScrollArea* rollflaeche(const QWidget* fenster) {
    return fenster->findChild<QScrollArea*>(QStringLiteral("Rollflaeche"), Qt::FindDirectChildrenOnly);
}

QSize ganzeGroesse(const QWidget* fenster) {
    const QScrollArea* rolle = rollflaeche(fenster);
    if (!rolle) return fenster->size();
    const QWidget* leiste = menueleiste(fenster);
    // An inside with a minimum of 400x300 under a 22-pixel menu bar gives 400x322.
    return rolle->widget()->minimumSize() + QSize(0, leiste ? leiste->height() : 0);
}

QPixmap ganzesBild(QWidget* fenster) {
    const QScrollArea* rolle = rollflaeche(fenster);
    if (!rolle) return fenster->grab();
    // As the window shows it where it fits: the menu bar above the inside.
    QWidget* innen = rolle->widget();
    QWidget* leiste = menueleiste(fenster);
    const int oben = leiste ? leiste->height() : 0;
    const QSize groesse(innen->width(), oben + innen->height());
    const qreal faktor = fenster->devicePixelRatio();
    // In device pixels: 400x322 at a ratio of 1.5 gives 600x483.
    QPixmap bild((QSizeF(groesse) * faktor).toSize());
    bild.setDevicePixelRatio(faktor);
    bild.fill(fenster->palette().color(fenster->backgroundRole()));
    if (leiste) leiste->render(&bild, {}, QRegion(0, 0, groesse.width(), oben));
    innen->render(&bild, QPoint(0, oben));
    return bild;
}

}  // namespace fluvan::platform
