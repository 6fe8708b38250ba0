#pragma once

// The data set of a competition: every competition the club enters has a folder of its own below
// the data directory, holding its master data, events, start counts, entries, qualifying times,
// year classes, sessions, relay members, youth-championship classes and entry-form data, each a
// record file with a fixed name. The index "MeldungsVerzeichnisse.ntx" in the data directory lists
// the competitions; its record 0 is the active competition.
//
// Arrays keyed by event are indexed by the event's position 1..n (n at most 255); position 0 is
// the template of the events editor. Values read from files never index anything unchecked: a
// record whose event, number or count does not fit is skipped with the invalid-format message,
// shown once per file.

#include <QString>
#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "core/DateiSchicht.h"
#include "core/Feldtypen.h"
#include "core/IDListen.h"
#include "core/PDaten.h"

// --- Enumerations (one byte in the files) --------------------------------------------------------

enum class WKArtenTyp : Byte { NichtDefiniert, Normal, DMS, DMSJ, DMSM };
enum class DMSJTyp : Byte { Fehlt, Gemischt, Einzeln, Komplett };
enum class BerechnungsartAlterTyp : Byte { Alter_Year, Alter_Date, Alter_Por, Alter_CanFNQ, Alter_Lux };

// --- Capacities ----------------------------------------------------------------------------------

inline constexpr int MaxWettkampfStrecken = 255; // the event count is a byte
inline constexpr int StreckenPlaetze = 1000;     // slots of every event-keyed table
inline constexpr int PflichtzeitTabellenPlaetze = 999;
inline constexpr int PflichtzeitZeilen = 30;
inline constexpr int MaxAbschnitte = 20;
inline constexpr int MeldungsVerzeichnisPlaetze = 51;
inline constexpr int DMSJKlassenAnzahl = 11;
inline constexpr int DMSJBloecke = 5;
inline constexpr int MaxStaffelPositionen = 16;

inline constexpr char TempPraefix[] = "T-E-M-P-";

// --- Records of the files ------------------------------------------------------------------------

#pragma pack(push, 1)

// One competition of the index file; an empty `Verzeichnis` marks an unused record.
struct MeldungsVerzeichnisTyp {
    Str65 Wettkampf;
    Str30 Ort;
    Str25 Datum;
    Str70 Verzeichnis; // folder name below the data directory
    WKArtenTyp WKArt;
    Bool8 Team[2]; // line-up of team 1/2 made by the optimiser; both set for a youth DMS
    Byte MaxAbschnitt;
    Bool8 IsErsteLiga;
    Byte Startrecht;
    Word Meldeschluss;
    Bool8 Manuell;
    Bool8 MitPflichtzeiten;
    char Bahn;
    Word ErsterAbschnitt;
    Word LetzterAbschnitt;
    TDateTime VersandtAm; // 0 = not sent
    Bool8 InternVersandt;
};

// The master data of a competition ("Stammdaten.ntx").
struct StammDatenTyp {
    Str65 Wettkampf;
    Str30 Ort;
    Str55 Veranstalter;
    Str55 Ausrichter;
    Word ErsterAbschnitt;
    Word LetzterAbschnitt;
    Str25 Datum;
    char Bahn;
    Byte AnzahlAbschnitte;
    Str70 Verzeichnis;
    Str55 Bad;
    Str55 Strasse;
    Bool8 IstKomplett;
    Str60 Bemerkungen[10];
    Bool8 MitPflichtZeiten;
    Bool8 BahnBezogen;
    Word StartDatum;
    Byte ZulaessigeBahnen;
    Bool8 Unterbieten;
    Bool8 HaerteBonus;
    Byte Bonus[2][3]; // [individual, relay][male, female, mixed]
    Str40 MeldeName;
    Str40 MeldeStrasse;
    Str5 MeldePLZ;
    Str40 MeldeOrt;
    Str20 Telefon;
    Str20 Fax;
    Str20 Mobil;
    Str60 EMail;
    Word Schlussdatum;
    Str5 SchlussZeit;
    Str100 AusschreibungImNetz;
    Str255 Besonderes;
    Bool8 Manuell;
    Byte Waehrung;
    Byte Land;
    Bool8 MitHandicaps;
    Byte MaximumAktive;
    Byte MaximumStaffel;
    Bool8 Meldeergebnis;
    DMSJTyp Gruppen[11];
    // Youth DMS: event position per stroke block, class and sex, all 0-based here
    // ([block 0..4][class 0..10][sex 0..2]); use DMSJAbbildungWert/SetzeDMSJAbbildung.
    Byte DMSJAbbildung[5][11][3];
    Bool8 MitStatistik;
    Byte Zeitnahme;
    Str50 NameDerBank;
    Str30 IBAN;
    Str11 BIC;
    TDateTime VersandtAm;
    Bool8 InternVersandt;
    Bool8 UnterschriftDrucken;
    Bool8 EinzelMeldungOhneExistierendePflichtzeit;
    Bool8 StaffelMeldungOhneExistierendePflichtzeit;
    Bool8 NurTeilnehmendeAktiveInStaffelOptimierung;
    Word Stichtag;
    BerechnungsartAlterTyp BerechnungsArtAlter;
};

// One row of a qualifying-time table.
struct PflichtZeitenTyp {
    Str4 Von;
    Str4 Bis;
    Str11 Zeit; // "99:99,99" = no limit; without qualifying times the sex of the year class
    Byte Handicap;
};

using PflichtZeitenStreckenArray = std::array<PflichtZeitenTyp, PflichtzeitZeilen>;

// A record of "Pflichtzeiten.ntx": the event position and its table.
struct PflichtzeitenRecord {
    Byte Nr;
    PflichtZeitenStreckenArray Zeilen;
};

// One year class of an event; 13 bytes in the file.
struct JahrgangsTyp {
    Word Nr; // event position
    Str4 Von;
    Str4 Bis;
    Byte Geschlecht;
};

#pragma pack(pop)

// One event.
struct StreckenTyp {
    Word Nr;      // event number as published
    Str6 Strecke; // distance of one swimmer, "100"
    char WKArt;   // "E" final, "V" preliminary, other letters for other heats
    Byte _pad1[2];
    Integer Betrag; // entry fee in cents
    Byte Geschlecht;
    Byte Abschnitt;
    Byte Bezeichnung; // stroke 1..9
    Byte Typ;
    Byte Counter; // swimmers per team: 1 individual
    Byte Maximum;
    Byte Ausuebung;
    Byte _pad2;
};

// One stored entry.
struct MeldungsDatenTyp {
    Word Nr;       // event number as stored (the position for the DMS kinds)
    Word SerienNr; // reserved; 0 in new entries, carried along unchanged
    Str11 Zeit;
    Byte Bahn;
    Byte Lauf;
    Str5 Uhrzeit;
    PDatenTyp Daten;
};

// One session.
struct AbschnittsDaten {
    Word Datum;
    Str5 Abfahrt;
    Str5 Einlass;
    Str5 KariSitzung;
    Str5 Beginn;
    Bool8 IstPause;
    Byte _pad;
};

using AbschnittsArray = std::array<AbschnittsDaten, MaxAbschnitte>;

// One relay member.
struct StaffelTeilnehmerTyp {
    PDatenTyp PDaten; // Von/Bis hold the relay team's class range
    Word WK;          // event number
    Byte Position;    // leg 1..16, 0 substitute
    Byte StaffelMannschaft;
    Byte Handicap;
    Byte _pad;
};

// One youth DMS class.
struct DMSJKlassenTyp {
    Str4 Jahrgaenge[2]; // first and last year
    Byte ReihenfolgeAltersklassen; // position in the order of classes, 0 not used
    Byte _pad1;
    Word ReihenfolgeGeschlechter; // sexes in swim order as decimal digits, 210 = women first
    DMSJTyp Teilnahme;
    Byte Startabschnitt;
    Bool8 Kombiniert;
    Bool8 MitSchmetterling;
    Bool8 JuengereJahrgaenge;
    Byte _pad2;
};

using DMSJKlassenArray = std::array<DMSJKlassenTyp, DMSJKlassenAnzahl>;

// The entry-form data.
struct MeldeBogenTyp {
    Byte Seiten;
    Byte _pad1;
    Word DMSJBetrag;
    Str7 KBetrag;
    Str7 ZBetrag;
    Str10 VScheck;
    Byte _pad2;
    Word ProPerson;
    Word ProStaffel;
    Word SStarts;
    Word PStarts;
    Word Personen;
    Word Staffeln;
    KampfrichterAbschnitteTyp Kampfrichter[5];
    Word Trainer[5];
    Byte Bemerkungen[320];
};

// A stroke block of a youth DMS: stroke 1..5 and session.
struct DMSJAbschnittsTyp {
    Byte Bezeichnung;
    Byte Abschnitt;
};

using DMSJAbschnittArray = std::array<DMSJAbschnittsTyp, DMSJBloecke>;

NAUTEX_RECORD_SIZE(MeldungsVerzeichnisTyp, 218);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, Wettkampf, 0);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, Ort, 66);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, Datum, 97);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, Verzeichnis, 123);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, WKArt, 194);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, Team, 195);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, MaxAbschnitt, 197);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, IsErsteLiga, 198);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, Startrecht, 199);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, Meldeschluss, 200);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, Manuell, 202);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, MitPflichtzeiten, 203);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, Bahn, 204);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, ErsterAbschnitt, 205);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, LetzterAbschnitt, 207);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, VersandtAm, 209);
NAUTEX_FIELD_AT(MeldungsVerzeichnisTyp, InternVersandt, 217);

NAUTEX_RECORD_SIZE(StammDatenTyp, 1961);
NAUTEX_FIELD_AT(StammDatenTyp, Wettkampf, 0);
NAUTEX_FIELD_AT(StammDatenTyp, Ort, 66);
NAUTEX_FIELD_AT(StammDatenTyp, Veranstalter, 97);
NAUTEX_FIELD_AT(StammDatenTyp, Ausrichter, 153);
NAUTEX_FIELD_AT(StammDatenTyp, ErsterAbschnitt, 209);
NAUTEX_FIELD_AT(StammDatenTyp, LetzterAbschnitt, 211);
NAUTEX_FIELD_AT(StammDatenTyp, Datum, 213);
NAUTEX_FIELD_AT(StammDatenTyp, Bahn, 239);
NAUTEX_FIELD_AT(StammDatenTyp, AnzahlAbschnitte, 240);
NAUTEX_FIELD_AT(StammDatenTyp, Verzeichnis, 241);
NAUTEX_FIELD_AT(StammDatenTyp, Bad, 312);
NAUTEX_FIELD_AT(StammDatenTyp, Strasse, 368);
NAUTEX_FIELD_AT(StammDatenTyp, IstKomplett, 424);
NAUTEX_FIELD_AT(StammDatenTyp, Bemerkungen, 425);
NAUTEX_FIELD_AT(StammDatenTyp, MitPflichtZeiten, 1035);
NAUTEX_FIELD_AT(StammDatenTyp, BahnBezogen, 1036);
NAUTEX_FIELD_AT(StammDatenTyp, StartDatum, 1037);
NAUTEX_FIELD_AT(StammDatenTyp, ZulaessigeBahnen, 1039);
NAUTEX_FIELD_AT(StammDatenTyp, Unterbieten, 1040);
NAUTEX_FIELD_AT(StammDatenTyp, HaerteBonus, 1041);
NAUTEX_FIELD_AT(StammDatenTyp, Bonus, 1042);
NAUTEX_FIELD_AT(StammDatenTyp, MeldeName, 1048);
NAUTEX_FIELD_AT(StammDatenTyp, MeldeStrasse, 1089);
NAUTEX_FIELD_AT(StammDatenTyp, MeldePLZ, 1130);
NAUTEX_FIELD_AT(StammDatenTyp, MeldeOrt, 1136);
NAUTEX_FIELD_AT(StammDatenTyp, Telefon, 1177);
NAUTEX_FIELD_AT(StammDatenTyp, Fax, 1198);
NAUTEX_FIELD_AT(StammDatenTyp, Mobil, 1219);
NAUTEX_FIELD_AT(StammDatenTyp, EMail, 1240);
NAUTEX_FIELD_AT(StammDatenTyp, Schlussdatum, 1301);
NAUTEX_FIELD_AT(StammDatenTyp, SchlussZeit, 1303);
NAUTEX_FIELD_AT(StammDatenTyp, AusschreibungImNetz, 1309);
NAUTEX_FIELD_AT(StammDatenTyp, Besonderes, 1410);
NAUTEX_FIELD_AT(StammDatenTyp, Manuell, 1666);
NAUTEX_FIELD_AT(StammDatenTyp, Waehrung, 1667);
NAUTEX_FIELD_AT(StammDatenTyp, Land, 1668);
NAUTEX_FIELD_AT(StammDatenTyp, MitHandicaps, 1669);
NAUTEX_FIELD_AT(StammDatenTyp, MaximumAktive, 1670);
NAUTEX_FIELD_AT(StammDatenTyp, MaximumStaffel, 1671);
NAUTEX_FIELD_AT(StammDatenTyp, Meldeergebnis, 1672);
NAUTEX_FIELD_AT(StammDatenTyp, Gruppen, 1673);
NAUTEX_FIELD_AT(StammDatenTyp, DMSJAbbildung, 1684);
NAUTEX_FIELD_AT(StammDatenTyp, MitStatistik, 1849);
NAUTEX_FIELD_AT(StammDatenTyp, Zeitnahme, 1850);
NAUTEX_FIELD_AT(StammDatenTyp, NameDerBank, 1851);
NAUTEX_FIELD_AT(StammDatenTyp, IBAN, 1902);
NAUTEX_FIELD_AT(StammDatenTyp, BIC, 1933);
NAUTEX_FIELD_AT(StammDatenTyp, VersandtAm, 1945);
NAUTEX_FIELD_AT(StammDatenTyp, InternVersandt, 1953);
NAUTEX_FIELD_AT(StammDatenTyp, UnterschriftDrucken, 1954);
NAUTEX_FIELD_AT(StammDatenTyp, EinzelMeldungOhneExistierendePflichtzeit, 1955);
NAUTEX_FIELD_AT(StammDatenTyp, StaffelMeldungOhneExistierendePflichtzeit, 1956);
NAUTEX_FIELD_AT(StammDatenTyp, NurTeilnehmendeAktiveInStaffelOptimierung, 1957);
NAUTEX_FIELD_AT(StammDatenTyp, Stichtag, 1958);
NAUTEX_FIELD_AT(StammDatenTyp, BerechnungsArtAlter, 1960);

NAUTEX_RECORD_SIZE(StreckenTyp, 24);
NAUTEX_FIELD_AT(StreckenTyp, Nr, 0);
NAUTEX_FIELD_AT(StreckenTyp, Strecke, 2);
NAUTEX_FIELD_AT(StreckenTyp, WKArt, 9);
NAUTEX_FIELD_AT(StreckenTyp, Betrag, 12);
NAUTEX_FIELD_AT(StreckenTyp, Geschlecht, 16);
NAUTEX_FIELD_AT(StreckenTyp, Abschnitt, 17);
NAUTEX_FIELD_AT(StreckenTyp, Bezeichnung, 18);
NAUTEX_FIELD_AT(StreckenTyp, Typ, 19);
NAUTEX_FIELD_AT(StreckenTyp, Counter, 20);
NAUTEX_FIELD_AT(StreckenTyp, Maximum, 21);
NAUTEX_FIELD_AT(StreckenTyp, Ausuebung, 22);

NAUTEX_RECORD_SIZE(MeldungsDatenTyp, 146);
NAUTEX_FIELD_AT(MeldungsDatenTyp, Nr, 0);
NAUTEX_FIELD_AT(MeldungsDatenTyp, SerienNr, 2);
NAUTEX_FIELD_AT(MeldungsDatenTyp, Zeit, 4);
NAUTEX_FIELD_AT(MeldungsDatenTyp, Bahn, 16);
NAUTEX_FIELD_AT(MeldungsDatenTyp, Lauf, 17);
NAUTEX_FIELD_AT(MeldungsDatenTyp, Uhrzeit, 18);
NAUTEX_FIELD_AT(MeldungsDatenTyp, Daten, 24);

NAUTEX_RECORD_SIZE(PflichtZeitenTyp, 23);
NAUTEX_FIELD_AT(PflichtZeitenTyp, Von, 0);
NAUTEX_FIELD_AT(PflichtZeitenTyp, Bis, 5);
NAUTEX_FIELD_AT(PflichtZeitenTyp, Zeit, 10);
NAUTEX_FIELD_AT(PflichtZeitenTyp, Handicap, 22);
NAUTEX_RECORD_SIZE(PflichtZeitenStreckenArray, 690);
NAUTEX_RECORD_SIZE(PflichtzeitenRecord, 691);
NAUTEX_FIELD_AT(PflichtzeitenRecord, Zeilen, 1);

NAUTEX_RECORD_SIZE(JahrgangsTyp, 13);
NAUTEX_FIELD_AT(JahrgangsTyp, Nr, 0);
NAUTEX_FIELD_AT(JahrgangsTyp, Von, 2);
NAUTEX_FIELD_AT(JahrgangsTyp, Bis, 7);
NAUTEX_FIELD_AT(JahrgangsTyp, Geschlecht, 12);

NAUTEX_RECORD_SIZE(AbschnittsDaten, 28);
NAUTEX_FIELD_AT(AbschnittsDaten, Datum, 0);
NAUTEX_FIELD_AT(AbschnittsDaten, Abfahrt, 2);
NAUTEX_FIELD_AT(AbschnittsDaten, Einlass, 8);
NAUTEX_FIELD_AT(AbschnittsDaten, KariSitzung, 14);
NAUTEX_FIELD_AT(AbschnittsDaten, Beginn, 20);
NAUTEX_FIELD_AT(AbschnittsDaten, IstPause, 26);
NAUTEX_RECORD_SIZE(AbschnittsArray, 560);

NAUTEX_RECORD_SIZE(StaffelTeilnehmerTyp, 128);
NAUTEX_FIELD_AT(StaffelTeilnehmerTyp, PDaten, 0);
NAUTEX_FIELD_AT(StaffelTeilnehmerTyp, WK, 122);
NAUTEX_FIELD_AT(StaffelTeilnehmerTyp, Position, 124);
NAUTEX_FIELD_AT(StaffelTeilnehmerTyp, StaffelMannschaft, 125);
NAUTEX_FIELD_AT(StaffelTeilnehmerTyp, Handicap, 126);

NAUTEX_RECORD_SIZE(DMSJKlassenTyp, 20);
NAUTEX_FIELD_AT(DMSJKlassenTyp, Jahrgaenge, 0);
NAUTEX_FIELD_AT(DMSJKlassenTyp, ReihenfolgeAltersklassen, 10);
NAUTEX_FIELD_AT(DMSJKlassenTyp, ReihenfolgeGeschlechter, 12);
NAUTEX_FIELD_AT(DMSJKlassenTyp, Teilnahme, 14);
NAUTEX_FIELD_AT(DMSJKlassenTyp, Startabschnitt, 15);
NAUTEX_FIELD_AT(DMSJKlassenTyp, Kombiniert, 16);
NAUTEX_FIELD_AT(DMSJKlassenTyp, MitSchmetterling, 17);
NAUTEX_FIELD_AT(DMSJKlassenTyp, JuengereJahrgaenge, 18);
NAUTEX_RECORD_SIZE(DMSJKlassenArray, 220);

NAUTEX_RECORD_SIZE(MeldeBogenTyp, 584);
NAUTEX_FIELD_AT(MeldeBogenTyp, Seiten, 0);
NAUTEX_FIELD_AT(MeldeBogenTyp, DMSJBetrag, 2);
NAUTEX_FIELD_AT(MeldeBogenTyp, KBetrag, 4);
NAUTEX_FIELD_AT(MeldeBogenTyp, ZBetrag, 12);
NAUTEX_FIELD_AT(MeldeBogenTyp, VScheck, 20);
NAUTEX_FIELD_AT(MeldeBogenTyp, ProPerson, 32);
NAUTEX_FIELD_AT(MeldeBogenTyp, ProStaffel, 34);
NAUTEX_FIELD_AT(MeldeBogenTyp, SStarts, 36);
NAUTEX_FIELD_AT(MeldeBogenTyp, PStarts, 38);
NAUTEX_FIELD_AT(MeldeBogenTyp, Personen, 40);
NAUTEX_FIELD_AT(MeldeBogenTyp, Staffeln, 42);
NAUTEX_FIELD_AT(MeldeBogenTyp, Kampfrichter, 44);
NAUTEX_FIELD_AT(MeldeBogenTyp, Trainer, 254);
NAUTEX_FIELD_AT(MeldeBogenTyp, Bemerkungen, 264);

NAUTEX_RECORD_SIZE(DMSJAbschnittsTyp, 2);

// --- In-memory structures ------------------------------------------------------------------------

// One entry in the list of its event.
struct MeldungsTyp {
    MeldungsDatenTyp Daten{};
    Bool8 gesetzt{false}; // placed in a heat
    Bool8 Anzeigen{false};
    Bool8 Original{false};
    // The year class the entry falls into; points into the competition's JahrgangsArray, so it
    // stays valid only while those lists are not changed.
    const JahrgangsTyp* Klasse = nullptr;
    Byte StreckenNr = 0; // event position 0..n
    Str6 StaffelPosition{};
    Str11 AlternativeMeldezeit{};
    Word MeldezeitDatum = 0;
    Word PersonenNr = 0;
};

using StreckenArrayTyp = std::vector<StreckenTyp>;  // StreckenPlaetze slots, index = position
using StartanzahlArray = std::vector<Word>;         // StreckenPlaetze counts, 0 = all entries
using MeldungsListe = std::deque<MeldungsTyp>;      // entries of one event, in list order
using MeldungsArrayTyp = std::vector<MeldungsListe>; // StreckenPlaetze lists, by position
// Table of the event at position i is element i - 1; an empty pointer = no table.
using PflichtzeitenArray = std::vector<std::unique_ptr<PflichtZeitenStreckenArray>>;
using JahrgangsListe = std::vector<JahrgangsTyp>;
using JahrgangsArray = std::vector<JahrgangsListe>; // StreckenPlaetze lists, by position
using StaffelTeilnehmerListe = std::vector<StaffelTeilnehmerTyp>; // in file order
using MeldungsVerzeichnisArray = std::array<MeldungsVerzeichnisTyp, MeldungsVerzeichnisPlaetze>;

// --- Defaults and allocation ---------------------------------------------------------------------

// Used for the active competition when the index cannot be read.
inline MeldungsVerzeichnisTyp StandardMeldungsVerzeichnis()
{
    MeldungsVerzeichnisTyp m{};
    m.WKArt = WKArtenTyp::Normal;
    m.Startrecht = 1;
    m.Manuell = true;
    return m;
}

void NeueStartAnzahlen(StartanzahlArray& starts);   // 1000 counts, all 0
void NeueJahrgangslisten(JahrgangsArray& listen);   // 1000 empty lists
void NeueMeldungslisten(MeldungsArrayTyp& listen);  // 1000 empty lists
void NeueStreckenArray(StreckenArrayTyp& strecken); // 1000 zeroed events
void NeuePflichtzeitenArray(PflichtzeitenArray& tabellen); // 999 empty tables

void InitialisiereAbschnitte(AbschnittsArray& abschnitte); // no date, "00:00", no break
void InitialisiereMeldebogen(MeldeBogenTyp& bogen);        // zero, "000,00", "+000,00"
// The eleven default youth classes from the year of the day.
void InitialisiereDMSJKlassen(DMSJKlassenArray& klassen, Word tag);

// A year class "0000" to "9999" of the event at position nr.
JahrgangsTyp NeuerJahrgangsEintrag(Word nr, Byte geschlecht);

// Fills rows ersteZeile..30 of the table of event number wkNr with defaults, allocating the table
// when asked (a missing table is left missing otherwise).
void NeuePflichtzeitTabelle(std::unique_ptr<PflichtZeitenStreckenArray>& tabelle, const StreckenArrayTyp& strecken,
                            int anzahl, Word wkNr, int ersteZeile, bool anlegen, bool mitZeitmaske,
                            bool freiwasser);

// --- Lookups -------------------------------------------------------------------------------------

bool IstMeldbareWKArt(char wkArt); // "E" and "V"
// Position 1..anzahl of the first event with that number (only kinds "E", "S", "V" unless
// alleArten); 0 when none.
int StreckenIndexZuWKNr(const StreckenArrayTyp& strecken, Word wkNr, int anzahl, bool alleArten);

// The event at position i, or nullptr when the array does not hold it.
const StreckenTyp* StreckeAn(const StreckenArrayTyp& strecken, int i);

// Youth DMS event position of block 1..5, class 1..11 and sex 1..3; 0 outside these ranges.
Byte DMSJAbbildungWert(const StammDatenTyp& stamm, int block, int klasse, int geschlecht);
void SetzeDMSJAbbildung(StammDatenTyp& stamm, int block, int klasse, int geschlecht, Byte wert);

// The full path of a competition folder (data directory + name + "/"); empty when the name read
// from a record is not one safe name component.
QString WettkampfOrdner(const QString& verzeichnis);

// --- The index -----------------------------------------------------------------------------------

// Reads the used records into slots 0, 1, 2 …; hoechster is the last slot filled (0 when none).
bool LadeMeldungsVerzeichnisse(const QString& ordner, MeldungsVerzeichnisArray& liste, Word& hoechster);
// Writes records 0..hoechster; hoechster 0 deletes the file.
SpeicherErgebnis SpeichereMeldungsVerzeichnisse(const QString& ordner, const MeldungsVerzeichnisArray& liste,
                                                Word hoechster);
// Record 0 of the data directory's index into AktuellesMeldungsverzeichnis (default when unreadable).
bool LadeAktuellesMeldungsverzeichnis();

// --- Files of a competition folder (ordner: full path of the folder) ------------------------------

bool LadeStammdaten(StammDatenTyp& stamm, const QString& ordner, int praefix, bool still);
// ordnerName: the folder's name below the data directory; with ordnerAnlegen the folder is created
// first ("~1", "~2" … appended while the name is taken) and the final name is given back and put
// into stamm.Verzeichnis.
SpeicherErgebnis SpeichereStammdaten(StammDatenTyp& stamm, QString& ordnerName, int praefix, bool ordnerAnlegen);

bool LadeStrecken(StreckenArrayTyp& strecken, StartanzahlArray& starts, Byte& anzahl, bool still,
                  const QString& ordner);
SpeicherErgebnis SpeichereStrecken(const StreckenArrayTyp& strecken, const StartanzahlArray& starts, Byte anzahl,
                                   bool mitStarts, const QString& ordner);
bool LadeStarts(StartanzahlArray& starts, const QString& ordner);
SpeicherErgebnis SpeichereStarts(const StartanzahlArray& starts, Byte anzahl, const QString& ordner);

bool LadeMeldungen(MeldungsArrayTyp& listen, const StreckenArrayTyp& strecken, Byte anzahl, WKArtenTyp wkArt,
                   bool nullen, const QString& ordner);
SpeicherErgebnis SpeichereMeldungen(const MeldungsArrayTyp& listen, Byte anzahl, const QString& ordner);
// Puts the entry in front of the list of its event (StreckenNr); with nullen every digit of its
// entry time becomes "0" first.
void FuegeMeldungEin(const MeldungsTyp& meldung, MeldungsArrayTyp& listen, bool nullen);

bool LadePflichtzeiten(const QString& ordner, const StammDatenTyp& stamm, PflichtzeitenArray& tabellen,
                       bool fuellen, bool standard, Byte anzahl, const StreckenArrayTyp& strecken);
SpeicherErgebnis SpeicherePflichtzeiten(const QString& ordner, const PflichtzeitenArray& tabellen, Byte anzahl);

bool LadeJahrgaenge(const QString& ordner, JahrgangsArray& listen, const StreckenArrayTyp& strecken, bool standard,
                    Byte anzahl);
SpeicherErgebnis SpeichereJahrgaenge(const QString& ordner, const JahrgangsArray& listen, Byte anzahl);

void LadeAbschnitte(AbschnittsArray& abschnitte, const QString& ordner);
SpeicherErgebnis SpeichereAbschnitte(const AbschnittsArray& abschnitte, const QString& ordner);

bool LadeStaffelTeilnehmer(const QString& ordner, StaffelTeilnehmerListe& liste);
SpeicherErgebnis SpeichereStaffelTeilnehmer(const QString& ordner, const StaffelTeilnehmerListe& liste);

bool LadeKlassen(DMSJKlassenArray& klassen, Word ersterAbschnitt, bool standard, const QString& ordner);
SpeicherErgebnis SpeichereKlassen(const DMSJKlassenArray& klassen, const QString& ordner);

// True when PStarts or SStarts is not 0 or erzwingen is set.
bool LadeMeldebogen(MeldeBogenTyp& bogen, const QString& ordner, bool erzwingen);
SpeicherErgebnis SpeichereMeldebogen(const MeldeBogenTyp& bogen, const QString& ordner);

// Master data, events with start counts and entries together.
bool LadeWettkampfMitMeldungen(StammDatenTyp& stamm, StreckenArrayTyp& strecken, StartanzahlArray& starts, bool laut,
                               WKArtenTyp wkArt, bool aufstellungPruefen, bool nullen, const QString& ordner,
                               Byte& anzahl, MeldungsArrayTyp& listen);

// --- Sending ------------------------------------------------------------------------------------

// True when the setting MeldungsversandAnzeigen (passed in) is on and the entries were sent.
bool IstVersandAnzuzeigen(const MeldungsVerzeichnisTyp& wk, bool meldungsversandAnzeigen);
// "dd.mm.yyyy hh:nn", with "*" when sent internally; empty unless IstVersandAnzuzeigen.
QString VersandText(const MeldungsVerzeichnisTyp& wk, bool meldungsversandAnzeigen);
