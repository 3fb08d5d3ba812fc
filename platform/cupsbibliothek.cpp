#include "platform/cupsbibliothek.h"

#include <dlfcn.h>
#include <link.h>
#include <QFile>
#include <QLibrary>
#include <memory>

namespace fluvan::platform {
namespace {

// The file the loaded library came from: QLibrary knows only the name it was
// found by.
QString datei(const QLibrary& bibliothek) {
    const QByteArray name = QFile::encodeName(bibliothek.fileName());
    void* griff = dlopen(name.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (!griff) return bibliothek.fileName();
    link_map* karte = nullptr;
    const QString pfad = dlinfo(griff, RTLD_DI_LINKMAP, &karte) == 0 && karte && karte->l_name && *karte->l_name
                             ? QFile::decodeName(karte->l_name)
                             : bibliothek.fileName();
    dlclose(griff);
    return pfad;
}

}  // namespace

const Cups* ladeCups(const QString& name, int version, QString& fehler) {
    struct Geladen {
        QString name;
        int version;
        // Its destruction leaves the library loaded: libcups frees each
        // thread's state with its own code when the thread ends.
        std::unique_ptr<QLibrary> bibliothek;
        Cups cups;
    };
    static std::unique_ptr<Geladen> geladen;
    if (geladen && geladen->name == name && geladen->version == version) return &geladen->cups;

    auto neu = std::make_unique<Geladen>(Geladen{name, version, std::make_unique<QLibrary>(name, version), {}});
    if (!neu->bibliothek->load()) {
        fehler = QStringLiteral("cannot be loaded: ") + neu->bibliothek->errorString();
        return nullptr;
    }
    // A function that is missing leaves QLibrary without a reason.
#define FLUVAN_CUPS_HOLE(funktion)                                                                                   \
    neu->cups.funktion = reinterpret_cast<decltype(neu->cups.funktion)>(neu->bibliothek->resolve(#funktion));        \
    if (!neu->cups.funktion) {                                                                                       \
        fehler = datei(*neu->bibliothek) + QStringLiteral(" has no function " #funktion);                            \
        return nullptr;                                                                                              \
    }
    FLUVAN_CUPS_FUNKTIONEN(FLUVAN_CUPS_HOLE)
#undef FLUVAN_CUPS_HOLE
    geladen = std::move(neu);
    return &geladen->cups;
}

}  // namespace fluvan::platform
