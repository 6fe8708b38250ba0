#pragma once

// Matching stored competition entries to swimmers and events: which entry belongs to a person,
// whether two events are the same event, and which year class of an event takes a swimmer. Used by
// the entry logic and by the master data when a swimmer's change is carried into stored entries.

#include "core/PDaten.h"
#include "core/WettkampfDateien.h"

// True when the entry is the swimmer's (or relay team's) of the given data: first name, blank and
// last name in capitals equal and the sexes equal; for a swimmer also the year of birth, and the
// registration numbers equal or the entry's number containing "/"; for a relay team also the bounds
// (`Von` as a number, 0 when empty; `Bis`, 9999 when empty) and the first start class.
bool IstMeldungDerPerson(const MeldungsTyp& meldung, const PDatenTyp& daten);

// Same stroke, swimmers per team, distance text and sex, and both or neither enterable by their kind.
bool IstGleicheStrecke(const StreckenTyp& a, const StreckenTyp& b);

// The first year class of the event's list that takes the entry, or nullptr. A swimmer's year of
// birth is shifted by the competition's age rule and key date; classes with an entered lower bound
// are tried first, then all; a class of sex 3 takes either sex. A relay team needs a class with
// exactly its bounds ("0000"/"9999" when not entered) and its sex.
const JahrgangsTyp* FindeJahrgangsklasseZuPerson(
    const JahrgangsListe& klassen, const PDatenTyp& daten, BerechnungsartAlterTyp regel, Word stichtag);
