#pragma once

// The LENEX code tables in both directions: the value converters behind the attribute readers
// (LenexAttribute.h) and the value writers of the LENEX writers.

#include <QString>

#include "core/Feldtypen.h"

constexpr int AnzahlNationen = 53;

// ---- LENEX value -> data model (the readers apply these to the attribute's value) -------------
// A swim time of "HH:MM:SS.hh": see LeseZeitAttribut. An empty value gives "".
QString ZeitAusLenex(const QString& wert, bool mitStunden);
QString ReaktionszeitAusLenex(const QString& wert); // "+65" -> "+0,65"
QString DatumTextAusLenex(const QString& wert);     // "yyyy-mm-dd" -> "dd.mm.yyyy"; "" when no date
Byte StatusAusLenex(const QString& wert);
Byte LageAusLenex(const QString& wert);
char LagenbuchstabeAusLenex(const QString& wert);
char BahnAusLenex(const QString& wert);
Byte GeschlechtAusLenex(const QString& wert);
char GeschlechtsbuchstabeAusLenex(const QString& wert);
char RundeAusLenex(const QString& wert);  // result import
char WKArtAusLenex(const QString& wert);  // announcement and entry-result import
Byte NationAusLenex(const QString& code); // 0 when unknown
Byte TimingAusLenex(const QString& wert);
Byte VeranstaltungsartAusLenex(const QString& wert);
Byte TechnikAusLenex(const QString& wert);
Byte HandicapAusLenex(const QString& wert);
Byte AgedateTypAusLenex(const QString& wert);

// ---- data model -> LENEX value ----------------------------------------------------------------
QString LenexZeit(const QString& zeit);         // " 1:05,32" -> "00:01:05.32"; "NT" for no time
QString LenexDatum(Word tag);                   // "yyyy-mm-dd"; "0000-00-00" for no date
QString LenexDatumAusText(const QString& datum); // "dd.mm.yyyy" or "dd.mm.yy" -> "yyyy-mm-dd"
QString LenexUhrzeit(const QString& uhrzeit);   // " 9:30" / "9:30" -> "09:30"
QString LenexBahn(char bahn);                   // "" for "X" and unknown letters
QString LenexGeschlecht(int geschlecht);        // 1 "M", 2 "F", 3 "X"; "" else
QString LenexEventGeschlecht(int geschlecht, bool gemischtAlsX); // mixed "A" unless the flag
QString LenexLage(int lage);                    // 0 "", 1 "FLY" .. 9 "SURFACE"
int LagenIndexAusBuchstabe(char buchstabe);     // position in "SRBFLU", 0 when not there
QString LenexNation(int nation);                // "" for 0 and above 53
QString LenexStatus(int status);                // 2 "DSQ" .. 6 "EXH"; "" else
QString LenexTiming(int timing);                // 1 "MANUAL1", 2 "MANUAL3", 3 "AUTOMATIC"
QString LenexVeranstaltungsart(int art);        // 1 "MASTERS", 3 "HANDICAP"; "" else
QString LenexTechnik(int technik);              // 0 "", 1 "GLIDE" .. 6 "DIVE", 7 "?"
QString LenexReaktionszeit(const QString& zeit); // "+0,65" -> "+65"; "0" for no time
QString LenexAgedateTyp(int typ);               // 0 "YEAR" .. 4 "LUX"
QString HandicapKlasseText(int klasse);         // "1".."14", 15 "GER.AB", else "?"
// '<HANDICAP free="11" breast="12" exception="..." />' for the classes that are not 0.
QString LenexHandicapElement(int frei, int brust, int lagen, const QString& ausnahmen);
