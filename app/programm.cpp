#include "app/programm.h"

#include <QApplication>

#include "app/ergebnisanzeige.h"
#include "app/programmsymbol.h"
#include "platform/anwendung.h"
#include "platform/dienste.h"

namespace fluvan::app {

void richteProgrammEin() {
    platform::richteAnwendungEin();
    // Boxes and dialogs carry the program's icon too; a Wayland desktop finds
    // the windows' icon and name through the desktop entry.
    QApplication::setWindowIcon(programmsymbol());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Programmkennung));
    platform::dienste().ergebnis = &ergebnisanzeige();
}

}  // namespace fluvan::app
