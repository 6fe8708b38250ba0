#pragma once

// Readers of single attributes of one LENEX element line. Each takes the line and the attribute
// name, and removes the attribute it read from the line, so attributes can be read in any order and
// each only once. A missing attribute gives the empty or zero value; readers never raise.
//
// Only an occurrence preceded by a blank or a double quote is the attribute: reading "date" skips
// a "birthdate" attribute, which stays readable.

#include <QString>

#include "core/Feldtypen.h"

// The value, unescaped, control characters as blanks, trimmed; empty when missing.
QString LeseAttribut(QString& zeile, const char* name);
// Whether the line has the attribute (nothing is removed).
bool HatAttribut(const QString& zeile, const char* name);
// A whole number; 0 when missing or not a number.
Integer LeseZahlAttribut(QString& zeile, const char* name);
// A swim time "HH:MM:SS.hh" as " 1:05,32" (hours only when wanted or not zero); "NT" and
// "00:00:00.00" give the zero time " 0:00,00" (" 0:00:00,00" with hours); missing gives "".
QString LeseZeitAttribut(QString& zeile, const char* name, bool mitStunden = false);
QString LeseUhrzeitAttribut(QString& zeile, const char* name);   // first 5 characters
QString LeseDatumTextAttribut(QString& zeile, const char* name); // "dd.mm.yyyy"; "" when no date
Word LeseDatumAttribut(QString& zeile, const char* name);        // day number; 0 when missing
Byte LeseStatusAttribut(QString& zeile, const char* name);       // 1 valid .. 6 EXH
Byte LeseLageAttribut(QString& zeile, const char* name);         // stroke index 1..9
char LeseLagenbuchstabeAttribut(QString& zeile, const char* name); // of "SRBFLU"
char LeseBahnAttribut(QString& zeile, const char* name);         // of "KLO123X"
Byte LeseGeschlechtAttribut(QString& zeile, const char* name);   // 1 M, 2 F, 3 X/A, 0 else
char LeseGeschlechtsbuchstabeAttribut(QString& zeile, const char* name); // M, W, G; '-' else
char LeseRundeAttribut(QString& zeile, const char* name);        // result import round letter
char LeseWKArtAttribut(QString& zeile, const char* name);        // announcement round letter
Byte LeseNationAttribut(QString& zeile, const char* name);       // 1..53; 0 unknown
Byte LeseTimingAttribut(QString& zeile, const char* name);       // 3 AUTOMATIC, 1, 2; 0 else
Byte LeseVeranstaltungsartAttribut(QString& zeile, const char* name); // 1, 2, 3; 0 missing
Byte LeseTechnikAttribut(QString& zeile, const char* name);      // 1..7; 0 else
Byte LeseHandicapAttribut(QString& zeile, const char* name);     // 1..14, 15 "GER.AB"; 0 else
QString LeseReaktionszeitAttribut(QString& zeile, const char* name); // "+0,65"; "+0,00" when none
Byte LeseAgedateTypAttribut(QString& zeile, const char* name);   // 0..4
