#pragma once

// Start classes: the relay class an entry, a relay result or a relay time is filed under, the
// qualifying-time row that fits a swimmer, the control-time class of an age and the sport classes
// of disabled sports ("S", "SB", "SM").
//
// Relay classes are read from the season's relay table `StaffelDaten`; class 1 is the open class
// and the answer whenever no other class fits. Texts are QStrings (a Str<N> field converts
// implicitly); results that go into a short-text field are cut at its capacity, named in the comment.

#include <QString>
#include <QStringList>

#include "core/Feldtypen.h"
#include "core/WettkampfDateien.h"
#include "core/Zeitdateien.h"

struct KontrollzeitenTyp;

// --- Years of birth and age ranges of the entry logic ----------------------------------------------

// The year of birth (Str4) as the meet's age rule sees it at the key date: `Alter_Por` one year
// less from 1 October on, `Alter_CanFNQ` one year more up to 31 August, `Alter_Lux` one year more
// up to 15 September; every other rule, a missing year or a missing key date leave it as it is.
QString StichtagsJahrgang(const QString& jahrgang, Word stichtag, BerechnungsartAlterTyp regel);

// An entry's class bounds as ages at the date (Str4 each): four-character bounds are years of birth
// and give the ages year − `Bis` (lower) and year − `Von` (upper); other bounds are ages already and
// stay, except that an upper bound "399" becomes "999".
void AltersbereichAusJahrgaengen(const QString& von, const QString& bis, Word datum, QString& unten,
                                 QString& oben);

// The year-of-birth filter of entry lists.
struct JahrgangsFilterTyp {
    Str4 Von; // empty lets every year pass from below
    Str4 Bis;
};

// Clears the filter so that it lets every year pass: "" to "9999".
void InitJahrgangsFilter(JahrgangsFilterTyp& filter);
// `Von` <= year <= `Bis`, compared as texts.
bool IstJahrgangImBereich(const JahrgangsFilterTyp& filter, const QString& jahrgang);

// --- Relay classes of entries, results and relay times ---------------------------------------------

// The class 2..15 whose bounds equal the entry's bounds turned into ages at the date; 1 when none.
int ErmittleMeldungsKlasse(const PDatenTyp& daten, Word datum);
// Whether the age at the date lies within the bounds of the class (numbers); no for an empty year
// of birth or a class that is not defined.
bool IstAlterInKlasse(int klasse, const QString& jahrgang, Word datum);
// The class of a relay result from its swimmers' years of birth (members in order; an empty list
// stands for no result) at the result's date; 1 when none fits.
int ErmittleErgebnisKlasse(const QStringList& jahrgaenge, Word datum);
// The class of a stored relay time with its four swimmers. With nachGrenzen the classes are
// compared with the age sum or with the time's own bounds, else every swimmer's age must fit.
int ErmittleStaffelKlasse(const QString& von, const QString& bis, bool nachGrenzen,
                          const SNamensTyp (&teilnehmer)[4], Word datum);

// --- Qualifying rows ---------------------------------------------------------------------------------

// Row 1..30 of the event's qualifying table that fits an entry, 0 when none. A row counts only when
// its `Handicap` equals the sport class. Exact mode (relay teams): the row with an entered time and
// exactly the given bounds (empty taken as "0000" and "9999"); with nurHandicap the class must be
// above 0. Age mode: the year of birth after the meet's age rule must lie within `Von`..`Bis`.
int SuchePflichtzeit(const StammDatenTyp& stamm, const PflichtZeitenStreckenArray& zeilen, const QString& jahrgang,
                     bool exakt, bool nurHandicap, Byte handicap, const QString& bis, const QString& von);

// Row 2..30 (1-based) with `Von` "0000" takes the previous row's `Bis` + 1 as its `Von` when that
// is below "9999", else keeps "0000".
void ErgaenzeVonJahrgang(PflichtZeitenStreckenArray& zeilen, int zeile);

// --- Control-time classes -------------------------------------------------------------------------

// The first of the nine control-time tables whose age bounds hold the age at the date (numbers);
// 1 when none does.
int KontrollzeitenKlasse(const KontrollzeitenTyp& kontrollzeiten, const QString& jahrgang, Word datum);
// The same with the season's control times `KontrollzeitenDaten` (1 while none are loaded).
int KontrollzeitenKlasse(const QString& jahrgang, Word datum);
// 1 for person 0 (and for a slot of the person table that holds nobody); else the class of the
// person's `Jahrgang`.
int KontrollzeitenKlasseDerPerson(int person, Word datum);

// --- Sport classes -------------------------------------------------------------------------------

// Str4, filled with blanks to 4 characters. With nurZahl the value right-aligned in 2 places;
// else "S", "SB" or "SM" (kind 1, 2, 3) and the value below 15, "AB" for 15, "?" above.
QString HandicapKlassenText(int wert, int art, bool nurZahl);
// Str20; "(S5/SB4/SM5)".
QString HandicapKlassenListe(const Byte (&klassen)[3]);
// Kind of the sport class a stroke is swum in: breaststroke (3) 2, medley (5) 3, butterfly,
// backstroke, freestyle (1, 2, 4) 1, others 0.
int HandicapArtZuLage(int lage);
// The class of that kind (1..3) when the meet has sport classes, else 0.
int HandicapKlasseFuerArt(bool mitHandicaps, int art, const Byte (&klassen)[3]);
// Str20. KlassenText of the entry's bounds; with mitHandicap and the entry's `Handicap` set, its
// first sport class follows, " (5)" in parentheses or " 5".
QString KlassenTextMitHandicap(const PDatenTyp& daten, bool mitHandicap, bool inKlammern);
void LoescheHandicaps(Bool8& handicap, Byte (&klassen)[3]);

// Sex values: 1 male, 2 female, 3 mixed (relays); a person may have a value above 2 only with the
// setting AuchDivers.
bool IstGeschlechtErlaubt(int geschlecht);
bool IstGueltigesStaffelGeschlecht(int geschlecht); // 1, 2 or 3

// Str10; "agetotal" (0) or "age" (1); the caller appends "min" or "max".
QString LenexAlterAttribut(int art);
