#pragma once

// The field layer shared by every reader and writer of the federation's DSV standard lists
// (meet announcements, club entry lists, result lists): cutting a line into fields, the "FORMAT:"
// line, the converters of times, dates, course lengths, timing, rounds, techniques, categories and
// class bounds, file-name parts, and the fixed lines every written file carries.
//
// A DSV line is "KEYWORD: field; field; ...;". Fields are trimmed on reading. The field readers
// take a line variable and cut what they read off its front. Files from other producers vary: a
// blank after the colon, a missing final ";", fewer fields than the version documents. A field that
// is missing reads as empty, and a last field without its ";" is read like any other.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

class TDateiEintraege;

// --- Field readers --------------------------------------------------------------------------------

// Removes n times everything up to and including the first ";". A line without ";" stays unchanged.
void UeberspringeDSVFelder(QString& zeile, int anzahl);
// The text between the first ":" and the first ";", trimmed; empty without ":" or when the ";" comes
// first; the rest of the line behind the ":" when the line has no ";".
QString DSVFeldNachDoppelpunkt(QStringView zeile);
// The text before the first ";", trimmed; the whole line, trimmed, when it has no ";".
QString DSVErstesFeld(QStringView zeile);
// DSVErstesFeld, then that field and its ";" are removed (the whole line when it has no ";").
QString LeseDSVFeld(QString& zeile);
// The first field behind the keyword (DSVFeldNachDoppelpunkt), then everything up to and including
// the first ";" is removed (the whole line when it has no ";").
QString LeseDSVErstesFeld(QString& zeile);

// A number field: the integer value of the trimmed text, or `vorgabe` when it is no number.
int DSVZahl(QStringView feld, int vorgabe = 0, bool* ok = nullptr);

// --- The FORMAT line and the club line --------------------------------------------------------------

// Called by the readers for every line. A line holding "FORMAT:" gives the list name and the version:
// a list name that is a number only sets the version; otherwise the name must contain
// `erwartetesListenwort` (any case; "Wettkampfdefinitionsliste", "ergebnisliste"), `formatErkannt`
// is set, `vereinsliste` when the name contains "Vereins", `version` from the next field, and
// `utf8`. A list of another kind and a version other than 5, 6 or 7 raise the reader's
// FalschesFormat. Lines without "FORMAT:" change nothing.
void LeseDSVFormatZeile(QString& zeile, QStringView erwartetesListenwort, const TDateiEintraege& datei, bool& utf8,
                        bool& vereinsliste, bool& formatErkannt, int& version);

// The "VEREIN:" line (keyword still in it): club name (30), club number (10) and regional association
// number (10). Result: the club is the own club (club settings in the program-wide state): before
// format 5 by its name, from format 5 on by club number and association number (987 when it is no
// number).
bool LeseDSVVereinszeile(QString& zeile, int version, QString& vereinsname, QString& vereinsnummer,
                         QString& verbandsnummer);

// --- Times and dates --------------------------------------------------------------------------------

// A time field of format 5 and earlier ("1:05,32", "1h05:22,10"), read as the first field behind the
// keyword (`erstesFeld`) or as the next field, turned into the program's time text; with
// `mitStunden` (open water) always with an hours part. "-" or "_" give " 0:00,00".
QString LeseZeitFeld(QString& zeile, bool erstesFeld, bool mitStunden);
// The program's time text as DSV time "HH:MM:SS,hh".
QString DSVZeit(const QString& zeit);
// A reaction time "+0,65" as DSV time "00:00:00,65"; the sign is dropped.
QString DSVZeitAusReaktionszeit(const QString& reaktionszeit);
// A DSV time "HH:MM:SS,hh" as the program's time text; the hours only with `mitStunden`. Shorter
// forms ("01:05,32", "1:05,32") are widened to the documented form first.
QString ZeitAusDSVZeit(const QString& dsvZeit, bool mitStunden);
// "1.2.2024;" -> "01.02.2024": cut at ";", day and month padded to two digits.
QString ErgaenzeDSVDatum(const QString& datum);
// "dd.mm.yyyy" -> "yyyy-mm-dd".
QString IsoDatumAusDatum(const QString& datum);

// --- File names -------------------------------------------------------------------------------------

// Up to 60 characters of the text transliterated, blanks and "-" removed, made a file name, cut to
// 8 or 16 characters.
QString DateinamenTeil8(const QString& text);
QString DateinamenTeil16(const QString& text);

// --- Codes ------------------------------------------------------------------------------------------

// Course letter -> pool length: "K" "25", "L" "50", "O" "FW", "1" "16", "2" "20", "3" "33", else "X".
QString DSVBahn(QChar bahn);
// Pool length -> course letter: 25 "K", 50 "L", 16 "1", 20 "2", 33 "3", anything else "O".
QChar BahnAusLaenge(QStringView laenge);
// "HANDZEIT" 1, "HALBAUTOMATISCH" 2, "AUTOMATISCH" 3 (exact, capitals), anything else 0.
int TimingAusText(QStringView timing);
// Technique of the next field: "GL" 0, "GB" 1, "BE" 2, "AR" 3, "ST" 4, "WE" 5, "TA" 6, "X" 7, else 0.
int LeseAusuebungFeld(QString& zeile);
// Sex of the next field: "M" 1, "W" 2, "X" 3, else 0.
int LeseGeschlechtFeld(QString& zeile);
// Round of the next field: its first character when one of "AEFNVZ", else "E".
QChar LeseWKArtFeld(QString& zeile);
// Event category: "SW" 0, "MS" 1, "FS" 2, "KG" 3, "XX" 4, "EW" 5, "PA" 6; any other code 7, or 0
// with `unbekanntAlsNull`.
int BestenlistenZuordnungAusKuerzel(QStringView kuerzel, bool unbekanntAlsNull);
// Norm status of a result: "E" 1, "N" 2, "F" 3, else 0.
int ENMStatusAusKuerzel(QStringView kuerzel);
// The distance of the code (the number behind the stroke letter) above 1500, or open water.
bool IstLangstreckeOderFreiwasser(const QString& lagenStr, QChar bahn);

// --- Classes ----------------------------------------------------------------------------------------

// Reads the class type ("JG" years of birth, "AK" ages) and its two bounds from the next three fields
// and gives them as years of birth ("0000" open lower end, "9999" open upper end); youth letters of
// "JABCDE" and relay age sums are resolved. `ereignisJahr` is the year of the meet's first session.
// With `umrechnen` years of birth are given as ages instead (for readers that want ages).
void LeseDSVWertungsklasse(QString& zeile, int ereignisJahr, bool staffel, bool umrechnen, QString& von,
                           QString& bis);

// --- Lines of written files -------------------------------------------------------------------------

inline constexpr char DSVDateiEnde[] = "DATEIENDE";

// The program's version text as the written files name it.
QString DSVProgrammVersion();
// "(*  Nautex <version> - <titel>  *)"; the title cut to 30 characters.
QString DSVKommentarKopf(const QString& titel);
// "ERZEUGER: Nautex; <version>; <mail>;"
QString DSVErzeugerZeile();
// "FORMAT: <liste>; <version>;"
QString DSVFormatZeile(const QString& listenname, int version);
// "KEYWORD: field; field;": the fields joined by "; ", the last one closed by ";".
QString DSVZeile(const QString& schluesselwort, const QStringList& felder);
