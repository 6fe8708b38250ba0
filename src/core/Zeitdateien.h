#pragma once

// The three time files of a season: "Zeiten" (every season time of every swimmer),
// "EwigeBestzeiten" (each swimmer's all-time best per age class, course and distance) and
// "Staffelzeiten" (the club's relay times). Loaded as plain lists, or filed into the persons of the
// person table and into the relay table.

#include <QString>
#include <memory>
#include <vector>

#include "core/DateiSchicht.h"
#include "core/Feldtypen.h"

// One best time. Packed (its natural layout has the same offsets) so that it can sit at an odd
// offset inside the packed person record without misaligned accesses through references.
#pragma pack(push, 1)
struct PEintragTyp {
    Str11 Zeit; // swim time text; a zero time when none
    Word Datum; // day of the swim
    Word Ort; // place number; 0 none
    Word Wettkampf; // competition number; 0 none
    Bool8 IstVereinfachterWettkampf; // swum in a simplified competition
    Byte Fuellbyte; // padding, kept as read
};
#pragma pack(pop)
NAUTEX_RECORD_SIZE(PEintragTyp, 20);
NAUTEX_FIELD_AT(PEintragTyp, Zeit, 0);
NAUTEX_FIELD_AT(PEintragTyp, Datum, 12);
NAUTEX_FIELD_AT(PEintragTyp, Ort, 14);
NAUTEX_FIELD_AT(PEintragTyp, Wettkampf, 16);
NAUTEX_FIELD_AT(PEintragTyp, IstVereinfachterWettkampf, 18);

// One season time; record of "Zeiten".
struct PIDEintragTyp {
    PEintragTyp Daten;
    Word ID; // person number of the swimmer
    Bool8 IstKurzBahn; // 25 m course (false: 50 m)
    Byte Strecke; // distance number 1..27
    Bool8 IstZwischenZeit; // split time of a longer swim
    Bool8 NachweisMoeglich; // may serve as proof of a qualifying time
};
NAUTEX_RECORD_SIZE(PIDEintragTyp, 26);
NAUTEX_FIELD_AT(PIDEintragTyp, Daten, 0);
NAUTEX_FIELD_AT(PIDEintragTyp, ID, 20);
NAUTEX_FIELD_AT(PIDEintragTyp, IstKurzBahn, 22);
NAUTEX_FIELD_AT(PIDEintragTyp, Strecke, 23);
NAUTEX_FIELD_AT(PIDEintragTyp, IstZwischenZeit, 24);
NAUTEX_FIELD_AT(PIDEintragTyp, NachweisMoeglich, 25);

// One all-time best time; record of "EwigeBestzeiten".
struct EwigeBestzeitenTyp {
    PEintragTyp Daten;
    Word ID; // person number
    Byte AK; // age class 1..29
    Bool8 IstKurzBahn; // 25 m course
    Byte Strecke; // distance number 1..27
    Byte Fuellbyte; // padding; a member so that copies keep it
};
NAUTEX_RECORD_SIZE(EwigeBestzeitenTyp, 26);
NAUTEX_FIELD_AT(EwigeBestzeitenTyp, Daten, 0);
NAUTEX_FIELD_AT(EwigeBestzeitenTyp, ID, 20);
NAUTEX_FIELD_AT(EwigeBestzeitenTyp, AK, 22);
NAUTEX_FIELD_AT(EwigeBestzeitenTyp, IstKurzBahn, 23);
NAUTEX_FIELD_AT(EwigeBestzeitenTyp, Strecke, 24);

struct SNamensTyp {
    Str23 Vorname;
    Str23 Nachname;
    Str4 Jahrgang;
};
NAUTEX_RECORD_SIZE(SNamensTyp, 53);
NAUTEX_FIELD_AT(SNamensTyp, Vorname, 0);
NAUTEX_FIELD_AT(SNamensTyp, Nachname, 24);
NAUTEX_FIELD_AT(SNamensTyp, Jahrgang, 48);

// One relay time; record of "Staffelzeiten".
struct PStaffelEintragTyp {
    PEintragTyp Daten;
    Byte Geschlecht; // 1 male, 2 female, 3 mixed
    Bool8 IstKurzBahn; // 25 m course
    Byte Strecke; // relay distance number 28..44
    Bool8 NachweisMoeglich; // may serve as qualifying proof
    Str4 Von; // bounds of the relay class of the time
    Str4 Bis;
    SNamensTyp Teilnehmer[4]; // the swimmers in leg order
};
NAUTEX_RECORD_SIZE(PStaffelEintragTyp, 246);
NAUTEX_FIELD_AT(PStaffelEintragTyp, Daten, 0);
NAUTEX_FIELD_AT(PStaffelEintragTyp, Geschlecht, 20);
NAUTEX_FIELD_AT(PStaffelEintragTyp, IstKurzBahn, 21);
NAUTEX_FIELD_AT(PStaffelEintragTyp, Strecke, 22);
NAUTEX_FIELD_AT(PStaffelEintragTyp, NachweisMoeglich, 23);
NAUTEX_FIELD_AT(PStaffelEintragTyp, Von, 24);
NAUTEX_FIELD_AT(PStaffelEintragTyp, Bis, 29);
NAUTEX_FIELD_AT(PStaffelEintragTyp, Teilnehmer, 34);

// Ranges of the indexes that the time records carry.
inline constexpr int ErsteEinzelStrecke = 1;
inline constexpr int LetzteEinzelStrecke = 27;
inline constexpr int ErsteStaffelStrecke = 28;
inline constexpr int LetzteStaffelStrecke = 44;
inline constexpr int AnzahlAltersklassen = 29;

struct PersonenGesamtTyp;
struct StaffelTabelle;
using PersonenTabelleTyp = std::vector<std::unique_ptr<PersonenGesamtTyp>>;

// Used-number flags of the distribution: flag n is set for every place (competition) number n that
// a record read carries, when n is inside the vector. Either may be absent.
struct BenutzteNummern {
    std::vector<bool>* orte = nullptr;
    std::vector<bool>* wettkaempfe = nullptr;
};

// List loaders: "Zeiten", "EwigeBestzeiten", "Staffelzeiten" plus the ending from the folder, in
// file order. A missing file is quiet (empty list, false); a file of invalid size shows the
// invalid-format message and yields no records.
bool LadeZeiten(const QString& ordner, const QString& endung, std::vector<PIDEintragTyp>& liste);
bool LadeEwigeBestzeiten(const QString& ordner, const QString& endung, std::vector<EwigeBestzeitenTyp>& liste);
bool LadeStaffelzeiten(const QString& ordner, const QString& endung, std::vector<PStaffelEintragTyp>& liste);

// List savers: write in list order; an empty list deletes the file.
SpeicherErgebnis SpeichereZeiten(const QString& ordner, const QString& endung, const std::vector<PIDEintragTyp>& liste);
SpeicherErgebnis SpeichereEwigeBestzeiten(
    const QString& ordner, const QString& endung, const std::vector<EwigeBestzeitenTyp>& liste);
SpeicherErgebnis SpeichereStaffelzeiten(
    const QString& ordner, const QString& endung, const std::vector<PStaffelEintragTyp>& liste);

// Filing loaded records. A record of an empty slot of the person table is dropped quietly; a record
// whose person number (0, above maxNr), distance, age class or sex cannot index the tables is
// skipped, and the invalid-format message is shown once for the current file. True when at least
// one record was skipped so.
bool VerteileZeiten(
    const std::vector<PIDEintragTyp>& liste, PersonenTabelleTyp& tabelle, Word maxNr, BenutzteNummern benutzt = {});
bool VerteileEwigeBestzeiten(const std::vector<EwigeBestzeitenTyp>& liste, PersonenTabelleTyp& tabelle, Word maxNr,
    BenutzteNummern benutzt = {});
bool VerteileStaffelzeiten(
    const std::vector<PStaffelEintragTyp>& liste, StaffelTabelle& tabelle, BenutzteNummern benutzt = {});

// The same for the chosen season: load the file with the season's ending from the data directory and
// file it into `Personentabelle` or `StaffelDaten`.
void VerteileAktuelleZeiten(BenutzteNummern benutzt = {});
void VerteileEwigeBestzeiten(BenutzteNummern benutzt = {});
void VerteileStaffelzeiten(BenutzteNummern benutzt = {});

// The records of the loaded data in the order the savers write them: persons 1..maxNr, distance
// 1..27, 50 m then 25 m course (all-time bests then age class 1..29); relay times by sex 1..3,
// relay distance 28..44, 50 m then 25 m course.
std::vector<PIDEintragTyp> GesammelteZeiten(const PersonenTabelleTyp& tabelle, Word maxNr);
std::vector<EwigeBestzeitenTyp> GesammelteEwigeBestzeiten(const PersonenTabelleTyp& tabelle, Word maxNr);
std::vector<PStaffelEintragTyp> GesammelteStaffelzeiten(const StaffelTabelle& tabelle);

// Write the loaded data of the chosen season back to the data directory. With no times the file is
// written empty (never deleted).
SpeicherErgebnis SpeichereAktuelleZeiten();
SpeicherErgebnis SpeichereAktuelleEwigeBestzeiten();
SpeicherErgebnis SpeichereAktuelleStaffelzeiten();
