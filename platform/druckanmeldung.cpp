#include "platform/druckanmeldung.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMetaObject>
#include <algorithm>
#include <optional>

#include "platform/ausgabedienste.h"
#include "platform/dienste.h"

namespace fluvan::platform {
namespace {

void vergiss(QByteArray& text) {
    text.fill('\0');
    text.clear();
}

void vergiss(QString& text) {
    text.fill(QChar(u'\0'));
    text.clear();
}

}  // namespace

Druckanmeldung::~Druckanmeldung() {
    vergiss(kennwort);
    vergiss(benutzer);
}

const char* Druckanmeldung::passwort(http_t* http) {
    if (std::find(versucht.begin(), versucht.end(), http) != versucht.end()) return nullptr;
    versucht.push_back(http);
    if (!gefragt) {
        gefragt = true;
        const QString name = QString::fromUtf8(cups.cupsUser());
        std::optional<Zugangsdaten> antwort;
        // The print waits for the answer; the window's thread draws on and
        // shows the arrow over the question, not the wait cursor.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
                antwort = dienste().kennwortdialog->frageKennwort(name);
                QGuiApplication::restoreOverrideCursor();
            },
            Qt::BlockingQueuedConnection);
        if (antwort) {
            gegeben = true;
            benutzer = antwort->benutzer.toUtf8();
            kennwort = antwort->kennwort.toUtf8();
            vergiss(antwort->kennwort);
        }
    }
    if (!gegeben) return nullptr;
    // libcups sends the name of this thread's user with the password.
    if (!benutzer.isEmpty()) cups.cupsSetUser(benutzer.constData());
    return kennwort.constData();
}

}  // namespace fluvan::platform
