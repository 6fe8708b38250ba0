#pragma once

// Swim times. A time is stored as a short text in a fixed layout, not as a number:
//   without hours  "mm:ss,hh"     8 characters, minutes right-aligned (" 1:05,23")
//   with hours     "hh:mm:ss,hh" 11 characters, hours right-aligned  (" 1:05:23,45")
// Texts of one layout order correctly when compared byte-wise, because the leading blank sorts
// before every digit; texts of different layouts are compared through their hundredths.
//
// Texts are QStrings (a Str<N> field converts implicitly). Results that go into a short-text field
// are cut at that field's capacity, named in the comment.

#include <QChar>
#include <QString>
#include <QTime>

#include "core/Feldtypen.h"

// The entry logic's marker for "no entry time given".
inline constexpr char KeineMeldezeit[] = "99:99,99";

// Zero times written into new records.
inline constexpr char NullZeit[] = " 0:00,00";
inline constexpr char NullZeitLang[] = "00:00,00";         // distances with two-digit minutes
inline constexpr char NullZeitFreiwasser[] = " 0:00:00,00"; // open-water distances

bool HatZeitStunden(const QString& zeit); // longer than 8 characters

// True when the text holds one of "1".."9", "-" or "_". Serves for dates and years of birth too.
bool IstZeitEingetragen(const QString& text);

// Conversions. A time of the stored layout converts as documented; the unpadded form that
// ZeitAusHundertstel produces for minutes below 10 ("5:23,45") is accepted as well.
int HundertstelAusZeit(const QString& zeit);
int HundertstelTeil(const QString& zeit); // 0..99; "1:05,2" gives 20
QString ZeitAusHundertstel(int hundertstel); // unpadded ("1:05,23"); at most 11 characters
QString ZeitDifferenz(const QString& erste, const QString& zweite, bool mitVorzeichen); // Str11

// Orders two times: -1 faster, 0 equal, 1 slower. Texts of equal length compare byte-wise, as
// stored times of one layout do; texts of different layouts compare through their hundredths.
int VergleicheZeiten(const QString& a, const QString& b);

// Lap times of a result: differenz[i] = zeiten[i + 1] - zeiten[i] for the first anzahl - 1 slots
// (0-based here). anzahl comes from a file and is limited to the 16 slots.
void BerechneDifferenzzeiten(const Str11 (&zeiten)[16], int anzahl, Str11 (&differenz)[16]);

// The same for a loaded result record (`Daten.Zeiten`, `Daten.Anzahl`, `Differenz`).
template <class ErgebnisT>
void BerechneDifferenzzeiten(ErgebnisT& ergebnis)
{
    BerechneDifferenzzeiten(ergebnis.Daten.Zeiten, ergebnis.Daten.Anzahl, ergebnis.Differenz);
}

QString ZeitMitNullen(const QString& zeit);                       // Str11; " 1:05,23" -> " 0:00,00"
QString ZeitOderNullen(const QString& text, bool nurEineNull);    // Str6
QString FreiwasserZeitText(const QString& zeit, QChar bahn);      // Str11
QString MinutenSekundenText(int sekunden, bool kurz);             // Str15; "4:05" / "4 Min. 05 Sek."

// The time of day a time text stands for; an invalid QTime when a number place holds something
// that is no number or the time is no time of day (24 hours or more).
QTime ZeitAlsDateTime(const QString& zeit);

// Checks of typed texts. They answer no for a refused text; the caller reacts.
bool IstZeitGueltig(const QString& zeit);       // minutes and seconds up to 59, hours below 24
bool IstUhrzeitGueltig(const QString& uhrzeit); // "hh:mm", up to "23:59"
bool HatVorzeichen(const QString& text);
bool IstZeitdifferenzGueltig(const QString& differenz);

// Masked time edits.
QString ZeitEditMaske(const QString& zeit, bool zweistelligeMinuten); // Str20
int ZeitEditBreite(const QString& zeit);                              // pixels

// The edit text of a time edit with a leading "0" turned into a blank (" 5:00,00" not "05:00,00").
QString EntferneFuehrendeNull(const QString& editText);

// Asked when a time is typed for a swimmer: a time faster than the 1000-point base time, or (with
// the setting Logik) slower than the control time of the swimmer's age, is put to the user.
// True keeps the time; false lets the caller send the user back to the field.
bool PruefeZeitPlausibilitaet(const QString& zeit, QChar bahn, const QString& jahrgang, Word datum,
                              int streckenNr, int geschlecht);

// The question itself; true (keep the time) when the user answers No.
bool FrageNachZeitkorrektur(const QString& zeit, const QString& lagenStr);
