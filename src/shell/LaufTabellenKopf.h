#pragma once

// The column heading of the heat and lane tables (start cards, notice boards): drawn through the
// print channel in page units.

class TTavoPrintPreview;

// Writes "WK", "Strecke", "Lauf", "Bahn", "Name" and "Uhrzeit" in bold, centred at x = 200, 400,
// 600, 800, 1000 and 1900 on line y; moves y down by 1.5 line heights, rules the line from x = 100
// to 2000 there and moves y down by half a line height. The text alignment is left as it was.
void DruckeLaufTabellenKopf(TTavoPrintPreview& seite, int& y, int hoehe);
