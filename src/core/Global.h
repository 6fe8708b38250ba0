#pragma once

// The program-wide state: one instance, reached through G(). Tests start from a fresh one with
// NeuerGlobalerZustand(). Nothing else in the program is global.

#include <QString>
#include <memory>

#include "core/Seams.h"
#include "core/EigenerVerein.h"
#include "core/Einstellungen.h"
#include "core/ErgebnisDateien.h"
#include "core/TabellenDateien.h"
#include "core/PersonenDaten.h"
#include "core/Rekorddaten.h"
#include "core/WettkampfDateien.h"

struct GlobalerZustand {
    // Seams to the user interface.
    std::unique_ptr<IMeldungen> meldungen = std::make_unique<KonsolenMeldungen>();
    std::unique_ptr<IFortschritt> fortschritt = std::make_unique<StilleFortschritt>();
    std::unique_ptr<IUhr> uhr = std::make_unique<SystemUhr>();
    std::unique_ptr<IGeheimnisSpeicher> geheimnisse = std::make_unique<SpeicherGeheimnisse>();
    std::unique_ptr<IDruckerListe> drucker = std::make_unique<FesteDruckerListe>();

    // The settings record (all fields 0 until LadeEinstellungen) and the points caption set from it.
    std::unique_ptr<EinstellungsTyp> Einstellungen = std::make_unique<EinstellungsTyp>();
    QString PunkteBezeichnung;

    // Data-file layer.
    QString DatenVerzeichnis;     // ends in "/"
    QString AktuellerDateiname;   // name of the file being read or written
    QString AktuellerDateipfad;   // its folder, ending in "/"

    // The active competition: record 0 of "MeldungsVerzeichnisse.ntx".
    MeldungsVerzeichnisTyp AktuellesMeldungsverzeichnis = StandardMeldungsVerzeichnis();

    // Active result folder, chosen season and its place and competition names.
    SubDirTyp AktuellesAuswertungsverzeichnis = VerzeichnisEintragVorgabe();
    JahrTyp AktuelleSaison = AktuelleSaisonVorgabe(); // Endung with the dot
    bool IstAktuelleSaison = true;                    // the chosen season is the live one (".ntx")
    bool AlteSaisonBestaetigt = false; // the user agreed once to change a season that is not the live one
    BezeichnungsTabelle OrtsbezeichnungenTabelle{OrtsBezeichnungen};
    BezeichnungsTabelle WettkampfbezeichnungenTabelle{WettkampfBezeichnungen};
    Word MaxOrtNr = 0;
    Word MaxWettkampfNr = 0;

    // Points tables and control times (loaded at start).
    std::unique_ptr<LeistungstabellenTyp> DSVLeistungstabelle; // no defaults: see PunkteTabelleGeladen[1]
    std::unique_ptr<MastersTabellenTyp> MastersTabellenDaten;
    std::unique_ptr<HandicapTabellenTyp> HandicapTabellenDaten;
    std::unique_ptr<RudolphTyp> RudolphTabellenDaten;
    std::unique_ptr<RudolphTyp> RudolphMastersTabellenDaten;
    // [1] DSV points table, [2] Masters, [3] handicap, [4] Rudolph, [5] Rudolph Masters; [0] unused.
    std::array<bool, 6> PunkteTabelleGeladen{};
    std::unique_ptr<KontrollzeitenTyp> KontrollzeitenDaten;

    // Persons of the chosen season by person number (slot 0 the default person).
    PersonenTabelleTyp Personentabelle;
    Word MaxPersonenNr = 0;

    // The own club's identity in exchange files (club settings).
    EigenerVereinTyp EigenerVerein;

    // Clubs of the start community, index 1 .. AnzahlStartrechte (index 0 unused).
    Byte AnzahlStartrechte = 1;
    std::vector<Str30> Startrechte = std::vector<Str30>(2, Str30{});
    std::vector<Str7> StartrechtKuerzel = std::vector<Str7>(2, Str7{});
    std::vector<bool> StartrechtMitDes = std::vector<bool>(2, false); // "des" when true, "der" when false
    Byte Landesverband = 0; // the own club's regional association 1..18; 0 none

    // Club and age-group records per club, index 1 .. AnzahlStartrechte; the relay table.
    VereinsrekordTabellenTyp VereinsrekordTabellen;
    AltersklassenrekordTabellenTyp AltersklassenrekordTabellen;
    std::unique_ptr<StaffelTabelle> StaffelDaten;
    Byte StaffelModus = 0; // 3 while relay results or records pass the shared record routines

    // Program-wide flags.
    bool KalenderStartModus = false;
    bool LoginFehlgeschlagen = false;
    bool AusgabeAbgebrochen = false; // cancel flag of long jobs

    // Page size of the latest print job in page units (tenths of a millimetre); read by every list
    // that draws through the print preview.
    Word SeitenBreite = 2100;
    Word SeitenHoehe = 2970;
};

GlobalerZustand& G();

// Replaces the program-wide state by a fresh one (tests, and the program's end).
GlobalerZustand& NeuerGlobalerZustand();

// Shortcuts to the seams.
inline IMeldungen& Meldungen() { return *G().meldungen; }
inline IFortschritt& Fortschritt() { return *G().fortschritt; }
inline QDate Heute() { return G().uhr->heute(); }
inline QDateTime Jetzt() { return G().uhr->jetzt(); }
