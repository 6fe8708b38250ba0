#pragma once

// Dates as 16-bit day numbers: day 0 is 30.12.1899 (0 also means "no date"), day 2 is 01.01.1900,
// 65535 means "invalid date", so the last date held is day 65534, 03.06.2079. Text form
// "dd.mm.yyyy" whatever the locale. Today comes from the clock seam, Heute() in Global.h.

#include <QDate>
#include <QString>

#include "core/Feldtypen.h"

constexpr Word KeinDatum = 0;
constexpr Word UngueltigesDatum = 65535;

// Conversions between day numbers and QDate. A QDate outside the range of day numbers gives
// UngueltigesDatum, a null QDate KeinDatum.
Word TagesNummer(const QDate& datum);
QDate DatumAlsDateTime(Word tag); // null QDate for day 0
Word HeuteTagesNummer();

bool IstDatumGueltig(Word tag);
QString DatumAlsText(Word tag); // 10 characters; "00.00.0000" for day 0
Word DatumAusText(const QString& text); // 0 when nothing is entered, 65535 when no date
void ErgaenzeJahrhundert(QString& text); // "dd.mm.yy" becomes "dd.mm.yyyy"
QString VierstelligesJahr(const QString& jahr); // at most 4 characters
QString JahrTextAusDatum(Word tag); // "0000" for day 0
int JahrAusDatum(Word tag); // 0 for day 0
QString JahrAusDatumText(const QString& datum);
QString MonatJahrText(Word tag); // "mm/yy"
QString WochentagAusDatum(const QString& datum); // empty for a text that is no date
QString DatumsBereichText(const QString& von, const QString& bis); // at most 20 characters
QString StandText(); // "Stand: " and today's date

// Whether a competition lies in a period: its first session on or after the first day and its
// last session on or before the last day. Works on any record with the two day-number fields.
template <class WettkampfDaten> bool IstImZeitraum(const WettkampfDaten& wk, Word ersterTag, Word letzterTag)
{
    return wk.ErsterAbschnitt >= ersterTag && wk.LetzterAbschnitt <= letzterTag;
}
