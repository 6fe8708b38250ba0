#pragma once

// Event orders of the team championships "DMS" (and "DMSJ") and "Masters-DMS", and the conversions
// between event position, standard distance number and optimisation index. Every entry form,
// line-up, result and statistic of a team championship relies on this numbering.
//
// Optimisation index 1..18: the individual standard distances without the 25 m ones, in table
// order (S 50 … L 400). The Masters optimisation list has 17 places: the same without 1500 m
// freestyle (index 15), indexes above 15 moving down by one.
//
// Out-of-range positions, orders and indexes give 0, no or an empty text.

#include <QString>

#include "core/PersonenDaten.h"
#include "core/Strecken.h"
#include "core/WettkampfDateien.h"

inline constexpr int AnzahlDMSPositionen = 17;
inline constexpr int AnzahlDMSStreckenfolge = 18;
inline constexpr int AnzahlOptimierungsIndizes = 18;
inline constexpr int AnzahlMastersDMSPositionen = 12;
inline constexpr int AnzahlDMSMeldePlaetze = 68; // two sections of 17 events per sex
inline constexpr int AnzahlMastersDMSMeldePlaetze = 24;

// Entry i (0..17) of the team-championship order: positions 1..17 with "F1500" at position 8,
// then "F 800". At most 5 characters.
QString DMSStreckenfolge(int i);

// Position 8 swims 1500 m freestyle for (1, no swap) and (2, swap), else 800 m. The callers pass
// either sex and swap flag or, equivalently, the section (1, 2) and the female flag.
int DMSStreckenNrZuPosition(int position, int geschlecht, bool tausch);
int DMSOptimierungsIndexZuPosition(int position, int geschlecht, bool tausch);
// With nachPosition the code of the position's distance; without it the code of the standard
// distance whose number is `position` (5 characters for every DMS distance).
QString DMSStreckeZuPosition(int position, int geschlecht, bool tausch, bool nachPosition);

int StreckenNrZuOptimierungsIndex(int index); // 1..18 → 2, 3, 4, 6, …, 22
int DMSEingabeIndex(int zeile); // the row itself
int MastersDMSEingabeIndex(int zeile); // rows 1..17; from row 15 on plus 1
bool IstDMSOptimierungsStrecke(int index); // always
bool IstMastersDMSOptimierungsStrecke(int index); // 1..14, 16..18

// Masters team championship: 12 positions in event order 1 or 2.
int MastersDMSStreckenNrZuPosition(int folge, int position);
int MastersDMSIndexZuPosition(int folge, int position); // place 1..17 in the Masters list
QString MastersDMSStreckeZuPosition(int position, int folge); // display form, Str5
bool IstMastersDMSPositionGleich(int position);

// Event number of section s and position e: (s − 1) × 34 + 2e − 1 for the female event.
int DMSWettkampfNr(int abschnitt, int position, bool weiblich);
QString LangeFreistilstrecke(int wert); // "1500" for 0, "800" otherwise

// Whether a sex half of a DMS line-up (event lists by position, slot 0 unused) holds an entry with
// a first name: selector 0 the men's slots 2, 4 … 68, selector 1 the women's slots 1, 3 … 67.
// The empty line-ups of a new DMS hold entries without names.
bool HatDMSMeldungen(const MeldungsArrayTyp& listen, int geschlecht);
// Whether one of the 24 Masters-DMS slots holds an entry with a last name.
bool HatMastersDMSMeldungen(const MeldungsArrayTyp& listen);

// The teams that persons of a person table (slots 1..anzahl) belong to: "<n>. Mannschaft" with n as
// object, once per team, team 0 left out, sorted by text. `dms` chooses `DMSMannschaft`, otherwise
// `MastersDMSMannschaft`.
TextListe DMSMannschaftenListe(const PersonenTabelleTyp& tabelle, int anzahl, bool dms);
