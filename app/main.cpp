// Fluvan II starts on the start screen; nothing else runs before the user's choice.
#include <QApplication>

#include "app/frmSplashscreen.h"
#include "app/programm.h"
#include "platform/fensterregister.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    fluvan::app::richteProgrammEin();
    fluvan::platform::zeigeFenster<fluvan::app::frmSplashscreen>();
    return anwendung.exec();
}
