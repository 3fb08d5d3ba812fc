#pragma once
// The password a print system wants, asked of the user in a window of the
// program, at most once per print, and forgotten with the print.
#include <QByteArray>
#include <vector>

#include "platform/ippverbindung.h"

namespace fluvan::platform {

// One per print, on the print's thread; the question goes to the window's
// thread, which keeps drawing the windows meanwhile.
class Druckanmeldung : public Anmeldung {
public:
    explicit Druckanmeldung(const Cups& cups) : cups(cups) {}
    ~Druckanmeldung() override;
    Druckanmeldung(const Druckanmeldung&) = delete;
    Druckanmeldung& operator=(const Druckanmeldung&) = delete;

    // The user's password; nothing once the user has cancelled, or when the
    // print system asks again on the same connection, having refused it.
    const char* passwort(http_t* http) override;

private:
    const Cups& cups;
    bool gefragt = false;
    bool gegeben = false;
    QByteArray benutzer;
    QByteArray kennwort;
    std::vector<const http_t*> versucht;
};

}  // namespace fluvan::platform
