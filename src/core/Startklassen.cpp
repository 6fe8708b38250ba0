/*
 * Works out start classes from years of birth and dates: the relay class of entries, results and
 * stored relay times, the qualifying-time row for a swimmer, the control-time class of an age, and
 * the texts of sport classes. Relay-class lookups go through staffelklasse, which reads the
 * season's relay table from G() and yields null for a missing table or a number outside 1..15.
 * Each class search returns 1 when nothing else fits. Year texts are ordered byte by byte in the
 * files' code page by vergleiche, while class bounds are compared as numbers read through
 * ZahlAmTextanfang.
 */
#include "core/Startklassen.h"

#include <type_traits>

#include "core/Alter.h"
#include "core/Cp1252.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/Rekorddaten.h"
#include "core/TabellenDateien.h"
#include "core/Zeiten.h"

namespace {

// Byte-wise order of two short texts in the code page of the files.
int vergleiche(const QString& a, const QString& b)
{
    const QByteArray x = Cp1252::encode(a);
    const QByteArray y = Cp1252::encode(b);
    // Four-digit years order like numbers ("1985" < "1990"), but texts of different lengths do
    // not: "985" sorts after "1990".
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Class 1..15 of the season's relay table; null without a table or for another number.
const Staffelklasse* staffelklasse(int nr)
{
    const StaffelTabelle* tabelle = G().StaffelDaten.get();
    if (!tabelle || nr < 1 || nr > AnzahlStaffelklassen)
        return nullptr;
    return &tabelle->klasse(nr);
}

// A class counts as defined only when it has a name, so an unnamed slot of the table is treated as
// empty.
bool istDefiniert(const Staffelklasse* klasse) { return klasse && !klasse->Name.isEmpty(); }

bool summeInKlasse(const Staffelklasse& klasse, int summe)
{
    return ZahlAmTextanfang(klasse.Von) <= summe && summe <= ZahlAmTextanfang(klasse.Bis);
}

} // namespace

// --- Years of birth and age ranges of the entry logic ----------------------------------------------

QString StichtagsJahrgang(const QString& jahrgang, Word stichtag, BerechnungsartAlterTyp regel)
{
    const int jahr = ZahlAmTextanfang(jahrgang);
    // A year that reads as 0 or an invalid key date returns the text unchanged.
    if (jahr == 0 || !IstDatumGueltig(stichtag))
        return jahrgang;
    const QDate tag = DatumAlsDateTime(stichtag);
    const int t = tag.year();
    int verschiebung = 0;
    // For example, under Alter_Por a key date of 15 October is on or after 1 October, so "2010"
    // becomes "2009". With a key date of 30 September it stays "2010".
    switch (regel) {
    case BerechnungsartAlterTyp::Alter_Por:
        if (tag >= QDate(t, 10, 1))
            verschiebung = -1;
        break;
    case BerechnungsartAlterTyp::Alter_CanFNQ:
        if (tag <= QDate(t, 8, 31))
            verschiebung = 1;
        break;
    case BerechnungsartAlterTyp::Alter_Lux:
        if (tag <= QDate(t, 9, 15))
            verschiebung = 1;
        break;
    default:
        break;
    }
    if (verschiebung == 0)
        return jahrgang;
    // Padding keeps the result four digits, so it still compares byte-wise with other bounds: year
    // 99 plus 1 gives "0100".
    return QString::number(jahr + verschiebung).rightJustified(4, QLatin1Char('0')).left(4);
}

void AltersbereichAusJahrgaengen(const QString& von, const QString& bis, Word datum, QString& unten,
                                 QString& oben)
{
    // With the date in 2024, von "1980" and bis "1990" give unten "34" (2024 − 1990) and oben "44"
    // (2024 − 1980).
    if (von.size() == 4) {
        const int jahr = JahrAusDatum(datum);
        unten = QString::number(jahr - ZahlAmTextanfang(bis)).left(4);
        oben = QString::number(jahr - ZahlAmTextanfang(von)).left(4);
        return;
    }
    unten = von;
    oben = bis == QLatin1String("399") ? QStringLiteral("999") : bis;
}

void InitJahrgangsFilter(JahrgangsFilterTyp& filter)
{
    filter = JahrgangsFilterTyp{};
    // Von stays empty, which sorts before any year under vergleiche. Together with Bis "9999",
    // every four-digit year passes.
    filter.Bis.setText(QStringLiteral("9999"));
}

bool IstJahrgangImBereich(const JahrgangsFilterTyp& filter, const QString& jahrgang)
{
    return vergleiche(filter.Von, jahrgang) <= 0 && vergleiche(jahrgang, filter.Bis) <= 0;
}

// --- Relay classes of entries, results and relay times ---------------------------------------------

int ErmittleMeldungsKlasse(const PDatenTyp& daten, Word datum)
{
    QString unten, oben;
    AltersbereichAusJahrgaengen(daten.Von, daten.Bis, datum, unten, oben);
    // Class 1 is never compared, because it is the answer when none of 2..15 matches. Table
    // classes with an empty Von are skipped, so they cannot match an entry's empty bound.
    for (int k = 2; k <= AnzahlStaffelklassen; ++k) {
        const Staffelklasse* klasse = staffelklasse(k);
        if (klasse && !klasse->Von.isEmpty() && klasse->Von.text() == unten && klasse->Bis.text() == oben)
            return k;
    }
    return 1;
}

bool IstAlterInKlasse(int klasse, const QString& jahrgang, Word datum)
{
    const Staffelklasse* k = staffelklasse(klasse);
    // A year of birth that IstZeitEingetragen rejects, or an undefined class, yields false.
    if (!IstZeitEingetragen(jahrgang) || !istDefiniert(k))
        return false;
    return summeInKlasse(*k, AlterAusJahrgang(jahrgang, datum));
}

int ErmittleErgebnisKlasse(const QStringList& jahrgaenge, Word datum)
{
    // Only the first year is tested for being entered, so an empty list or an empty first year
    // gives class 1.
    if (jahrgaenge.isEmpty() || !IstZeitEingetragen(jahrgaenge.first()))
        return 1;
    int summe = 0;
    int masters = 0;
    for (const QString& jahrgang : jahrgaenge) {
        const int alter = AlterAusJahrgang(jahrgang, datum);
        if (IstMastersAlter(alter)) {
            summe += alter;
            ++masters;
        }
    }
    // The age sum counts only when exactly four swimmers are of masters age. Otherwise it becomes
    // 0, which matches a masters class only if its bounds include 0.
    if (masters != 4)
        summe = 0;
    for (int k = 2; k <= AnzahlStaffelklassen; ++k) {
        const Staffelklasse* klasse = staffelklasse(k);
        // The scan ends at the first undefined class, so classes after a gap in the table are
        // never reached.
        if (!istDefiniert(klasse))
            return 1;
        if (klasse->Masters) {
            if (summeInKlasse(*klasse, summe))
                return k;
        } else if (IstAlterInKlasse(k, jahrgaenge.first(), datum)) {
            for (qsizetype i = 1; i < jahrgaenge.size(); ++i)
                if (!IstAlterInKlasse(k, jahrgaenge.at(i), datum))
                    return 1;
            return k;
        }
    }
    return 1;
}

int ErmittleStaffelKlasse(const QString& von, const QString& bis, bool nachGrenzen,
                          const SNamensTyp (&teilnehmer)[4], Word datum)
{
    int summe = 0;
    int masters = 0;
    for (const SNamensTyp& t : teilnehmer) {
        const int alter = AlterAusJahrgang(t.Jahrgang, datum);
        if (IstMastersAlter(alter)) {
            summe += alter;
            ++masters;
        }
    }
    // Four masters-age swimmers aged 40, 45, 50 and 55 give the sum 190, which fits a masters
    // class with bounds 160 to 199. With fewer than four, the sum is 0.
    if (masters < 4)
        summe = 0;
    for (int k = 2; k <= AnzahlStaffelklassen; ++k) {
        // Without nachGrenzen, an undefined class simply fails IstAlterInKlasse and the loop moves
        // on. A class picked by the first swimmer still ends in 1 on any mismatch.
        if (!nachGrenzen) {
            if (IstAlterInKlasse(k, teilnehmer[0].Jahrgang, datum)) {
                for (int i = 1; i < 4; ++i)
                    if (!IstAlterInKlasse(k, teilnehmer[i].Jahrgang, datum))
                        return 1;
                return k;
            }
            continue;
        }
        const Staffelklasse* klasse = staffelklasse(k);
        // Here undefined classes are skipped rather than ending the scan as in
        // ErmittleErgebnisKlasse.
        if (!istDefiniert(klasse))
            continue;
        // A class fits either by the age sum or when its bound texts equal the time's own bounds.
        if (summeInKlasse(*klasse, summe) || (klasse->Von.text() == von && klasse->Bis.text() == bis))
            return k;
    }
    return 1;
}

// --- Qualifying rows ---------------------------------------------------------------------------------

int SuchePflichtzeit(const StammDatenTyp& stamm, const PflichtZeitenStreckenArray& zeilen, const QString& jahrgang,
                     bool exakt, bool nurHandicap, Byte handicap, const QString& bis, const QString& von)
{
    const int anzahl = static_cast<int>(zeilen.size());
    if (exakt) {
        // Empty bounds become the open range, so they match rows stored as "0000" and "9999".
        const QString unten = von.isEmpty() ? QStringLiteral("0000") : von;
        const QString oben = bis.isEmpty() ? QStringLiteral("9999") : bis;
        // With nurHandicap, sport class 0 finds no row.
        if (nurHandicap && handicap == 0)
            return 0;
        for (int i = 0; i < anzahl; ++i) {
            const PflichtZeitenTyp& z = zeilen[static_cast<size_t>(i)];
            if (IstZeitEingetragen(z.Zeit) && z.Handicap == handicap && z.Von.text() == unten && z.Bis.text() == oben)
                return i + 1;
        }
        return 0;
    }

    const QString bezug = StichtagsJahrgang(jahrgang, stamm.Stichtag, stamm.BerechnungsArtAlter);
    // Pass 3 depends on the calendar year at the time of the call, not on the meet.
    const QString diesesJahr = QString::number(Heute().year());
    // Every pass requires the sport class to match and the adjusted year to lie within the row's
    // bounds. Passes grow looser: first both bounds entered, then Von entered, then any row with
    // an entered time whose Bis is not the current year. A row fitting an earlier pass wins even
    // when it stands later in the table.
    for (int durchgang = 1; durchgang <= 3; ++durchgang) {
        for (int i = 0; i < anzahl; ++i) {
            const PflichtZeitenTyp& z = zeilen[static_cast<size_t>(i)];
            if (z.Handicap != handicap || vergleiche(z.Von, bezug) > 0 || vergleiche(bezug, z.Bis) > 0)
                continue;
            bool passt = false;
            switch (durchgang) {
            case 1:
                passt = IstZeitEingetragen(z.Von) && IstZeitEingetragen(z.Bis);
                break;
            case 2:
                passt = IstZeitEingetragen(z.Von);
                break;
            default:
                passt = z.Bis.text() != diesesJahr && IstZeitEingetragen(z.Zeit);
                break;
            }
            if (passt)
                return i + 1;
        }
    }
    return 0;
}

void ErgaenzeVonJahrgang(PflichtZeitenStreckenArray& zeilen, int zeile)
{
    // Row 1 has no predecessor, and rows outside the table are left alone.
    if (zeile < 2 || zeile > static_cast<int>(zeilen.size()))
        return;
    PflichtZeitenTyp& z = zeilen[static_cast<size_t>(zeile - 1)];
    if (z.Von.text() != QLatin1String("0000"))
        return;
    const QString vorherBis = zeilen[static_cast<size_t>(zeile - 2)].Bis.text();
    // A previous Bis of "2009" gives Von "2010". A previous Bis of "9999" leaves "0000".
    if (vergleiche(vorherBis, QStringLiteral("9999")) < 0)
        z.Von.setText(QString::number(ZahlAmTextanfang(vorherBis) + 1).rightJustified(4, QLatin1Char('0')));
    else
        z.Von.setText(QStringLiteral("0000"));
}

// --- Control-time classes -------------------------------------------------------------------------

int KontrollzeitenKlasse(const KontrollzeitenTyp& kontrollzeiten, const QString& jahrgang, Word datum)
{
    const int alter = AlterAusJahrgang(jahrgang, datum);
    // The table count comes from the array's extent, so the loop follows the size of
    // KontrollzeitenTyp::Tabellen.
    constexpr int anzahl = static_cast<int>(std::extent_v<decltype(KontrollzeitenTyp::Tabellen)>);
    for (int k = 1; k <= anzahl; ++k) {
        const KontrollzeitenTabelle& t = kontrollzeiten.Tabellen[k - 1];
        if (ZahlAmTextanfang(t.Von) <= alter && alter <= ZahlAmTextanfang(t.Bis))
            return k;
    }
    return 1;
}

int KontrollzeitenKlasse(const QString& jahrgang, Word datum)
{
    const KontrollzeitenTyp* kontrollzeiten = G().KontrollzeitenDaten.get();
    return kontrollzeiten ? KontrollzeitenKlasse(*kontrollzeiten, jahrgang, datum) : 1;
}

int KontrollzeitenKlasseDerPerson(int person, Word datum)
{
    // Person 0 stands for nobody and gets the first class without a lookup.
    if (person == 0)
        return 1;
    const PersonenGesamtTyp* p = PersonAusTabelle(G().Personentabelle, person);
    return p ? KontrollzeitenKlasse(p->Person.Jahrgang, datum) : 1;
}

// --- Sport classes -------------------------------------------------------------------------------

QString HandicapKlassenText(int wert, int art, bool nurZahl)
{
    QString text;
    if (nurZahl) {
        // For example, value 7 becomes " 7", and the final padding makes it " 7  ".
        text = QString::number(wert).rightJustified(2, QLatin1Char(' '));
    } else if (wert < 15) {
        static const char* const praefix[] = {"", "S", "SB", "SM"};
        // Kinds outside 1..3 get no prefix: value 5 of kind 2 gives "SB5 ", and of kind 0 gives "5
        // ".
        text = QLatin1String(art >= 1 && art <= 3 ? praefix[art] : praefix[0]) + QString::number(wert);
    } else if (wert == 15) {
        text = QStringLiteral("AB");
    } else {
        text = QStringLiteral("?");
    }
    return text.left(4).leftJustified(4, QLatin1Char(' '));
}

QString HandicapKlassenListe(const Byte (&klassen)[3])
{
    QStringList teile;
    for (int art = 1; art <= 3; ++art)
        teile << HandicapKlassenText(klassen[art - 1], art, false).remove(QLatin1Char(' '));
    return (QLatin1Char('(') + teile.join(QLatin1Char('/')) + QLatin1Char(')')).left(20);
}

int HandicapArtZuLage(int lage)
{
    switch (lage) {
    case 1:
    case 2:
    case 4:
        return 1;
    case 3:
        return 2;
    case 5:
        return 3;
    default:
        return 0;
    }
}

int HandicapKlasseFuerArt(bool mitHandicaps, int art, const Byte (&klassen)[3])
{
    if (!mitHandicaps || art < 1 || art > 3)
        return 0;
    return klassen[art - 1];
}

QString KlassenTextMitHandicap(const PDatenTyp& daten, bool mitHandicap, bool inKlammern)
{
    QString von = daten.Von, bis = daten.Bis;
    QString text = KlassenText(von, bis, inKlammern);
    if (mitHandicap && daten.Handicap) {
        // Only the first of the three sport classes is shown.
        const QString klasse = QString::number(daten.Handicaps[0]);
        text += inKlammern ? QStringLiteral(" (") + klasse + QLatin1Char(')') : QLatin1Char(' ') + klasse;
    }
    return text.left(20);
}

void LoescheHandicaps(Bool8& handicap, Byte (&klassen)[3])
{
    handicap = false;
    for (Byte& k : klassen)
        k = 0;
}

bool IstGeschlechtErlaubt(int geschlecht)
{
    // While no settings are loaded, only values up to 2 are allowed.
    return geschlecht <= 2 || (G().Einstellungen && G().Einstellungen->AuchDivers);
}

bool IstGueltigesStaffelGeschlecht(int geschlecht) { return geschlecht >= 1 && geschlecht <= 3; }

QString LenexAlterAttribut(int art) { return art == 0 ? QStringLiteral("agetotal") : QStringLiteral("age"); }
