#pragma once

// Fixed tables in single files of the data directory (points tables, control times, squad norms,
// ranking age classes, swimmer-of-the-year scoring), the club's contact person and office, the
// online-publishing settings and, per season, the entry statistics. Arrays that are 1-based in the
// file's description are 0-based here (element n at [n - 1]).

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/DateiSchicht.h"
#include "core/Feldtypen.h"
#include "core/PersonenDaten.h"

// ---- Points tables ----------------------------------------------------------------------------

// "Leistungstabelle.ntx", one record per sex: the 1000-point base times by course (0 the 50 m
// course, 1 the 25 m course) and standard distance 1..22.
struct LeistungstabelleGeschlechtTyp {
    Str8 Zeiten[2][22];
};
NAUTEX_RECORD_SIZE(LeistungstabelleGeschlechtTyp, 396);
struct LeistungstabellenTyp {
    LeistungstabelleGeschlechtTyp Geschlecht[2]; // 0 male, 1 female
};
NAUTEX_RECORD_SIZE(LeistungstabellenTyp, 792);

// "MastersTabelle.ntx": [sex][course] records of [event 1..18][age class 1..17]; the event is the
// place that `PunkteTabellenIndex` gives for table kind 2.
struct MastersTabelleTeilTyp {
    Str8 Zeiten[18][17];
};
NAUTEX_RECORD_SIZE(MastersTabelleTeilTyp, 2754);
struct MastersTabellenTyp {
    MastersTabelleTeilTyp Daten[2][2]; // [sex][course], the file order
};
NAUTEX_RECORD_SIZE(MastersTabellenTyp, 11016);

// "HandicapTabelle.ntx": per sex [start class 1..15][event 1..19] (`PunkteTabellenIndex` kind 3).
struct HandicapTabelleTeilTyp {
    Str8 Zeiten[15][19];
};
NAUTEX_RECORD_SIZE(HandicapTabelleTeilTyp, 2565);
struct HandicapTabellenTyp {
    HandicapTabelleTeilTyp Geschlecht[2];
};
NAUTEX_RECORD_SIZE(HandicapTabellenTyp, 5130);

// One age table of a Rudolph table: [distance 1..17 (`PunkteTabellenIndex` kind 1)][level 1..25].
struct RudolphJahrgang {
    Str8 Zeiten[17][25];
};
NAUTEX_RECORD_SIZE(RudolphJahrgang, 3825);
// [sex][age table 1..14], the file order.
struct RudolphTyp {
    RudolphJahrgang Tabellen[2][14];
};
NAUTEX_RECORD_SIZE(RudolphTyp, 28 * 3825);

enum RudolphArt : Byte { RudolphJugend = 0, RudolphMasters = 1 };

// ---- Control times ----------------------------------------------------------------------------

// One control-time table: age range and [standard distance 1..22][sex 0..1] times of 7 characters.
struct KontrollzeitenTabelle {
    Str2 Von;
    Str2 Bis;
    Str7 Zeiten[22][2];
};
NAUTEX_RECORD_SIZE(KontrollzeitenTabelle, 358);
NAUTEX_FIELD_AT(KontrollzeitenTabelle, Von, 0);
NAUTEX_FIELD_AT(KontrollzeitenTabelle, Bis, 3);
NAUTEX_FIELD_AT(KontrollzeitenTabelle, Zeiten, 6);
// "Kontrollzeiten.ntx": one record of the nine tables.
struct KontrollzeitenTyp {
    KontrollzeitenTabelle Tabellen[9];
};
NAUTEX_RECORD_SIZE(KontrollzeitenTyp, 3222);

// ---- Squad norms ------------------------------------------------------------------------------

struct KaderzeitenTyp {
    Str2 Von; // age range
    Str2 Bis;
    Str8 Zeiten[17]; // norm time per distance
};
NAUTEX_RECORD_SIZE(KaderzeitenTyp, 159);
NAUTEX_FIELD_AT(KaderzeitenTyp, Von, 0);
NAUTEX_FIELD_AT(KaderzeitenTyp, Bis, 3);
NAUTEX_FIELD_AT(KaderzeitenTyp, Zeiten, 6);

// One squad-norm table; record of "Kaderzeiten.ntx".
struct KaderzeitenDatenTyp {
    Str30 Bezeichnung; // empty: the table is unused
    Byte Nachweis;     // kind of proof
    Byte Bahn;         // course
    KaderzeitenTyp Daten[2][10]; // [sex][class]
};
NAUTEX_RECORD_SIZE(KaderzeitenDatenTyp, 3213);
NAUTEX_FIELD_AT(KaderzeitenDatenTyp, Bezeichnung, 0);
NAUTEX_FIELD_AT(KaderzeitenDatenTyp, Nachweis, 31);
NAUTEX_FIELD_AT(KaderzeitenDatenTyp, Bahn, 32);
NAUTEX_FIELD_AT(KaderzeitenDatenTyp, Daten, 33);

constexpr int AnzahlKaderzeitenTabellen = 9;
using KaderzeitenArray = std::array<KaderzeitenDatenTyp, AnzahlKaderzeitenTabellen>;

// ---- Ranking age classes ----------------------------------------------------------------------

struct AltersBereichTyp {
    Str2 Von; // lowest age
    Str2 Bis; // highest age
};
NAUTEX_RECORD_SIZE(AltersBereichTyp, 6);

// One age class of the rankings; record of "Ranglisten.ntx".
struct JahrgangsRanglistenTyp {
    AltersBereichTyp Daten;
    Str15 Bezeichnung;
    Byte AK;         // 0 compared with the club records, n with age-group table n
    Bool8 Vorbelegt; // preselected
};
NAUTEX_RECORD_SIZE(JahrgangsRanglistenTyp, 24);
NAUTEX_FIELD_AT(JahrgangsRanglistenTyp, Daten, 0);
NAUTEX_FIELD_AT(JahrgangsRanglistenTyp, Bezeichnung, 6);
NAUTEX_FIELD_AT(JahrgangsRanglistenTyp, AK, 22);
NAUTEX_FIELD_AT(JahrgangsRanglistenTyp, Vorbelegt, 23);

constexpr int MaxRanglistenKlassen = 35;
constexpr int AnzahlRanglistenAltersklassen = 29; // highest `AK`
// The age classes in list order (at most 35).
using JahrgangsRanglistenArray = std::vector<JahrgangsRanglistenTyp>;

// ---- Swimmer of the year ----------------------------------------------------------------------

struct SdJJahrgangTyp {
    Str4 Von;
    Str4 Bis;
};
NAUTEX_RECORD_SIZE(SdJJahrgangTyp, 10);

// Scoring of the swimmer of the year; the record of "SchwimmerDesJahres.ntx". Per-category arrays
// index the categories 1..6 at 0..5.
struct SchwimmerDesJahresTyp {
    Byte Altersklassenrekord; // bonus points per record
    Byte Vereinsrekord;
    Byte AltersklassenrekordMaximum; // most record bonuses counted; 255 all
    Byte VereinsrekordMaximum;
    SdJJahrgangTyp Jahrgaenge[3];  // "Erwachsene", "Jugend", "Nachwuchs"
    Byte TabellenPunkte[6][11];    // [category][0 taking part, 1..10 place]
    Byte Staffeln[6];              // percentages
    Bool8 Teilnahmen[6];
    Byte Kurzbahn[6];
    Byte Langbahn[6];
    Byte OpenWater[6];
    Byte Maximum[6]; // places counted per competition; 255 all
};
NAUTEX_RECORD_SIZE(SchwimmerDesJahresTyp, 136);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, Altersklassenrekord, 0);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, Vereinsrekord, 1);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, AltersklassenrekordMaximum, 2);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, VereinsrekordMaximum, 3);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, Jahrgaenge, 4);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, TabellenPunkte, 34);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, Staffeln, 100);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, Teilnahmen, 106);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, Kurzbahn, 112);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, Langbahn, 118);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, OpenWater, 124);
NAUTEX_FIELD_AT(SchwimmerDesJahresTyp, Maximum, 130);

// ---- Contact person, club office, online settings ---------------------------------------------

// Contact person ("Ansprechpartner.ntx") or club office ("Geschäftsstelle.ntx").
struct VereinsDatenTyp {
    Str23 Vorname;
    Str23 Nachname;
    AdressTyp Adresse;
    Str20 TPrivat;
    Str20 TGeschaeft;
    Str20 TMobil;
    Str20 Fax;
    Str10 Kuerzel;
    Str45 EMail;
};
NAUTEX_RECORD_SIZE(VereinsDatenTyp, 260);
NAUTEX_FIELD_AT(VereinsDatenTyp, Vorname, 0);
NAUTEX_FIELD_AT(VereinsDatenTyp, Nachname, 24);
NAUTEX_FIELD_AT(VereinsDatenTyp, Adresse, 48);
NAUTEX_FIELD_AT(VereinsDatenTyp, TPrivat, 119);
NAUTEX_FIELD_AT(VereinsDatenTyp, TGeschaeft, 140);
NAUTEX_FIELD_AT(VereinsDatenTyp, TMobil, 161);
NAUTEX_FIELD_AT(VereinsDatenTyp, Fax, 182);
NAUTEX_FIELD_AT(VereinsDatenTyp, Kuerzel, 203);
NAUTEX_FIELD_AT(VereinsDatenTyp, EMail, 214);

// Settings of the online publishing; the record of "OnlineEinstellungen.ntx".
struct OnlineEinstellungenTyp {
    Str23 Vorname;
    Str23 Nachname;
    AdressTyp Adresse;
    Str15 Telefon;
    Str40 Mail;
    Str40 Vereinsregister;
    Str7 RegisterNr;
    Bool8 Haftungsausschluss;
    Bool8 SortierungNachname;
    Bool8 MitKomma;
    Bool8 Grossbuchstaben;
    Str255 CSSDatei;
    Str80 Titel;
    Byte Align;
    Str50 Servername;
    Str25 Datenbank;
    Str20 Username;
    Str40 Passwort; // kept scrambled by its editor
    Str50 FTPServername;
    Str80 FTPUsername;
    Str40 FTPPasswort; // kept scrambled by its editor
    Str30 StartVerzeichnis;
    Str50 Homepage;
    Bool8 SchwimmerUebersichtAnzeigen;
    Bool8 BestenlistenAnzeigen;
    Bool8 RekordeAnzeigen;
    Bool8 StaffelnAnzeigen;
    Bool8 StaffelTeilnehmerAnzeigen;
    Bool8 VeranstaltungenAnzeigen;
    Bool8 InaktiveAnzeigen;
    Byte AbSaison;
    Word BestenlisteBis;
    Bool8 Auch25er;
    Bool8 AuchOpenWater;
    Bool8 AuchKindgerecht;
    Bool8 StreckenBezeichnungen;
    Byte EintraegeProSeite;
    Bool8 ZeilenEinfaerben;
    Bool8 MitMedallienFarben;
    Byte Wertungsklassen;
};
NAUTEX_RECORD_SIZE(OnlineEinstellungenTyp, 980);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Vorname, 0);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Nachname, 24);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Adresse, 48);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Telefon, 119);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Mail, 135);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Vereinsregister, 176);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, RegisterNr, 217);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Haftungsausschluss, 225);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, SortierungNachname, 226);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, MitKomma, 227);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Grossbuchstaben, 228);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, CSSDatei, 229);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Titel, 485);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Align, 566);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Servername, 567);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Datenbank, 618);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Username, 644);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Passwort, 665);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, FTPServername, 706);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, FTPUsername, 757);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, FTPPasswort, 838);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, StartVerzeichnis, 879);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Homepage, 910);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, SchwimmerUebersichtAnzeigen, 961);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, BestenlistenAnzeigen, 962);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, RekordeAnzeigen, 963);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, StaffelnAnzeigen, 964);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, StaffelTeilnehmerAnzeigen, 965);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, VeranstaltungenAnzeigen, 966);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, InaktiveAnzeigen, 967);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, AbSaison, 968);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, BestenlisteBis, 970);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Auch25er, 972);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, AuchOpenWater, 973);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, AuchKindgerecht, 974);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, StreckenBezeichnungen, 975);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, EintraegeProSeite, 976);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, ZeilenEinfaerben, 977);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, MitMedallienFarben, 978);
NAUTEX_FIELD_AT(OnlineEinstellungenTyp, Wertungsklassen, 979);

// ---- Entry statistics (season files) ----------------------------------------------------------

#pragma pack(push, 1)
struct MeldungsStatistikTyp {
    Word WKNr; // competition number
    Str65 Wettkampf;
    Byte WKArt; // WKArtenTyp
    char Bahn;
    Word ErsterAbschnitt;
    Word LetzterAbschnitt;
    Integer EinzelBetrag; // fees in cents
    Integer StaffelBetrag;
    Integer PauschalBetrag;
    Bool8 StaffelMeldungenVorhanden;
    Integer GesamtBetrag;
    Byte Waehrung;
    Byte AnzahlAbschnitte;
};

// One swimmer of a competition's entry statistics; the further bytes belong to the statistics.
struct MeldungsStatistikPersonTyp {
    Word WKNr;
    Str23 Vorname;
    Str23 Nachname;
    Str4 Jahrgang;
    Byte Weitere[12];
};

// One judge of a competition's entry statistics.
struct MeldungsStatistikKampfrichterTyp {
    Word WKNr;
    Str23 Vorname;
    Str23 Nachname;
    Byte Weitere[3];
};
#pragma pack(pop)
NAUTEX_RECORD_SIZE(MeldungsStatistikTyp, 93);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, WKNr, 0);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, Wettkampf, 2);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, WKArt, 68);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, Bahn, 69);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, ErsterAbschnitt, 70);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, LetzterAbschnitt, 72);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, EinzelBetrag, 74);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, StaffelBetrag, 78);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, PauschalBetrag, 82);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, StaffelMeldungenVorhanden, 86);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, GesamtBetrag, 87);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, Waehrung, 91);
NAUTEX_FIELD_AT(MeldungsStatistikTyp, AnzahlAbschnitte, 92);
NAUTEX_RECORD_SIZE(MeldungsStatistikPersonTyp, 67);
NAUTEX_FIELD_AT(MeldungsStatistikPersonTyp, WKNr, 0);
NAUTEX_FIELD_AT(MeldungsStatistikPersonTyp, Vorname, 2);
NAUTEX_FIELD_AT(MeldungsStatistikPersonTyp, Nachname, 26);
NAUTEX_FIELD_AT(MeldungsStatistikPersonTyp, Jahrgang, 50);
NAUTEX_FIELD_AT(MeldungsStatistikPersonTyp, Weitere, 55);
NAUTEX_RECORD_SIZE(MeldungsStatistikKampfrichterTyp, 53);
NAUTEX_FIELD_AT(MeldungsStatistikKampfrichterTyp, WKNr, 0);
NAUTEX_FIELD_AT(MeldungsStatistikKampfrichterTyp, Vorname, 2);
NAUTEX_FIELD_AT(MeldungsStatistikKampfrichterTyp, Nachname, 26);
NAUTEX_FIELD_AT(MeldungsStatistikKampfrichterTyp, Weitere, 50);

// The entry statistics keyed by the competition number as decimal text, in file order (equal keys
// stay separate entries).
struct MeldungsStatistikEintrag {
    QString Schluessel;
    MeldungsStatistikTyp Daten;
};
using MeldungsStatistikListe = std::vector<MeldungsStatistikEintrag>;
using MeldungsStatistikPersonenListe = std::vector<MeldungsStatistikPersonTyp>;
using MeldungsStatistikKampfrichterListe = std::vector<MeldungsStatistikKampfrichterTyp>;

// ---- Defaults -----------------------------------------------------------------------------------

void InitialisiereKaderzeiten(Str8 (&zeiten)[17]); // " 0:00,00", the 5th and 6th "00:00,00"
void InitialisiereKaderzeitenDaten(KaderzeitenDatenTyp& tabelle);
void LoescheVereinsDaten(VereinsDatenTyp& daten);
void SetzeSchwimmerDesJahresVorgabe(SchwimmerDesJahresTyp& daten);
void SetzeMastersTabelleVorgabe(MastersTabellenTyp& tabelle);
void SetzeHandicapTabelleVorgabe(HandicapTabellenTyp& tabelle);
void SetzeRudolphTabelleVorgabe(RudolphTyp& tabelle, RudolphArt art);
void SetzeKontrollzeitenVorgabe(KontrollzeitenTyp& tabelle);

// ---- Loaders and savers (all in the data directory) ---------------------------------------------

// Loaders allocate their result first. Fixed-size tables and single records read from a file that
// holds fewer records than they need show the invalid-format message and keep their defaults.
bool LadeLeistungstabelle(std::unique_ptr<LeistungstabellenTyp>& tabelle); // no defaults: zero texts
bool SpeichereLeistungstabelle();                                      // saves `DSVLeistungstabelle`
bool LadeMastersTabelle(std::unique_ptr<MastersTabellenTyp>& tabelle);
bool SpeichereMastersTabelle(const MastersTabellenTyp& tabelle);
bool LadeHandicapTabelle(std::unique_ptr<HandicapTabellenTyp>& tabelle);
bool SpeichereHandicapTabelle(const HandicapTabellenTyp& tabelle);
QString RudolphDateiname(RudolphArt art); // "RudolphTabelle" or "RudolphMastersTabelle"
bool LadeRudolphTabelle(std::unique_ptr<RudolphTyp>& tabelle, bool still, RudolphArt art);
bool SpeichereRudolphTabelle(const RudolphTyp& tabelle, RudolphArt art);
void GibRudolphTabelleFrei(std::unique_ptr<RudolphTyp>& tabelle);
bool LadeKontrollzeiten(std::unique_ptr<KontrollzeitenTyp>& tabelle);
bool SpeichereKontrollzeiten(const KontrollzeitenTyp& tabelle);
bool LadeKaderzeiten(KaderzeitenArray& tabellen, bool vorgaben);
// Deletes the file instead when the first table has no name.
bool SpeichereKaderzeiten(const KaderzeitenArray& tabellen);
bool LadeRanglisten(JahrgangsRanglistenArray& tabelle, bool still);
bool SpeichereRanglisten(const JahrgangsRanglistenArray& tabelle);
bool LadeSchwimmerDesJahres(SchwimmerDesJahresTyp& daten, bool still);
bool SpeichereSchwimmerDesJahres(const SchwimmerDesJahresTyp& daten);
// `ansprechpartner`: "Ansprechpartner.ntx", else "Geschäftsstelle.ntx".
bool LadeVereinsKontakt(VereinsDatenTyp& daten, bool ansprechpartner = true);
bool SpeichereVereinsKontakt(const VereinsDatenTyp& daten, bool ansprechpartner);
bool LadeOnlineEinstellungen(OnlineEinstellungenTyp& daten);
bool SpeichereOnlineEinstellungen(const OnlineEinstellungenTyp& daten);

// Entry statistics with the season ending; a missing file gives an empty list, an empty list
// deletes the file.
bool LadeMeldungsstatistik(MeldungsStatistikListe& liste, const QString& endung);
bool LadeMeldungsstatistikPersonen(MeldungsStatistikPersonenListe& liste, const QString& endung);
bool LadeMeldungsstatistikKampfrichter(MeldungsStatistikKampfrichterListe& liste, const QString& endung);
bool SpeichereMeldungsstatistik(const MeldungsStatistikListe& liste, const QString& endung);
bool SpeichereMeldungsstatistikPersonen(const MeldungsStatistikPersonenListe& liste, const QString& endung);
bool SpeichereMeldungsstatistikKampfrichter(const MeldungsStatistikKampfrichterListe& liste, const QString& endung);
