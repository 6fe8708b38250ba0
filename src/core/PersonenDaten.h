#pragma once

// Person records: the master record of a swimmer as stored in the season file "Personen", the
// swimmer in memory with its season times and all-time bests, and the person table indexed by
// person number.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/DateiSchicht.h"
#include "core/Feldtypen.h"
#include "core/PDaten.h"
#include "core/Zeitdateien.h"

// Country of an address; stored as one byte.
enum LaenderTyp : Byte {
    KeinLand = 0,
    Deutschland,
    Niederlande,
    Belgien,
    Luxemburg,
    Frankreich,
    Schweiz,
    Oesterreich,
    Tschechien,
    Polen,
    Daenemark,
};

// Postal address; also used by coaches, judges and the club contacts.
struct AdressTyp {
    Str30 Strasse;
    Byte Land; // LaenderTyp
    Str7 PLZ;
    Str30 Wohnort;
};
NAUTEX_RECORD_SIZE(AdressTyp, 71);
NAUTEX_FIELD_AT(AdressTyp, Strasse, 0);
NAUTEX_FIELD_AT(AdressTyp, Land, 31);
NAUTEX_FIELD_AT(AdressTyp, PLZ, 32);
NAUTEX_FIELD_AT(AdressTyp, Wohnort, 40);

// One time of the line-up optimisers.
struct EintragTyp {
    Str8 Zeit;
    Bool8 gut; // the time may be used
    Bool8 Fixiert; // the swimmer is fixed on this position
};
NAUTEX_RECORD_SIZE(EintragTyp, 11);
NAUTEX_FIELD_AT(EintragTyp, Zeit, 0);
NAUTEX_FIELD_AT(EintragTyp, gut, 9);
NAUTEX_FIELD_AT(EintragTyp, Fixiert, 10);

// The master record of a swimmer; one record of "Personen". Arrays that are 1-based in the file's
// description are 0-based here (element n at [n - 1]).
#pragma pack(push, 1)
struct PersonenStammDatenTyp {
    Str23 Vorname;
    Str23 Nachname;
    Str23 Geburtsname;
    Word GeburtsnameGueltigBis; // day up to which the birth name was the valid name; 0 none
    Word No; // person number, 1 or more
    Word GebDatum; // 0 unknown
    Str4 Jahrgang;
    Byte Geschlecht; // 1 male, 2 female; 0 only in the default person
    Bool8 Aktiv;
    Word Reserviert; // kept as read; new records carry 0
    Byte Startrecht; // club of the start community, 1 .. AnzahlStartrechte
    Str6 PassNr;
    Str6 DBSID;
    Str5 IPCID;
    Str4 JahresLizenz;
    AdressTyp Adresse;
    Byte Staatsangehoerigkeit[3]; // nation indexes; 0 none
    Str20 Telefon[2];
    Str20 Mobil[3]; // swimmer, mother, father
    Str45 EigeneEMail[2];
    Str45 ElternEMail[2]; // mother, father
    Byte Mannschaft; // team number; 0 no team
    Word Sportgesundheit;
    Bool8 HatTraining[70]; // weekday d 1..7, training n 1..10 at (d - 1) * 10 + (n - 1)
    Byte DMSMannschaft;
    Byte MastersDMSMannschaft;
    Bool8 Handicap;
    Byte Handicaps[3]; // start classes for "F", "B" and "L"
    Str20 Ausnahmen;
    Str50 Bemerkung;
    EintragTyp OptimierungsZeiten[18]; // 25 m course
    EintragTyp LangbahnOptimierungszeiten[12]; // 50 m course
    Bool8 Abschnitte[3];
    Byte Maximum;
    Byte MastersMaximum;
    Word EintrittsDatum;
    Word AustrittsDatum; // 0 member
    Str8 MitgliedsNr;
    Byte Mitgliedschaft;
    Word BeitragGezahltAm;
    Str22 IBAN;
    Byte DatenschutzErklaerung;
    Str20 DatenschutzEinschraenkungen;
    Bool8 ZZeiten[2][7]; // split-time marks per course (50 m first)
    // [course: 0 50 m, 1 25 m][0 season best, 1 all-time best][distance 1..27 at index d - 1]
    PEintragTyp Bestzeiten[2][2][27];

    PEintragTyp& bestzeit(bool kurzbahn, int art, int strecke) { return Bestzeiten[kurzbahn][art][strecke - 1]; }
    const PEintragTyp& bestzeit(bool kurzbahn, int art, int strecke) const
    {
        return Bestzeiten[kurzbahn][art][strecke - 1];
    }
};
#pragma pack(pop)
NAUTEX_RECORD_SIZE(PersonenStammDatenTyp, 3197);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Vorname, 0);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Nachname, 24);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Geburtsname, 48);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, GeburtsnameGueltigBis, 72);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, No, 74);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, GebDatum, 76);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Jahrgang, 78);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Geschlecht, 83);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Aktiv, 84);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Reserviert, 85);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Startrecht, 87);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, PassNr, 88);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, DBSID, 95);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, IPCID, 102);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, JahresLizenz, 108);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Adresse, 113);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Staatsangehoerigkeit, 184);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Telefon, 187);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Mobil, 229);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, EigeneEMail, 292);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, ElternEMail, 384);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Mannschaft, 476);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Sportgesundheit, 477);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, HatTraining, 479);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, DMSMannschaft, 549);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, MastersDMSMannschaft, 550);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Handicap, 551);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Handicaps, 552);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Ausnahmen, 555);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Bemerkung, 576);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, OptimierungsZeiten, 627);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, LangbahnOptimierungszeiten, 825);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Abschnitte, 957);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Maximum, 960);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, MastersMaximum, 961);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, EintrittsDatum, 962);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, AustrittsDatum, 964);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, MitgliedsNr, 966);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Mitgliedschaft, 975);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, BeitragGezahltAm, 976);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, IBAN, 978);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, DatenschutzErklaerung, 1001);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, DatenschutzEinschraenkungen, 1002);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, ZZeiten, 1023);
NAUTEX_FIELD_AT(PersonenStammDatenTyp, Bestzeiten, 1037);

// A swimmer's entry-relevant data before or after a change, used to correct stored entries.
struct PDatenKorrekturTyp {
    PDatenTyp PDaten;
    Str23 Geburtsname;
    Word GeburtsnameGueltigBis;
};
NAUTEX_RECORD_SIZE(PDatenKorrekturTyp, 148);
NAUTEX_FIELD_AT(PDatenKorrekturTyp, PDaten, 0);
NAUTEX_FIELD_AT(PDatenKorrekturTyp, Geburtsname, 122);
NAUTEX_FIELD_AT(PDatenKorrekturTyp, GeburtsnameGueltigBis, 146);

// The all-time bests of one swimmer: at most one entry per age class 1..29, course and distance
// 1..27. Kept compact and sorted in the order the file is written (distance, then course with 50 m
// first, then age class), since most swimmers have only a few of the 1566 possible slots.
class EwigeBestzeitenTabelle {
public:
    struct Eintrag {
        Word Schluessel;
        EwigeBestzeitenTyp Daten;
    };

    static bool IstGueltigerPlatz(int ak, bool kurzbahn, int strecke)
    {
        (void)kurzbahn;
        return ak >= 1 && ak <= AnzahlAltersklassen && strecke >= ErsteEinzelStrecke && strecke <= LetzteEinzelStrecke;
    }

    // The entry of a slot; null when the slot is empty or out of range.
    const EwigeBestzeitenTyp* eintrag(int ak, bool kurzbahn, int strecke) const;
    EwigeBestzeitenTyp* eintrag(int ak, bool kurzbahn, int strecke);
    // Stores a copy as the only entry of the slot; false (nothing stored) for a slot out of range.
    bool setze(int ak, bool kurzbahn, int strecke, const EwigeBestzeitenTyp& daten);
    void entferne(int ak, bool kurzbahn, int strecke);
    void leere() { eintraege_.clear(); }
    bool istLeer() const { return eintraege_.empty(); }
    size_t anzahl() const { return eintraege_.size(); }

    auto begin() const { return eintraege_.begin(); }
    auto end() const { return eintraege_.end(); }

private:
    static Word schluessel(int ak, bool kurzbahn, int strecke)
    {
        return static_cast<Word>(((strecke - 1) * 2 + (kurzbahn ? 1 : 0)) * AnzahlAltersklassen + (ak - 1));
    }
    std::vector<Eintrag> eintraege_;
};

// A swimmer in memory: the master record, the season times per course and distance in file order
// (`Zeiten[kurzbahn][strecke]`, slot 0 unused) and the all-time bests.
struct PersonenGesamtTyp {
    PersonenStammDatenTyp Person {};
    std::array<std::array<std::vector<PIDEintragTyp>, LetzteEinzelStrecke + 1>, 2> Zeiten;
    EwigeBestzeitenTabelle EwigeBestzeiten;

    std::vector<PIDEintragTyp>& zeiten(bool kurzbahn, int strecke) { return Zeiten[kurzbahn][strecke]; }
    const std::vector<PIDEintragTyp>& zeiten(bool kurzbahn, int strecke) const { return Zeiten[kurzbahn][strecke]; }
    void leereZeitlisten();
};

// The person table (`PersonenTabelleTyp`): slot n holds the swimmer with `No` = n or is empty;
// slot 0 always holds the default person. The vector's size is the capacity.

// The person of a slot; null when the slot is empty or beyond the table.
PersonenGesamtTyp* PersonAusTabelle(const PersonenTabelleTyp& tabelle, int nr);

// Defaults of a new person record: every byte 0, start right 1, nationality Germany, the given team
// and sex, active, zero best times and the default optimisation times.
void InitialisierePerson(PersonenStammDatenTyp& person, Byte mannschaft, Byte geschlecht);
// Zero times, dates, places and competitions in every best time (halves 1: season and all-time;
// otherwise the season half only); the split-time marks are cleared.
void InitialisiereBestzeiten(PersonenStammDatenTyp& person, int haelften);
void InitialisiereOptimierungsZeiten(PersonenStammDatenTyp& person);

// Creates a new person table and reads "Personen" plus the ending from the folder. The table gets
// one free slot beyond the highest number. A record with person number 0 is skipped (invalid-format
// message once); a later record with the same number replaces the earlier one. With `still` a
// missing file shows nothing and the result is true.
bool LadePersonen(const QString& ordner, const QString& endung, PersonenTabelleTyp& tabelle, bool still, Word& maxNr);

// Writes the persons of slots 1..maxNr in number order; maxNr becomes the number of the last person
// written. Nothing to write deletes the file (result Leer).
SpeicherErgebnis SpeicherePersonen(
    const QString& ordner, const PersonenTabelleTyp& tabelle, Word& maxNr, const QString& endung);
