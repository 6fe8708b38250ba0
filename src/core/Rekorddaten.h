#pragma once

// Club records and age-group records per club of the start community, the 15 relay classes with
// their relay bests and records, and the lists of newly set records. All are season files of the
// data directory.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/DateiSchicht.h"
#include "core/Feldtypen.h"
#include "core/Zeitdateien.h"

#pragma pack(push, 1)
// One record entry; no entry when `Zeit` holds no time.
struct VereinsEintragTyp {
    Str11 Zeit;
    Str23 Vorname;
    Str23 Nachname;
    Str4 Jahrgang;
    Word Datum;
    Word Ort; // place number; 0 none
};

// One newly set (or equalled) record.
struct NewRekordTyp {
    Str11 Zeit;
    char Bahn; // course letter
    Str23 Vorname;
    Str23 Nachname;
    Str4 Jahrgang;
    Byte Geschlecht; // sex of the swimmer
    Byte WKGeschlecht; // sex of the event
    Str23 Ort; // place name as text
    Str7 LagenStr;
    Word Datum;
    Bool8 IstNeuerRekord; // false: a record equalled
    Byte Handicap; // disabled-sports start class, 0 none
    Byte Altersklasse;
    Byte Startrecht; // club of the start community of the swimmer
    Byte Verein; // club whose table got the record, 1 .. AnzahlStartrechte
};
#pragma pack(pop)
NAUTEX_RECORD_SIZE(VereinsEintragTyp, 69);
NAUTEX_FIELD_AT(VereinsEintragTyp, Zeit, 0);
NAUTEX_FIELD_AT(VereinsEintragTyp, Vorname, 12);
NAUTEX_FIELD_AT(VereinsEintragTyp, Nachname, 36);
NAUTEX_FIELD_AT(VereinsEintragTyp, Jahrgang, 60);
NAUTEX_FIELD_AT(VereinsEintragTyp, Datum, 65);
NAUTEX_FIELD_AT(VereinsEintragTyp, Ort, 67);

NAUTEX_RECORD_SIZE(NewRekordTyp, 107);
NAUTEX_FIELD_AT(NewRekordTyp, Zeit, 0);
NAUTEX_FIELD_AT(NewRekordTyp, Bahn, 12);
NAUTEX_FIELD_AT(NewRekordTyp, Vorname, 13);
NAUTEX_FIELD_AT(NewRekordTyp, Nachname, 37);
NAUTEX_FIELD_AT(NewRekordTyp, Jahrgang, 61);
NAUTEX_FIELD_AT(NewRekordTyp, Geschlecht, 66);
NAUTEX_FIELD_AT(NewRekordTyp, WKGeschlecht, 67);
NAUTEX_FIELD_AT(NewRekordTyp, Ort, 68);
NAUTEX_FIELD_AT(NewRekordTyp, LagenStr, 92);
NAUTEX_FIELD_AT(NewRekordTyp, Datum, 100);
NAUTEX_FIELD_AT(NewRekordTyp, IstNeuerRekord, 102);
NAUTEX_FIELD_AT(NewRekordTyp, Handicap, 103);
NAUTEX_FIELD_AT(NewRekordTyp, Altersklasse, 104);
NAUTEX_FIELD_AT(NewRekordTyp, Startrecht, 105);
NAUTEX_FIELD_AT(NewRekordTyp, Verein, 106);

// The club records of one club: [sex 0 male, 1 female][0 season best, 1 club record]
// [course 0 50 m, 1 25 m][distance 1..27 at index d - 1].
struct VereinsRekordArray {
    VereinsEintragTyp Daten[2][2][2][27];

    VereinsEintragTyp& eintrag(int geschlecht, int art, int bahn, int strecke)
    {
        return Daten[geschlecht][art][bahn][strecke - 1];
    }
    const VereinsEintragTyp& eintrag(int geschlecht, int art, int bahn, int strecke) const
    {
        return Daten[geschlecht][art][bahn][strecke - 1];
    }
};
NAUTEX_RECORD_SIZE(VereinsRekordArray, 14904);

// The age-group records of one age class: [sex][course][distance 1..27 at index d - 1].
struct AltersklassenRekordTyp {
    Str15 Name;
    VereinsEintragTyp Daten[2][2][27];

    VereinsEintragTyp& eintrag(int geschlecht, int bahn, int strecke) { return Daten[geschlecht][bahn][strecke - 1]; }
    const VereinsEintragTyp& eintrag(int geschlecht, int bahn, int strecke) const
    {
        return Daten[geschlecht][bahn][strecke - 1];
    }
};
NAUTEX_RECORD_SIZE(AltersklassenRekordTyp, 7468);
NAUTEX_FIELD_AT(AltersklassenRekordTyp, Name, 0);
NAUTEX_FIELD_AT(AltersklassenRekordTyp, Daten, 16);

// The age-group records of one club: age classes 1..29 at index ak - 1.
struct AltersklassenRekordArrayTyp {
    AltersklassenRekordTyp Klassen[29];

    AltersklassenRekordTyp& klasse(int ak) { return Klassen[ak - 1]; }
    const AltersklassenRekordTyp& klasse(int ak) const { return Klassen[ak - 1]; }
};
NAUTEX_RECORD_SIZE(AltersklassenRekordArrayTyp, 216572);

// A relay best or relay record.
struct StaffelTyp {
    Str11 Zeit;
    Word Datum;
    Word Ort; // place number; 0 none
    SNamensTyp Teilnehmer[4];
};
NAUTEX_RECORD_SIZE(StaffelTyp, 228);
NAUTEX_FIELD_AT(StaffelTyp, Zeit, 0);
NAUTEX_FIELD_AT(StaffelTyp, Datum, 12);
NAUTEX_FIELD_AT(StaffelTyp, Ort, 14);
NAUTEX_FIELD_AT(StaffelTyp, Teilnehmer, 16);

// One relay class; one record of "Staffeln". The class with bounds "00" and "99" is the open class.
struct Staffelklasse {
    Str3 Von; // lowest age (or age sum) as text
    Str3 Bis; // highest; "999" open upwards
    Str20 Name;
    Bool8 Masters;
    // [sex 0 male, 1 female, 2 mixed][0 season best, 1 relay record][course 0 50 m, 1 25 m]
    // [relay distance 28..44 at index d - 28]
    StaffelTyp Zeiten[3][2][2][17];

    StaffelTyp& eintrag(int geschlecht, int art, int bahn, int strecke)
    {
        return Zeiten[geschlecht][art][bahn][strecke - ErsteStaffelStrecke];
    }
    const StaffelTyp& eintrag(int geschlecht, int art, int bahn, int strecke) const
    {
        return Zeiten[geschlecht][art][bahn][strecke - ErsteStaffelStrecke];
    }
};
NAUTEX_RECORD_SIZE(Staffelklasse, 46542);
NAUTEX_FIELD_AT(Staffelklasse, Von, 0);
NAUTEX_FIELD_AT(Staffelklasse, Bis, 4);
NAUTEX_FIELD_AT(Staffelklasse, Name, 8);
NAUTEX_FIELD_AT(Staffelklasse, Masters, 29);
NAUTEX_FIELD_AT(Staffelklasse, Zeiten, 30);

inline constexpr int AnzahlStaffelklassen = 15;

// The relay table: the 15 relay classes and the relay-time lists per sex (0 male, 1 female,
// 2 mixed), course and relay distance, each in file order.
struct StaffelTabelle {
    std::array<Staffelklasse, AnzahlStaffelklassen> Klassen {}; // class n at index n - 1
    std::array<std::array<std::array<std::vector<PStaffelEintragTyp>, 17>, 2>, 3> Zeiten;

    Staffelklasse& klasse(int nr) { return Klassen[static_cast<size_t>(nr - 1)]; }
    const Staffelklasse& klasse(int nr) const { return Klassen[static_cast<size_t>(nr - 1)]; }
    std::vector<PStaffelEintragTyp>& zeiten(int geschlecht, bool kurzbahn, int strecke)
    {
        return Zeiten[static_cast<size_t>(geschlecht)][kurzbahn][static_cast<size_t>(strecke - ErsteStaffelStrecke)];
    }
    const std::vector<PStaffelEintragTyp>& zeiten(int geschlecht, bool kurzbahn, int strecke) const
    {
        return Zeiten[static_cast<size_t>(geschlecht)][kurzbahn][static_cast<size_t>(strecke - ErsteStaffelStrecke)];
    }
    void leereZeitlisten();
};

// Per-club tables, index 1 .. AnzahlStartrechte (index 0 unused and empty).
using VereinsrekordTabellenTyp = std::vector<std::unique_ptr<VereinsRekordArray>>;
using AltersklassenrekordTabellenTyp = std::vector<std::unique_ptr<AltersklassenRekordArrayTyp>>;

// New records of one kind: one list per club, index 0 .. AnzahlStartrechte (index 0 stays empty).
using NewRekordArray = std::vector<std::vector<NewRekordTyp>>;
// Both kinds: index 0 club records, 1 age-group records.
using NeueRekordeListen = std::array<NewRekordArray, 2>;

inline constexpr int NeueVereinsrekorde = 0;
inline constexpr int NeueAltersklassenrekorde = 1;

// The number of clubs of the start community (at least 1).
int AnzahlVereine();

// Read one table per club in club order. Every club 1 .. AnzahlStartrechte gets a table, an empty
// one when the file does not provide it. A record count that does not match the clubs shows the
// invalid-format message and keeps what was read (result true); a missing file shows the I/O
// message and a file of invalid size the invalid-format message (result false).
bool LadeVereinsrekorde(const QString& ordner, VereinsrekordTabellenTyp& tabellen, const QString& endung);
bool LadeAltersklassenrekorde(const QString& ordner, const QString& endung, AltersklassenrekordTabellenTyp& tabellen);
// Write the table of every club 1 .. AnzahlStartrechte to the data directory.
SpeicherErgebnis SpeichereVereinsrekorde(const VereinsrekordTabellenTyp& tabellen, const QString& endung);
SpeicherErgebnis SpeichereAltersklassenrekorde(const AltersklassenrekordTabellenTyp& tabellen, const QString& endung);

// Creates a new relay table (all zero, lists empty) and reads the relay classes 1, 2, … in file
// order. Records beyond the 15th are not read and show the invalid-format message.
bool LadeStaffeln(const QString& ordner, std::unique_ptr<StaffelTabelle>& tabelle, const QString& endung);
// Writes classes 1..15 to the data directory.
SpeicherErgebnis SpeichereStaffeln(const StaffelTabelle& tabelle, const QString& endung);

// "Neue" + "Vereinsrekorde" (kind 0) or "Altersklassenrekorde" (kind 1) + ending in the data
// directory. The loader makes one list per club 0 .. AnzahlStartrechte; a record whose `Verein` is
// no club is skipped (invalid-format message once). A missing file leaves the lists empty quietly.
bool LadeNeueRekorde(NewRekordArray& listen, int art, const QString& endung);
// Writes the lists of clubs 1 .. AnzahlStartrechte in list order; no record deletes the file.
SpeicherErgebnis SpeichereNeueRekorde(const NewRekordArray& listen, int art, const QString& endung);
// Both kinds with the chosen season's ending.
void LadeAktuelleNeueRekorde(NeueRekordeListen& listen);
// Saves each kind whose changed flag is set: Fehler when a save failed, else Geschrieben when a
// file was written, else Leer.
SpeicherErgebnis SpeichereAktuelleNeueRekorde(
    const NeueRekordeListen& listen, std::array<bool, 2> geaendert, const QString& endung);

// Reloads "Staffeln" of the chosen season into `StaffelDaten` and files the relay times again.
void LadeStaffelnNeu();
