#pragma once

// Results, relay members and season times in their ordered lists; the short marks of records and
// results; list titles that follow the choice between calendar years and seasons; the section lines
// of notice boards and entry lists; small tests on competitions; and the sorted name-table combo.
//
// The name-table routines (OrtsBezeichnung, WettkampfBezeichnung, SucheBezeichnung,
// ErmittleBezeichnungsNr) live with their tables in ErgebnisDateien.h.

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/ErgebnisDateien.h"
#include "core/Feldtypen.h"
#include "core/Strecken.h" // TextListe
#include "core/WettkampfDateien.h"
#include "core/Zeitdateien.h"

// --- Result lists ----------------------------------------------------------------------------------

// Inserts a copy of the result and returns it. A relay team that is not yet among the relay results
// at the head of the list, or any result into an empty list, goes to the front; a new person to the
// end; otherwise the copy joins the results of its person or team in ascending `Reihenfolge`, in
// front of those with the same `Reihenfolge`.
PErgebnisTyp* FuegeErgebnisEin(ErgebnisListe& liste, const PErgebnisTyp& ergebnis);
// False when one of the relay results at the head of the list has the same team name, `Von` and
// `Bis`.
bool IstNeueStaffelMannschaft(
    const ErgebnisListe& liste, const PErgebnisTyp& ergebnis, const QString& von, const QString& bis);
// Equal first names and, for a relay result, equal `Von` and `Bis`, for an individual result equal
// last name and year of birth (exact texts).
bool GehoertErgebnisZuPerson(const PErgebnisTyp& ergebnis, const QString& vorname, const QString& nachname,
    const QString& bis, const QString& von, const QString& jahrgang);

// --- Relay members ---------------------------------------------------------------------------------
// The member list is kept sorted by event number (`WK`). A team is identified by event, team number,
// the `Von` and `Bis` of its person data and the sport-class kind.

// Takes the members of one team out of the list, in list order. Members without `Position` stay in
// the list unless mitUnplatzierten is set.
StaffelTeilnehmerListe EntnehmeStaffelTeilnehmer(StaffelTeilnehmerListe& liste, Word wk, Byte mannschaft,
    bool mitUnplatzierten, const QString& bis, const QString& von, Byte handicap);
// Puts the first anzahl members back, in array order, behind the last member whose event number is
// at most that of the first member given. A member without first name is dropped and its slot
// emptied instead.
void FuegeStaffelTeilnehmerEin(
    StaffelTeilnehmerListe& liste, std::span<std::optional<StaffelTeilnehmerTyp>> teilnehmer, int anzahl);
// The same for the members of a list (all of them, in list order).
void FuegeStaffelTeilnehmerKetteEin(StaffelTeilnehmerListe& liste, const StaffelTeilnehmerListe& kette);

// --- Times, marks and titles -----------------------------------------------------------------------

// Inserts the season time before the first one with a greater `ID`, or the same `ID` and a greater
// `Strecke`; equal ones keep their arrival order.
void FuegeZeitSortiertEin(std::vector<PIDEintragTyp>& liste, const PIDEintragTyp& zeit);
// Before 1 January 2014 (day 41640): best times taken from split times counted without the settings.
bool IstVorZwischenzeitenStichtag(Word tag);
// The time is no split time, or dated before the cut-off, or split times are allowed.
bool IstZeitVerwendbar(const PIDEintragTyp& zeit, bool zwischenzeitenErlaubt);

QString RekordStatusKuerzel(Byte status); // Str4; "JBZE" .. "VR", "SBZE"/"SBZ" for seasons
QString VereinsrekordlistenTitel(bool rekorde); // Str30
QString BestzeitlistenTitel(bool ewige); // Str30
QString StaffelrekordlistenTitel(bool rekorde); // Str30
QString UnbekannterZeitraumText(); // "Unbekannte Saison:" / "Unbekanntes Jahr:"
// Str45. "Altersklassenrekorde männlich (Name of the age class)".
QString AltersklassenrekordeTitel(int altersklasse, int geschlechtsIndex);
// Str80. "Staffel-Vereinsrekorde männlich [class]" or "Vereins-Staffel …".
QString StaffelrekordeTitel(bool rekorde, int geschlechtsIndex, int staffelklasse);
inline int GeschlechtAusIndex(int index)
{
    return index + 1;
}
QString PlatzText(int platz); // Str4; "12.", "--." for 0
QString PlatzOderStatusText(Byte status, int platz); // Str4; empty for states outside 1..6

// --- Sections and competitions ---------------------------------------------------------------------

// Appends the lines of a section (heading with weekday and date, entry, judges' meeting and start
// or break, then an empty line).
void SchreibeAbschnittsZeilen(const AbschnittsDaten& abschnitt, int nummer, QStringList& zeilen, bool mitKampfrichtern);
bool HatJederAbschnittDatum(const AbschnittsArray& abschnitte, int anzahl);
// Every section has a date and a start (`Beginn`, or the length of a break); the first section and
// every section on a later day than the one before it also need `Einlass`.
bool SindAbschnittsDatenVollstaendig(const AbschnittsArray& abschnitte, int anzahl);
// One of the lists 1..n holds an entry with a first name.
bool HatMeldungen(const MeldungsArrayTyp& listen, int n);
// The competition's entries can be loaded and none has a first name.
bool HatVeranstaltungKeineMeldungen(const MeldungsVerzeichnisTyp& wettkampf);
// The competition has a folder and either a team flag set or no entries.
bool KannAufstellungAufnehmen(const MeldungsVerzeichnisTyp& wettkampf);
// The competitions 1..n of that kind; with nurFreie only those that can take a line-up.
int AnzahlVeranstaltungenDerArt(const MeldungsVerzeichnisArray& wettkaempfe, int n, WKArtenTyp art, bool nurFreie);

// --- Name tables and further texts -----------------------------------------------------------------

// Appends every stored name of slots 1..anzahl with its number as object and sorts the combo.
void FuelleBezeichnungsCombo(TextListe& combo, const BezeichnungsTabelle& tabelle, Word anzahl);
QString FreigabeTitel(int art); // Str30; "Freigabebescheinigung" (0), "Freigabeverweigerung"
// Str20. "Erwachsene", "Jugend" or "Nachwuchs" (0..2) and the sex name.
QString SchwimmerDesJahresKategorie(int geschlecht, int kategorie);
// The code modulo 10 and the code div 10 for codes 0..28; both 0 otherwise.
std::pair<int, int> ZerlegeErinnerungscode(int code);
