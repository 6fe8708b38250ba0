#pragma once

// Deleting kept season times of a date range: of chosen swimmers or all, on chosen courses; the
// season bests, all-time bests and relay-class season bests are rebuilt from what remains.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/Feldtypen.h"
#include "core/Zeitdateien.h"

// Course set: bit 1 "25m-Bahn", bit 2 "50m-Bahn", bit 4 open water.
inline constexpr Byte BahnKurz = 1;
inline constexpr Byte BahnLang = 2;
inline constexpr Byte BahnFreiwasser = 4;
inline constexpr Byte AlleBahnen = BahnKurz | BahnLang | BahnFreiwasser;

// True when the list is empty or holds the person number (as decimal text).
bool IstPersonInListe(const QStringList& liste, Word nr);

// Whether a time of the distance (1..27 individual, 28..44 relays) on that course is selected:
// distances up to 22 and relays below 44 by the bit of their course; the open-water distances 23..27
// and 44 only when the set is above 3.
bool IstStreckeInBahnen(int strecke, bool kurzbahn, Byte bahnen);

// Removes the season times of the listed persons (all when the list is empty) dated von..bis on the
// selected courses from the chosen season's "Zeiten", adjusts its "EwigeBestzeiten"
// (PasseEwigeBestzeitenAn) and the loaded persons' season bests (SetzeSaisonBestzeitenNeu). Files are
// written only when something changed, so an unreadable file is never replaced by an empty one.
void LoescheSaisonZeiten(const QStringList& personen, Word von, Word bis, Byte bahnen);

// Every all-time best of a listed person dated in the range on a selected course is replaced by the
// person's fastest remaining season time of the same distance and course in the same age class at its
// date, or removed when there is none. True when the list changed.
bool PasseEwigeBestzeitenAn(std::vector<EwigeBestzeitenTyp>& ewige, const std::vector<PIDEintragTyp>& zeiten,
    const QStringList& personen, Word von, Word bis, Byte bahnen);

// For every loaded listed person, each season best (both courses, distances 1..27) dated in the
// range and inside the chosen season's dates is cleared with its split mark and refilled with the
// fastest remaining season time inside the season. Saves the persons when any entry was cleared.
// True when any entry was cleared.
bool SetzeSaisonBestzeitenNeu(
    const std::vector<PIDEintragTyp>& zeiten, const QStringList& personen, Word von, Word bis);

// Relays: removes the relay times dated in the range on the selected courses from the chosen season's
// "Staffelzeiten" (saved when changed) and rebuilds the relay classes' season bests
// (SetzeStaffelklassenZeitenNeu, saved when changed).
void LoescheStaffelzeitenImZeitraum(Word von, Word bis, Byte bahnen);
bool SetzeStaffelklassenZeitenNeu(const std::vector<PStaffelEintragTyp>& staffelzeiten, Word von, Word bis);

// "\"alte\" Saison-Zeiten löschen (Aktive)" or "… (Staffeln)".
QString ZeitenLoeschenTitel(bool staffeln);

// The question before deleting: "Wollen Sie wirklich alle Zeiten [für die ausgewählten Aktiven ]im
// Zeitraum (von - bis) löschen?".
QString ZeitenLoeschFrage(bool einzelneAktive, Word von, Word bis);

// The work of the command after the dialog's OK: kind 0 swimmers (persons as chosen, empty = all),
// 1 relays; then the data set is reloaded.
void LoescheAlteSaisonZeitenAusfuehren(int art, const QStringList& personen, Word von, Word bis, Byte bahnen);
