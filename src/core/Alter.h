#pragma once

// Ages, age classes, Masters groups and relay classes.
//
// An age is computed from years only: the year of the reference date minus the year of birth, no
// birthday within the year counts. Class ranges are pairs of short texts (`Von`, `Bis`): an age, an
// age sum, a year of birth, a Masters relay letter "A".."I" in the lower bound, "999" for "and
// older", or empty (read as "0000" and "9999").
//
// Texts are QStrings (a Str<N> field converts implicitly); a result that goes into a short-text
// field is cut at that field's capacity, named in the comment.

#include <QString>
#include <QStringList>

#include "core/Feldtypen.h"
#include "core/Strecken.h" // TextListe

struct Staffelklasse;

// --- Ages ----------------------------------------------------------------------------------------

// Reads a number the way stored texts are read: leading blanks skipped, digits up to the first
// other character; 0 when there are none.
int ZahlAmTextanfang(const QString& text);

// 0 when the year of birth or the date is missing or the year of birth is not earlier than the
// date's year; else the difference of the years.
int AlterAusJahrgang(const QString& jahrgang, Word datum);
// 0 without birth date (or a birth date after the date's year); else the difference of the years.
int AlterAusGeburtsdatum(Word geburtsdatum, Word datum);

// Index 0..29 of the age classes of the age-group records.
int AltersklasseZuAlter(int alter);
int AltersklasseAmDatum(Word geburtsdatum, Word datum);
int AltersklasseZuJahrgang(const QString& jahrgang, Word datum);

bool IstMastersAlter(int alter); // 20 or more
// Whether the swimmer is 20 or more on 31 December of the current year.
bool IstMastersNachGeburtsdatum(Word geburtsdatum);

// The Masters age group ("20", "25", .. "95"), empty below 20 or without a year of birth. Str2.
QString MastersAltersgruppe(const QString& jahrgang, const QString& jahr);
QString MastersAltersgruppeAmDatum(const QString& jahrgang, Word datum);
// The same for the `Jahrgang` of an entry's person data (`PDatenTyp`).
template <class PDatenT>
QString MastersAltersgruppeDerPerson(const QString& jahr, const PDatenT& daten)
{
    return MastersAltersgruppe(daten.Jahrgang, jahr);
}
QString MastersAKText(int gruppe); // Str6; "AK 20" for group 1

// Children's age stage on 31 December of the date's year: 1 up to 7, 2 for 8..10, else 0.
int KindAltersstufe(const QString& jahrgang, Word datum);
// Age of the youth class whose letter stands at position p of "JABCDE".
int JugendklassenAlter(int position);

// --- Class ranges and their texts ----------------------------------------------------------------

inline constexpr int AnzahlMastersStaffelklassen = 9;

// Bounds of Masters relay class 1..9 ("A".."I"); class 9 has the upper bound "u.ä." with the text
// flag, "999" without. Other class numbers give empty bounds.
void MastersStaffelKlasse(int klasse, bool alsText, QString& von, QString& bis);

// A lower bound of one letter "A".."I" becomes the bounds of that Masters relay class; then empty
// bounds become "0000" and "9999".
void NormiereKlassenGrenzen(QString& von, QString& bis);
// Str15. Normalises the given bounds in place (the caller keeps them), then "100 - 119", "45+"
// (upper "999") or "45" (both equal); with the flag in " (...)". Empty when both bounds are empty.
QString KlassenText(QString& von, QString& bis, bool inKlammern);
QString AltersbereichText(const QString& von, const QString& bis); // Str15; "0000 - 9999"

// The upper bound (Str4) of the Masters relay class with this lower bound; for any other lower
// bound "999", or "9999" when it has one or four characters.
QString StaffelklassenBis(const QString& von);

// Splits the class from a relay team name such as "Team (100-119) (M)": the name becomes
// "Team (M)", the bounds "100" and "119" (Str4 each). A name without a class stays as it is and
// both bounds are empty.
void TrenneKlasseAb(QString& name, QString& von, QString& bis);

// The Masters relay class 1..9 whose bounds hold the age sum; 0 below 80.
int StaffelAltersklasseZuGesamtalter(int summe);

// Template forms for record fields: they work on the short texts of a record in place.
template <int N, int M>
void NormiereKlassenGrenzen(Str<N>& von, Str<M>& bis)
{
    QString v = von, b = bis;
    NormiereKlassenGrenzen(v, b);
    von.setText(v);
    bis.setText(b);
}
template <int N, int M>
QString KlassenText(Str<N>& von, Str<M>& bis, bool inKlammern)
{
    QString v = von, b = bis;
    const QString text = KlassenText(v, b, inKlammern);
    von.setText(v);
    bis.setText(b);
    return text;
}
template <int N>
void TrenneKlasseAb(Str<N>& name, QString& von, QString& bis)
{
    QString n = name;
    TrenneKlasseAb(n, von, bis);
    name.setText(n);
}

// --- Relay classes of the season ------------------------------------------------------------------
//
// The relay table `StaffelDaten` holds 15 relay classes; class 1 is the open class, a class without
// a name is not defined. Without a loaded relay table no class is defined.

// Str20. The class name; with the range flag, unless the bounds are "00" and "99", followed by
// " (80-99)", or " (360 u.ä.)" when the upper bound is "999".
QString StaffelklassenBezeichnung(const Staffelklasse& klasse, bool mitBereich);
// The same for class 1..15 of the season's relay table; empty for other numbers.
QString StaffelklassenBezeichnung(int klasse, bool mitBereich);

// The defined classes from class 1 (with the open class) or 2 up to the first class without a name,
// labelled with the range when the setting Staffelbezeichnungen is on; the class number as object.
TextListe StaffelklassenListe(bool mitOffenerKlasse);
void FuelleStaffelklassenCombo(TextListe& combo, bool mitOffenerKlasse);

// The named age classes 1..29 of the first club's age-group record table, the class as object.
TextListe RekordAltersklassenListe();
void FuelleRekordAltersklassenCombo(TextListe& combo);

// --- Age sum of a relay line-up --------------------------------------------------------------------

// What the age-sum display of a relay line-up shows.
struct StaffelGesamtalterAnzeige {
    int summe = 0;     // sum of the ages above 0
    int gezaehlt = 0;  // swimmers with an age above 0
    bool rot = false;  // red: the line-up is incomplete or does not fit the relay's class
};

// The age sum of the chosen swimmers (their years of birth; a slot without a chosen person is left
// out by the caller, at most 9 count) at the meet date, checked against the relay code's team size
// and the relay's class bounds.
StaffelGesamtalterAnzeige ZeigeStaffelGesamtalter(const QStringList& jahrgaenge, Word datum,
                                                  const QString& lagenStr, const QString& von,
                                                  const QString& bis);
