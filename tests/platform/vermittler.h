#pragma once
// The network between the program and the test's print system: a stand-in on
// a port of its own on 127.0.0.1 that passes each request on to the print
// system's port and each answer back, over a link whose conditions the test
// sets, also while it runs. It ends every connection when it goes.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cups/ipp.h>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fluvan::test {

// What the link does; 0 (or -1 for a count of bytes) leaves a condition out.
struct Leitung {
    // Bytes a second towards the print system, and back.
    std::atomic<int> hin = 0;
    std::atomic<int> zurueck = 0;
    // Each answer stops once for `pauseMs` after this many bytes of its body.
    std::atomic<int> pauseNach = -1;
    std::atomic<int> pauseMs = 0;
    // The IPP operation (IPP_OP_CREATE_JOB, ...) whose requests it takes
    // whole and neither passes on nor answers, as a print system that hangs.
    std::atomic<int> schluckt = 0;
    // The operation whose request it passes on and whose answer it holds
    // back: the print system has done what was asked, the program learns
    // nothing of it. With `danachAlles` every answer after it is held too.
    std::atomic<int> haeltBei = 0;
    std::atomic<bool> danachAlles = false;
    // From now on no answer passes, on any connection.
    std::atomic<bool> haeltAlles = false;
    // As a print server that wants a password: a request without these
    // credentials of Basic authentication ("user:password" in base64) gets
    // "401" with a Basic realm; one with them passes on without them.
    std::atomic<const char*> anmeldung = nullptr;
    // The document's request reaches the print system only in part, the rest
    // held until a cancel of the job comes; that cancel passes on once
    // `vorDemAbbruch` has returned (set before the print starts), as when
    // the print system takes the document while the cancel is on its way.
    std::atomic<bool> dokumentBisZumAbbruch = false;
    std::function<void()> vorDemAbbruch;
};

class Vermittler {
public:
    // In front of the print system listening on `zielPort` of 127.0.0.1.
    explicit Vermittler(int zielPort) : zielPort(zielPort) {
        if (::pipe2(halt, O_CLOEXEC) != 0) return;
        hoerer = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A small window and segments of an Ethernet's size, taken over by
        // every connection: what the program sends stays in its own socket
        // until the link takes it, segment by segment, as on a slow network.
        const int fenster = 4096;
        const int segment = static_cast<int>(Segment);
        sockaddr_in adresse = lokal(0);
        socklen_t laenge = sizeof adresse;
        if (hoerer < 0 || ::setsockopt(hoerer, SOL_SOCKET, SO_RCVBUF, &fenster, sizeof fenster) != 0 ||
            ::setsockopt(hoerer, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment) != 0 ||
            ::bind(hoerer, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 || ::listen(hoerer, 16) != 0 ||
            ::getsockname(hoerer, reinterpret_cast<sockaddr*>(&adresse), &laenge) != 0)
            return;
        port = ntohs(adresse.sin_port);
        annahme = std::thread([this] { nimmAn(); });
    }

    ~Vermittler() {
        {
            const std::lock_guard sperre(uhr);
            endet = true;
        }
        wecker.notify_all();
        if (annahme.joinable()) {
            const char zeichen = 0;
            [[maybe_unused]] const auto geschrieben = ::write(halt[1], &zeichen, 1);
            annahme.join();
        }
        for (const auto& verbindung : verbindungen) {
            ::shutdown(verbindung->kunde, SHUT_RDWR);
            if (verbindung->dienst >= 0) ::shutdown(verbindung->dienst, SHUT_RDWR);
            verbindung->anfragen.join();
            if (verbindung->antworten.joinable()) verbindung->antworten.join();
            ::close(verbindung->kunde);
            if (verbindung->dienst >= 0) ::close(verbindung->dienst);
        }
        for (const int fd : {hoerer, halt[0], halt[1]})
            if (fd >= 0) ::close(fd);
    }
    Vermittler(const Vermittler&) = delete;
    Vermittler& operator=(const Vermittler&) = delete;

    bool laeuft() const { return annahme.joinable(); }
    // Its address as the print system's client library takes it.
    QString adresse() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    // Requests it took and left unanswered.
    int geschluckt() const { return geschlucktBisher; }
    // Requests it answered "401", and the Authorization fields of all requests.
    int abgewiesen() const { return abgewiesenBisher; }
    // Cancels of a job it passed on.
    int abbrueche() const { return abbruecheBisher; }
    std::vector<std::string> ausweise() const {
        const std::lock_guard sperre(ausweissperre);
        return gezeigt;
    }

    Leitung leitung;
    // Sees each request as it arrives, with its IPP operation (-1 for one
    // without, as a file's GET), before any of it is passed on; on the
    // stand-in's thread of its connection. Set before the first connection.
    std::function<void(int)> beiAnfrage;

private:
    using Uhr = std::chrono::steady_clock;
    static constexpr std::size_t Segment = 1448;

    struct Verbindung {
        int kunde = -1;
        int dienst = -1;
        std::atomic<bool> schweigt = false;  // a request was swallowed, or an answer held
        std::mutex sperre;
        std::deque<int> operationen;  // of the requests passed on, not yet answered
        std::thread anfragen, antworten;
    };

    // When the next bytes of one direction may go.
    struct Takt {
        Uhr::time_point naechste{};
    };

    // Reads a connection through its own buffer, no more than it is asked
    // for: the rest waits in the socket.
    class Leser {
    public:
        explicit Leser(int fd) : fd(fd) {}
        // One line with its end.
        bool zeile(std::string& text) {
            text.clear();
            for (;;) {
                const auto ende = puffer.find('\n');
                if (ende != std::string::npos) {
                    text = puffer.substr(0, ende + 1);
                    puffer.erase(0, ende + 1);
                    return true;
                }
                if (!fuelle(4096)) return false;
            }
        }
        // Up to `anzahl` bytes, at least one.
        bool stueck(std::size_t anzahl, std::string& text) {
            if (puffer.empty() && !fuelle(anzahl)) return false;
            text = puffer.substr(0, anzahl);
            puffer.erase(0, text.size());
            return true;
        }
        // At least `anzahl` bytes in the buffer, left there.
        bool sieh(std::size_t anzahl) {
            while (puffer.size() < anzahl)
                if (!fuelle(anzahl - puffer.size())) return false;
            return true;
        }
        const std::string& gepuffert() const { return puffer; }
        bool fuelle(std::size_t hoechstens) {
            char block[65536];
            const ssize_t gelesen = ::read(fd, block, std::min(hoechstens, sizeof block));
            if (gelesen <= 0) return false;
            puffer.append(block, static_cast<std::size_t>(gelesen));
            return true;
        }

    private:
        int fd;
        std::string puffer;
    };

    static sockaddr_in lokal(int port) {
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adresse.sin_port = htons(static_cast<std::uint16_t>(port));
        return adresse;
    }

    static std::string klein(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    // False once the stand-in ends.
    bool schlafeBis(Uhr::time_point zeit) {
        std::unique_lock sperre(uhr);
        return !wecker.wait_until(sperre, zeit, [this] { return endet; });
    }

    static bool sendeAlles(int fd, std::string_view text) {
        while (!text.empty()) {
            const ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            text.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // At `proSekunde` bytes a second, in pieces the size of an Ethernet
    // segment.
    bool sende(int fd, std::string_view text, int proSekunde, Takt& takt) {
        if (proSekunde <= 0) return sendeAlles(fd, text);
        while (!text.empty()) {
            takt.naechste = std::max(takt.naechste, Uhr::now());
            if (!schlafeBis(takt.naechste)) return false;
            const std::string_view teil = text.substr(0, Segment);
            if (!sendeAlles(fd, teil)) return false;
            takt.naechste += std::chrono::duration_cast<Uhr::duration>(
                std::chrono::duration<double>(static_cast<double>(teil.size()) / proSekunde));
            text.remove_prefix(teil.size());
        }
        return true;
    }

    // `anzahl` bytes, each piece to `weiter`.
    template <typename Weiter>
    static bool leite(Leser& leser, long long anzahl, std::size_t groesse, Weiter& weiter) {
        std::string teil;
        while (anzahl > 0) {
            if (!leser.stueck(static_cast<std::size_t>(std::min<long long>(anzahl, static_cast<long long>(groesse))),
                              teil) ||
                !weiter(std::string_view(teil)))
                return false;
            anzahl -= static_cast<long long>(teil.size());
        }
        return true;
    }

    // The body of a message after its head, raw as it comes, in pieces of at
    // most `groesse` bytes.
    template <typename Weiter>
    static bool rumpf(Leser& leser, const std::string& kopf, std::size_t groesse, Weiter&& weiter) {
        const std::string felder = klein(kopf);
        std::string zeile;
        if (felder.find("transfer-encoding: chunked") != std::string::npos) {
            for (;;) {
                if (!leser.zeile(zeile) || !weiter(std::string_view(zeile))) return false;
                const long long laenge = std::stoll(zeile, nullptr, 16);
                if (laenge == 0) break;
                if (!leite(leser, laenge + 2, groesse, weiter)) return false;  // with its line's end
            }
            do {
                if (!leser.zeile(zeile) || !weiter(std::string_view(zeile))) return false;
            } while (zeile != "\r\n");
            return true;
        }
        const auto feld = felder.find("\ncontent-length:");
        return leite(leser, feld == std::string::npos ? 0 : std::stoll(felder.substr(feld + 16)), groesse, weiter);
    }

    static bool kopf(Leser& leser, std::string& text) {
        text.clear();
        std::string zeile;
        do {
            if (!leser.zeile(zeile)) return false;
            text += zeile;
        } while (zeile != "\r\n");
        return true;
    }

    // The IPP operation of the request whose head has been read, seen in the
    // first bytes of its body; -1 when it has none.
    static int operation(Leser& leser, const std::string& kopf) {
        const std::string felder = klein(kopf);
        std::size_t anfang = 0;
        if (felder.find("transfer-encoding: chunked") == std::string::npos) {
            const auto feld = felder.find("\ncontent-length:");
            if (feld == std::string::npos || std::stoll(felder.substr(feld + 16)) < 4) return -1;
        } else {
            while (leser.gepuffert().find('\n') == std::string::npos)
                if (!leser.fuelle(4096)) return -1;
            anfang = leser.gepuffert().find('\n') + 1;
        }
        if (!leser.sieh(anfang + 4)) return -1;
        const std::string& text = leser.gepuffert();
        return static_cast<unsigned char>(text[anfang + 2]) << 8 | static_cast<unsigned char>(text[anfang + 3]);
    }

    void nimmAn() {
        for (;;) {
            pollfd warten[2] = {{hoerer, POLLIN, 0}, {halt[0], POLLIN, 0}};
            if (::poll(warten, 2, -1) < 0 || warten[1].revents) return;
            const int kunde = ::accept4(hoerer, nullptr, nullptr, SOCK_CLOEXEC);
            if (kunde < 0) continue;
            auto verbindung = std::make_unique<Verbindung>();
            verbindung->kunde = kunde;
            verbindung->dienst = verbinde();
            Verbindung& v = *verbindung;
            if (v.dienst >= 0) v.antworten = std::thread([this, &v] { leiteAntworten(v); });
            v.anfragen = std::thread([this, &v] { leiteAnfragen(v); });
            verbindungen.push_back(std::move(verbindung));
        }
    }

    int verbinde() const {
        const sockaddr_in adresse = lokal(zielPort);
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0) return fd;
        if (fd >= 0) ::close(fd);
        return -1;
    }

    // Whether the request may pass, as the link wants its credentials; its
    // Authorization field is noted and taken out of the head.
    bool angemeldet(std::string& kopf) {
        const std::string felder = klein(kopf);
        const auto feld = felder.find("\nauthorization:");
        std::string ausweis;
        if (feld != std::string::npos) {
            const auto ende = kopf.find("\r\n", feld + 1);
            ausweis = kopf.substr(feld + 15, ende - feld - 15);
            ausweis.erase(0, ausweis.find_first_not_of(' '));
            kopf.erase(feld + 1, ende + 1 - feld);
            const std::lock_guard sperre(ausweissperre);
            gezeigt.push_back(ausweis);
        }
        const char* verlangt = leitung.anmeldung;
        return !verlangt || ausweis == std::string("Basic ") + verlangt;
    }

    // The document's request, taken whole from the program, passed on in
    // part; the rest once the cancel has come.
    bool haelteDokument(Verbindung& v, Leser& leser, const std::string& kopf) {
        std::string rest;
        if (!rumpf(leser, kopf, 65536, [&](std::string_view teil) {
                rest.append(teil);
                return true;
            }))
            return false;
        const std::size_t anfang = std::min<std::size_t>(rest.size(), 2048);
        if (v.dienst < 0 || !sendeAlles(v.dienst, kopf) || !sendeAlles(v.dienst, std::string_view(rest).substr(0, anfang)))
            return false;
        {
            std::unique_lock sperre(uhr);
            wecker.wait(sperre, [this] { return endet || abbruchKam; });
            if (endet) return false;
        }
        return sendeAlles(v.dienst, std::string_view(rest).substr(anfang));
    }

    void leiteAnfragen(Verbindung& v) {
        Leser leser(v.kunde);
        Takt takt;
        std::string text;
        while (kopf(leser, text)) {
            if (!angemeldet(text)) {
                if (!rumpf(leser, text, 65536, [](std::string_view) { return true; })) return;
                ++abgewiesenBisher;
                if (!sendeAlles(v.kunde, "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"Drucker\"\r\n"
                                         "Content-Length: 0\r\n\r\n"))
                    return;
                continue;
            }
            const int art = operation(leser, text);
            if (beiAnfrage) beiAnfrage(art);
            if (art == leitung.schluckt && art != 0) {
                v.schweigt = true;
                ++geschlucktBisher;
                while (leser.fuelle(65536)) {}
                return;
            }
            {
                const std::lock_guard sperre(v.sperre);
                v.operationen.push_back(art);
            }
            if (leitung.dokumentBisZumAbbruch && art == IPP_OP_SEND_DOCUMENT) {
                if (!haelteDokument(v, leser, text)) return;
                continue;
            }
            if (leitung.dokumentBisZumAbbruch && art == IPP_OP_CANCEL_JOB) {
                {
                    const std::lock_guard sperre(uhr);
                    abbruchKam = true;
                }
                wecker.notify_all();
                if (leitung.vorDemAbbruch) leitung.vorDemAbbruch();
                ++abbruecheBisher;
            }
            const auto weiter = [&](std::string_view teil) { return sende(v.dienst, teil, leitung.hin, takt); };
            if (v.dienst < 0 || !weiter(text) || !rumpf(leser, text, leitung.hin > 0 ? Segment : 65536, weiter)) return;
        }
    }

    void leiteAntworten(Verbindung& v) {
        Leser leser(v.dienst);
        Takt takt;
        std::string text;
        while (kopf(leser, text)) {
            // "HTTP/1.1 100 Continue" comes before the answer.
            const bool zwischendurch = text.size() > 9 && text[9] == '1';
            if (!zwischendurch) {
                int art = -1;
                {
                    const std::lock_guard sperre(v.sperre);
                    if (!v.operationen.empty()) {
                        art = v.operationen.front();
                        v.operationen.pop_front();
                    }
                }
                if (art != 0 && art == leitung.haeltBei) {
                    v.schweigt = true;
                    if (leitung.danachAlles) leitung.haeltAlles = true;
                }
            }
            if (leitung.haeltAlles) v.schweigt = true;
            const bool haelt = v.schweigt;
            const int pauseNach = zwischendurch ? -1 : leitung.pauseNach.load();
            long long gesendet = 0;
            const auto weiter = [&](std::string_view teil) {
                if (haelt) return true;
                if (pauseNach >= 0 && gesendet <= pauseNach &&
                    gesendet + static_cast<long long>(teil.size()) > pauseNach) {
                    const auto vorher = static_cast<std::size_t>(pauseNach - gesendet);
                    if (!sende(v.kunde, teil.substr(0, vorher), leitung.zurueck, takt) ||
                        !schlafeBis(Uhr::now() + std::chrono::milliseconds(leitung.pauseMs)))
                        return false;
                    gesendet += static_cast<long long>(vorher);
                    teil.remove_prefix(vorher);
                }
                gesendet += static_cast<long long>(teil.size());
                return sende(v.kunde, teil, leitung.zurueck, takt);
            };
            if (!haelt && !sende(v.kunde, text, leitung.zurueck, takt)) return;
            if (!zwischendurch && !rumpf(leser, text, 65536, weiter)) return;
        }
        // The print system closed: so does the stand-in, unless it hangs.
        if (!v.schweigt) ::shutdown(v.kunde, SHUT_WR);
    }

    const int zielPort;
    int port = 0;
    int hoerer = -1;
    int halt[2] = {-1, -1};
    std::atomic<int> geschlucktBisher = 0;
    std::atomic<int> abgewiesenBisher = 0;
    std::atomic<int> abbruecheBisher = 0;
    bool abbruchKam = false;  // under `uhr`
    mutable std::mutex ausweissperre;
    std::vector<std::string> gezeigt;
    std::mutex uhr;
    std::condition_variable wecker;
    bool endet = false;
    std::thread annahme;
    // Touched by the accepting thread only until it has ended.
    std::vector<std::unique_ptr<Verbindung>> verbindungen;
};

}  // namespace fluvan::test
