#pragma once

// Setting up the three team-championship kinds: DMS and Masters DMS get a fixed programme of
// events, default year classes and an empty line-up; a youth DMS ("DMSJ") gets its events built
// from its classes and stroke blocks. The files written are those of the competition folder.

#include <QString>
#include <array>
#include <functional>

#include "core/WettkampfDateien.h"

// One relay of a class as read from an announcement (analysis of the youth DMS import).
struct DMSJStaffelEintrag {
    Word WKNr = 0;  // event number, 0 none
    Word Index = 0; // position in the event table
    Str5 Strecke{}; // leg distance
};

// What an announcement says about one youth DMS class. Arrays are 0-based here:
// StaffelAbschnitt[stroke - 1], Staffeln[stroke - 1][sex - 1], Geschlechter[sex - 1].
struct DMSJKlassenAnalyseTyp {
    DMSJKlassenTyp Klasse{};
    bool Vorhanden = false;
    std::array<Byte, 6> StaffelAbschnitt{};
    std::array<std::array<DMSJStaffelEintrag, 3>, 6> Staffeln{};
    std::array<bool, 3> Geschlechter{};
};

using DMSJKlassenAnalyseArray = std::array<DMSJKlassenAnalyseTyp, DMSJKlassenAnzahl>;

// The dialogs of the entries subsystem that the youth DMS set-up opens. EinstellungenBearbeiten
// shows the settings (master data, stroke blocks, classes, folder name, editing allowed, number of
// sessions), saves "Klassen.ntx" on OK and returns the modal result (1 = OK); StreckenEingeben
// opens the events editor.
struct DMSJOberflaeche {
    std::function<int(StammDatenTyp&, DMSJAbschnittArray&, DMSJKlassenArray&, const QString&, bool, Byte)>
        EinstellungenBearbeiten;
    std::function<void(StammDatenTyp&)> StreckenEingeben;
};

// --- Empty line-ups ------------------------------------------------------------------------------

// The 68 blank DMS entries, one per event number; with anlegen the 1000 lists are made new.
void ErzeugeLeereDMSAufstellung(MeldungsArrayTyp& listen, bool anlegen);
// The same written as "Meldungen.ntx" of the competition's folder (stamm.Verzeichnis).
SpeicherErgebnis SchreibeLeereDMSAufstellung(const StammDatenTyp& stamm);
// One blank entry per event 1..anzahl.
void ErzeugeLeereMastersDMSAufstellung(MeldungsArrayTyp& listen, const StreckenArrayTyp& strecken, int anzahl);
SpeicherErgebnis SchreibeLeereMastersDMSAufstellung(const QString& ordnerName, const StreckenArrayTyp& strecken,
                                                    Byte anzahl);

// One year class per event, written as "Jahrgang.ntx": "0000" to "9999" for the DMS, "0000" to
// the year 20 years before the current one for the Masters DMS.
SpeicherErgebnis SpeichereDMSJahrgaenge(const StammDatenTyp& stamm, const StreckenArrayTyp& strecken, Byte anzahl);
SpeicherErgebnis SpeichereMastersDMSJahrgaenge(const StammDatenTyp& stamm, const StreckenArrayTyp& strecken,
                                               Byte anzahl);

// --- Fixed programmes ------------------------------------------------------------------------------

// The 68 DMS events (women odd, men even; sessions of 17 positions).
void ErzeugeDMSStrecken(StreckenArrayTyp& strecken, Byte& anzahl);
// The 24 Masters DMS events (12 per session, mixed).
void ErzeugeMastersDMSStrecken(StreckenArrayTyp& strecken, Byte& anzahl);

// Turns a new competition whose master data exist into a DMS. False when a file could not be
// read or written.
bool LegeDMSWettkampfAn(const QString& ordnerName, bool mitAufstellung);
// Turns a new competition into a Masters DMS; sets kind, team flags and sessions in the record.
bool LegeMastersDMSWettkampfAn(MeldungsVerzeichnisTyp& wk, bool mitAufstellung);

// --- Youth DMS -----------------------------------------------------------------------------------

// Sets up or rebuilds a youth DMS: 1 at once for other kinds, 2 when the master data are missing,
// else the settings dialog's result.
int RichteDMSJWettkampfEin(MeldungsVerzeichnisTyp& wk, const DMSJOberflaeche& oberflaeche);

// The default stroke blocks: freestyle, breaststroke, backstroke, butterfly, medley; blocks 4 and
// 5 in session 2 when there are two or more sessions.
DMSJAbschnittArray StandardDMSJBloecke(int anzahlAbschnitte);

// Builds the events from "Klassen.ntx" of the competition folder (stamm.Verzeichnis); anzahl is the
// expected count on entry and the new count on return. Saves the master data and "Jahrgang.ntx".
bool ErzeugeDMSJWettkampfProgramm(StreckenArrayTyp& strecken, Byte& anzahl, StammDatenTyp& stamm,
                                  const DMSJKlassenAnalyseArray* definition, const DMSJAbschnittArray& bloecke);

// The events of the used classes, block by block (stamm.DMSJAbbildung filled). Values of the
// classes that would index past a table are skipped.
void ErzeugeDMSJStrecken(StreckenArrayTyp& strecken, Byte& anzahl, StammDatenTyp& stamm,
                         const DMSJKlassenArray& klassen, const DMSJAbschnittArray& bloecke, JahrgangsArray& listen);

// First event 1..anzahl with that stroke, distance text, session and sex; 0 when none.
int SucheStrecke(const StreckenArrayTyp& strecken, int anzahl, int bezeichnung, const QString& strecke,
                 int abschnitt, int geschlecht);

// Appends a copy of the year class with the class's two years as Von and Bis.
void FuegeJahrgangAn(JahrgangsListe& liste, const JahrgangsTyp& vorlage, const DMSJKlassenTyp& klasse);

// Sorts the events by session, keeping their order within a session (events of no session
// 1..anzahlAbschnitte last); renumbers them 1..n when asked. Year classes and the youth DMS
// map follow the new positions.
void SortiereStreckenNachAbschnitt(StreckenArrayTyp& strecken, int anzahl, int anzahlAbschnitte, bool umnummerieren,
                                   JahrgangsArray& listen, Byte (&abbildung)[5][11][3]);

// Compares the built events with an announcement's classes; asks when the counts differ. Events
// whose year class matches a class take number and distance from it.
bool PruefeGegenDefinitionsdatei(StreckenArrayTyp& strecken, int neu, int erwartet,
                                 const DMSJKlassenAnalyseArray& definition, const JahrgangsArray& listen);

// First class 1..11 whose years contain the year class (compared as texts); 0 when none.
int DMSJKlasseZuJahrgang(const DMSJKlassenAnalyseArray& definition, const JahrgangsTyp& jahrgang);

// The decimal digit at position 1..3 of the number's text; 0 for 0 or other positions.
int ZifferAnStelle(int zahl, int stelle);
