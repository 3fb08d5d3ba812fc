/*
 * Asks the user for a password in a dialog that stands over the asking window and names the user,
 * already filled in but editable. Labels and button texts come from the output tables in the
 * user's language. The dialog runs modally for the whole program. Gives back the name and password
 * on OK, nothing on cancel.
 */
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/variable.h"
#include "output/kennworttexte.h"
#include "platform/ausgabedienste.h"
#include "platform/modaldialoge.h"
#include "platform/qtext.h"

namespace fluvan::platform {

std::optional<Zugangsdaten> QtKennwortdialog::frageKennwort(const QString& benutzer) {
    const std::string& sprache = base::Variable::instanz().Sprache;
    QDialog dialog(dialogEltern());
    dialog.setObjectName(QStringLiteral("Kennwortdialog"));
    dialog.setWindowTitle(qtext(base::Programmtitel));
    // Each widget has the dialog as parent, so all of them go with it when the function returns.
    auto* name = new QLineEdit(benutzer, &dialog);
    name->setObjectName(QStringLiteral("benutzer"));
    auto* kennwort = new QLineEdit(&dialog);
    kennwort->setObjectName(QStringLiteral("kennwort"));
    kennwort->setEchoMode(QLineEdit::Password);
    auto* felder = new QFormLayout;
    felder->addRow(qtext(output::KennwortBenutzer[sprache]), name);
    felder->addRow(qtext(output::KennwortFeld[sprache]), kennwort);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(qtext(output::KennwortOk[sprache]));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(qtext(output::KennwortAbbrechen[sprache]));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* inhalt = new QVBoxLayout(&dialog);
    inhalt->addWidget(new QLabel(qtext(output::KennwortFrage[sprache]), &dialog));
    inhalt->addLayout(felder);
    inhalt->addWidget(knoepfe);
    // The user's name is known; the password is what is asked for.
    kennwort->setFocus();
    // Blocks here, with every window blocked, until the user answers.
    const bool bestaetigt = zeigeModal(dialog) == QDialog::Accepted;
    std::optional<Zugangsdaten> antwort;
    // A cancel or a closed dialog leaves the result empty, so the caller can tell a refusal from
    // an empty password.
    if (bestaetigt) antwort = Zugangsdaten{name->text(), kennwort->text()};
    // Not left in the field's memory for longer than the dialog.
    kennwort->clear();
    return antwort;
}

}  // namespace fluvan::platform
