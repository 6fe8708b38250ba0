/*
 * Draws the heading row of the heat and lane tables on a print page and advances the caller's y
 * past the heading and its rule.
 */
#include "shell/LaufTabellenKopf.h"

#include <cmath>

#include "shell/TavoPrintPreview.h"

namespace {

// Halves go to the even neighbour, as everywhere the print code rounds.
int Runde(double wert)
{
    // Under the default rounding mode nearbyint sends halves to the even neighbour: 7.5 gives 8,
    // 4.5 gives 4.
    return static_cast<int>(std::nearbyint(wert));
}

} // namespace

void DruckeLaufTabellenKopf(TTavoPrintPreview& seite, int& y, int hoehe)
{
    struct Spalte {
        int x;
        const char* titel;
    };
    static constexpr Spalte spalten[]
        = {{200, "WK"}, {400, "Strecke"}, {600, "Lauf"}, {800, "Bahn"}, {1000, "Name"}, {1900, "Uhrzeit"}};
    TDruckCanvas& canvas = seite.Canvas();
    const TTextAusrichtung vorher = canvas.TextAlign;
    canvas.TextAlign = TTextAusrichtung::Mitte;
    for (const Spalte& s : spalten)
        seite.DruckeTextFett(s.x, y, QString::fromLatin1(s.titel));
    canvas.TextAlign = vorher;
    // With hoehe 5, y moves down by 8 to the rule and then by 2 (2.5 rounds to 2) below it.
    y += Runde(1.5 * hoehe);
    canvas.MoveTo(seite.XPosition(100), seite.YPosition(y));
    canvas.LineTo(seite.XPosition(2000), seite.YPosition(y));
    y += Runde(0.5 * hoehe);
}
