/*
 * Converts between positions of the team-championship event orders, standard distance numbers and
 * optimisation indexes using fixed tables indexed from 1, with slot 0 unused. The position and
 * Masters tables hold standard distance numbers. OptimierungsStrecken holds the number for each
 * optimisation index, and the reverse mapping searches it. DMS position 8 is resolved in code,
 * because the 1500/800 m choice depends on sex and swap flag. Out-of-range arguments yield 0 or an
 * empty text instead of indexing past a table. Further functions test line-ups for names and list
 * teams.
 */
#include "core/DMSFolgen.h"

#include <algorithm>
#include <array>

namespace {

// Standard distance number per DMS position; the 18 at position 8 is never read, because
// DMSStreckenNrZuPosition answers that position before indexing.
constexpr std::array<int, AnzahlDMSPositionen + 1> DMSPositionen
    = {0, 20, 16, 11, 8, 3, 10, 21, 18, 2, 12, 7, 4, 14, 22, 6, 17, 15};
constexpr int DMSLangePosition = 8;

constexpr std::array<int, AnzahlOptimierungsIndizes + 1> OptimierungsStrecken
    = {0, 2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22};
constexpr int OptimierungsIndex1500 = 15;

constexpr std::array<std::array<int, AnzahlMastersDMSPositionen + 1>, 3> MastersPositionen = {{
    {},
    {0, 16, 11, 6, 3, 21, 18, 10, 7, 4, 20, 17, 15},
    {0, 16, 11, 8, 3, 21, 14, 12, 7, 2, 22, 17, 15},
}};

// Linear search of the table; a number not in it, such as 0 from an invalid position, gives index
// 0.
int OptimierungsIndexZuStreckenNr(int nr)
{
    for (int i = 1; i <= AnzahlOptimierungsIndizes; ++i)
        if (OptimierungsStrecken[static_cast<size_t>(i)] == nr)
            return i;
    return 0;
}

} // namespace

QString DMSStreckenfolge(int i)
{
    static const char* const folge[AnzahlDMSStreckenfolge] = {"L 100", "F 200", "B 100", "R 200", "S 100", "B  50",
        "L 200", "F1500", "S  50", "B 200", "R 100", "S 200", "F  50", "L 400", "R  50", "F 400", "F 100", "F 800"};
    if (i < 0 || i >= AnzahlDMSStreckenfolge)
        return {};
    return QString::fromLatin1(folge[i]);
}

int DMSStreckenNrZuPosition(int position, int geschlecht, bool tausch)
{
    if (position < 1 || position > AnzahlDMSPositionen)
        return 0;
    // Example: position 8, sex 2, no swap gives 18; sex 2 with swap gives 19, the number at
    // optimisation index 15.
    if (position == DMSLangePosition)
        return (geschlecht == 1 && !tausch) || (geschlecht == 2 && tausch) ? 19 : 18;
    return DMSPositionen[static_cast<size_t>(position)];
}

int DMSOptimierungsIndexZuPosition(int position, int geschlecht, bool tausch)
{
    return OptimierungsIndexZuStreckenNr(DMSStreckenNrZuPosition(position, geschlecht, tausch));
}

QString DMSStreckeZuPosition(int position, int geschlecht, bool tausch, bool nachPosition)
{
    // Not cut to the 5 characters of the DMS codes: a longer code cut would name another distance.
    const int nr = nachPosition ? DMSStreckenNrZuPosition(position, geschlecht, tausch) : position;
    return StandardStrecken(nr);
}

int StreckenNrZuOptimierungsIndex(int index)
{
    if (index < 1 || index > AnzahlOptimierungsIndizes)
        return 0;
    return OptimierungsStrecken[static_cast<size_t>(index)];
}

int DMSEingabeIndex(int zeile)
{
    return zeile;
}

int MastersDMSEingabeIndex(int zeile)
{
    // Skips the 1500 m place: row 14 stays 14, row 15 becomes index 16 and row 17 becomes 18.
    return zeile >= OptimierungsIndex1500 ? zeile + 1 : zeile;
}

bool IstDMSOptimierungsStrecke(int)
{
    return true;
}

bool IstMastersDMSOptimierungsStrecke(int index)
{
    return index >= 1 && index <= AnzahlOptimierungsIndizes && index != OptimierungsIndex1500;
}

int MastersDMSStreckenNrZuPosition(int folge, int position)
{
    if (folge < 1 || folge > 2 || position < 1 || position > AnzahlMastersDMSPositionen)
        return 0;
    return MastersPositionen[static_cast<size_t>(folge)][static_cast<size_t>(position)];
}

int MastersDMSIndexZuPosition(int folge, int position)
{
    const int index = OptimierungsIndexZuStreckenNr(MastersDMSStreckenNrZuPosition(folge, position));
    // Closes the gap of index 15 in the 17-place Masters list: order 1, position 5 is distance 21,
    // which is index 17 and place 16.
    return index > OptimierungsIndex1500 ? index - 1 : index;
}

QString MastersDMSStreckeZuPosition(int position, int folge)
{
    const int nr = MastersDMSStreckenNrZuPosition(folge, position);
    if (nr == 0)
        return {};
    return LagenStrAnzeige(StandardStrecken(nr)).left(5);
}

bool IstMastersDMSPositionGleich(int position)
{
    const int erste = MastersDMSStreckenNrZuPosition(1, position);
    // Position 1 is 16 in both orders, so true; position 3 is 6 against 8, so false. A 0 from an
    // invalid position never counts as equal.
    return erste != 0 && erste == MastersDMSStreckenNrZuPosition(2, position);
}

int DMSWettkampfNr(int abschnitt, int position, bool weiblich)
{
    // Example: section 2, position 3 gives 34 + 6 − 1 = 39 for women and 40 for men, so women get
    // odd numbers and men even ones.
    return (abschnitt - 1) * 34 + 2 * position - (weiblich ? 1 : 0);
}

QString LangeFreistilstrecke(int wert)
{
    return wert == 0 ? QStringLiteral("1500") : QStringLiteral("800");
}

namespace {

bool HatNamen(const MeldungsListe& liste, bool nachname)
{
    return std::any_of(liste.cbegin(), liste.cend(), [nachname](const MeldungsTyp& m) {
        return !(nachname ? m.Daten.Daten.Nachname : m.Daten.Daten.Vorname).isEmpty();
    });
}

} // namespace

bool HatDMSMeldungen(const MeldungsArrayTyp& listen, int geschlecht)
{
    // Clamped to the last slot the array holds, so a shorter array is scanned only as far as it
    // reaches; selector 0 starts at slot 2 and steps by 2.
    const int letzter = std::min<int>(AnzahlDMSMeldePlaetze, static_cast<int>(listen.size()) - 1);
    for (int platz = geschlecht == 0 ? 2 : 1; platz <= letzter; platz += 2)
        if (HatNamen(listen[static_cast<size_t>(platz)], false))
            return true;
    return false;
}

bool HatMastersDMSMeldungen(const MeldungsArrayTyp& listen)
{
    const int letzter = std::min<int>(AnzahlMastersDMSMeldePlaetze, static_cast<int>(listen.size()) - 1);
    for (int platz = 1; platz <= letzter; ++platz)
        if (HatNamen(listen[static_cast<size_t>(platz)], true))
            return true;
    return false;
}

TextListe DMSMannschaftenListe(const PersonenTabelleTyp& tabelle, int anzahl, bool dms)
{
    TextListe liste;
    for (int i = 1; i <= anzahl; ++i) {
        const PersonenGesamtTyp* person = PersonAusTabelle(tabelle, i);
        if (!person)
            continue;
        const int nr = dms ? person->Person.DMSMannschaft : person->Person.MastersDMSMannschaft;
        if (nr == 0)
            continue;
        // Teams are matched by number, so each team appears once however many persons belong to
        // it.
        const bool vorhanden
            = std::any_of(liste.cbegin(), liste.cend(), [nr](const TextListenEintrag& e) { return e.objekt == nr; });
        if (!vorhanden)
            liste.append({QString::number(nr) + QStringLiteral(". Mannschaft"), nr});
    }
    // Sorted as text, not by number, so "10. Mannschaft" comes before "2. Mannschaft".
    std::sort(liste.begin(), liste.end(), [](const TextListenEintrag& a, const TextListenEintrag& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    return liste;
}
