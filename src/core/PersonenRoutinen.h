#pragma once

// Routines on the loaded persons: finding a person by name and year of birth or by registration
// number, copying a person into entry data, new persons, the person lists of combo boxes and
// printed lists, nationalities, the confirmation before an old season is changed, and freeing
// loaded data.
//
// The person table is `Personentabelle` with `MaxPersonenNr` (slot n holds person number n or is
// empty). Texts are QStrings (a Str<N> field converts implicitly).

#include <QString>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/ErgebnisDateien.h"
#include "core/IDListen.h" // MannschaftsArray
#include "core/PersonenDaten.h"
#include "core/Rekorddaten.h"
#include "core/Strecken.h" // TextListe
#include "core/WettkampfDateien.h"

// --- Finding persons -------------------------------------------------------------------------------

// The first person of `Personentabelle` (number order) whose first name, last name (or, when the
// person has a `GeburtsnameGueltigBis` date, birth name) and year of birth equal the given texts
// exactly, or whose entered registration number equals the given one; 0 when none. With
// `auffrischen` every in-out argument is overwritten with the found person's data.
Word SuchePerson(QString& vorname, QString& nachname, QString& jahrgang, bool auffrischen, Byte& startrecht,
    QString& ipcid, QString& dbsid, QString& passNr);

// The person of an entry. A relay team name gives 65535 and `gefunden` = sex below 3, without a
// search. Else the first person with equal first name, last name and year of birth, or with the same
// entered registration number; its data are copied into the entry (PDatenAusPerson). 0 when none.
Word SuchePersonZuPDaten(PDatenTyp& daten, bool& gefunden);

// Copies the person's entry data (names, year of birth, registration numbers, annual licence, sex,
// group, start right, nationality, sport classes, exceptions, `Sportgesundheit`) into the entry
// data and clears `Von`, `Bis` and `DMSJGruppe`. False, and nothing changed, when the slot
// 1..MaxPersonenNr holds no person.
bool PDatenAusPerson(int personIndex, PDatenTyp& daten);

// The chosen item of a person combo box: nothing, a person of the table (its index), or an entry
// of a loaded competition for a swimmer who is not in the table.
struct PersonenComboWahl {
    int personIndex = 0; // 1..MaxPersonenNr, 0 none
    const PDatenTyp* meldungsDaten = nullptr; // person data of the entry when no person index
};
// The person's data (index as result), the entry's data (result 0), or cleared data and 0.
Word PDatenAusPersonenCombo(const PersonenComboWahl& wahl, PDatenTyp& daten);

// Clears the correction record, then copies the person's entry data, birth name and
// `GeburtsnameGueltigBis`.
void PersonZuKorrekturDaten(const PersonenStammDatenTyp& person, PDatenKorrekturTyp& korrektur);

// --- New persons ---------------------------------------------------------------------------------
// (InitialisierePerson, InitialisiereBestzeiten and InitialisiereOptimierungsZeiten: PersonenDaten.h)

// Slot n (1..18 short course, 1..12 long course) of the optimisation times; null for other slots.
EintragTyp* OptimierungszeitFeld(PersonenStammDatenTyp& person, int n, bool kurzbahn);
// Stores the entry in slot n, a leading "0" of its time turned into a blank; nothing for other slots.
void SetzeOptimierungszeit(PersonenStammDatenTyp& person, int n, bool kurzbahn, const EintragTyp& eintrag);

// The first empty slot 1..anzahl; when none, anzahl grows by one and is the result. The table grows
// so that the slot exists. 0 when the table is full at number 65535.
Word ErmittleFreienIndex(PersonenTabelleTyp& tabelle, Word& anzahl);

// Loads "Personen" + ending from the data directory quietly into `Personentabelle` and files the
// season times and all-time bests of that ending into the persons.
void LadePersonenMitZeiten(const QString& endung);

// --- Person lists ----------------------------------------------------------------------------------

// Filter 1 (all clubs) or the same club.
bool PasstZumStartrecht(Byte filter, Byte startrecht);

// The persons of combo boxes, sorted without regard to case (SortiereOhneGrossKlein), text
// PersonenAnzeigeName without club, object the person index. Sex mask bit 0 male, 1 female,
// 2 mixed; years of birth compared as texts (jahrgangVon <= Jahrgang <= jahrgangBis); with a group
// list only persons of group 0 or of a marked group (flag g at [g - 1]).
TextListe ErstellePersonenListe(Byte geschlechtsMaske, Byte startrechtFilter, bool mitAktiven,
    const QString& jahrgangBis, const QString& jahrgangVon, const MannschaftsArray* gruppen, bool leereErsteZeile,
    bool nationalitaetIgnorieren, bool mitInaktiven);
// Persons whose sex shares a bit with the mask and whose group is not 0 and marked.
TextListe ErstellePersonenListeFuerGruppen(
    Byte geschlechtsMaske, Byte startrechtFilter, bool mitAktiven, const MannschaftsArray& gruppen, bool mitInaktiven);

// Sort criteria of printed person lists.
enum PersonenSortierung : int {
    SortierungName = 1,
    SortierungGruppeName = 2,
    SortierungGeburtsdatum = 3,
    SortierungSportgesundheit = 4,
    SortierungEintrittsdatum = 5,
    SortierungMitgliedschaft = 6,
    SortierungMitgliedsNr = 7,
    SortierungBeitragGezahltAm = 8, // also any other value
};

// True when a sorts after b by the criterion (the name: NamensSortierSchluessel).
bool VergleichePersonen(const PersonenStammDatenTyp& a, const PersonenStammDatenTyp& b, int kriterium);

// The persons 1..anzahl of the table that exist, are active (or any with mitInaktiven), pass the
// club filter and, with a group list, belong to a marked group; sorted by the criterion with the
// exchange sort of the printed lists (so equal keys come out as they always did).
std::vector<PersonenGesamtTyp*> ErstelleSortiertePersonenliste(const PersonenTabelleTyp& tabelle, Word anzahl,
    bool mitInaktiven, Byte startrechtFilter, int kriterium, const MannschaftsArray* gruppen);

// --- Nationality ----------------------------------------------------------------------------------

inline constexpr int AnzahlNationen = 54; // index 0 (none) .. 53
// The three-letter codes by nation index; index 0 is empty. Indexes 1..10 are those of `LaenderTyp`.
extern const std::array<const char*, AnzahlNationen> NationenTabelle;
// The code of a nation index; empty outside 1..53.
QString NationenKuerzel(int index);

void SetzeStaatsangehoerigkeit(Byte (&staatsangehoerigkeit)[3], Byte nation);
bool HatDeutscheStaatsangehoerigkeit(const Byte (&staatsangehoerigkeit)[3]);
// False when `RekordeNurDurchDeutscheAktive` is set and one of the four swimmers, found in the person
// table by name and year of birth, has no German nationality; swimmers not found do not count.
bool IstStaffelRekordberechtigt(const SNamensTyp (&teilnehmer)[4]);
// The codes of nations 2..53 sorted, each once, the index as object; with mitDeutschland "GER" (1)
// comes first.
TextListe NationenListe(bool mitDeutschland);
// The first index whose code equals the text; 0 when none.
int NationIndex(const QString& kuerzel);

// --- Old seasons -----------------------------------------------------------------------------------

// Asks whether a change (0 "Änderung", 1 "Übernahme", 2 "Auswertung") of a season that is not the
// live one shall be made; the answer is kept in `AlteSaisonBestaetigt` and returned.
bool BestaetigeNichtAktuelleSaison(int aktion);

// --- Freeing loaded data ---------------------------------------------------------------------------
// Each empties what it is given; counts that go with it become 0.

// Every person with its time lists, then the table; the count becomes 0.
void GibPersonentabelleFrei(PersonenTabelleTyp& tabelle, Word& anzahl);
// The season times (both courses, every distance) and the all-time bests of a person.
void GibPersonenZeitlistenFrei(PersonenGesamtTyp& person);
void GibBestzeitenlisteFrei(std::vector<EwigeBestzeitenTyp>& liste);
void GibPIDListeFrei(std::vector<PIDEintragTyp>& liste);
void GibStaffellisteFrei(std::vector<PStaffelEintragTyp>& liste);
// The relay-time lists of every sex, course and relay distance of the relay table.
void GibStaffellistenFrei(StaffelTabelle& tabelle);
void GibMeldungslisteFrei(MeldungsListe& liste);
// The entry lists 0..n (those that exist).
void GibMeldungslistenFrei(MeldungsArrayTyp& listen, int n);
// A loaded competition: master data zeroed, events, start counts and (when given) the entry lists
// emptied, the event count 0.
void GibVeranstaltungsdatenFrei(
    StammDatenTyp& stamm, StreckenArrayTyp& strecken, StartanzahlArray& starts, Byte& anzahl, MeldungsArrayTyp* listen);
void GibErgebnisketteFrei(ErgebnisListe& liste);
// The new-record lists of every club and the lists themselves.
void GibNeueRekordeListeFrei(NewRekordArray& listen);
void GibNeueRekordeListenFrei(NeueRekordeListen& listen);

// A table of owned references: every entry, then the table.
template <class T> void GibZeigerArrayFrei(std::vector<std::unique_ptr<T>>& tabelle)
{
    tabelle.clear();
}
// The first n entries of a table of owned references, then the table.
template <class T> void GibZeigerFeldFrei(std::vector<std::unique_ptr<T>>& tabelle, int n)
{
    const size_t bis = std::min(tabelle.size(), static_cast<size_t>(std::max(n, 0)));
    for (size_t i = 0; i < bis; ++i)
        tabelle[i].reset();
    tabelle.clear();
}
// Every entry of a list, then the list.
template <class Liste> void GibListeMitEintraegenFrei(Liste& liste)
{
    liste.clear();
}
