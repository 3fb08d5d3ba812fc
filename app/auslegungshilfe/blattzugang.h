#pragma once
// The sheet to a screen reader: its painted cells as a table, each cell with
// the text it shows, the typed flows and the recommended sizes included.
#include <QStringList>

namespace fluvan::app {

class Arbeitsblatt;

// Lets every sheet answer as a table; once is enough.
void meldeBlattzugangAn();

// The cells of the sheet whose text has changed: a screen reader hears the new text.
void meldeNeueZelltexte(Arbeitsblatt* blatt, const QStringList& zellen);

}  // namespace fluvan::app
