#pragma once
// A connection of its own to the print system for the requests of one job,
// closed with it. A request gives up only once nothing has moved on the
// connection for the deadline: no byte taken by the print system and none of
// its answer. A slow line or a pause inside an answer is waited out.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/cupsbibliothek.h"

namespace fluvan::platform {

// An IPP message of the print system's library, freed with it.
struct IppLoescher {
    const Cups* cups;
    void operator()(ipp_t* ipp) const { cups->ippDelete(ipp); }
};
using IppNachricht = std::unique_ptr<ipp_t, IppLoescher>;

// Who gives the print system a password when it wants one.
class Anmeldung {
public:
    virtual ~Anmeldung() = default;
    // The password for a request on `http`, on the print's thread; nothing
    // when there is none to give. Valid until the next call.
    virtual const char* passwort(http_t* http) = 0;
};

class IppVerbindung {
public:
    // Connects to the user's print system, giving up after the deadline. A
    // password the print system wants comes from `anmeldung`, never from a
    // terminal; without one the print system gets none.
    IppVerbindung(const Cups& cups, std::chrono::milliseconds frist, Anmeldung* anmeldung = nullptr);
    ~IppVerbindung();
    IppVerbindung(const IppVerbindung&) = delete;
    IppVerbindung& operator=(const IppVerbindung&) = delete;

    bool verbunden() const { return http != nullptr; }
    // For a call of the library's own on the connection.
    http_t* griff() const { return http; }

    // Sends the request to the resource (a printer's path), followed by
    // `dokument`, and reads the print system's answer to it whole. The
    // answer, whatever its status; nothing when none came whole, `grund()`
    // then saying why. A print system that asks who sends the request is
    // told as libcups' own calls tell it, and the request goes again.
    IppNachricht frage(IppNachricht anfrage, const char* ressource, const QByteArray& dokument = {});

    // Why the connection or its last request failed.
    QString grund() const { return warum; }

private:
    // What can be seen of the connection's movement when libcups asks
    // whether to wait on: the bytes the print system has not yet taken and
    // those of its answer read in part.
    struct Stand {
        int ausstehend = -1;
        std::size_t angefangen = 0;
        bool operator==(const Stand&) const = default;
    };
    Stand stand() const;
    void bewegt() { letzteBewegung = std::chrono::steady_clock::now(); }
    QString scheitert(http_status_t status);
    http_status_t sende(ipp_t* anfrage, const char* ressource, const QByteArray& dokument);
    static int wartetWeiter(http_t* http, void* daten);
    static const char* passwort(const char* frage, http_t* http, const char* methode, const char* ressource,
                                void* daten);

    const Cups& cups;
    const std::chrono::milliseconds frist;
    Anmeldung* const anmeldung;
    http_t* http = nullptr;
    std::chrono::steady_clock::time_point letzteBewegung;
    Stand zuletzt;
    bool abgelaufen = false;
    QString warum;
};

// The status message of an answer, or the status's name.
QString meldung(const Cups& cups, ipp_t* antwort);

// Whether the answer says the request was done.
bool erfolgreich(const Cups& cups, ipp_t* antwort);

}  // namespace fluvan::platform
