#pragma once

// Further record types of the data model: enumerations, the records of the hand-over file and the
// calendar, and the working records that the features pass around (imported meets and results,
// options of the lists, rows of the line-up optimisers), with the counters of one evaluated
// competition. The records of the list files (training times, own lists) are in IDListen.h; the
// enumerations `LaenderTyp` (PersonenDaten.h), `WKArtenTyp`, `DMSJTyp` and `BerechnungsartAlterTyp`
// (WettkampfDateien.h) live with the files that use them first.
//
// Arrays that are 1-based in their description are 0-based here (element n at [n - 1]). Working
// records keep natural alignment; those that hold pointers or chains use containers instead, so
// their size differs from a block with 32-bit pointers.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/ErgebnisDateien.h"
#include "core/Feldtypen.h"
#include "core/IDListen.h"
#include "core/PDaten.h"
#include "core/PersonenDaten.h"
#include "core/TabellenDateien.h"
#include "core/WettkampfDateien.h"

// ---------------------------------------------------------------------------------------------
// Enumerations (one byte each).

enum class GeschlechtsTyp : Byte { Jungen, Maedchen, Mixed };
enum class DatenArtTyp : Byte { Personen, Verein, Welt, Relay, AKRekorde };

// Sex index of the record tables: 0 male, 1 female.
using GeschlechtsBereich = Byte;
constexpr GeschlechtsBereich GeschlechtsBereichMin = 0;
constexpr GeschlechtsBereich GeschlechtsBereichMax = 1;

// A set of bytes: bit n of the 32 bytes set for member n.
struct Nummern {
    Byte bits[32];

    bool enthaelt(Byte n) const { return (bits[n >> 3] >> (n & 7)) & 1; }
    void setze(Byte n) { bits[n >> 3] = static_cast<Byte>(bits[n >> 3] | (1u << (n & 7))); }
    void entferne(Byte n) { bits[n >> 3] = static_cast<Byte>(bits[n >> 3] & ~(1u << (n & 7))); }
    bool istLeer() const
    {
        for (Byte b : bits)
            if (b)
                return false;
        return true;
    }
};
NAUTEX_RECORD_SIZE(Nummern, 32);

// ---------------------------------------------------------------------------------------------
// File records.

// One result waiting to be taken into the best times; record of "ÜbergabeDaten.ntx".
struct UebergabeDatenTyp {
    Str23 Vorname;
    Str23 Nachname;
    Str6 PassNr;
    Str4 Jahrgang;
    Byte Staatsangehoerigkeit[3];
    Bool8 Handicap;
    Byte Handicaps[3];
    Str20 Ausnahmen;
    Str4 Von;
    Str4 Bis;
    Str7 LagenStr; // distance code
    Str11 Zeit;
    Word Datum;
    Str23 Ort;       // place name
    Str23 Wettkampf; // competition name
    char Bahn;       // course letter
    char Geschlecht;
    Bool8 Nachweis;
    Byte Ausuebung;
    Bool8 IstVereinfachterWettkampf;
    Bool8 IstZwischenZeit;
    Byte Count; // swimmers of the event: 1 individual, more for relays
};
NAUTEX_RECORD_SIZE(UebergabeDatenTyp, 176);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Vorname, 0);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Nachname, 24);
NAUTEX_FIELD_AT(UebergabeDatenTyp, PassNr, 48);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Jahrgang, 55);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Staatsangehoerigkeit, 60);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Handicap, 63);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Handicaps, 64);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Ausnahmen, 67);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Von, 88);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Bis, 93);
NAUTEX_FIELD_AT(UebergabeDatenTyp, LagenStr, 98);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Zeit, 106);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Datum, 118);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Ort, 120);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Wettkampf, 144);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Bahn, 168);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Geschlecht, 169);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Nachweis, 170);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Ausuebung, 171);
NAUTEX_FIELD_AT(UebergabeDatenTyp, IstVereinfachterWettkampf, 172);
NAUTEX_FIELD_AT(UebergabeDatenTyp, IstZwischenZeit, 173);
NAUTEX_FIELD_AT(UebergabeDatenTyp, Count, 174);

// One calendar entry; record of "Kalender.ntx".
struct KalenderEintragTyp {
    Word Datum;
    Byte Ereignis; // kind of event
    Str100 Bemerkung;
};
NAUTEX_RECORD_SIZE(KalenderEintragTyp, 104);
NAUTEX_FIELD_AT(KalenderEintragTyp, Datum, 0);
NAUTEX_FIELD_AT(KalenderEintragTyp, Ereignis, 2);
NAUTEX_FIELD_AT(KalenderEintragTyp, Bemerkung, 3);

// ---------------------------------------------------------------------------------------------
// Working records of imported meets and results.

// One imported result. The list of results is a vector of these; the members of a relay hang
// below their relay in `Down`.
struct UebergabeTyp {
    PDatenTyp PDaten{};
    Str7 LagenStr{};
    Str11 Zeit{};
    Str11 BestDifferenz{};
    char BestArt = 0;
    Byte VRArt = 0;
    Word Punkte = 0;
    Bool8 Startzeit{};
    char WKArt = 0;
    Word Datum = 0;
    Byte Abschnitt = 0;
    Byte Platzierung = 0;
    Bool8 DatenOk{};
    Bool8 ZwischenZeit{};
    Byte Count = 0;
    Byte Position = 0;
    Byte WKGeschlecht = 0;
    Byte Typ = 0;
    Byte Status = 0;
    Word WKNr = 0;
    Integer WertungID = 0;
    Integer PersonID = 0;
    Byte StaffelID = 0;
    Byte StaffelPosition = 0;
    Str5 ReaktionsZeit{};
    Word Reihenfolge = 0;
    Word Laenge = 0;
    Byte Ausuebung = 0;
    Str50 Mannschaftsname{};
    Byte ENMStatus = 0;
    std::vector<UebergabeTyp> Down; // relay members
};

// An event of an imported meet.
struct UStreckenTyp {
    Word WKNr;
    Str8 LagenStr;
    Byte Geschl;
    Byte Abschnitt;
    Bool8 ok;
    char WKArt;
    Byte Typ;
    Bool8 IstStaffelTeilstrecke;
    Word Reihenfolge;
    Byte Ausuebung;
};
NAUTEX_RECORD_SIZE(UStreckenTyp, 22);
NAUTEX_FIELD_AT(UStreckenTyp, LagenStr, 2);
NAUTEX_FIELD_AT(UStreckenTyp, Geschl, 11);
NAUTEX_FIELD_AT(UStreckenTyp, Reihenfolge, 18);
NAUTEX_FIELD_AT(UStreckenTyp, Ausuebung, 20);

// An age group of an imported event; the groups of an event are a vector of these.
struct AgeGroupTyp {
    Str4 Von;
    Str4 Bis;
    Integer EventID;
    Integer ID;
    Bool8 Single;
    Byte Geschlecht;
    char WKArt;
};
NAUTEX_FIELD_AT(AgeGroupTyp, EventID, 12);
NAUTEX_FIELD_AT(AgeGroupTyp, WKArt, 22);

// An imported meet.
constexpr int MaxImportStrecken = 1000;
struct DatenTyp {
    Str65 Wettkampf;
    Str23 Ort;
    Str<17> Datum;
    Word Anzahl;
    UStreckenTyp Strecken[MaxImportStrecken];
    Byte DatumNeu[220];
    Str4 Jahr;
    char Bahn;
    Byte Abschnitte;
    Byte Nachweis;
    Byte Typ;
    Byte Timing;
    Bool8 MitHandicaps;
    Bool8 MitWertung;
    Word ErsterAbschnitt;
    Word LetzterAbschnitt;
    Bool8 IstDMS;
    Bool8 MitReaktionszeiten;
    Bool8 OnlineAusgabe;
    Byte Meisterschaft;
};
NAUTEX_RECORD_SIZE(DatenTyp, 22350);
NAUTEX_FIELD_AT(DatenTyp, Anzahl, 108);
NAUTEX_FIELD_AT(DatenTyp, Strecken, 110);
NAUTEX_FIELD_AT(DatenTyp, DatumNeu, 22110);
NAUTEX_FIELD_AT(DatenTyp, Jahr, 22330);
NAUTEX_FIELD_AT(DatenTyp, ErsterAbschnitt, 22342);
NAUTEX_FIELD_AT(DatenTyp, Meisterschaft, 22349);

struct OptionsTyp {
    Byte Bahn;
    Bool8 AuchStaffeln;
    Bool8 MitPlatzierung;
    Bool8 NachDatum;
    Byte Strecken[88];
    Byte Nachweis;
};
NAUTEX_RECORD_SIZE(OptionsTyp, 93);

// A time in a comparison list (rankings).
struct VergleichsTyp {
    Str11 Zeit;
    Str23 Vorname;
    Str23 Nachname;
    Word Datum;
    Str4 Jahrgang;
    Word Ort; // place number
    char Bahn;         // "K" short course, "L" long course, blank open water
    char ZwischenZeit; // "Z" for a split time
    Integer Punkte;
};
NAUTEX_RECORD_SIZE(VergleichsTyp, 76);
NAUTEX_FIELD_AT(VergleichsTyp, Datum, 60);
NAUTEX_FIELD_AT(VergleichsTyp, Jahrgang, 62);
NAUTEX_FIELD_AT(VergleichsTyp, Ort, 68);
NAUTEX_FIELD_AT(VergleichsTyp, Punkte, 72);

// Start-card print options.
struct StartkartenTyp {
    Bool8 FormFeed;
    Bool8 DSV;
    Bool8 Test;
    Bool8 NLQ;
    Bool8 AuchVerein;
    Bool8 Abfrage;
    Byte Zeilen;
    Byte Person;
    Word Von;
    Word Bis;
};
NAUTEX_RECORD_SIZE(StartkartenTyp, 12);

// ---------------------------------------------------------------------------------------------
// Rows of the team-championship and relay optimisers.

// A points row of the team-championship optimisers.
struct PunkteTyp {
    Str23 Vorname;
    Str23 Nachname;
    Str4 Jahrgang;
    Str8 Zeit;
    Integer Punkte;
    Bool8 StreckeInAufstellung;
    Bool8 Disqualifiziert;
    Byte Abschnitt;
};
NAUTEX_RECORD_SIZE(PunkteTyp, 72);
NAUTEX_FIELD_AT(PunkteTyp, Punkte, 64);
using PunkteArrayTyp = std::array<PunkteTyp, 18>;

// A swimmer of the DMS optimiser.
struct NamensTyp {
    Str23 Vorname;
    Str23 Nachname;
    Str4 Jahrgang;
    Byte Geschlecht;
    Bool8 ok;
    Byte AnzahlStarts;
    Byte Maximum;
    Byte AK;
    Bool8 AbschnitteOK[3];
    Word Nr;
};
NAUTEX_RECORD_SIZE(NamensTyp, 64);
NAUTEX_FIELD_AT(NamensTyp, AbschnitteOK, 58);
NAUTEX_FIELD_AT(NamensTyp, Nr, 62);
using NamensArray = std::array<NamensTyp, 47>;

// A swimmer of the relay optimiser; the four strokes in the order butterfly, backstroke,
// breaststroke, freestyle.
struct StaffelOptimierungsPersonenTyp {
    Word No;
    Str23 Vorname;
    Str23 Nachname;
    Str4 Jahrgang;
    Byte Geschlecht;
    Str8 Zeiten[4];
    Integer ZeitenInHundertstel[4];
    Str8 Schwimmzeit;
    Str5 StreckenStr;
    Byte SchwimmtStrecke;
};
NAUTEX_RECORD_SIZE(StaffelOptimierungsPersonenTyp, 124);
NAUTEX_FIELD_AT(StaffelOptimierungsPersonenTyp, Zeiten, 56);
NAUTEX_FIELD_AT(StaffelOptimierungsPersonenTyp, ZeitenInHundertstel, 92);
NAUTEX_FIELD_AT(StaffelOptimierungsPersonenTyp, Schwimmzeit, 108);
NAUTEX_FIELD_AT(StaffelOptimierungsPersonenTyp, SchwimmtStrecke, 123);
using StaffelOptimierungsArray = std::array<StaffelOptimierungsPersonenTyp, 20>;

struct FeldTyp {
    Byte Nr;
    Word Pause;
    Byte Starts;
};
NAUTEX_RECORD_SIZE(FeldTyp, 6);

// Search state of the DMS optimiser.
struct BaumTyp {
    Word Pause;
    Integer Gesamt;
    Integer Wert;
    Byte Abstand;
    Byte Treffer;
    double Alles;
    Byte Nr1;
    Byte Nr2;
    Byte Abschnitt;
    FeldTyp Feld[36];
};
NAUTEX_RECORD_SIZE(BaumTyp, 248);
NAUTEX_FIELD_AT(BaumTyp, Alles, 16);
NAUTEX_FIELD_AT(BaumTyp, Feld, 28);

// One swim of a team-championship result.
struct ErgebnisTyp {
    Str23 Vorname;
    Str23 Nachname;
    Str4 Jahrgang;
    Byte Staatsangehoerigkeit;
    Str6 PassNr;
    Str8 Zeit;
    Word Punkte;
    Byte Prozent;
    Byte No;
    Byte Abschnitt;
    Bool8 Geschlecht;
    Str7 LagenStr;
    Integer AK;
    Byte Status;
    Byte SpaltenIndex;
};
NAUTEX_RECORD_SIZE(ErgebnisTyp, 92);
NAUTEX_FIELD_AT(ErgebnisTyp, Punkte, 70);
NAUTEX_FIELD_AT(ErgebnisTyp, LagenStr, 76);
NAUTEX_FIELD_AT(ErgebnisTyp, AK, 84);
NAUTEX_FIELD_AT(ErgebnisTyp, SpaltenIndex, 89);

// A team's championship result.
struct ErgebnisMannschaftTyp {
    ErgebnisTyp Ergebnisse[108];
    Byte Geschlecht;
    Str30 Bezeichnung;
    ErgebnisTyp Ersatzschwimmer[8];
};
NAUTEX_RECORD_SIZE(ErgebnisMannschaftTyp, 10704);
NAUTEX_FIELD_AT(ErgebnisMannschaftTyp, Geschlecht, 9936);
NAUTEX_FIELD_AT(ErgebnisMannschaftTyp, Bezeichnung, 9937);
NAUTEX_FIELD_AT(ErgebnisMannschaftTyp, Ersatzschwimmer, 9968);

// One result per standard distance of a competition (not owned).
struct UebersichtsTyp {
    std::array<PErgebnisTyp*, 44> Daten{};
    WKDatenTyp* WKDaten = nullptr;
};

// A person found by name; the hits are a vector of these.
struct NamenSuchenTyp {
    Str23 Vorname;
    Str23 Nachname;
    Word Nr;
    Byte Geschlecht;
    Str4 Jahrgang;
};
NAUTEX_FIELD_AT(NamenSuchenTyp, Nr, 48);
NAUTEX_FIELD_AT(NamenSuchenTyp, Jahrgang, 51);

struct SelectDirTyp {
    QStringList Dateinamen;
    bool IstAnd = false;
    QString Directory;
};

// ---------------------------------------------------------------------------------------------
// Options of lists.

// Options of the best lists; `Jahrgaenge` points to the age-class table of the rankings (not owned).
struct RanglistenPrintTyp {
    Bool8 Strecken[27]; // standard distance n at [n - 1]
    Byte Geschlecht;    // 1 male, 2 female, 3 both
    Bool8 RanglistenJahrgang[35]; // age class at position k of the table
    MannschaftsArray Mannschaften;
    Bool8 MitNeuerSeite;
    Bool8 VereinsRekord;
    Byte Lane;
    Byte Ausgabe;
    Word Platz;
    Bool8 MitPunkten;
    Word VonDatum;
    Word BisDatum;
    Bool8 SortierungStrecken;
    Byte Startrecht;
    Bool8 Bahnen[4];
    const JahrgangsRanglistenArray* Jahrgaenge;
    Byte AnzahlJahrgaenge;
    Byte AnzahlMarkierteJahrgaenge;
    Byte AnzahlMarkierteStrecken;
    Bool8 Kombiniert;
    Bool8 EinzelneDateien;
    Bool8 MitAlter;
};
NAUTEX_FIELD_AT(RanglistenPrintTyp, Geschlecht, 27);
NAUTEX_FIELD_AT(RanglistenPrintTyp, RanglistenJahrgang, 28);
NAUTEX_FIELD_AT(RanglistenPrintTyp, Mannschaften, 63);
NAUTEX_FIELD_AT(RanglistenPrintTyp, Platz, 118);
NAUTEX_FIELD_AT(RanglistenPrintTyp, VonDatum, 122);
NAUTEX_FIELD_AT(RanglistenPrintTyp, Bahnen, 128);

struct VerbesserungenOptionenTyp {
    Byte RelevanteVerbesserungen[64];
    Bool8 MitJahrgaengen;
    Str4 VonJahrgang;
    Str4 BisJahrgang;
    Nummern Geschlechter;
    Byte Startrecht;
    Word VonDatum;
    Word BisDatum;
    Byte Bahn;
    Byte Nachweis;
    Bool8 Aufsummiert;
    Bool8 SortierungNachName;
    Str20 SortierungBezeichnung;
};
NAUTEX_RECORD_SIZE(VerbesserungenOptionenTyp, 138);
NAUTEX_FIELD_AT(VerbesserungenOptionenTyp, Geschlechter, 75);
NAUTEX_FIELD_AT(VerbesserungenOptionenTyp, VonDatum, 108);
NAUTEX_FIELD_AT(VerbesserungenOptionenTyp, SortierungBezeichnung, 116);

struct ENMOptionenTyp {
    Byte RelevanteENM[64];
    Bool8 MitJahrgaengen;
    Str4 VonJahrgang;
    Str4 BisJahrgang;
    Nummern Geschlechter;
    Byte Startrecht;
    Word VonDatum;
    Word BisDatum;
    Byte Bahn;
    Bool8 Aufsummiert;
    Bool8 SortierungNachName;
    Str20 SortierungBezeichnung;
    Byte Nachweis;
};
NAUTEX_RECORD_SIZE(ENMOptionenTyp, 138);
NAUTEX_FIELD_AT(ENMOptionenTyp, SortierungBezeichnung, 115);
NAUTEX_FIELD_AT(ENMOptionenTyp, Nachweis, 136);

// ---------------------------------------------------------------------------------------------

// The counters of one evaluated competition, each as a pair (0 individual, 1 relay).
class TAuswertungStatistiken {
public:
    explicit TAuswertungStatistiken(const QString& wettkampf) : Wettkampf(wettkampf) {}

    QString Wettkampf;
    QStringList Teilnehmer[2];
    Word AnzahlStarts[2] = {};
    Word AnzahlErgebnisse[2] = {};
    Word AnzahlProStatus[2][7] = {}; // states 1..7 at [s - 1]
    Word AnzahlSaisonBestzeiten[2] = {};
    Word AnzahlEwigeBestzeiten[2] = {};
    Word AnzahlVereinsSaisonBestzeiten[2] = {};
    Word AnzahlAltersklassenrekorde[2] = {};
    Word AnzahlVereinsrekorde[2] = {};

    // Line 1 participants, 2 starts, 3 results, 4 season bests, 5 all-time bests, 6 club season
    // bests, 7 age-group records, 8 club records; 0 for any other line or relay flag.
    int GetWert(int zeile, int staffel) const;
    // True when individuals or relays have results of that state (1..7).
    bool StatusVorhanden(int status) const;
    // How many of the states 2..7 are present.
    int GetStatusAnzahl() const;
};

// The team number of a result's swimmer, found in `Personentabelle` by first name, last name (or
// the birth name of a person whose birth name has a validity date) and year of birth; 0 when no
// swimmer matches.
Byte MannschaftDerPerson(const PErgebnisTyp& ergebnis);
