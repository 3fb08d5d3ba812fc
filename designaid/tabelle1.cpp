/*
 * Describes a worksheet for choosing a nominal diameter from a flow rate as a fixed table of 42
 * cells. Each cell has a range such as A1:H2 or C9, its text runs with their fonts, and its kind:
 * plain text, an input cell with a prompt, or an empty result cell. The local helpers give each
 * kind of cell its fonts, background and alignment. blattzelle finds a cell by the address at its
 * top left, blattraster lists every position of the sheet grid once with each merged range as one
 * entry, and kopfUeber finds the cell that heads a given cell from the row just above.
 */
#include "designaid/tabelle1.h"

namespace fluvan::designaid {

namespace {
// Fonts of the sheet; any field not named keeps the default of Schrift, so normal is that default
// throughout.
constexpr Schrift titel{.punkt = 13, .fett = true};
constexpr Schrift seite{.punkt = 26, .fett = true, .farbe = silber};
constexpr Schrift fett{.fett = true};
constexpr Schrift fettRot{.fett = true, .farbe = rot};
constexpr Schrift klein{.punkt = 7, .fett = true};
constexpr Schrift eingabe{.fett = true, .farbe = blau};
constexpr Schrift landRot{.punkt = 14, .fett = true, .farbe = rot};
constexpr Schrift normal{};

constexpr Blattzelle ueberschrift(std::string_view b, std::string_view text) {
    return {
        .bereich = b, .laeufe = {{{text, titel}}}, .mitGrund = true, .grund = silber, .senkrecht = Senkrecht::Mitte};
}
constexpr Blattzelle seitentext(std::string_view b, std::string_view text) {
    return {.bereich = b, .laeufe = {{{text, seite}}}, .senkrecht = Senkrecht::Mitte, .gedreht = true};
}
// Three runs make one heading, with only the unit in red, as in Durchfluss [ m³/h ] followed by
// the range note; the text may wrap inside its range.
constexpr Blattzelle einheitKopf(std::string_view b, std::string_view vor, std::string_view einheit,
                                 std::string_view nach) {
    return {.bereich = b,
            .laeufe = {{{vor, fett}, {einheit, fettRot}, {nach, fett}}},
            .senkrecht = Senkrecht::Mitte,
            .umbrechen = true};
}
constexpr Blattzelle landKopf(std::string_view b, std::string_view land, std::string_view rest) {
    return {
        .bereich = b, .laeufe = {{{land, landRot}, {rest, fett}}}, .senkrecht = Senkrecht::Mitte, .umbrechen = true};
}
constexpr Blattzelle mittig(std::string_view b, std::string_view text) {
    return {.bereich = b, .laeufe = {{{text, fett}}}, .waagrecht = Waagrecht::Mitte};
}
constexpr Blattzelle text(std::string_view b, std::string_view t, Schrift s = fett) {
    return {.bereich = b, .laeufe = {{{t, s}}}};
}
// An input cell starts with its prompt text in blue bold.
constexpr Blattzelle eingabezelle(std::string_view b, std::string_view anfang) {
    return {.bereich = b, .art = Zellart::Eingabe, .laeufe = {{{anfang, eingabe}}}};
}
// von and bis are both empty result cells; only the von cell gets the light orange background.
constexpr Blattzelle von(std::string_view b) {
    return {.bereich = b, .art = Zellart::Ergebnis, .laeufe = {{{"", fett}}}, .mitGrund = true, .grund = hellorange};
}
constexpr Blattzelle bis(std::string_view b) {
    return {.bereich = b, .art = Zellart::Ergebnis, .laeufe = {{{"", fett}}}};
}
}  // namespace

// The array size must equal the number of entries, 42 now, so a further cell needs the size
// raised.
const std::array<Blattzelle, 42> tabelle1{{
    ueberschrift("A1:H2", "       Auslegungshilfe für magnetisch - induktive Durchflussmessgeräte"),
    ueberschrift("A3:H4", "       Dimensioning for EMF - electro - magnetic flowmeter"),

    seitentext("A5:A19", "   national"),
    einheitKopf("B6:B8", "Durchfluss [", "m³/h", "] (Messbereichsendwert)"),
    mittig("C6:D6", "Nennweite DN"),
    text("C7", "von  "),
    text("D7", "bis                                              "),
    text("C8", "empfohlene DN", klein),
    eingabezelle("B9", "bitte ausfüllen"),
    von("C9"),
    bis("D9"),
    einheitKopf("B11:B13", "Durchfluss [", "l/s", "] (Messbereichsendwert)"),
    mittig("C11:D11", "Nennweite DN"),
    text("C12", "von  "),
    text("D12", "bis                                              "),
    text("C13", "empfohlene DN", klein),
    eingabezelle("B14", "bitte ausfüllen"),
    von("C14"),
    bis("D14"),
    text("B16", "Die angegebenen Nennweiten werden aufgrund einer Fließgeschwindigkeit von 1-3 m/s empfohlen. ",
         normal),
    text("B17", "Jede Nennweite kann jedoch einen Messbereich von 0,3-12 m/s Fließgeschwindigkeit abdecken.", normal),
    text("B18", "Für weitere Fragen steht Ihnen Ihr Vertriebspartner gerne zur Verfügung.", normal),

    seitentext("A20:A34", "international"),
    landKopf("B21:B23", "US", "    flow rate [gpm] (upper range value)"),
    mittig("C21:D21", "nominal diameter [ANSI]"),
    text("C22", "from  "),
    text("D22", "to"),
    text("C23", "recommended DN", klein),
    eingabezelle("B24", "please fill in"),
    von("C24"),
    bis("D24"),
    landKopf("B26:B28", "UK", "    flow rate [gpm] (upper range value)"),
    mittig("C26:D26", "nominal diameter [ANSI]"),
    text("C27", "from  "),
    text("D27", "to"),
    text("C28", "recommended DN", klein),
    eingabezelle("B29", "please fill in"),
    von("C29"),
    bis("D29"),
    text("B31", "The recommended nominal diameter are based on a flow rate of 1-3 m/s. ", normal),
    text("B32", "However each nominal diameter can cover a measuring range of 0,3-12 m/s.", normal),
    text("B33", "For further questions please contact your sales partner.", normal),
}};

const Blattzelle* blattzelle(std::string_view zelle) {
    for (const Blattzelle& z : tabelle1) {
        // Only the part before the colon is compared, so a range is found only by its first cell:
        // A1 finds A1:H2 but B1 finds nothing, and a single cell like C9 has no colon and is
        // compared whole.
        if (z.bereich.substr(0, z.bereich.find(':')) == zelle) return &z;
    }
    // Null when no range starts at that address; otherwise the pointer points into the static
    // table and stays valid.
    return nullptr;
}

std::vector<Bereich> blattraster() {
    std::vector<Bereich> zellen;
    // Rows count from 1; columns count from 0 up to the number of column widths.
    for (int zeile = 1; zeile <= zeilen; ++zeile) {
        for (int spalte = 0; spalte < static_cast<int>(spaltenbreiten.size()); ++spalte) {
            Bereich b{spalte, zeile, spalte, zeile};
            // Every table cell is checked, and the last range that contains the position wins; a
            // position in no range stays a single cell.
            for (const Blattzelle& z : tabelle1)
                if (const Bereich r = bereich(z.bereich); r.enthaelt(spalte, zeile)) b = r;
            // A cell inside a merged range is that range, counted at its first cell.
            if (b.spalte1 == spalte && b.zeile1 == zeile) zellen.push_back(b);
        }
    }
    return zellen;
}

const Blattzelle* kopfUeber(const Bereich& zelle) {
    for (const Blattzelle& z : tabelle1) {
        const Bereich b = bereich(z.bereich);
        // The first match in table order wins: C9 finds C8 and B9 finds B6:B8, while D9 finds
        // none, since no range ends in row 8 over column D.
        if (b.zeile2 == zelle.zeile1 - 1 && b.spalte1 <= zelle.spalte1 && zelle.spalte1 <= b.spalte2) return &z;
    }
    return nullptr;
}

}  // namespace fluvan::designaid
