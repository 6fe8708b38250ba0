#pragma once

// What the selection dialogs show and return, without widgets: the rows of the meet, person and
// address choices with their preselection, the marks of the result-folder choice, and the check
// of the folder picker. The dialogs in ui/AuswahlDialoge.h only mirror these rows into their
// lists and hand back what the user chose.

#include <QString>
#include <vector>

#include "core/ErgebnisDateien.h"
#include "core/Feldtypen.h"
#include "core/PersonenDaten.h"
#include "core/Vereine.h" // CheckListe
#include "core/WettkampfDateien.h"

class TTrainerList;
class TKampfrichterList;
struct VereinsDatenTyp;
struct SelectDirTyp;

// ---- Meet choice ------------------------------------------------------------------------------

struct VeranstaltungsZeile {
    int nr = 0; // record 1..n of the competition index
    QString bezeichnung;
    QString datum;
    Word ersterTag = 0; // sorts the date column
};

struct VeranstaltungsAuswahl {
    std::vector<VeranstaltungsZeile> zeilen;
    int vorauswahl = -1; // row of the active competition; -1 none
};

// One row per record 1..n (n is limited to the index's capacity); the row whose folder is
// `aktivesVerzeichnis` is preselected.
VeranstaltungsAuswahl VeranstaltungsZeilen(const MeldungsVerzeichnisArray& liste, int n,
                                           const QString& aktivesVerzeichnis);

// ---- Person choice ----------------------------------------------------------------------------

struct PersonenAuswahlZeile {
    int index = 0; // person number
    QString vorname;
    QString nachname;
    QString jahrgang;
};

// The persons of slots 1..anzahl (limited to the table) whose sex shares a bit with the mask,
// active ones only unless `mitInaktiven`.
std::vector<PersonenAuswahlZeile> PersonenAuswahlZeilen(const PersonenTabelleTyp& tabelle, int anzahl,
                                                        int geschlechtsMaske, bool mitInaktiven);

// ---- Address choice ---------------------------------------------------------------------------

// Street, country index, postcode and place compared exactly.
bool AdressenGleich(const AdressTyp& a, const AdressTyp& b);

struct AdressZeile {
    QString vorname;
    QString nachname;
    AdressTyp adresse{};
};
using AdressZeilen = std::vector<AdressZeile>;

bool IstAdresseInListe(const AdressZeilen& liste, const AdressTyp& adresse);
// Appends the row when the address is complete and not yet listed.
void FuegeAdresseHinzu(AdressZeilen& liste, const QString& vorname, const QString& nachname,
                       const AdressTyp& adresse);
// The addresses of every loaded person (slots 1..maxNr), every coach, every judge and the contact
// records (the second one may be missing), in this order, each address once.
AdressZeilen AdressAuswahlZeilen(const PersonenTabelleTyp& tabelle, int maxNr, const TTrainerList& trainer,
                                 const TKampfrichterList& kampfrichter, const VereinsDatenTyp& kontakt,
                                 const VereinsDatenTyp* zweiterKontakt);

// ---- Person for an address --------------------------------------------------------------------

// Row kinds of the person-for-address choice.
enum AdressPersonArt : int {
    ArtAktiver = 1,
    ArtTrainer = 2,
    ArtKampfrichter = 3,
    ArtKontakt = 4,
    ArtZweiterKontakt = 5,
};

// What the choice copies of the chosen record.
struct PersonenKontaktDaten {
    QString vorname;
    QString nachname;
    Word gebDatum = 0; // 0 for the contact records
    AdressTyp adresse{};
    QString telefon;
    QString mobil;
    QString email;
};

struct PersonFuerAdresseZeile {
    int art = ArtAktiver;
    PersonenKontaktDaten daten;
};
using PersonFuerAdresseZeilen = std::vector<PersonFuerAdresseZeile>;

bool IstPersonInAuswahl(const PersonFuerAdresseZeilen& liste, const QString& vorname, const QString& nachname);
// Appends the row unless a row with the same first and last name is listed.
void FuegePersonInAuswahlEin(PersonFuerAdresseZeilen& liste, int art, const PersonenKontaktDaten& daten);
// Every loaded person, every coach, every judge and each contact record with a last name.
PersonFuerAdresseZeilen PersonFuerAdresseAuswahlZeilen(const PersonenTabelleTyp& tabelle, int maxNr,
                                                       const TTrainerList& trainer,
                                                       const TKampfrichterList& kampfrichter,
                                                       const VereinsDatenTyp& kontakt,
                                                       const VereinsDatenTyp* zweiterKontakt);
PersonenKontaktDaten KontaktDatenVon(const PersonenStammDatenTyp& person);
PersonenKontaktDaten KontaktDatenVon(const TrainerTyp& trainer);
PersonenKontaktDaten KontaktDatenVon(const KampfrichterTyp& kampfrichter);
PersonenKontaktDaten KontaktDatenVon(const VereinsDatenTyp& kontakt);

// ---- Result-folder marks ----------------------------------------------------------------------

// `Bezeichnung` of entries 1..n, the `Anzeigen` flag as object and tick; n is limited to the list.
CheckListe VerzeichnisAuswahlListe(const SubDirArray& liste, int n);
// Writes the objects back into `Anzeigen` of entries 1..n (in list order) and returns the marks.
int UebernehmeVerzeichnisMarken(SubDirArray& liste, int n, const CheckListe& auswahl);

// ---- Folder picker ----------------------------------------------------------------------------

// Whether the folder holds all files (IstAnd) or at least one of them. With no files named every
// folder fits. A name that is not one plain file name counts as missing.
bool IstVerzeichnisPassend(const QString& ordner, const SelectDirTyp& auswahl);

// ---- Small routines ---------------------------------------------------------------------------

// Error box "Es wurden keine entsprechenden Ergebnisse gefunden!".
void MeldungKeineErgebnisse();
