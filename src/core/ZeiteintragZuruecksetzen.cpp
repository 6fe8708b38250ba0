/*
 * Resets a best-time entry or a relay time to the empty time text of its distance; the layout of
 * that text depends on the distance number.
 */
#include "core/ZeiteintragZuruecksetzen.h"

#include <cstring>

namespace {
// Distances whose empty time has a digit, not a blank, in its first place.
bool HatZweistelligeMinuten(int strecke) { return strecke == 18 || strecke == 19 || strecke == 27 || strecke == 40; }
} // namespace

void SetzeBestzeiteintragZurueck(PEintragTyp& eintrag, int strecke)
{
    QString zeit = strecke < 23 ? QStringLiteral(" 0:00,00") : QStringLiteral(" 0:00:00,00");
    if (HatZweistelligeMinuten(strecke))
        zeit[0] = '0';
    eintrag.Zeit = zeit;
    eintrag.Datum = 0;
    eintrag.Ort = 0;
    eintrag.Wettkampf = 0;
    eintrag.IstVereinfachterWettkampf = false;
}

void SetzeStaffelzeitZurueck(StaffelTyp& eintrag, int strecke)
{
    // Clearing all bytes first leaves every other field zero before the time text is set.
    std::memset(static_cast<void*>(&eintrag), 0, sizeof eintrag);
    if (strecke == 44)
        eintrag.Zeit = QStringLiteral(" 0:00:00,00");
    else
        eintrag.Zeit = HatZweistelligeMinuten(strecke) ? QStringLiteral("00:00,00") : QStringLiteral(" 0:00,00");
}
