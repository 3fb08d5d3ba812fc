#pragma once
// The sign that a command works before its dialog comes.
#include <QObject>

class QWidget;

namespace fluvan::platform {

// For a command that asks something on which the window's thread may wait
// before its dialog is on the screen: from its making the menus are closed,
// the window is drawn as it is then and the wait cursor shows, until a modal
// dialog is shown or it goes, whichever comes first. No event is handled
// meanwhile: the input waits for the dialog's event loop.
class WartenBisZumDialog : public QObject {
public:
    explicit WartenBisZumDialog(QWidget& fenster);
    ~WartenBisZumDialog() override;
    WartenBisZumDialog(const WartenBisZumDialog&) = delete;
    WartenBisZumDialog& operator=(const WartenBisZumDialog&) = delete;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ende();
    bool wartet = true;
};

}  // namespace fluvan::platform
