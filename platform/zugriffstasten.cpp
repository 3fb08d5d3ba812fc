#include "platform/zugriffstasten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <vector>

namespace fluvan::platform {

namespace {

// One thing that carries an access key: a menu-bar entry or a button.
struct Traeger {
    QAction* eintrag = nullptr;
    QAbstractButton* knopf = nullptr;
    bool ende = false;
    int ort = 0;  // from the left in the menu bar, or in the order built

    // Which of two carriers of a key takes it: whatever does not end the
    // program before what does, then the menu bar before the controls, then
    // the one read first.
    bool vor(const Traeger& anderer) const {
        if (ende != anderer.ende) return !ende;
        if ((eintrag != nullptr) != (anderer.eintrag != nullptr)) return eintrag != nullptr;
        return ort < anderer.ort;
    }
};

QKeyCombination zugriffstaste(const QString& text) {
    const QKeySequence taste = QKeySequence::mnemonic(text);
    return taste.isEmpty() ? QKeyCombination() : taste[0];
}

// The menu bar registers each entry's key itself, whatever else carries it,
// and cannot be told to leave one out. Where a menu-bar entry must leave its
// key, the window takes the key before the shortcuts see it and acts on the
// one thing that holds it.
class Tastenuebernahme : public QObject {
public:
    explicit Tastenuebernahme(QMainWindow* fenster) : QObject(fenster), fenster_(fenster) {
        // Before any control's own filter: a number box would judge the letter.
        qApp->installEventFilter(this);
    }

    void uebernimm(QKeyCombination taste, const Traeger& ziel) { ziele_.insert(taste.toCombined(), ziel); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::ShortcutOverride && ereignis->type() != QEvent::KeyPress) return false;
        const auto* steuerelement = qobject_cast<QWidget*>(objekt);
        if (!steuerelement || steuerelement->window() != fenster_) return false;
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const auto ziel = ziele_.constFind(
            QKeyCombination(taste->modifiers() & ~Qt::KeypadModifier, Qt::Key(taste->key())).toCombined());
        if (ziel == ziele_.constEnd()) return false;
        // The override keeps the key from the shortcuts; it comes back as a key press.
        ereignis->accept();
        // A held key acts once, as a click does.
        if (ereignis->type() == QEvent::KeyPress && !taste->isAutoRepeat()) loese(*ziel);
        return true;
    }

private:
    // What the key does where it belongs to one thing alone.
    void loese(const Traeger& ziel) const {
        if (ziel.knopf) {
            if (!ziel.knopf->isEnabled() || !ziel.knopf->isVisible()) return;
            if (ziel.knopf->focusPolicy() & Qt::TabFocus) ziel.knopf->setFocus(Qt::ShortcutFocusReason);
            ziel.knopf->animateClick();
            return;
        }
        if (!ziel.eintrag->isEnabled() || !ziel.eintrag->isVisible()) return;
        if (QMenu* menue = ziel.eintrag->menu()) {
            fenster_->menuBar()->setActiveAction(ziel.eintrag);
            const QList<QAction*> eintraege = menue->actions();
            const auto erster = std::find_if(eintraege.begin(), eintraege.end(),
                                             [](QAction* a) { return a->isEnabled() && !a->isSeparator(); });
            if (erster != eintraege.end()) menue->setActiveAction(*erster);
        } else {
            ziel.eintrag->trigger();
        }
    }

    QMainWindow* fenster_;  // owns this
    QHash<int, Traeger> ziele_;
};

}  // namespace

void verteileZugriffstasten(QMainWindow* fenster, std::initializer_list<const QObject*> ende) {
    const auto beendet = [&](const QObject* ding) { return std::find(ende.begin(), ende.end(), ding) != ende.end(); };

    QHash<int, std::vector<Traeger>> nachTaste;
    const QList<QAction*> leiste = fenster->menuBar()->actions();
    for (int i = 0; i < leiste.size(); ++i) {
        const QKeyCombination taste = zugriffstaste(leiste[i]->text());
        if (taste.key() != Qt::Key(0))
            nachTaste[taste.toCombined()].push_back({leiste[i], nullptr, beendet(leiste[i]), i});
    }
    const QList<QAbstractButton*> knoepfe = fenster->findChildren<QAbstractButton*>();
    for (int i = 0; i < knoepfe.size(); ++i) {
        const QKeySequence taste = knoepfe[i]->shortcut();
        if (!taste.isEmpty()) nachTaste[taste[0].toCombined()].push_back({nullptr, knoepfe[i], beendet(knoepfe[i]), i});
    }

    Tastenuebernahme* uebernahme = nullptr;
    for (auto it = nachTaste.begin(); it != nachTaste.end(); ++it) {
        std::vector<Traeger>& traeger = it.value();
        if (traeger.size() < 2) continue;
        std::stable_sort(traeger.begin(), traeger.end(), [](const Traeger& a, const Traeger& b) { return a.vor(b); });
        bool eintragVerliert = false;
        for (auto verlierer = traeger.begin() + 1; verlierer != traeger.end(); ++verlierer) {
            // The letter stays underlined: only the button's shortcut goes.
            if (verlierer->knopf) verlierer->knopf->setShortcut(QKeySequence());
            if (verlierer->eintrag) eintragVerliert = true;
        }
        if (!eintragVerliert) continue;
        if (!uebernahme) uebernahme = new Tastenuebernahme(fenster);
        uebernahme->uebernimm(QKeyCombination::fromCombined(it.key()), traeger.front());
    }
}

}  // namespace fluvan::platform
