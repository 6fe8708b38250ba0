#include "communication/ICalendarOptionen.h"

#include <algorithm>

#include "core/ErgebnisRoutinen.h"

QStringList ErinnerungsAnzahlen()
{
    QStringList l;
    for (int i = 1; i <= 9; ++i)
        l << QString::number(i);
    return l;
}

QStringList ErinnerungsEinheiten()
{
    return {QStringLiteral("Tag(e)"), QStringLiteral("Woche(n)"), QStringLiteral("Monat(e)")};
}

int ErinnerungsCode(int anzahlIndex, int einheitIndex)
{
    return std::max(anzahlIndex, 0) + 10 * std::max(einheitIndex, 0);
}

std::pair<int, int> ErinnerungsIndizes(int code)
{
    // A units digit of 9 names no count ("1" … "9" are indexes 0 … 8): such a byte is as unreadable
    // as one beyond the units.
    const auto [anzahl, einheit] = ZerlegeErinnerungscode(code);
    if (anzahl > 8)
        return {0, 0};
    return {anzahl, einheit};
}

ErinnerungsZeile ErinnerungsZeileAktiv(bool eintrag, bool mitErinnerung)
{
    return {eintrag, eintrag && mitErinnerung};
}
