#include "platform/ippverbindung.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fluvan::platform {
namespace {

using Uhr = std::chrono::steady_clock;

// The document goes in pieces, each a sign that the print system takes it.
constexpr qsizetype Stueck = 64 * 1024;

// An answer read whole, for the IPP reader.
struct Quelle {
    const QByteArray& daten;
    qsizetype gelesen = 0;
};

ssize_t lies(void* kontext, ipp_uchar_t* puffer, size_t anzahl) {
    auto& quelle = *static_cast<Quelle*>(kontext);
    const qsizetype n = std::min(static_cast<qsizetype>(anzahl), quelle.daten.size() - quelle.gelesen);
    std::memcpy(puffer, quelle.daten.constData() + quelle.gelesen, static_cast<size_t>(n));
    quelle.gelesen += n;
    return n;
}

// Where no one gives a password: libcups' own callback would ask on the
// terminal the program was started from, and a program in the terminal's
// background would be stopped by it.
const char* keinPasswort(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

}  // namespace

IppVerbindung::IppVerbindung(const Cups& cups, std::chrono::milliseconds frist, Anmeldung* anmeldung)
    : cups(cups), frist(frist), anmeldung(anmeldung) {
    // For every request of this thread, libcups' own as well.
    cups.cupsSetPasswordCB2(&IppVerbindung::passwort, this);
    http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                             static_cast<int>(frist.count()), nullptr);
    if (!http) {
        warum = QStringLiteral("cannot connect to %1: %2")
                    .arg(QString::fromUtf8(cups.cupsServer()), QString::fromUtf8(cups.cupsLastErrorString()));
        return;
    }
    // libcups asks after each quarter second in which nothing came or went
    // whether to wait on, in every wait but one: that for the rest of an
    // answer, which it ends after this time. So answers are read here, whole,
    // and then taken apart.
    cups.httpSetTimeout(http, 0.25, &IppVerbindung::wartetWeiter, this);
}

IppVerbindung::~IppVerbindung() {
    if (http) cups.httpClose(http);
    cups.cupsSetPasswordCB2(&keinPasswort, nullptr);
}

http_status_t IppVerbindung::sende(ipp_t* anfrage, const char* ressource, const QByteArray& dokument) {
    zuletzt = stand();
    bewegt();
    // With its length the print system knows where the document ends.
    http_status_t status =
        cups.cupsSendRequest(http, anfrage, ressource, cups.ippLength(anfrage) + static_cast<size_t>(dokument.size()));
    for (qsizetype ab = 0; status == HTTP_STATUS_CONTINUE && ab < dokument.size(); ab += Stueck) {
        status = cups.cupsWriteRequestData(http, dokument.constData() + ab,
                                           static_cast<size_t>(std::min(Stueck, dokument.size() - ab)));
        bewegt();
    }
    // The head of the answer, after the word to go on that may precede it.
    if (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK) {
        do {
            status = cups.httpUpdate(http);
        } while (status == HTTP_STATUS_CONTINUE && cups.httpGetState(http) != HTTP_STATE_WAITING);
    }
    return status;
}

IppNachricht IppVerbindung::frage(IppNachricht anfrage, const char* ressource, const QByteArray& dokument) {
    IppNachricht antwort(nullptr, IppLoescher{&cups});
    warum.clear();
    if (!http) return antwort;
    abgelaufen = false;
    cups.cupsSetPasswordCB2(&IppVerbindung::passwort, this);
    const int nummer = cups.ippGetRequestId(anfrage.get());
    // "Who prints?" (401) is answered as libcups' own calls answer it: by the
    // socket's peer, the print system's local certificate, or a password;
    // then the request goes again. As often as libcups tries.
    http_status_t status = sende(anfrage.get(), ressource, dokument);
    for (int versuch = 1; status == HTTP_STATUS_UNAUTHORIZED && versuch <= 3; ++versuch) {
        cups.httpFlush(http);
        if (abgelaufen || cups.cupsDoAuthentication(http, "POST", ressource) != 0) break;
        status = sende(anfrage.get(), ressource, dokument);
    }
    if (status != HTTP_STATUS_OK) {
        warum = scheitert(status);
        return antwort;
    }
    QByteArray rumpf;
    char block[8192];
    ssize_t gelesen = 0;
    while ((gelesen = cups.httpRead2(http, block, sizeof block)) > 0) {
        rumpf.append(block, gelesen);
        bewegt();
    }
    if (abgelaufen || gelesen < 0) {
        warum = scheitert(HTTP_STATUS_ERROR);
        return antwort;
    }
    antwort.reset(cups.ippNew());
    Quelle quelle{rumpf};
    if (cups.ippReadIO(&quelle, &lies, 1, nullptr, antwort.get()) != IPP_STATE_DATA) {
        warum = QStringLiteral("the answer breaks off after %1 bytes").arg(rumpf.size());
        if (cups.httpError(http) == EPIPE) warum += QStringLiteral(": the print system closed the connection");
        antwort.reset();
    } else if (cups.ippGetRequestId(antwort.get()) != nummer) {
        warum = QStringLiteral("an answer to another request");
        antwort.reset();
    }
    return antwort;
}

QString IppVerbindung::scheitert(http_status_t status) {
    if (abgelaufen)
        return QStringLiteral("nothing went to or came from the print system for %1 s")
            .arg(static_cast<double>(frist.count()) / 1000);
    // A password not given (libcups says 1000), or one not taken.
    if (status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED)
        return QStringLiteral("the print system wanted a password and did not get one");
    if (status != HTTP_STATUS_ERROR) return QStringLiteral("the print system answered HTTP status %1").arg(status);
    // libcups notes an end of the connection as a broken pipe.
    const int fehler = cups.httpError(http);
    if (fehler == EPIPE) return QStringLiteral("the print system closed the connection");
    return fehler ? QStringLiteral("the connection failed: ") + qt_error_string(fehler)
                  : QStringLiteral("the connection failed");
}

IppVerbindung::Stand IppVerbindung::stand() const {
    Stand jetzt;
    if (::ioctl(cups.httpGetFd(http), SIOCOUTQ, &jetzt.ausstehend) != 0) jetzt.ausstehend = -1;
    jetzt.angefangen = cups.httpGetReady(http);
    return jetzt;
}

int IppVerbindung::wartetWeiter(http_t*, void* daten) {
    auto& verbindung = *static_cast<IppVerbindung*>(daten);
    if (const Stand jetzt = verbindung.stand(); jetzt != verbindung.zuletzt) {
        verbindung.zuletzt = jetzt;
        verbindung.bewegt();
    }
    verbindung.abgelaufen = Uhr::now() - verbindung.letzteBewegung >= verbindung.frist;
    return verbindung.abgelaufen ? 0 : 1;
}

const char* IppVerbindung::passwort(const char*, http_t* http, const char*, const char*, void* daten) {
    auto& verbindung = *static_cast<IppVerbindung*>(daten);
    const char* antwort = verbindung.anmeldung ? verbindung.anmeldung->passwort(http) : nullptr;
    // The user may have taken a while to answer: the wait starts afresh.
    verbindung.zuletzt = verbindung.stand();
    verbindung.bewegt();
    return antwort;
}

QString meldung(const Cups& cups, ipp_t* antwort) {
    if (ipp_attribute_t* text = cups.ippFindAttribute(antwort, "status-message", IPP_TAG_TEXT))
        return QString::fromUtf8(cups.ippGetString(text, 0, nullptr));
    return QString::fromUtf8(cups.ippErrorString(cups.ippGetStatusCode(antwort)));
}

bool erfolgreich(const Cups& cups, ipp_t* antwort) {
    return cups.ippGetStatusCode(antwort) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace fluvan::platform
