// Fluvan II starts on the start screen; nothing else runs before the user's choice.
#include <QApplication>

#include "app/frmSplashscreen.h"
#include "app/programm.h"
#include "platform/endfrist.h"
#include "platform/fensterregister.h"

int main(int argc, char** argv) {
    fluvan::platform::Endfrist frist;
    QApplication anwendung(argc, argv);
    fluvan::app::richteProgrammEin();
    fluvan::platform::zeigeFenster<fluvan::app::frmSplashscreen>();
    return frist.ab(anwendung.exec());
}
