#pragma once

// The result import: one reader, TProtokoll, reads the result file of a competition written by the
// organiser's program and keeps what belongs to the own club. It fills the competition data
// (DatenTyp), the event index and scoring classes that tie the file's event numbers to event rows,
// and the hand-over list of the own club's results with their split times and relay members. The
// keyword handlers of the DSV result lists live in DSVErgebnisListe.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/Feldtypen.h"
#include "core/PDaten.h"
#include "core/WettkampfDateien.h"
#include "exchange/DateiEintraege.h"
#include "exchange/LenexEvents.h"
#include "results/UebergabeTyp.h"

// Capacities of the data model. The file feeds them, so every value is checked before it is used.
// Shared with the competition files: MaxWettkampfStrecken (255 events), MaxAbschnitte (20
// sections), MaxStaffelPositionen (16 relay legs).
constexpr int MaxWettkampfZeilen = 999;  // event rows 1..999 (row 0 holds results without event)
constexpr int MaxWettkampfNummer = 999;  // event numbers of a file
constexpr int MaxStaffelTeilnehmer = 18; // members of a relay result (start positions 1..18)

// One event row of the competition as read.
struct UStreckenTyp {
    Word WKNr = 0;       // event number of the file
    Str8 LagenStr{};     // distance code ("F 100", "L 4x100"); "@" for row 0
    Byte Geschl = 0;     // 1 male, 2 female, 3 mixed, 0 unknown
    Byte Abschnitt = 0;  // section 1..20
    Bool8 ok{false};
    char WKArt = 'E';    // round letter of "AEFNVZ"
    Byte Typ = 0;        // event category of the DSV list; 2 marks open-water rows
    Bool8 IstStaffelTeilstrecke{false};
    Word Reihenfolge = 0; // running number in file order
    Byte Ausuebung = 0;   // technique: 0 whole stroke, 1..7 the DSV techniques
};

// A competition as the import reads it (in memory only).
struct DatenTyp {
    Str65 Wettkampf{};
    Str23 Ort{};
    Str<17> Datum{}; // a single date or a date range
    Word Anzahl = 0; // event rows in use
    UStreckenTyp Strecken[MaxWettkampfZeilen + 1]{};
    Str10 DatumNeu[MaxAbschnitte]{}; // section n at [n - 1]; "00.00.0000" when unknown
    Str4 Jahr{};
    char Bahn = ' '; // course letter of "KLO123X"
    Byte Abschnitte = 0;
    Byte Nachweis = 0;    // 0 unofficial, 1 official, 2 championship
    Byte Typ = 0;         // competition type of LENEX 2
    Byte Timing = 0;      // 0 unknown, 1 hand, 2 semi-automatic, 3 automatic
    Bool8 MitHandicaps{false};
    Bool8 MitWertung{false};
    Word ErsterAbschnitt = 0;  // day numbers of the earliest and latest section date
    Word LetzterAbschnitt = 0;
    Bool8 IstDMS{false};
    Bool8 MitReaktionszeiten{false};
    Bool8 OnlineAusgabe{false};
    Byte Meisterschaft = 0; // scoring level 0..6
};

// The date of section `nr` (1..20), "00.00.0000" outside.
QString AbschnittsDatum(const DatenTyp& daten, int nr);

// Nachweis 1, Timing 0, no handicaps or scoring classes, every row 0..999 numbered by its index with
// distance "@", round "E" and type 2 on open water (course "O"), and the 20 section dates unknown.
void InitialisiereWettkampfdaten(DatenTyp& daten, QChar bahn);

// One scoring class read from the file.
struct AgeGroupTyp {
    Str4 Von{}; // years of birth; empty = open
    Str4 Bis{};
    Integer EventID = 0;
    Integer ID = 0;
    Bool8 Single{false};
    Byte Geschlecht = 0;
    char WKArt = 'E';
};
// Newest class first.
using AgeGroupListe = std::deque<AgeGroupTyp>;

// Persons or relay teams of a file by their id, in the order first met.
class PersonenListe {
public:
    const PDatenTyp* suche(Integer id) const;
    // Adds a copy unless the id is present; true when added.
    bool merke(const PDatenTyp& daten, Integer id);
    int anzahl() const { return static_cast<int>(eintraege_.size()); }
    const std::pair<Integer, PDatenTyp>& eintrag(int i) const { return eintraege_[static_cast<size_t>(i)]; }
    void leeren();

private:
    std::deque<std::pair<Integer, PDatenTyp>> eintraege_; // stable, no copying as it grows
    QHash<Integer, int> index_;
};

void MerkePerson(PersonenListe& liste, const UebergabeTyp& datensatz, Integer id);
const PDatenTyp* SucheListenperson(const PersonenListe& liste, Integer id);

// ---- Hand-over records ----------------------------------------------------------------------

// A zeroed record with reaction time "+0,00".
UebergabeTyp NeuerUebergabeEintrag();
// Record kind, points, start flag, position, date, relay number and position, event number, order
// and technique 0, exceptions empty, nations [1, 0, 0], handicap cleared, start right 1.
void UebergabeEintragZuruecksetzen(UebergabeTyp& datensatz);
// Names, year and licence numbers empty, split flag set, distance and time empty, place and sex set,
// year range empty, Count 1, then the reset above.
void UebergabeEintragInitialisieren(UebergabeTyp& datensatz, Byte platz, Byte geschlecht);
// True when none of the leading relay nodes of the list has the record's team name and year range.
bool IstNeueMannschaft(const UebergabeListe& liste, const UebergabeTyp& datensatz, const QString& von,
                       const QString& bis);
// Inserts a copy behind the run of nodes of the same person (for a relay team also the same year
// range) that starts at the first such node; at the end when there is none.
void FuegeNachPersonEin(UebergabeListe& liste, const UebergabeTyp& datensatz);
// Blanks after the stroke letter until the code has 5 characters, 7 for relays.
QString RichteStreckentextAus(const QString& code);
// A time text of 7 or 10 characters gets a leading blank.
QString ZeittextAuffuellen(const QString& zeit);
// " (M)", " (W)" or " (G)" for the sexes 1..3, empty otherwise.
QString GeschlechtsSuffix(int geschlecht);
// Appends the sex suffix to a team name containing "MANNSCHAFT" (any case), replacing a suffix of
// four characters that ends in ")".
QString StaffelnameMitGeschlecht(const QString& name, int geschlecht);
// Copies a short text into one of another capacity (cut at the target's), without a detour.
template <int N, int M>
void KopiereStr(Str<N>& ziel, const Str<M>& quelle)
{
    const int n = std::min(quelle.length(), N);
    ziel.len = static_cast<Byte>(n);
    std::copy_n(quelle.zeichen, n, ziel.zeichen);
}

// A member node of a relay (empty distance code), as opposed to a split node.
bool IstTeilnehmerKnoten(const UebergabeTyp& knoten);

// ---- The reader -------------------------------------------------------------------------------

class TDSVErgebnisliste;
class TLenexErgebnisse;

class TProtokoll {
public:
    TProtokoll();
    ~TProtokoll();
    TProtokoll(const TProtokoll&) = delete;
    TProtokoll& operator=(const TProtokoll&) = delete;

    // Reads ordner + dateiname (ordner ends in "/"). Raises EProtokollException on a format or
    // syntax error and when nothing of the own club was found; the hand-over list is then empty.
    void ProtokolldateiAuswerten(const QString& ordner, const QString& dateiname);
    // The same for file contents already in memory.
    void ProtokolldatenAuswerten(const QByteArray& inhalt, const QString& dateiname);

    // What was read.
    DatenTyp& WKDaten() { return *FWKDaten; }
    const DatenTyp& WKDaten() const { return *FWKDaten; }
    const UebergabeListe& Uebergabeliste() const { return FPlatz; }
    // Hands the list over to its consumer; the reader's list is empty afterwards.
    UebergabeListe UebergabelisteEntnehmen();
    int Format() const { return FFormat; }
    bool IstVereinsliste() const { return Vereinsliste; }
    bool IstOpenWater() const { return FIstOpenWater; }
    const EventListe& Events() const { return FEvents; }
    const AgeGroupListe& AgeGroups() const { return FAgeGroups; }
    const PersonenListe& Personen() const { return FPersonen; }
    const PersonenListe& Staffeln() const { return FStaffeln; }
    // What the file holds but could not be taken in as read (German notes, one per line of the
    // warning shown at the end of reading).
    const QStringList& Hinweise() const { return FHinweise; }

    // ---- Operations on the hand-over list (shared by the keyword handlers) ----

    // The working record that every line fills; copies of it go into the list.
    UebergabeTyp& UebergabeDaten() { return FUebergabeDaten; }
    // Fills the working record with the row's event data, the time, the team name and the split
    // position, then puts a copy in front of the list (a result) or behind the last node chained
    // below the current result (a split; ignored while there is no current result).
    void HaengeErgebnisAn(int zeile, Byte position, const QString& zeit, bool typBehalten,
                          const QString& mannschaft);
    // Every node of the list with this person or relay id, event number and round, in list order.
    std::vector<UebergabeTyp*> SucheErgebnisse(Integer personID, Word wkNr, char wkArt) const;
    // Insert a copy of `satz` below `ergebnis`: splits longest first, in front of the members;
    // members by start position behind the splits. A distance or position already there is dropped.
    static bool FuegeZwischenzeitEin(UebergabeTyp& ergebnis, const UebergabeTyp& satz);
    static bool FuegeStaffelteilnehmerEin(UebergabeTyp& ergebnis, const UebergabeTyp& satz);
    // Year range of the working record from the scoring class of its WertungID and event number.
    void SetzeWertungsklasse();
    // The event row of the working record's event number (row 0 when unknown) into the record.
    void UebernimmWettkampfangaben();
    // The row of a file's event number, 0 when it was never defined.
    int ZeileZuWettkampf(Integer wkNr) const;

private:
    friend class TDSVErgebnisliste;
    friend class TLenexErgebnisse;

    void Auswerten();
    void LeseDatei();
    void InitialisiereGelesenes();
    // The next line: a line given back by a handler first, then the file's.
    bool NaechsteZeile(QString& zeile);
    bool HatWeitereZeilen() const;
    void ZeileZurueckgeben(const QString& zeile) { FZurueckgestellt = zeile; }
    void ErgebnisVorne(const UebergabeTyp& satz);
    // The day number of a section's date, 0 when it has none.
    Word AbschnittsTag(int abschnitt) const;
    [[noreturn]] void KeineDatenFuerVerein() const;

    QString Hilf;        // the line being read
    char WKArt = 'E';    // round of the current old-format event block
    Word Reihenfolge = 0;
    int FFormat = 2;     // DSV format version
    Byte RelayID = 0;    // relay results read; the relay number of the next one
    UebergabeListe FPlatz;
    UebergabeTyp FUebergabeDaten;
    UebergabeTyp* Runter = nullptr; // the result under which old-format splits are chained
    bool FIstOpenWater = false;
    bool Vereinsliste = false;
    bool Lenex = false;
    bool FormatOK = false;
    bool Utf = false;
    bool Drei = false;
    bool LXF = false;
    bool Beenden = false;
    bool Verein = false;
    EventListe FEvents;
    AgeGroupListe FAgeGroups;
    PersonenListe FStaffeln;
    PersonenListe FPersonen;
    std::unique_ptr<DatenTyp> FWKDaten;
    TDateiEintraege Datei;
    std::optional<QString> FZurueckgestellt;
    QStringList FHinweise;

    // Lookups that keep large files linear: results by (id, event number, round), rows by event
    // number and scoring classes by (class id, event number).
    struct ErgebnisSchluessel {
        Integer personID;
        Word wkNr;
        char wkArt;
        bool operator==(const ErgebnisSchluessel&) const = default;
    };
    friend size_t qHash(const ErgebnisSchluessel& s, size_t seed)
    {
        return qHashMulti(seed, s.personID, s.wkNr, s.wkArt);
    }
    QMultiHash<ErgebnisSchluessel, UebergabeTyp*> FErgebnisIndex;
    struct TagDesAbschnitts {
        Str10 text{};
        Word tag = 0;
        bool bekannt = false;
    };
    mutable std::array<TagDesAbschnitts, MaxAbschnitte> FAbschnittsTage{};
    mutable QHash<Integer, int> FZeilenIndex; // event number -> row; rebuilt after new events
    mutable bool FZeilenIndexGueltig = false;
    QHash<std::pair<Integer, Integer>, AgeGroupTyp> FWertungsIndex; // (class id, event) -> newest class
};
