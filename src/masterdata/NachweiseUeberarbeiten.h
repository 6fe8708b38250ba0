#pragma once

// Marking the kept season times of swimmers or relays as usable, or not, as proof of a qualifying
// time: by a date range or by one competition.

#include <QString>

#include "core/Feldtypen.h"
#include "core/Strecken.h" // TextListe

struct NachweisAuswahl {
    int art = 0; // 0 swimmers ("Zeiten"), 1 relays ("Staffelzeiten")
    bool nachDatum = true; // else by competition
    Word von = 0; // by date: von <= Datum <= bis
    Word bis = 0;
    Word wettkampf = 0; // by competition: its number
    bool moeglich = false; // "soll möglich sein"
};

// "Aktiven-Nachweise überarbeiten" or "Staffel-Nachweise überarbeiten".
QString NachweisDialogTitel(int art);

// The competition names of the chosen season sorted by name (case ignored), the number as object.
TextListe NachweisWettkaempfe();

// A proof choice must be made and, by date, "Bis" must not lie before "Von" (an invalid date does not
// block; the date edits report it themselves).
bool IstNachweisAuswahlGueltig(bool auswahlGemacht, bool nachDatum, Word von, Word bis);

// Reads the live file, writes it unchanged as ".bak", sets `NachweisMoeglich` of every time in the
// range (or of the competition) and saves the file. A time of a simplified competition is counted but
// never made usable; a swimmer's split time takes part only with the setting
// ZwischenzeitenAlsNachweis or when dated before the split-time day. The number of times counted.
int SetzeNachweise(const NachweisAuswahl& auswahl);

// "Es wurden 3 Zeiten als Nachweis zugelassen!" / "Es wurde 1 Zeit als Nachweis gelöscht!".
QString NachweisMeldung(int anzahl, bool moeglich);

// The work of the command after the dialog's OK: sets the proofs, shows the count and reloads the
// data set.
void UeberarbeiteNachweiseAusfuehren(const NachweisAuswahl& auswahl);
