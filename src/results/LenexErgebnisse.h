#pragma once

// The element walkers of LENEX result files (versions 2 and 3) for the result reader TProtokoll:
// the meet with its sessions, events and age groups (with the rankings of LENEX 3), and the own
// club's athletes and relays with their results, split times, relay positions and handicap classes.
// They fill the same competition data, event index, scoring classes, person list and hand-over list
// as the DSV keyword handlers.
//
// Every walker knows its element by the tag's name, so self-closing containers ("<CLUB ... />")
// and end tags with blanks ("</CLUB >") never let one element's content run into the next. What a
// file holds but the data model cannot take is reported as German notes (TProtokoll::Hinweise).

#include <QHash>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/Feldtypen.h"
#include "core/PDaten.h"
#include "results/UebergabeTyp.h"

class TProtokoll;

// How an element line opens or closes an element.
enum class LenexElementArt { Start, Leer, Ende, Sonstiges };
struct LenexElement {
    LenexElementArt art = LenexElementArt::Sonstiges;
    QString name; // the tag's name, such as "CLUB"
};
// "<CLUB a="1">" Start, "<CLUB a="1" />" Leer (self-closing), "</CLUB >" Ende; anything else
// (declaration, comment, text) Sonstiges.
LenexElement ErkenneLenexElement(const QString& zeile);

class TLenexErgebnisse {
public:
    explicit TLenexErgebnisse(TProtokoll& protokoll);

    // Reads the meet whose element line (holding "<MEET ") is `zeile`, to its end; a second pass
    // reads the own club when its CLUB element came before the sessions.
    void LeseMeet(QString& zeile);

private:
    struct Ranking {
        Integer platz = 0;
        Integer eventID = 0;
        Integer ageGroupID = 0;
    };
    struct Zwischenzeit {
        int position = 0;
        QString zeit;
    };
    // The result being read.
    struct Ergebnis {
        bool offen = false;
        Integer eventID = 0;
        Integer resultID = 0;
        int zeile = 0;
        bool eventBekannt = false;
        QString zeit;
        QString reaktion;
        Byte status = 1;
        Integer platz = 0;
        int gesamt = 0; // total distance
        int raster = 0; // split grid
        int strecken = 1; // legs of a relay
        std::vector<Zwischenzeit> splits;
    };

    bool Lies(QString& zeile);
    void Ueberspringe(const QString& name);
    void MeetDurchlauf(bool nurVereine);
    void LeseSession(QString& z, bool leer);
    void LeseEvent(QString& z, bool leer, int position);
    void LeseAgeGroups(Integer eventID, int zeile, bool istStaffel);
    void LeseVerein(QString& z, bool leer, bool nurVereine);
    void LeseVereinsinhalt(const QString& verein, Byte vereinsNation);
    void LeseAthlet(QString& z, bool leer, const QString& verein, Byte vereinsNation);
    void LeseStaffel(QString& z, bool leer, const QString& verein);
    // Reads the results of the athlete or relay up to its end tag.
    void LeseErgebnisse(const QString& besitzer, PDatenTyp& person, Integer personID, bool istStaffel,
                        const QString& verein);
    void BeginneErgebnis(QString& z, bool istStaffel);
    void LeseSplit(QString& z, bool istStaffel);
    void LeseRelayPosition(QString& z);
    void BeendeErgebnis(const PDatenTyp& person, Integer personID, bool istStaffel, const QString& verein);
    void LeseHandicap(QString& z, PDatenTyp& person);
    void Hinweis(const QString& text);
    void ZaehleHinweis(const QString& schluessel);
    void SchreibeHinweise();

    TProtokoll& P;
    QHash<Integer, int> FZeilen;                       // eventid -> first row
    QHash<QPair<Integer, Integer>, int> FKlassen;      // (eventid, agegroupid) -> index from the back of AgeGroups
    QMultiHash<Integer, Ranking> FRankings;            // resultid -> rankings (LENEX 3)
    int FVereinNr = 0;                                 // ordinal of the CLUB element being read
    QSet<int> FZweiterDurchgang;                       // own clubs met before any session
    bool FAbschnitteVoll = false;
    Ergebnis FErgebnis;
    std::array<std::optional<UebergabeTyp>, 20> FTeilnehmer; // member slots by relay position
    std::vector<UebergabeTyp*> FErgebnisseDesAthleten;    // result nodes of the current athlete
    Integer FStaffelNr = 0;                                // relays of the file read so far
    // Counted notes: key -> count; the texts are built at the end.
    QHash<QString, int> FZaehler;
    QStringList FZaehlerReihenfolge;
};
