/*
 * The texts of the dialog that asks for the print system's user name and password: its question,
 * two field labels and two buttons, each given in German, English, French and Spanish, in that
 * order.
 */
#pragma once
// The question for the print system's password.
#include "base/sprache.h"

namespace fluvan::output {

inline constexpr base::Texte KennwortFrage{
    "Das Drucksystem verlangt ein Kennwort.", "The print system asks for a password.",
    "Le système d'impression demande un mot de passe.", "El sistema de impresión pide una contraseña."};
// Field labels end in a colon; the French ones keep a space before it.
inline constexpr base::Texte KennwortBenutzer{"Benutzer:", "User name:", "Utilisateur :", "Usuario:"};
inline constexpr base::Texte KennwortFeld{"Kennwort:", "Password:", "Mot de passe :", "Contraseña:"};
inline constexpr base::Texte KennwortOk{"OK", "OK", "OK", "Aceptar"};
inline constexpr base::Texte KennwortAbbrechen{"Abbrechen", "Cancel", "Annuler", "Cancelar"};

}  // namespace fluvan::output
