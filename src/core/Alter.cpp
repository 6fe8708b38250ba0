/*
 * Works out ages, age classes, Masters age groups and relay class ranges, and the texts for all of
 * them. An age is the difference of two years, taken from a year-of-birth text read by
 * `ZahlAmTextanfang` or from a date. `AltersklasseZuAlter` maps that age to a record class index.
 * Masters relay classes come from one table of text bounds, which `MastersStaffelKlasse`,
 * `NormiereKlassenGrenzen`, `StaffelklassenBis` and `StaffelAltersklasseZuGesamtalter` read.
 * `TrenneKlasseAb` and `KlassenText` turn class bounds into name text and back, and
 * `ZeigeStaffelGesamtalter` checks the age sum of a line-up against these classes.
 */
#include "core/Alter.h"

#include <algorithm>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/Rekorddaten.h"
#include "core/Strecken.h"
#include "core/Zeiten.h"

namespace {

struct MastersStaffelGrenzen {
    const char* von;
    const char* bis;
};

// Masters relay classes "A".."I" by the sum of the swimmers' ages.
constexpr MastersStaffelGrenzen MastersStaffelTabelle[AnzahlMastersStaffelklassen] = {
    {"80", "99"},    {"100", "119"}, {"120", "159"}, {"160", "199"}, {"200", "239"},
    {"240", "279"},  {"280", "319"}, {"320", "359"}, {"360", "999"},
};

bool istZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool istMastersBuchstabe(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('I'); }

// A whole text of digits (blanks around allowed); false for anything else.
bool leseGanzeZahl(const QString& text, int& zahl)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (!istZiffer(c))
            return false;
    bool ok = false;
    zahl = t.toInt(&ok);
    return ok;
}

} // namespace

int ZahlAmTextanfang(const QString& text)
{
    int i = 0;
    // Example: " 1985abc" skips one blank, reads 1985 and stops at 'a'; "abc" gives 0.
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    long long zahl = 0;
    for (; i < text.size() && istZiffer(text.at(i)); ++i) {
        zahl = zahl * 10 + (text.at(i).unicode() - '0');
        if (zahl > 1000000000LL) // far beyond any age, year or sum; keeps the number an int
            break;
    }
    return static_cast<int>(zahl);
}

// --- Ages ----------------------------------------------------------------------------------------

int AlterAusJahrgang(const QString& jahrgang, Word datum)
{
    if (!IstZeitEingetragen(jahrgang) || !IstDatumGueltig(datum))
        return 0;
    const int jahr = JahrAusDatum(datum);
    const int geburtsjahr = ZahlAmTextanfang(jahrgang);
    // A year of birth equal to or after the date's year gives 0, so 0 always means no usable age.
    if (geburtsjahr <= 0 || geburtsjahr >= jahr)
        return 0;
    return jahr - geburtsjahr;
}

int AlterAusGeburtsdatum(Word geburtsdatum, Word datum)
{
    if (!IstDatumGueltig(geburtsdatum) || !IstDatumGueltig(datum))
        return 0;
    // A birth date after the date's year would give a negative age, which no age byte can hold.
    return std::max(0, JahrAusDatum(datum) - JahrAusDatum(geburtsdatum));
}

int AltersklasseZuAlter(int alter)
{
    // Ages 100 to 104 fall into class 0 and are not wrapped into 0 to 4. Above that the age counts
    // modulo 100, so 120 gives the same class as 20.
    if (alter >= 100 && alter <= 104)
        return 0;
    const int a = alter % 100;
    if (a <= 5)
        return 0;
    // Examples: 12 gives 7, 18 and 19 give 13, 47 gives (27 / 5) + 14 = 19, and 99 gives the
    // highest class, 29.
    if (a <= 17)
        return a - 5;
    if (a <= 19)
        return 13;
    return (a - 20) / 5 + 14;
}

int AltersklasseAmDatum(Word geburtsdatum, Word datum)
{
    // A birth date on or after the date gives class 0.
    if (!IstDatumGueltig(geburtsdatum) || !IstDatumGueltig(datum) || geburtsdatum >= datum)
        return 0;
    return AltersklasseZuAlter(JahrAusDatum(datum) - JahrAusDatum(geburtsdatum));
}

int AltersklasseZuJahrgang(const QString& jahrgang, Word datum)
{
    const int geburtsjahr = ZahlAmTextanfang(jahrgang);
    const int jahr = JahrAusDatum(datum);
    // Without a year of birth the difference would be the calendar year itself, a made-up class.
    if (geburtsjahr == 0 || geburtsjahr > jahr)
        return 0;
    return AltersklasseZuAlter(jahr - geburtsjahr);
}

bool IstMastersAlter(int alter) { return alter >= 20; }

bool IstMastersNachGeburtsdatum(Word geburtsdatum)
{
    if (!IstDatumGueltig(geburtsdatum))
        return false;
    // Ages count years only, so 31 December of the current year has the current year's number.
    return Heute().year() - JahrAusDatum(geburtsdatum) >= 20;
}

QString MastersAltersgruppe(const QString& jahrgang, const QString& jahr)
{
    int geburtsjahr = 0;
    int bezugsjahr = 0;
    if (!leseGanzeZahl(jahrgang, geburtsjahr) || !leseGanzeZahl(jahr, bezugsjahr))
        return {};
    // Example: born 1980 with the year 2024 gives 44, and then group "40". A difference of 105
    // wraps to 5 and gives an empty group.
    const int differenz = (bezugsjahr - geburtsjahr) % 100;
    if (differenz < 20)
        return {};
    return QString::number(differenz / 5 * 5);
}

QString MastersAltersgruppeAmDatum(const QString& jahrgang, Word datum)
{
    return MastersAltersgruppe(jahrgang, JahrTextAusDatum(datum));
}

// Group 1 gives "AK 20" and group 2 gives "AK 25"; the text is cut to 6 characters.
QString MastersAKText(int gruppe) { return QStringLiteral("AK %1").arg(gruppe * 5 + 15).left(6); }

int KindAltersstufe(const QString& jahrgang, Word datum)
{
    const int alter = AlterAusJahrgang(jahrgang, datum);
    // Age 0 means no year of birth is known; such a swimmer is not taken for a small child.
    if (alter == 0)
        return 0;
    // Example: a year of birth 7 years before the date's year gives stage 1, and 9 years before
    // gives stage 2.
    if (alter <= 7)
        return 1;
    if (alter <= 10)
        return 2;
    return 0;
}

// Position 0 gives 21 and each further position 2 less, so position 5 gives 11.
int JugendklassenAlter(int position) { return 21 - 2 * position; }

// --- Class ranges and their texts ----------------------------------------------------------------

void MastersStaffelKlasse(int klasse, bool alsText, QString& von, QString& bis)
{
    if (klasse < 1 || klasse > AnzahlMastersStaffelklassen) {
        von.clear();
        bis.clear();
        return;
    }
    von = QString::fromLatin1(MastersStaffelTabelle[klasse - 1].von);
    // Only the text form of the last class shows "u.ä."; the bound form keeps "999", so that
    // `KlassenText` turns it into "360+".
    bis = (klasse == AnzahlMastersStaffelklassen && alsText) ? QStringLiteral("u.ä.")
                                                             : QString::fromLatin1(MastersStaffelTabelle[klasse - 1].bis);
}

void NormiereKlassenGrenzen(QString& von, QString& bis)
{
    if (von.size() == 1 && istMastersBuchstabe(von.at(0)))
        MastersStaffelKlasse(von.at(0).unicode() - 'A' + 1, false, von, bis);
    if (von.isEmpty())
        von = QStringLiteral("0000");
    if (bis.isEmpty())
        bis = QStringLiteral("9999");
}

QString KlassenText(QString& von, QString& bis, bool inKlammern)
{
    if (von.isEmpty() && bis.isEmpty())
        return {};
    NormiereKlassenGrenzen(von, bis);
    QString text;
    // Examples: "100" and "119" give "100 - 119", "45" and "999" give "45+", and "" with "9999"
    // gives "0000 - 9999".
    if (von == bis)
        text = von;
    else if (bis == QLatin1String("999"))
        text = von + QLatin1Char('+');
    else
        text = von + QStringLiteral(" - ") + bis;
    if (inKlammern)
        text = QStringLiteral(" (") + text + QLatin1Char(')');
    return text.left(15);
}

QString AltersbereichText(const QString& von, const QString& bis)
{
    QString v = von, b = bis;
    NormiereKlassenGrenzen(v, b);
    return (v + QStringLiteral(" - ") + b).left(15);
}

QString StaffelklassenBis(const QString& von)
{
    for (const MastersStaffelGrenzen& k : MastersStaffelTabelle)
        if (von == QLatin1String(k.von))
            return QString::fromLatin1(k.bis);
    // Examples: "100" gives "119", a four-character year "1990" or one letter gives "9999", and
    // "45" gives "999".
    return (von.size() == 1 || von.size() == 4) ? QStringLiteral("9999") : QStringLiteral("999");
}

void TrenneKlasseAb(QString& name, QString& von, QString& bis)
{
    von.clear();
    bis.clear();
    const qsizetype zu = name.indexOf(QLatin1Char(')'));
    // Traced with "SG Rhein-Main (100-119) (M)": the first ')' closes "119", and the character
    // before it is a digit, so the split goes on.
    if (zu < 1)
        return;
    const QChar vorher = name.at(zu - 1);
    if (!istZiffer(vorher) && vorher != QLatin1Char('+') && !istMastersBuchstabe(vorher))
        return;
    // The name is split only when a further ')' follows the class; "Team (100-119)" on its own
    // stays as it is.
    if (name.indexOf(QLatin1Char(')'), zu + 1) < 0)
        return;
    // The parenthesis that opens this class, not the first one of the name: team names may hold
    // parentheses and hyphens of their own ("SG Rhein-Main (100-119) (M)").
    const qsizetype auf = name.lastIndexOf(QLatin1Char('('), zu);
    if (auf < 0)
        return;
    const QString innen = name.mid(auf + 1, zu - auf - 1);
    const qsizetype strich = innen.indexOf(QLatin1Char('-'));
    if (strich >= 0) {
        // Blanks around the hyphen ("100 - 119", as KlassenText writes it) are no part of a bound.
        von = innen.left(strich).trimmed().left(4);
        bis = innen.mid(strich + 1).trimmed().left(4);
    } else {
        const QString t = innen.trimmed();
        if (t.size() == 1 && istMastersBuchstabe(t.at(0))) {
            von = t;
        } else if (t.contains(QLatin1Char('+'))) {
            von = QString(t).remove(QLatin1Char('+')).trimmed().left(4);
            bis = QStringLiteral("999");
        } else {
            von = t.left(4);
            bis = von;
        }
    }
    // The blank in front of '(' goes too, so the traced name becomes "SG Rhein-Main (M)".
    const qsizetype anfang = auf > 0 ? auf - 1 : auf;
    name.remove(anfang, zu - anfang + 1);
}

int StaffelAltersklasseZuGesamtalter(int summe)
{
    for (int k = 1; k <= AnzahlMastersStaffelklassen; ++k) {
        const MastersStaffelGrenzen& g = MastersStaffelTabelle[k - 1];
        // The last class has no upper limit: a sum of 500 gives 9, 150 gives 3, and 79 gives 0.
        if (ZahlAmTextanfang(QLatin1String(g.von)) <= summe &&
            (k == AnzahlMastersStaffelklassen || summe <= ZahlAmTextanfang(QLatin1String(g.bis))))
            return k;
    }
    return 0;
}

// --- Age sum of a relay line-up --------------------------------------------------------------------

StaffelGesamtalterAnzeige ZeigeStaffelGesamtalter(const QStringList& jahrgaenge, Word datum,
                                                  const QString& lagenStr, const QString& von,
                                                  const QString& bis)
{
    constexpr int HoechstensSchwimmer = 9;
    StaffelGesamtalterAnzeige anzeige;
    const int anzahl = StaffelAnzahlAusLagenStr(lagenStr);
    // Swimmers without a usable age add nothing and are not counted.
    for (int i = 0; i < jahrgaenge.size() && i < HoechstensSchwimmer; ++i) {
        const int alter = AlterAusJahrgang(jahrgaenge.at(i), datum);
        if (alter > 0) {
            anzeige.summe += alter;
            ++anzeige.gezaehlt;
        }
    }
    if (anzeige.gezaehlt == 0)
        return anzeige;
    // Example: a four-swimmer relay with only three known ages is shown red with the partial sum.
    if (anzeige.gezaehlt < anzahl) {
        anzeige.rot = true;
        return anzeige;
    }
    bool passt = false;
    const int klasse = StaffelAltersklasseZuGesamtalter(anzeige.summe);
    if (klasse > 0) {
        QString kVon, kBis;
        MastersStaffelKlasse(klasse, false, kVon, kBis);
        // Example: ages 30, 35, 40 and 45 sum to 150, class 3, which fits only when the relay's
        // bounds are "120" and "159". For class 9 the upper bound is not compared.
        passt = kVon == von && (klasse == AnzahlMastersStaffelklassen || kBis == bis);
    }
    constexpr int Freiwasserstaffel = 44; // "F3x1250": its bounds are a free range of age sums
    // This relay's bounds are any range of sums, so only the numeric range is checked.
    if (!passt && StreckenIndexZuLagenStr(lagenStr) == Freiwasserstaffel)
        passt = ZahlAmTextanfang(von) <= anzeige.summe && anzeige.summe <= ZahlAmTextanfang(bis);
    anzeige.rot = !passt;
    return anzeige;
}

// --- Relay classes of the season ------------------------------------------------------------------

QString StaffelklassenBezeichnung(const Staffelklasse& klasse, bool mitBereich)
{
    QString text = klasse.Name.text();
    const QString von = klasse.Von.text();
    const QString bis = klasse.Bis.text();
    // Bounds "00" to "99" add no range. Otherwise the name is followed, for example, by "
    // (80-99)", and the whole text is cut to 20 characters.
    if (mitBereich && !(von == QLatin1String("00") && bis == QLatin1String("99"))) {
        if (bis == QLatin1String("999"))
            text += QStringLiteral(" (") + von + QStringLiteral(" u.ä.)");
        else
            text += QStringLiteral(" (") + von + QLatin1Char('-') + bis + QLatin1Char(')');
    }
    return text.left(20);
}

QString StaffelklassenBezeichnung(int klasse, bool mitBereich)
{
    const StaffelTabelle* tabelle = G().StaffelDaten.get();
    if (!tabelle || klasse < 1 || klasse > AnzahlStaffelklassen)
        return {};
    return StaffelklassenBezeichnung(tabelle->klasse(klasse), mitBereich);
}

TextListe StaffelklassenListe(bool mitOffenerKlasse)
{
    TextListe liste;
    const StaffelTabelle* tabelle = G().StaffelDaten.get();
    if (!tabelle)
        return liste;
    const bool mitBereich = G().Einstellungen && G().Einstellungen->Staffelbezeichnungen;
    // Listing stops at the first class without a name; later classes are not shown even if they
    // are named.
    for (int k = mitOffenerKlasse ? 1 : 2; k <= AnzahlStaffelklassen; ++k) {
        const Staffelklasse& klasse = tabelle->klasse(k);
        if (klasse.Name.isEmpty())
            break;
        liste.append({StaffelklassenBezeichnung(klasse, mitBereich), k});
    }
    return liste;
}

void FuelleStaffelklassenCombo(TextListe& combo, bool mitOffenerKlasse)
{
    combo = StaffelklassenListe(mitOffenerKlasse);
}

TextListe RekordAltersklassenListe()
{
    TextListe liste;
    const auto& tabellen = G().AltersklassenrekordTabellen;
    // Index 1 of the age-group record tables is read; with fewer than two tables or an empty slot
    // the list is empty.
    if (tabellen.size() < 2 || !tabellen[1])
        return liste;
    for (int ak = 1; ak <= AnzahlAltersklassen; ++ak) {
        const QString name = tabellen[1]->klasse(ak).Name.text();
        // Unnamed classes are skipped and listing goes on, unlike the relay class list, which
        // stops at the first unnamed class.
        if (!name.isEmpty())
            liste.append({name, ak});
    }
    return liste;
}

void FuelleRekordAltersklassenCombo(TextListe& combo) { combo = RekordAltersklassenListe(); }
