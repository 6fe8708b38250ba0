#pragma once

// Display names and the name order. Everything the user sees of a person's name goes through
// here, so that one setting decides the order everywhere: `SortierungNachname` (last name
// first), `MitKomma` (a comma after the last name, only with last name first) and
// `Grossbuchstaben` (the last name in capitals). The settings are read each time a name is built;
// nothing is cached, so a changed setting shows at once.
//
// Texts are QStrings (a Str<N> field converts implicitly); a result that goes into a short-text
// field is cut at that field's capacity, named in the comment.

#include <QString>

#include "core/Feldtypen.h"
#include "core/Strecken.h" // TextListe

struct PersonenStammDatenTyp;
struct TrainerTyp;
struct KampfrichterTyp;
struct MeldungsTyp;
struct StreckenTyp;
struct PDatenTyp;

// --- Name orders ---------------------------------------------------------------------------------

// Str50. "Meier, Hans", "MEIER Hans" …; empty when the first name holds only blanks, the first
// name alone without a last name.
QString NameNachnameZuerst(const QString& vorname, const QString& nachname, bool grossbuchstaben, bool komma);
// Str50. "Hans Meier" or "Hans MEIER", by the same rules.
QString NameVornameZuerst(const QString& vorname, const QString& nachname, bool grossbuchstaben);
// At most 140 characters. Empty for an empty first name; else the last name first, followed by
// " (addition)" when the addition is not empty.
QString NameMitZusatz(
    const QString& vorname, const QString& nachname, const QString& zusatz, bool komma, bool grossbuchstaben);
// At most 140 characters. The display name by the three settings; " (addition)" follows when the
// addition is not empty.
QString AnzeigeName(const QString& vorname, const QString& nachname, const QString& zusatz = {});

// --- Display names of the kinds of person --------------------------------------------------------

// Str80. AnzeigeName with the year of birth; with mitVerein and more than one club, " [short name]"
// of the person's club follows when that name is not empty.
QString PersonenAnzeigeName(const PersonenStammDatenTyp& person, bool mitVerein);
// At most 120 characters. AnzeigeName with the licence texts; club suffix as above.
QString TrainerAnzeigeName(const TrainerTyp& trainer, bool mitVerein);
// Str80. AnzeigeName with "Gruppe n"; club suffix as above.
QString KampfrichterAnzeigeName(const KampfrichterTyp& kampfrichter, bool mitVerein);
QString GruppenText(int gruppe); // Str10; "Gruppe 2"
// The names of the set licence bits 0..9, lowest first, joined by ", "; empty for none.
QString TrainerLizenzenText(Word lizenz);
bool HatMehrereVereine();
// Str23. The birth name while the day lies before `GeburtsnameGueltigBis`, else `Nachname`.
QString NachnameAmDatum(const PersonenStammDatenTyp& person, Word tag);

// --- Entries and relay teams -----------------------------------------------------------------------

// Str80. A swimmer of an individual event by the display name (with the year of birth when asked);
// else the relay team name (mitMannschaft) or first name and last name.
QString MeldungsNameText(const MeldungsTyp& meldung, const StreckenTyp& strecke, bool mitHandicap, bool mitJahrgang,
    bool mitGeschlecht, bool mitMannschaft);
// Str40. "1. Mannschaft (100 - 119) (M)    ".
QString StaffelMannschaftsName(const PDatenTyp& daten, bool mitHandicap, bool mitGeschlecht);
// Str40. The team name up to its class part, then the class of von/bis and the sex letter.
QString StaffelNameMitKlasse(const QString& name, const QString& von, const QString& bis, int geschlecht);
// Whether the text (its first 35 characters) names a relay team: it holds "MANNSCHAFT" in any case.
bool IstMannschaftsName(const QString& text);
// Str3. The team number in front of the first "." (or, without one, the first blank) of a team
// name; "1" when there is none.
QString MannschaftsNummerText(const QString& name);
int MannschaftsNummer(const QString& name);

// --- Splitting and shortening ---------------------------------------------------------------------

QString VornameAusName(const QString& name); // Str23; "Meier, Hans" and "Hans Meier" give "Hans"
QString NachnameAusName(const QString& name); // Str23; both give "Meier"
QString NameOhneKomma(const QString& name); // Str80; "Meier, Hans" gives "Hans Meier"
QString GekuerzterVorname(const QString& vornamen); // Str23; "Hans Peter" gives "H. Peter"
// Str30; "H. Meier". Without a first name the last name alone.
QString InitialeMitNachname(const QString& vorname, const QString& nachname);

// --- List columns ----------------------------------------------------------------------------------

// What SetzeNamensSpalten writes: the caption (used for column 0 only) and the two name columns,
// last name first with `SortierungNachname`, the last name in capitals with `Grossbuchstaben`.
struct NamensSpaltenTexte {
    QString beschriftung;
    QString erste;
    QString zweite;
};
NamensSpaltenTexte NamensSpalten(const QString& vorname, const QString& nachname);

// Writes the names into sub-item columns c and c + 1 of a list item; for c = 0 the item's caption
// is set first. The caption is the item's column 0 and sub-item column c is column c + 1, so any
// item with `setText(int column, const QString&)` (a QTreeWidgetItem) fits.
template <class ListenEintrag>
void SetzeNamensSpalten(ListenEintrag& eintrag, const QString& vorname, const QString& nachname, int spalte)
{
    const NamensSpaltenTexte t = NamensSpalten(vorname, nachname);
    if (spalte == 0)
        eintrag.setText(0, t.beschriftung);
    eintrag.setText(spalte + 1, t.erste);
    eintrag.setText(spalte + 2, t.zweite);
}

// --- Mail ------------------------------------------------------------------------------------------

// At most 110 characters. The bare address without a name; else "\"name\" <address>", the name
// preceded by "Mutter von " (relation 1) or "Vater von " (2). A double quote or backslash in the
// name is escaped and control characters are dropped, so that a name cannot break the header.
QString MailAdresseMitName(const QString& name, const QString& adresse, int beziehung);
QString MailAdresseDerPerson(const QString& vorname, const QString& nachname, const QString& adresse, int beziehung);

// --- Sorting ---------------------------------------------------------------------------------------

// The key of printed person lists: the display name without addition, umlauts spelled out. Keys
// compare code unit by code unit (`<` of QString), so capitals sort before small letters.
QString NamensSortierSchluessel(const QString& vorname, const QString& nachname);

// Combo lists sort without regard to case: the capitals made by the user's locale, compared by the
// locale's rules. Equal texts keep their order.
int VergleicheOhneGrossKlein(const QString& a, const QString& b);
void SortiereOhneGrossKlein(TextListe& liste);
