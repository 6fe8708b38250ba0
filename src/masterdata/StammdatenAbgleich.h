#pragma once

// One real person may be kept as a swimmer, a coach, a judge, the contact person and the club office.
// After one of these records got a new address, phone, mobile or e-mail address, the same values are
// offered to the records of the same name in the other kinds; when a swimmer, coach or judge is
// deleted, the same person's other records and the data hanging on the person are offered for
// deletion. The callers own the lists and save what the tables say was changed.
//
// The two choice dialogs are passed in as functions, so that this logic opens no window. A caller
// that passes none gets the dialogs the program installed (SetzeStandardAbgleichDialoge); only when
// none is installed either (tests of this logic) is every offered cell or slot taken after the Yes.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/IDListen.h"
#include "core/MailingListen.h"
#include "core/PersonenDaten.h"
#include "core/TabellenDateien.h"

// Person kinds: the rows of both tables.
enum StammdatenArt : int {
    AbgleichAktive = 0,
    AbgleichTrainer = 1,
    AbgleichKampfrichter = 2,
    AbgleichAnsprechpartner = 3,
    AbgleichGeschaeftsstelle = 4,
};
inline constexpr int AnzahlStammdatenArten = 5;

// The fields that are propagated: the columns of the update table.
enum AdressFeld : int { FeldAdresse = 0, FeldTelefon = 1, FeldMobil = 2, FeldEMail = 3 };
inline constexpr int AnzahlAdressFelder = 4;

// The places of one record that may receive the propagated values.
struct AdressZiel {
    AdressTyp* adresse = nullptr;
    Str20* telefon = nullptr;
    Str20* mobil = nullptr;
    Str45* eMail = nullptr;
};

// One present row of the update table: the candidate record and which fields it will receive.
struct AnpassungsZeile {
    AdressZiel ziel;
    std::array<bool, AnzahlAdressFelder> zellen {};
    bool hatEintraege() const { return zellen[0] || zellen[1] || zellen[2] || zellen[3]; }
};

// The update table: one row per kind, absent (nullopt) or present.
struct TAnpassungsListen {
    std::array<std::optional<AnpassungsZeile>, AnzahlStammdatenArten> zeilen;
};

// The edited record's values.
struct AdressDaten {
    QString vorname;
    QString nachname;
    AdressTyp adresse {};
    QString telefon;
    QString mobil;
    QString eMail;
};

// Shows the update dialog for the table (each row's cells pre-checked); true on OK, after which the
// table holds only the chosen cells. The text is the edited person's display name.
using AnpassungsAuswahl = std::function<bool(TAnpassungsListen& tabelle, const QString& anzeigeName)>;

// Creates the update table: the row of the edited kind stays absent, every other row is present
// with 4 empty cells.
void ErzeugeAnpassungsListen(std::unique_ptr<TAnpassungsListen>& tabelle, int art);

// Street, country index, postcode and town compared exactly.
bool IstAdresseGleich(const AdressTyp& a, const AdressTyp& b);

// Fills the cells of one candidate row by comparing the edited values with the candidate's: the
// address only when the edited address is complete and differs; phone, mobile and e-mail when the
// edited value is not empty and differs.
void VergleicheAdressFelder(const AdressDaten& daten, AnpassungsZeile& zeile);

// Searches, for every present row, the namesake of that kind (swimmers: the first person with the
// exact names in number order; coaches and judges: lookup by display text, case ignored; contact
// person and office: exact names; a missing record finds nothing), compares the fields and removes
// rows that got no cell. True when any cell is filled.
bool SucheAdressAbweichungen(const AdressDaten& daten, TAnpassungsListen& tabelle, VereinsDatenTyp* geschaeftsstelle,
    VereinsDatenTyp* vereinsdaten, TKampfrichterList* kampfrichter, TTrainerList* trainer);

// The question before the update dialog.
QString AdressAnpassungsFrage(const QString& vorname, const QString& nachname);

// False at once when no cell is filled; otherwise asks the question and, after Yes, lets the user
// choose the cells. True only when the choice ended with OK.
bool FrageAdressAnpassung(
    const QString& vorname, const QString& nachname, TAnpassungsListen& tabelle, const AnpassungsAuswahl& auswahl);

// Writes the edited values into the chosen cells' records (texts cut to their fields).
void UebernehmeAdressAenderungen(const TAnpassungsListen& tabelle, const AdressDaten& daten);

// True when the row exists and holds at least one filled cell.
bool HatListeEintraege(const TAnpassungsListen* tabelle, int art);

// Frees the table and clears the reference.
void GibAnpassungsListenFrei(std::unique_ptr<TAnpassungsListen>& tabelle);

// The current value of a candidate's field as the update dialog shows it (the address in one line);
// "-" when the value is empty.
QString AnpassungsZielWert(const AnpassungsZeile& zeile, int feld);

// The caption of a box of the update dialog: "Adresse: ", "Telefon: ", "Mobil: " or "E-Mail: ", with
// the candidate's current value appended while the cell is filled.
QString AnpassungsBoxText(const AnpassungsZeile& zeile, int feld);
// The captions of the groups by kind: "Aktive", "Trainer", "Kampfrichter", "Ansprechpartner",
// "Geschäftsstelle".
QStringList StammdatenArtBeschriftungen();

// What the flags of the changed kinds say after an update: the kinds whose rows hold an entry.
struct AnpassungsErgebnis {
    bool aktive = false;
    bool trainer = false;
    bool kampfrichter = false;
    bool ansprechpartner = false;
    bool geschaeftsstelle = false;
};

// The whole update after an editor's OK (create, search, ask, apply, free). The result names the
// kinds that were changed; the caller sets its flags and saves them.
AnpassungsErgebnis PasseAdressenAn(int art, const AdressDaten& daten, VereinsDatenTyp* geschaeftsstelle,
    VereinsDatenTyp* vereinsdaten, TKampfrichterList* kampfrichter, TTrainerList* trainer,
    const AnpassungsAuswahl& auswahl);

// ---------------------------------------------------------------------------------------------
// Deletion.

// Slots of the deletion table.
enum LoeschSlot : int {
    SlotAktive = 0,
    SlotTrainer = 1,
    SlotKampfrichter = 2,
    SlotMailinglisten = 3,
    SlotMeldungsStatistiken = 4,
    SlotKampfrichterStatistiken = 5,
    SlotAuswertungen = 6,
};
inline constexpr int AnzahlLoeschSlots = 7;

// The captions of the deletion dialog's boxes, slot order.
QStringList LoeschSlotBeschriftungen();

// Names of a swimmer or judge whose statistics or results are removed.
struct LoeschPerson {
    QString vorname;
    QString nachname;
    QString jahrgang;
};

// The deletion table: each slot empty or holding what is to be deleted.
struct TLoeschListe {
    std::array<bool, 3> eigeneArt {}; // marker of the caller's own kind (slots 0..2)
    Word aktiver = 0; // slot 0: the namesake swimmer's person number
    const TrainerTyp* trainer = nullptr; // slot 1
    const KampfrichterTyp* kampfrichter = nullptr; // slot 2
    std::vector<const MailingEintragTyp*> mailing; // slot 3: namesake mailing-list entries
    std::optional<LoeschPerson> meldungsStatistik; // slot 4
    std::optional<LoeschPerson> kampfrichterStatistik; // slot 5
    std::optional<LoeschPerson> auswertungen; // slot 6

    bool belegt(int slot) const;
    void leere(int slot);
    bool irgendeinSlotBelegt() const;
};

// Shows the deletion dialog (boxes checked for filled slots); true on OK, after which unchosen
// slots are empty.
using LoeschAuswahl = std::function<bool(TLoeschListe& tabelle)>;

// The choice dialogs used when a caller passes none; the user interface installs them at start.
// Empty functions remove them again.
void SetzeStandardAbgleichDialoge(AnpassungsAuswahl anpassen, LoeschAuswahl loeschen);

// Creates the deletion table with 7 empty slots.
std::unique_ptr<TLoeschListe> ErzeugeLoeschListe();

// The deletion data of a swimmer and of a judge.
LoeschPerson LoeschPersonAusAktivem(const PersonenStammDatenTyp& person);

// Fills the slots: the caller's own-kind slot is emptied and not searched; slot 0 by exact names in
// person-number order (also slots 4 and 6); slot 1 and 2 by display text, case ignored (a judge also
// slot 5); slot 3 every mailing-list entry with the exact names. True when any slot is filled.
bool SucheGleichnamigePersonen(const QString& vorname, const QString& nachname, TTrainerList* trainer,
    TLoeschListe& tabelle, TMailingEintraegeList* mailingListenEintraege, TKampfrichterList* kampfrichter);

// The question before the deletion dialog.
QString LoeschAbgleichFrage(const QString& vorname, const QString& nachname);

// False when every slot is empty; otherwise asks and, after Yes, lets the user choose the slots.
bool FrageLoeschAbgleich(
    const QString& vorname, const QString& nachname, TLoeschListe& tabelle, const LoeschAuswahl& auswahl);

// Deletes what the slots name, from slot 6 down to 0. A deleted swimmer's number is appended to
// the deletion list as decimal text and the swimmer leaves the person table with its time lists;
// the caller hands the list to `LoescheDatenGeloeschterAktiver` when it saves (stored times of every
// course and exclusion intervals go then, so that a later swimmer with that number inherits nothing).
void LoescheVerwalteteDaten(TTrainerList* trainer, TKampfrichterList* kampfrichter,
    TMailingEintraegeList* mailingListenEintraege, QStringList& loeschListe, TLoeschListe& tabelle);

// Removes the swimmer's rows (exact first name, last name and year of birth) from every result file
// of every result folder; all other rows stay byte for byte, whatever their state, and each file
// keeps its date. True when any file was rewritten.
bool LoescheAuswertungenPerson(const LoeschPerson& person);
// Removes the judge's records from the judge entry statistics of every season.
bool LoescheKampfrichterStatistikenPerson(const LoeschPerson& person);
// Removes the swimmer's records from the person entry statistics of every season.
bool LoescheMeldungsStatistikenPerson(const LoeschPerson& person);

// Empties the slot of a swimmer in the person table: its time lists and the record. The person table
// keeps its size (`MaxPersonenNr` is not lowered).
void EntferneAktivenAusTabelle(Word nr);
