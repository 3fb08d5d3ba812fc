#include "platform/cupsauftrag.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPrinter>
#include <QStringList>
#include <QThread>
#include <memory>
#include <utility>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "platform/cupsbibliothek.h"
#include "platform/druckanmeldung.h"
#include "platform/ippverbindung.h"
#include "platform/modaldialoge.h"
#include "platform/protokoll.h"

namespace fluvan::platform {
namespace {

using Optionsliste = std::vector<std::pair<QByteArray, QByteArray>>;

const char* seiten(QPrinter::DuplexMode duplex, QPageLayout::Orientation lage) {
    switch (duplex) {
    case QPrinter::DuplexNone: return "one-sided";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    case QPrinter::DuplexAuto: break;
    }
    // Turned over as the page is read.
    return lage == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
}

// The choices of the dialog as the print system's options, in order: a later
// one of the same name decides.
Optionsliste optionen(const QPrinter& drucker) {
    Optionsliste liste;
    const QPageLayout seite = drucker.pageLayout();
    liste.emplace_back("media", seite.pageSize().key().toUtf8());
    if (drucker.copyCount() > 1) {
        liste.emplace_back("copies", QByteArray::number(drucker.copyCount()));
        if (drucker.collateCopies()) liste.emplace_back("Collate", "True");
    }
    liste.emplace_back("sides", seiten(drucker.duplex(), seite.orientation()));
    // No turn is asked for: the page lies in the document as the print set
    // it, landscape or portrait, and the print system fits it to its paper.
    // (Qt's own hand-over asked for none either: its "landscape" with no
    // value arrives as false.)
    if (drucker.colorMode() == QPrinter::GrayScale) liste.emplace_back("print-color-mode", "monochrome");
    // What the dialog set on its pages comes last and decides.
    const QStringList paare = drucker.printEngine()->property(CupsOptionen).toStringList();
    for (qsizetype i = 0; i + 1 < paare.size(); i += 2) liste.emplace_back(paare[i].toUtf8(), paare[i + 1].toUtf8());
    return liste;
}

// The options in the print system's own list, freed with it.
class Optionen {
public:
    Optionen(const Cups& cups, const Optionsliste& werte) : cups(cups) {
        for (const auto& [name, wert] : werte)
            anzahl = cups.cupsAddOption(name.constData(), wert.constData(), anzahl, &liste);
    }
    ~Optionen() { cups.cupsFreeOptions(anzahl, liste); }
    Optionen(const Optionen&) = delete;
    Optionen& operator=(const Optionen&) = delete;

    int anzahl = 0;
    cups_option_t* liste = nullptr;

private:
    const Cups& cups;
};

// What the print hands to its thread, read on the window's thread.
struct Auftrag {
    const Cups& cups;
    QByteArray ziel;
    QByteArray titel;
    QByteArray pdf;
    Optionsliste optionen;
    std::chrono::milliseconds frist;
};

struct Ausgang {
    bool gedruckt = false;
    QString grund;  // why not
    QString treiber;
};

// The job's requests, as the print system's own programs make them: each on
// the printer, as the job's owner.
class Anfragen {
public:
    explicit Anfragen(const Auftrag& auftrag) : auftrag(auftrag), ressource("/printers/" + auftrag.ziel) {
        char text[HTTP_MAX_URI];
        auftrag.cups.httpAssembleURIf(HTTP_URI_CODING_ALL, text, sizeof text, "ipp", nullptr, "localhost",
                                      auftrag.cups.ippPort(), "/printers/%s", auftrag.ziel.constData());
        uri = text;
    }

    // A request on the printer; on the job with its number.
    IppNachricht neu(ipp_op_t operation, int nummer = 0) const {
        const Cups& cups = auftrag.cups;
        IppNachricht anfrage(cups.ippNewRequest(operation), IppLoescher{&cups});
        cups.ippAddString(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
        if (nummer > 0) cups.ippAddInteger(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", nummer);
        cups.ippAddString(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                          cups.cupsUser());
        return anfrage;
    }

    // A request that asks for the given attributes.
    IppNachricht nachfrage(ipp_op_t operation, std::initializer_list<const char*> merkmale, int nummer = 0) const {
        IppNachricht anfrage = neu(operation, nummer);
        auftrag.cups.ippAddStrings(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                                   static_cast<int>(merkmale.size()), nullptr, std::data(merkmale));
        return anfrage;
    }

    const Auftrag& auftrag;
    const QByteArray ressource;

private:
    QByteArray uri;
};

// The step's answer when the print system did what was asked; else nothing,
// and `grund` says why, after the step's name.
IppNachricht schritt(IppVerbindung& verbindung, const char* name, IppNachricht anfrage, const char* ressource,
                     QString& grund, const QByteArray& dokument = {}) {
    const Cups& cups = *anfrage.get_deleter().cups;
    IppNachricht antwort = verbindung.frage(std::move(anfrage), ressource, dokument);
    const QString schrittname = QString::fromLatin1(name) + QStringLiteral(": ");
    if (!antwort) {
        grund = schrittname + verbindung.grund();
    } else if (!erfolgreich(cups, antwort.get())) {
        grund = schrittname + meldung(cups, antwort.get());
        antwort.reset();
    }
    return antwort;
}

// The printer's make and model, and whether the print system has a queue
// for it: the first answer of the print system. False when it gave none.
bool frageDrucker(IppVerbindung& verbindung, const Anfragen& anfragen, QString& treiber, bool& bekannt,
                  QString& grund) {
    const Cups& cups = anfragen.auftrag.cups;
    IppNachricht antwort = verbindung.frage(
        anfragen.nachfrage(IPP_OP_GET_PRINTER_ATTRIBUTES, {"printer-make-and-model"}), anfragen.ressource.constData());
    bekannt = !antwort || cups.ippGetStatusCode(antwort.get()) != IPP_STATUS_ERROR_NOT_FOUND;
    if (!antwort) {
        grund = QStringLiteral("Get-Printer-Attributes: ") + verbindung.grund();
        return false;
    }
    if (ipp_attribute_t* modell = cups.ippFindAttribute(antwort.get(), "printer-make-and-model", IPP_TAG_TEXT))
        treiber = QString::fromUtf8(cups.ippGetString(modell, 0, nullptr));
    return true;
}

// The new job's number, or 0.
int erzeugeAuftrag(IppVerbindung& verbindung, const Anfragen& anfragen, QString& grund) {
    const Auftrag& auftrag = anfragen.auftrag;
    const Cups& cups = auftrag.cups;
    IppNachricht anfrage = anfragen.neu(IPP_OP_CREATE_JOB);
    cups.ippAddString(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, auftrag.titel.constData());
    const Optionen optionen(cups, auftrag.optionen);
    for (const ipp_tag_t gruppe : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
        cups.cupsEncodeOptions2(anfrage.get(), optionen.anzahl, optionen.liste, gruppe);
    const IppNachricht antwort =
        schritt(verbindung, "Create-Job", std::move(anfrage), anfragen.ressource.constData(), grund);
    if (!antwort) return 0;
    ipp_attribute_t* nummer = cups.ippFindAttribute(antwort.get(), "job-id", IPP_TAG_INTEGER);
    if (!nummer || cups.ippGetInteger(nummer, 0) <= 0) {
        grund = QStringLiteral("Create-Job: the answer names no job");
        return 0;
    }
    return cups.ippGetInteger(nummer, 0);
}

// A printer that the print system has found on the network gets its queue
// with its first job, which the print system's library sets up.
int erzeugeMitWarteschlange(IppVerbindung& verbindung, const Anfragen& anfragen, QString& grund) {
    const Auftrag& auftrag = anfragen.auftrag;
    const Optionen optionen(auftrag.cups, auftrag.optionen);
    const int nummer = auftrag.cups.cupsCreateJob(verbindung.griff(), auftrag.ziel.constData(),
                                                  auftrag.titel.constData(), optionen.anzahl, optionen.liste);
    if (nummer <= 0) grund = QStringLiteral("Create-Job: ") + QString::fromUtf8(auftrag.cups.cupsLastErrorString());
    return nummer;
}

// Hands the document to the job: nothing when the print system answered that
// it took it, else why not.
QString sendeDokument(IppVerbindung& verbindung, const Anfragen& anfragen, int nummer) {
    const Auftrag& auftrag = anfragen.auftrag;
    const Cups& cups = auftrag.cups;
    IppNachricht anfrage = anfragen.neu(IPP_OP_SEND_DOCUMENT, nummer);
    cups.ippAddString(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr,
                      auftrag.titel.constData());
    cups.ippAddString(anfrage.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                      CUPS_FORMAT_PDF);
    cups.ippAddBoolean(anfrage.get(), IPP_TAG_OPERATION, "last-document", 1);
    QString grund;
    schritt(verbindung, "Send-Document", std::move(anfrage), anfragen.ressource.constData(), grund, auftrag.pdf);
    return grund;
}

// Whether the job's state says that the print system holds it with its whole
// document: it prints it, has printed it, or will once its queue lets it (a
// stopped queue, a job held or behind another). Only a job still receiving
// its document lacks it.
bool mitDokument(const Cups& cups, ipp_t* antwort) {
    ipp_attribute_t* zustand = cups.ippFindAttribute(antwort, "job-state", IPP_TAG_ENUM);
    if (!zustand) return false;
    switch (cups.ippGetInteger(zustand, 0)) {
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_COMPLETED: return true;
    case IPP_JSTATE_PENDING:
    case IPP_JSTATE_HELD: break;
    default: return false;  // cancelled or aborted
    }
    ipp_attribute_t* gruende = cups.ippFindAttribute(antwort, "job-state-reasons", IPP_TAG_KEYWORD);
    for (int i = 0; gruende && i < cups.ippGetCount(gruende); ++i)
        if (qstrcmp(cups.ippGetString(gruende, i, nullptr), "job-incoming") == 0) return false;
    return true;
}

// The job's state and its reasons, as the print system answers.
IppNachricht frageZustand(IppVerbindung& verbindung, const Anfragen& anfragen, int nummer) {
    return verbindung.frage(anfragen.nachfrage(IPP_OP_GET_JOB_ATTRIBUTES, {"job-state", "job-state-reasons"}, nummer),
                            "/jobs/");
}

// After a failed hand-over of the document: a job the print system holds
// with its whole document is a print done, whatever its queue does with it;
// one known to lack its document is cancelled, as it would wait in the queue
// for ever. On a connection of its own: the old one may still wait for its
// answer.
Ausgang raeumeAuf(const Anfragen& anfragen, Anmeldung& anmeldung, int nummer, Ausgang ausgang) {
    const Cups& cups = anfragen.auftrag.cups;
    IppVerbindung verbindung(cups, anfragen.auftrag.frist, &anmeldung);
    QString grund = verbindung.grund();
    if (verbindung.verbunden()) {
        const IppNachricht zustand = frageZustand(verbindung, anfragen, nummer);
        if (zustand && mitDokument(cups, zustand.get())) return {true, {}, ausgang.treiber};
        // A print system that does not answer would not answer the cancel either.
        grund = QStringLiteral("Get-Job-Attributes: ") + verbindung.grund();
        if (zustand) {
            if (schritt(verbindung, "Cancel-Job", anfragen.neu(IPP_OP_CANCEL_JOB, nummer), "/jobs/", grund))
                return ausgang;
            // The rest of the document may have come meanwhile: a cancel that
            // finds the job printed or printing leaves a print done.
            const IppNachricht danach = frageZustand(verbindung, anfragen, nummer);
            if (danach && mitDokument(cups, danach.get())) return {true, {}, ausgang.treiber};
        }
    }
    ausgang.grund += QStringLiteral("; the job is not cancelled: ") + grund;
    return ausgang;
}

// The whole job, on a thread of its own.
Ausgang drucke(const Auftrag& auftrag) {
    Druckanmeldung anmeldung(auftrag.cups);
    IppVerbindung verbindung(auftrag.cups, auftrag.frist, &anmeldung);
    if (!verbindung.verbunden()) return {false, verbindung.grund(), {}};
    const Anfragen anfragen(auftrag);
    Ausgang ausgang;
    bool bekannt = true;
    if (!frageDrucker(verbindung, anfragen, ausgang.treiber, bekannt, ausgang.grund)) return ausgang;
    const int nummer = bekannt ? erzeugeAuftrag(verbindung, anfragen, ausgang.grund)
                               : erzeugeMitWarteschlange(verbindung, anfragen, ausgang.grund);
    if (nummer <= 0) return ausgang;
    ausgang.grund = sendeDokument(verbindung, anfragen, nummer);
    if (ausgang.grund.isEmpty()) return {true, {}, ausgang.treiber};
    return raeumeAuf(anfragen, anmeldung, nummer, std::move(ausgang));
}

// Runs the job on a thread of its own; meanwhile the window's thread shows the
// wait cursor and keeps drawing, but leaves input for later.
Ausgang abseits(const Auftrag& auftrag) {
    Ausgang ausgang;
    QEventLoop schleife;
    const std::unique_ptr<QThread> faden(QThread::create([&] { ausgang = drucke(auftrag); }));
    QObject::connect(faden.get(), &QThread::finished, &schleife, &QEventLoop::quit);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    faden->start();
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    faden->wait();
    QGuiApplication::restoreOverrideCursor();
    return ausgang;
}

void melde(const QByteArray& ziel, QString grund) {
    grund.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qCWarning(fluvanAusgabe).noquote() << QStringLiteral("print on %1 failed: %2").arg(QString::fromUtf8(ziel), grund);
}

}  // namespace

Druckweg& druckweg() {
    static Druckweg weg;
    return weg;
}

// Qt's own print engine hands its document over when painting ends and drops
// the print system's answer: a queue that refuses jobs printed nothing and
// said nothing. Here the job counts as done only with the print system's
// number for it and its yes to the whole document.
bool druckauftrag(const QPrinter& drucker, const QByteArray& pdf, QString& treiber) {
    // An instance of a printer ("name/instance") prints on that printer.
    const QByteArray ziel = drucker.printerName().section(QLatin1Char('/'), 0, 0).toUtf8();
    if (ziel.isEmpty() || pdf.isEmpty()) return false;
    const Druckweg& weg = druckweg();
    QString fehler;
    const Cups* cups = ladeCups(weg.bibliothek, weg.version, fehler);
    if (!cups) {
        melde(ziel, QStringLiteral("the print system's library ") + fehler);
        return false;
    }
    const Ausgang ausgang = abseits({*cups, ziel, drucker.docName().toUtf8(), pdf, optionen(drucker), weg.frist});
    treiber = ausgang.treiber;
    if (!ausgang.gedruckt) {
        melde(ziel, ausgang.grund);
        // A box says so next; a window closed during the wait closes after it.
        schliesseNachDerAntwort();
    }
    return ausgang.gedruckt;
}

}  // namespace fluvan::platform
