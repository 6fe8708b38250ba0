#pragma once

// Small shared routines around the club: the clubs of the start community, the teams (groups),
// postal addresses with their postcode mask, the IBAN check, what mail needs before it can be sent,
// and the training-time list of swimmers, teams and coaches.
//
// The core has no widgets: where a dialog's control is filled, the routine fills a value that the
// dialog mirrors into its control.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

#include "core/Feldtypen.h"
#include "core/IDListen.h"
#include "core/Strecken.h" // TextListe

struct AdressTyp;
struct VereinsDatenTyp;

// --- Clubs of the start community ----------------------------------------------------------------

// What FuelleVereinsCombo sets of a combo box.
struct VereinsComboZustand {
    QStringList eintraege;
    int index = -1;
    bool aktiviert = true;
};
// Adds the names of clubs 1..n and selects item DefaultVerein, or the last item when DefaultVerein is
// beyond it; enabled only with several clubs.
void FuelleVereinsCombo(VereinsComboZustand& combo);

// What FuelleVereinsCheckGroup sets of a check group.
struct VereinsCheckGroupZustand {
    QStringList eintraege; // the clubs' short names, club 1 first
    int wert = 0;
    bool sichtbar = false;
    int hoehe = 0; // pixels
};
// One item per club with its short name; visible only with several clubs; 27 pixels per item.
void FuelleVereinsCheckGroup(VereinsCheckGroupZustand& gruppe, int wert);

// Name and short name of club 1..AnzahlStartrechte; empty for other numbers.
QString VereinsnameZuNummer(int verein);
QString VereinsKuerzelZuNummer(int verein);
// Str4: "des" when the club's article flag is set, else "der".
QString ArtikelDesVereins(int verein);
// Str50: the article, a blank and the club's name.
QString VereinsnameMitArtikel(int verein);
// The club whose record tables hold a record of the given club: the club itself with several clubs
// and the setting RekordeFuerSG off, else club 1. A number that names no club gives 1.
int RekordVereinsIndex(int verein);

// Str40: the name of the regional association 1..18; empty for other numbers.
QString LandesverbandName(int landesverband);
// The own club's regional association (Landesverband of the global state).
QString LandesverbandName();

// --- Teams ---------------------------------------------------------------------------------------

// An item of a check list: the text shown, the number kept with it, and whether it is ticked.
struct CheckListenEintrag {
    QString text;
    int objekt = 0;
    bool angehakt = false;
    bool operator==(const CheckListenEintrag&) const = default;
};
using CheckListe = QList<CheckListenEintrag>;

// Loads the teams of the live season and adds "name [short name]" of every team offered for entries,
// the team number as object.
void FuelleMeldeMannschaften(TextListe& liste);
// The short names of the marked teams in list order, joined by ","; "alle" when every team is marked;
// empty when none is (or the list is empty).
QString MannschaftsKuerzelListe(const TMannschaftenList& mannschaften, const MannschaftsArray& mitglied);
// The team numbers as texts, their position 1..n as object.
TextListe MannschaftsNummernListe(const TMannschaftenList& mannschaften);
// anzahl[p]: the coaches assigned to the team at position p (1..n); every other slot 0.
void ZaehleTrainerJeMannschaft(const TTrainerList& trainer, const TMannschaftenList& mannschaften,
                               std::array<Word, 51>& anzahl);
// Replaces the list by every team's name (its number as object), ticked as the array says; the number
// ticked.
int FuelleMannschaftsCheckliste(CheckListe& liste, const TMannschaftenList& mannschaften,
                                const MannschaftsArray& mitglied);
// The same with the teams of that season ending, loaded from the data directory; the current file
// name for messages is put back afterwards.
int LadeMannschaftsCheckliste(CheckListe& liste, const MannschaftsArray& mitglied, const QString& endung);
// The same, ticked by a property of the teams: 0 Anzeigen, 1 Melden, 2 Vorausgewaehlt.
int LadeMannschaftsAuswahl(CheckListe& liste, int eigenschaft, const QString& endung);
// Copies the ticked state of the items in order; items beyond the flags are not copied.
void LiesCheckZustaende(const CheckListe& liste, std::span<Bool8> flags);

// --- Addresses -------------------------------------------------------------------------------------

// Country prefix of a postcode for Land 0..10: "", "D", "NL", "B", "L", "F", "CH", "A", "CZ", "PL",
// "DK"; empty for other values.
QString Laenderkennung(int land);
// Street, country, postcode and place are all given.
bool IstAdresseVollstaendig(const AdressTyp& adresse);
// Str10: "D-12345"; the bare postcode without a country; empty without postcode.
QString PLZMitLaenderkennung(const AdressTyp& adresse);
// Str50: PLZMitLaenderkennung, a blank and the place; empty without postcode.
QString PLZUndOrt(const AdressTyp& adresse);
// Str80: street, ", ", PLZMitLaenderkennung, a blank and the place; empty without postcode.
QString AdresseEinzeilig(const AdressTyp& adresse);

// Adds the place (at most 30 characters) unless it is empty or already an item (case ignored).
void FuegeOrtInComboEin(QStringList& eintraege, const QString& ort);
// The places of every coach, every judge, every loaded person, the contact person and the office, in
// this order, each once.
void FuelleWohnortCombo(QStringList& eintraege, const TTrainerList& trainer, const TKampfrichterList& kampfrichter,
                        const VereinsDatenTyp& ansprechpartner, const VereinsDatenTyp& geschaeftsstelle);

// What SetzePLZMaske sets of the postcode edit. The mask is a Qt input mask.
struct PLZMaske {
    QString maske; // empty: no mask
    int breite = 40; // pixels
    QString text;  // the edit's text, at most 10 characters
};
// By the index of the country combo (its items are the prefixes in LaenderTyp order, the first empty):
// 0 no mask, width 40; D and L five digits, width 40; NL four digits, a blank and two capitals,
// width 50; any other four digits, width 30.
PLZMaske SetzePLZMaske(int laenderIndex, const QString& plz);

// --- IBAN ------------------------------------------------------------------------------------------

// The ISO 13616 check number 0..96 of an IBAN written without blanks: 1 for a valid one, 0 for a text
// that is too short or long or holds a character other than a digit or a capital letter.
int IBANRest(const QString& iban);
// All blanks removed, IBANRest must be 1.
bool IstIBANGueltig(const QString& text);

// --- Mail prerequisites ------------------------------------------------------------------------

// The main window's rule for collecting the reasons why a command is unavailable: an empty reason
// changes nothing; a failed test (ok false) appends the reason on a new line when `anhaengen` and
// reasons exist, else the list becomes the reason; a passed test empties the list unless `anhaengen`.
void AddHint(bool ok, QString& liste, bool anhaengen, const QString& grund);

// Server name, port, user name and password of the settings are all given.
bool HatMailEinstellungen();
// The contact person (resp. the office) has a name and a valid e-mail address.
bool IstAnsprechpartnerVollstaendig();
bool IstGeschaeftsstelleVollstaendig();
// Appends "Es liegen keine Mail-Einstellungen vor!" and "Es liegen keine Daten des Ansprechpartners
// vor!" for what is missing; true when the hint text stays empty.
bool PruefeMailVoraussetzungen(QString& hinweis);
bool IstMailVersandMoeglich();

// --- Training times ------------------------------------------------------------------------------

// Day × 100 + slot.
inline Word TrainingszeitSchluessel(int tag, int slot) { return static_cast<Word>(tag * 100 + slot); }
// Index of the flag of a slot key in a training-flag array; -1 when day or slot is out of range.
int TrainingsFlagIndexAusSchluessel(Word schluessel);

enum class SpaltenAusrichtung { Links, Rechts, Zentriert };
struct ListenSpalte {
    QString titel;
    int breite = 0; // pixels
    SpaltenAusrichtung ausrichtung = SpaltenAusrichtung::Links;
    bool operator==(const ListenSpalte&) const = default;
};
// How the training-time list view is set up.
struct TrainingszeitenListenEinrichtung {
    QList<ListenSpalte> spalten;
    bool zeilenEinfaerben = false; // rows coloured alternately
};
// The columns: check box (20), "Tag" (60, right), "Beginn" (80, centred), "Ende" (80, centred),
// "Typ" (127), and with the flag "Ort" (180); the colouring from the setting ZeilenEinfaerben.
TrainingszeitenListenEinrichtung RichteTrainingszeitenListeEin(bool mitOrt);

// One row of the training-time list.
struct TrainingszeitenZeile {
    bool angehakt = false;
    Word schluessel = 0; // the row's data
    QString tag;         // day abbreviation
    int tagNr = 0;       // its object
    QString beginn;
    QString ende;
    QString art;         // TrainingsArtText
    int artNr = 0;       // its object
    QString ort;         // only with the place column
    bool operator==(const TrainingszeitenZeile&) const = default;
};
using TrainingszeitenZeilen = QList<TrainingszeitenZeile>;

// Column numbers of the training-time list, for sorting.
enum TrainingszeitenSpalte { SpalteHaken = 0, SpalteTag, SpalteBeginn, SpalteEnde, SpalteTyp, SpalteOrt };
// By day first, then by the clicked column (then by begin and key, so that the order is fixed).
int VergleicheTrainingszeiten(const TrainingszeitenZeile& a, const TrainingszeitenZeile& b,
                              int spalte = SpalteBeginn);
// Replaces the rows by one per training time, ticked by the person's flag of its key, sorted by day
// and begin; the number ticked.
int FuelleTrainingszeitenListe(TrainingszeitenZeilen& zeilen, TrainingsFlags flags,
                               const TTrainingszeitenList& trainingszeiten, bool mitOrt);
// All flags false, then the ticked rows stored at the position of their key (rows whose key names no
// slot are skipped). Without rows all flags stay false.
void TrainingszeitenAusListe(const TrainingszeitenZeilen* zeilen, std::span<Bool8, AnzahlTrainingsFlags> flags);
