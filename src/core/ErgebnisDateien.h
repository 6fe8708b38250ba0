#pragma once

// Result folders with their competition files (".wkd" header, ".wk" results), the list of result
// folders, the seasons with the chosen season, and the place and competition name tables.

#include <QDateTime>
#include <QString>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "core/DateiSchicht.h"
#include "core/Feldtypen.h"

// ---- Result folders -------------------------------------------------------------------------

// One result folder; record of "AuswertungsVerzeichnisse.ntx" (record 0 is the active folder).
struct SubDirTyp {
    Str15 Verzeichnis; // folder name below the data directory
    Str20 Bezeichnung; // name shown to the user
    Bool8 Anzeigen;    // offered in lists
};
NAUTEX_RECORD_SIZE(SubDirTyp, 38);
NAUTEX_FIELD_AT(SubDirTyp, Verzeichnis, 0);
NAUTEX_FIELD_AT(SubDirTyp, Bezeichnung, 16);
NAUTEX_FIELD_AT(SubDirTyp, Anzeigen, 37);

constexpr int MaxAuswertungsverzeichnisse = 100;
// Slot 0 the active folder, slots 1..100 the result folders.
using SubDirArray = std::vector<SubDirTyp>;

// Empty `Verzeichnis` and `Bezeichnung`, `Anzeigen` true.
void InitialisiereVerzeichnisEintrag(SubDirTyp& eintrag);
SubDirTyp VerzeichnisEintragVorgabe();

// Reads "AuswertungsVerzeichnisse.ntx" of the folder into 101 slots (slot 0 the default entry when
// the file gives none); `hoechster` is the last slot filled. A missing file is quiet.
bool LadeAuswertungsVerzeichnisse(const QString& ordner, SubDirArray& liste, Word& hoechster);
// Writes slots 0 .. hoechster into the data directory (no ".bak").
bool SpeichereAuswertungsVerzeichnisse(const SubDirArray& liste, Word hoechster);
// Record 0 of the list in the data directory into `AktuellesAuswertungsverzeichnis`; the default
// entry, without message, when the file is missing or damaged.
void LadeAktuellesAuswertungsverzeichnis();

// True when the result folder holds no file matching "*.wk*" (also for a name that is not one safe
// folder name: nothing is looked at there).
bool IstAuswertungsverzeichnisLeer(const QString& verzeichnis);
// True when any result folder 1..n of the list holds a competition file.
bool SindAuswertungenVorhanden();

// ---- Competition files of a result folder -----------------------------------------------------

// The competition header, the one record of the ".wkd" file.
struct WKDatenTyp {
    Str65 Wettkampf;
    Str23 Ort;
    Str<17> Datum;        // date text
    char Bahn;            // course letter
    Byte Nachweis;        // kind of qualifying proof
    Byte Meisterschaft;   // kind of championship
    Byte Timing;          // kind of timing
    Bool8 MitHandicaps;
    Bool8 MitWertung;
    Bool8 IstDMS;
    Word ErsterAbschnitt; // day number
    Bool8 OnlineAusgabe;
    Word LetzterAbschnitt; // day number
    Bool8 MitReaktionszeiten;
};
NAUTEX_RECORD_SIZE(WKDatenTyp, 124);
NAUTEX_FIELD_AT(WKDatenTyp, Wettkampf, 0);
NAUTEX_FIELD_AT(WKDatenTyp, Ort, 66);
NAUTEX_FIELD_AT(WKDatenTyp, Datum, 90);
NAUTEX_FIELD_AT(WKDatenTyp, Bahn, 108);
NAUTEX_FIELD_AT(WKDatenTyp, Nachweis, 109);
NAUTEX_FIELD_AT(WKDatenTyp, Meisterschaft, 110);
NAUTEX_FIELD_AT(WKDatenTyp, Timing, 111);
NAUTEX_FIELD_AT(WKDatenTyp, MitHandicaps, 112);
NAUTEX_FIELD_AT(WKDatenTyp, MitWertung, 113);
NAUTEX_FIELD_AT(WKDatenTyp, IstDMS, 114);
NAUTEX_FIELD_AT(WKDatenTyp, ErsterAbschnitt, 116);
NAUTEX_FIELD_AT(WKDatenTyp, OnlineAusgabe, 118);
NAUTEX_FIELD_AT(WKDatenTyp, LetzterAbschnitt, 120);
NAUTEX_FIELD_AT(WKDatenTyp, MitReaktionszeiten, 122);

constexpr int MaxErgebnisZeiten = 16;

#pragma pack(push, 1)
// One stored result, record of the ".wk" file. Arrays are 0-based here: Zeiten[Anzahl - 1] is the
// final time, the slots before it the split times.
struct PErgebnis {
    Str23 Vorname; // relay: of the member or the team name
    Str23 Nachname;
    Str4 Jahrgang;
    Byte Geschlecht;
    Str6 PassNr;
    Str4 Von; // class bounds of relays
    Str4 Bis;
    Byte Staatsangehoerigkeit[3];
    Bool8 Handicap;
    Byte Handicaps[3];
    Byte Ausuebung; // 0 the whole stroke
    char WKArt;     // kind of heat
    Byte Platz;
    Str7 LagenStr;
    Word Datum;
    Word Reihenfolge;
    Byte Anzahl; // times used in Zeiten
    Str11 BestDifferenz;
    char BestArt;
    Byte VRArt;
    Word Punkte;
    Bool8 Startzeit;
    Byte Typ;
    Byte Status;
    Byte StaffelID;
    Byte StaffelPosition;
    Word WKNr;
    Str5 ReaktionsZeit;
    Byte Startrecht;
    Byte ENMStatus;
    Str11 Zeiten[MaxErgebnisZeiten];
};
#pragma pack(pop)
NAUTEX_RECORD_SIZE(PErgebnis, 317);
NAUTEX_FIELD_AT(PErgebnis, Vorname, 0);
NAUTEX_FIELD_AT(PErgebnis, Nachname, 24);
NAUTEX_FIELD_AT(PErgebnis, Jahrgang, 48);
NAUTEX_FIELD_AT(PErgebnis, Geschlecht, 53);
NAUTEX_FIELD_AT(PErgebnis, PassNr, 54);
NAUTEX_FIELD_AT(PErgebnis, Von, 61);
NAUTEX_FIELD_AT(PErgebnis, Bis, 66);
NAUTEX_FIELD_AT(PErgebnis, Staatsangehoerigkeit, 71);
NAUTEX_FIELD_AT(PErgebnis, Handicap, 74);
NAUTEX_FIELD_AT(PErgebnis, Handicaps, 75);
NAUTEX_FIELD_AT(PErgebnis, Ausuebung, 78);
NAUTEX_FIELD_AT(PErgebnis, WKArt, 79);
NAUTEX_FIELD_AT(PErgebnis, Platz, 80);
NAUTEX_FIELD_AT(PErgebnis, LagenStr, 81);
NAUTEX_FIELD_AT(PErgebnis, Datum, 89);
NAUTEX_FIELD_AT(PErgebnis, Reihenfolge, 91);
NAUTEX_FIELD_AT(PErgebnis, Anzahl, 93);
NAUTEX_FIELD_AT(PErgebnis, BestDifferenz, 94);
NAUTEX_FIELD_AT(PErgebnis, BestArt, 106);
NAUTEX_FIELD_AT(PErgebnis, VRArt, 107);
NAUTEX_FIELD_AT(PErgebnis, Punkte, 108);
NAUTEX_FIELD_AT(PErgebnis, Startzeit, 110);
NAUTEX_FIELD_AT(PErgebnis, Typ, 111);
NAUTEX_FIELD_AT(PErgebnis, Status, 112);
NAUTEX_FIELD_AT(PErgebnis, StaffelID, 113);
NAUTEX_FIELD_AT(PErgebnis, StaffelPosition, 114);
NAUTEX_FIELD_AT(PErgebnis, WKNr, 115);
NAUTEX_FIELD_AT(PErgebnis, ReaktionsZeit, 117);
NAUTEX_FIELD_AT(PErgebnis, Startrecht, 123);
NAUTEX_FIELD_AT(PErgebnis, ENMStatus, 124);
NAUTEX_FIELD_AT(PErgebnis, Zeiten, 125);

// Relay member record of a result; defined with the results editor.
struct UebergabeTyp;

// One loaded result (in memory only). Lists of results are ErgebnisListe in list order.
struct PErgebnisTyp {
    PErgebnis Daten{};
    Str11 Differenz[MaxErgebnisZeiten]{}; // lap times: Differenz[i] = Zeiten[i + 1] - Zeiten[i]
    Str20 Ausnahmen{};
    Byte Abschnitt = 0;
    WKDatenTyp* Wettkampf = nullptr; // header of the competition, not owned
    // Relay members 1..18 (0-based here); shared so that a copied node keeps them.
    std::shared_ptr<UebergabeTyp> Teilnehmer[18]{};
    Byte Speichern = 0; // 0 not stored, 1 stored in the ".wk" file, 2 stored and handed over
    Word InterneNr = 0;
    Word ErgebnisID = 0;
    Byte Wertung = 0;
    Byte Mannschaft = 0; // team of the swimmer
};
using ErgebnisListe = std::vector<std::unique_ptr<PErgebnisTyp>>;

// A set of result states (`PErgebnis::Status`).
using ErgebnisStatusMenge = std::bitset<256>;

// Reads the ".wkd" file of the result folder below `basisOrdner` (the name's ending is replaced).
// `daten` is always allocated; true when the file could be opened, was valid and not empty.
bool LadeWettkampfDaten(const QString& basisOrdner, const QString& verzeichnis, const QString& dateiname,
                        QDateTime& dateiDatum, std::unique_ptr<WKDatenTyp>& daten);
// Writes the ".wkd" file into the result folder and gives it the date.
bool SpeichereWettkampfDaten(const QString& dateiname, const WKDatenTyp& daten, const SubDirTyp& verzeichnis,
                             const QDateTime& datum);
// Reads the ".wk" file, keeping the results whose state is in `stati`, in file order. An invalid
// size also sets the cancel flag `AusgabeAbgebrochen`. True when opened, valid and not empty.
bool LadeWettkampfErgebnisse(const QString& basisOrdner, const QString& verzeichnis, const QString& dateiname,
                             const ErgebnisStatusMenge& stati, QDateTime& dateiDatum, ErgebnisListe& liste);
// Writes the results marked `Speichern` and dates the file. Leer: nothing to write, the file is
// gone and the caller deletes the competition; Fehler: the old file stays as it was.
SpeicherErgebnis SpeichereWettkampfErgebnisse(const QString& dateiname, const ErgebnisListe& liste,
                                              const SubDirTyp& verzeichnis, const QDateTime& datum);

// ---- Seasons ----------------------------------------------------------------------------------

// One season; record of "Jahre.ntx". `Endung` is stored without the dot ("ntx" for the live
// season); `AktuelleSaison` holds it with the dot.
struct JahrTyp {
    Str20 Bezeichnung;
    Str4 Endung;
    Word AnfangsDatum;
    Word EndDatum;
};
NAUTEX_RECORD_SIZE(JahrTyp, 30);
NAUTEX_FIELD_AT(JahrTyp, Bezeichnung, 0);
NAUTEX_FIELD_AT(JahrTyp, Endung, 21);
NAUTEX_FIELD_AT(JahrTyp, AnfangsDatum, 26);
NAUTEX_FIELD_AT(JahrTyp, EndDatum, 28);

constexpr int MaxSaisons = 100;
constexpr const char* LiveSaisonEndung = ".ntx";

// The record of "Endung.ntx": the chosen season's ending without the dot.
using EndungsTyp = Str3;
NAUTEX_RECORD_SIZE(EndungsTyp, 4);

// A season ending as stored (without the dot) that may become part of a file name: one to three
// characters, no dot and nothing that changes a path.
bool IstGueltigeSaisonEndung(const QString& ohnePunkt);

// Reads "Jahre.ntx" of the data directory (at most 100 seasons, endings as stored).
bool LadeJahre(std::vector<JahrTyp>& jahre, bool still);
bool SpeichereJahre(const std::vector<JahrTyp>& jahre);

// Ending ".ntx", name "Aktuelle Saison", no dates.
JahrTyp AktuelleSaisonVorgabe();
void SetzeAktuelleSaisonVorgabe();
// Sets `AktuelleSaison` and `IstAktuelleSaison` from "Endung.ntx" and "Jahre.ntx".
void LadeGewaehlteSaison();
bool SpeichereGewaehlteSaison(const QString& endungMitPunkt);
// The first season of "Jahre.ntx" with the dot put in front of its ending.
JahrTyp LadeAktuelleSaison();
// The ending of every season file of the chosen season (with the dot).
QString AktuelleSaisonEndung();

// ---- Place and competition names --------------------------------------------------------------

// Record of "Orte" and "Wettkämpfe" with the season ending.
struct BezeichnungsEintrag {
    Word Nr; // 1..2000
    Str23 Bezeichnung;
};
NAUTEX_RECORD_SIZE(BezeichnungsEintrag, 26);
NAUTEX_FIELD_AT(BezeichnungsEintrag, Nr, 0);
NAUTEX_FIELD_AT(BezeichnungsEintrag, Bezeichnung, 2);

constexpr int MaxBezeichnungsNr = 2000;

enum BezeichnungsArt : Byte { WettkampfBezeichnungen = 0, OrtsBezeichnungen = 1 };

// A name table: slots 0..2000 indexed by number, each empty or an entry; slot 0 holds an entry with
// an empty name. Numbers outside 1..2000 are refused, so nothing is ever written past slot 2000.
class BezeichnungsTabelle {
public:
    explicit BezeichnungsTabelle(BezeichnungsArt art = OrtsBezeichnungen);
    BezeichnungsArt art() const { return art_; }
    // Empties slots 1..2000 (slot 0 keeps its empty entry).
    void leeren(BezeichnungsArt art);
    const BezeichnungsEintrag* eintrag(int nr) const;
    BezeichnungsEintrag* eintrag(int nr);
    bool istBelegt(int nr) const { return eintrag(nr) != nullptr; }
    // Puts the entry into the slot of its number; false for a number outside 1..2000.
    bool setze(const BezeichnungsEintrag& e);
    void entferne(int nr);

private:
    BezeichnungsArt art_;
    std::vector<std::optional<BezeichnungsEintrag>> slots_;
};

// "Orte" or "Wettkämpfe".
QString BezeichnungsDateiname(BezeichnungsArt art);

// Reads a name table; records with a number outside 1..2000 are skipped (invalid-format message
// once). True when quiet, else when the file was opened and valid.
bool LadeBezeichnungen(const QString& ordner, const QString& endung, BezeichnungsTabelle& tabelle, bool still,
                       BezeichnungsArt art, Word& hoechsteNr);
// Writes slots 1 .. hoechsteNr into the data directory; nothing without `geaendert`.
bool SpeichereBezeichnungen(const BezeichnungsTabelle& tabelle, Word hoechsteNr, bool geaendert,
                            BezeichnungsArt art, const QString& endung);

// The first slot 1..anzahl whose name equals (exact), 0 when none.
Word SucheBezeichnung(const BezeichnungsTabelle& tabelle, Word anzahl, const QString& name);
// The number of a name, storing a new one in the first free slot (the count grows when needed and
// never falls) and setting `hinzugefuegt`. 0 for an empty name, and 0 with a message when all 2000
// slots are taken.
Word ErmittleBezeichnungsNr(const QString& name, BezeichnungsTabelle& tabelle, Word& anzahl, bool& hinzugefuegt);
// The names in the chosen season's tables; "-- ? --" for 0, above 2000 or an empty slot.
QString OrtsBezeichnung(int nr);
QString WettkampfBezeichnung(int nr);
