/*
 * Translates between LENEX attribute texts and the data model's codes, in both directions. The
 * readers (…AusLenex) map a missing or unknown value to a fixed fallback instead of failing. Most
 * of them use small tables searched by IndexIn from a start index that skips empty or reserved
 * rows. The writers (Lenex…) turn model values back into text through the same tables via TextIn,
 * so both directions agree on each index. Times, reaction times and dates are parsed and formatted
 * by hand with fixed-width digit handling.
 */
#include "exchange/LenexCodes.h"

#include <array>

#include "core/Datum.h"
#include "exchange/Lenex.h"

namespace {

// Nation codes by index. Row 8 is the Czech Republic. Row 27 is a second row of Slovakia: it
// writes "SVK" so a stored 27 keeps its country, and "SVK" is read back to row 32.
constexpr std::array<const char*, AnzahlNationen + 1> NationsCodes = {
    "",    "GER", "NED", "BEL", "LUX", "FRA", "SUI", "AUT", "CZE", "POL", "DEN", "HUN", "ESP", "POR",
    "ITA", "GBR", "IRL", "ISL", "NOR", "SWE", "FIN", "RUS", "LTU", "LAT", "EST", "BLR", "UKR", "SVK",
    "GRE", "CRO", "LIE", "ALB", "SVK", "SLO", "ROU", "BUL", "SRB", "BIH", "MKD", "TUR", "SYR", "MON",
    "AND", "GEO", "ARM", "KAZ", "CYP", "ISR", "JOR", "MAR", "ALG", "TUN", "LBA", "EGY"};
// Index of the second Slovakia row; NationAusLenex skips it, so "SVK" reads as 32 only.
constexpr int DoppelteNation = 27;

// Stroke names by model index. Row 0 is empty and readers search from 1, so an empty value matches
// nothing and falls back.
constexpr std::array<const char*, 10> Lagen = {"",     "FLY",     "BACK",    "BREAST",   "FREE",
                                               "MEDLEY", "UNKNOWN", "APNEA", "IMMERSION", "SURFACE"};
// Technique names by index; "?" at 7 is a real row that the reader can match as well.
constexpr std::array<const char*, 8> Techniken = {"", "GLIDE", "KICK", "PULL", "START", "TURN", "DIVE", "?"};
// No empty row here: readers search from 0, so "YEAR" is type 0, the same value an unknown text
// gives.
constexpr std::array<const char*, 5> AgedateTypen = {"YEAR", "DATE", "POR", "CAN.FNQ", "LUX"};
// Rows 0 and 1 are empty. 1 is a valid result with no status text, and StatusAusLenex searches
// from 2 so that an empty value matches neither.
constexpr std::array<const char*, 7> Status = {"", "", "DSQ", "DNS", "DNF", "WDR", "EXH"};

// Linear search from ab, comparing exactly (case matters); -1 when no row from there matches.
template <size_t N> int IndexIn(const std::array<const char*, N>& tabelle, const QString& wert, int ab)
{
    for (int i = ab; i < static_cast<int>(N); ++i)
        if (wert == QLatin1String(tabelle[static_cast<size_t>(i)]))
            return i;
    return -1;
}

// An out-of-range index gives an empty text instead of reading past the table.
template <size_t N> QString TextIn(const std::array<const char*, N>& tabelle, int index)
{
    if (index < 0 || index >= static_cast<int>(N))
        return {};
    return QLatin1String(tabelle[static_cast<size_t>(index)]);
}

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Digits only, 1 to `max` of them.
bool NurZiffern(QStringView s, int max)
{
    if (s.isEmpty() || s.size() > max)
        return false;
    for (QChar c : s)
        if (!IstZiffer(c))
            return false;
    return true;
}

// Pads to two digits with a leading zero: 5 gives "05", while 123 keeps all three digits.
QString Zweistellig(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

// ---- LENEX value -> data model ----------------------------------------------------------------

QString ZeitAusLenex(const QString& wert, bool mitStunden)
{
    // Empty gives empty, so a missing time stays apart from "NT"; LeseZeitAttribut passes "NT" for
    // a present but empty value.
    if (wert.isEmpty())
        return {};
    int h = 0, m = 0, s = 0, hh = 0;
    bool gelesen = false;
    if (wert != QLatin1String("NT")) {
        // "HH:MM:SS.hh"; shorter forms ("M:SS.hh", "SS.hh") are taken as well.
        const qsizetype punkt = wert.indexOf(QLatin1Char('.'));
        // The part after the first '.' is the fraction. Without a dot it is empty and counts as 0
        // hundredths.
        const QStringView ganz = punkt >= 0 ? QStringView(wert).left(punkt) : QStringView(wert);
        const QStringView bruch = punkt >= 0 ? QStringView(wert).mid(punkt + 1) : QStringView();
        // Up to three parts split at ':' without building a list: this runs for every time.
        QStringView teile[3];
        int anzahl = 0;
        bool zuViele = false;
        // Splits ganz at each ':' into at most three views. A fourth part, as in "1:2:3:4", sets
        // zuViele and the value is not read.
        for (QStringView rest = ganz;;) {
            const qsizetype p = rest.indexOf(u':');
            if (anzahl == 3) {
                zuViele = true;
                break;
            }
            teile[anzahl++] = p < 0 ? rest : rest.left(p);
            if (p < 0)
                break;
            rest = rest.sliced(p + 1);
        }
        // The fraction must be absent or one or two digits, so "12.345" stays unread.
        if (!zuViele && (bruch.isEmpty() || NurZiffern(bruch, 2))) {
            gelesen = true;
            int werte[3] = {0, 0, 0};
            // Parts are right-aligned. For "1:05" anzahl is 2 and versatz 1, so 1 goes to minutes
            // and 5 to seconds. An empty part such as in ":05" fails NurZiffern.
            const int versatz = 3 - anzahl;
            for (int i = 0; i < anzahl; ++i) {
                if (!NurZiffern(teile[i], 2)) {
                    gelesen = false;
                    break;
                }
                werte[versatz + i] = teile[i].toInt();
            }
            h = werte[0];
            m = werte[1];
            s = werte[2];
            // A single fraction digit means tenths: ".5" gives 50 hundredths, ".05" gives 5.
            hh = bruch.isEmpty() ? 0 : bruch.toInt() * (bruch.size() == 1 ? 10 : 1);
            // Hours are held to two digits by NurZiffern but not otherwise limited; minutes or
            // seconds above 59 make the value unreadable.
            if (m > 59 || s > 59)
                gelesen = false;
        }
    }
    if (!gelesen)
        h = m = s = hh = 0; // "NT" and anything unreadable: no time
    // Written digit by digit: this runs for every result and split of a file.
    char16_t puffer[11];
    int n = 0;
    const auto zwei = [&](int wert, char16_t danach) {
        // wert / 10 % 10 keeps only the tens digit, so each field writes exactly two characters.
        puffer[n++] = char16_t(u'0' + wert / 10 % 10);
        puffer[n++] = char16_t(u'0' + wert % 10);
        if (danach)
            puffer[n++] = danach;
    };
    // Hours are written when asked for or not zero. "00:01:05.32" without hours gives "01:05,32",
    // which the step below turns into " 1:05,32".
    if (mitStunden || h != 0)
        zwei(h, u':');
    zwei(m, u':');
    zwei(s, u',');
    zwei(hh, 0);
    // Only the first character is blanked, and only when it is '0': "00:00:00.00" without hours
    // gives " 0:00,00".
    if (puffer[0] == u'0')
        puffer[0] = u' ';
    return QString(reinterpret_cast<const QChar*>(puffer), n);
}

QString ReaktionszeitAusLenex(const QString& wert)
{
    bool ok = false;
    const int n = wert.toInt(&ok);
    // The value counts hundredths: "65" gives "+0,65" and "-123" gives "-1,23". Anything that is
    // not a number, or is outside ±9999, gives "+0,00".
    if (!ok || n < -9999 || n > 9999)
        return QStringLiteral("+0,00");
    const QChar vorzeichen = wert.startsWith(QLatin1Char('-')) ? u'-' : u'+';
    const int betrag = n < 0 ? -n : n;
    return QStringLiteral("%1%2,%3").arg(vorzeichen).arg(betrag / 100).arg(Zweistellig(betrag % 100));
}

QString DatumTextAusLenex(const QString& wert)
{
    // "yyyy-mm-dd", also with a time behind it ("2025-02-02T00:00:00").
    if (wert.size() < 10 || wert.at(4) != u'-' || wert.at(7) != u'-' || !NurZiffern(QStringView(wert).left(4), 4) ||
        !NurZiffern(QStringView(wert).mid(5, 2), 2) || !NurZiffern(QStringView(wert).mid(8, 2), 2) ||
        (wert.size() > 10 && wert.at(10) != u'T' && wert.at(10) != u' '))
        return {};
    // Reorders "2025-02-02" to "02.02.2025"; the checks above make sure only digits land in the
    // result.
    return wert.mid(8, 2) + QLatin1Char('.') + wert.mid(5, 2) + QLatin1Char('.') + wert.left(4);
}

Byte StatusAusLenex(const QString& wert)
{
    // "SICK" has no row of its own and is read as 4, the DNF row.
    if (wert == QLatin1String("SICK"))
        return 4;
    const int i = IndexIn(Status, wert, 2);
    // Any other unmatched value, empty included, is a valid result (1).
    return static_cast<Byte>(i < 0 ? 1 : i);
}

Byte LageAusLenex(const QString& wert)
{
    const int i = IndexIn(Lagen, wert, 1);
    // An unmatched stroke becomes 6, the "UNKNOWN" row.
    return static_cast<Byte>(i < 0 ? 6 : i);
}

char LagenbuchstabeAusLenex(const QString& wert)
{
    const int i = IndexIn(Lagen, wert, 1);
    // Only rows 1..5 have letters, so "FLY" gives 'S'; "UNKNOWN", the rows after it and unmatched
    // values give 'U'.
    return (i >= 1 && i <= 5) ? "SRBFL"[i - 1] : 'U';
}

char BahnAusLenex(const QString& wert)
{
    // The same pairs as LenexBahn, read the other way; no match gives 'X'.
    static const std::array<std::pair<const char*, char>, 6> bahnen = {
        {{"SCM", 'K'}, {"LCM", 'L'}, {"OPEN", 'O'}, {"SCM16", '1'}, {"SCM20", '2'}, {"SCM33", '3'}}};
    for (const auto& [code, buchstabe] : bahnen)
        if (wert == QLatin1String(code))
            return buchstabe;
    return 'X';
}

Byte GeschlechtAusLenex(const QString& wert)
{
    if (wert == QLatin1String("M"))
        return 1;
    if (wert == QLatin1String("F"))
        return 2;
    // Both "X" and "A" read as mixed (3).
    if (wert == QLatin1String("X") || wert == QLatin1String("A"))
        return 3;
    return 0;
}

char GeschlechtsbuchstabeAusLenex(const QString& wert)
{
    // Indexes "-MWG" with GeschlechtAusLenex's 0..3, so "F" gives 'W' and an unknown value gives
    // '-'.
    return "-MWG"[GeschlechtAusLenex(wert)];
}

char RundeAusLenex(const QString& wert)
{
    // Results and announcements map rounds differently: the swim-off codes give 'A' here but 'Z'
    // in WKArtAusLenex, and "GER.RES" is known only here.
    if (wert == QLatin1String("FIN"))
        return 'F';
    if (wert == QLatin1String("SOP") || wert == QLatin1String("SOQ") || wert == QLatin1String("SOS"))
        return 'A';
    if (wert == QLatin1String("GER.RES"))
        return 'N';
    if (wert == QLatin1String("PRE"))
        return 'V';
    if (wert == QLatin1String("SEM") || wert == QLatin1String("QUA"))
        return 'Z';
    return 'E'; // missing, "TIM", "FHT" and anything else
}

char WKArtAusLenex(const QString& wert)
{
    if (wert == QLatin1String("PRE"))
        return 'V';
    if (wert == QLatin1String("FIN"))
        return 'F';
    if (wert == QLatin1String("SOP") || wert == QLatin1String("SOQ") || wert == QLatin1String("SOS") ||
        wert == QLatin1String("SEM") || wert == QLatin1String("QUA"))
        return 'Z';
    return 'E';
}

Byte NationAusLenex(const QString& code)
{
    // Only three-letter codes are looked up, and in any case: "ger" gives 1, "GERM" gives 0.
    if (code.size() != 3)
        return 0;
    const QString gross = code.toUpper();
    for (int i = 1; i <= AnzahlNationen; ++i)
        if (i != DoppelteNation && gross == QLatin1String(NationsCodes[static_cast<size_t>(i)]))
            return static_cast<Byte>(i);
    return 0;
}

Byte TimingAusLenex(const QString& wert)
{
    if (wert == QLatin1String("AUTOMATIC"))
        return 3;
    if (wert == QLatin1String("MANUAL1"))
        return 1;
    if (wert == QLatin1String("MANUAL3"))
        return 2;
    return 0;
}

Byte VeranstaltungsartAusLenex(const QString& wert)
{
    // Empty gives 0, and every other unknown type gives 2.
    if (wert.isEmpty())
        return 0;
    if (wert == QLatin1String("MASTERS"))
        return 1;
    if (wert == QLatin1String("HANDICAP"))
        return 3;
    return 2;
}

Byte TechnikAusLenex(const QString& wert)
{
    const int i = IndexIn(Techniken, wert, 1);
    return static_cast<Byte>(i < 0 ? 0 : i);
}

Byte HandicapAusLenex(const QString& wert)
{
    bool ok = false;
    const int n = wert.toInt(&ok);
    // A plain number outside 1..14 gives 0 without any look for a suffix.
    if (ok)
        return static_cast<Byte>(n >= 1 && n <= 14 ? n : 0);
    // The text after the first dot decides: "GER.AB" gives "AB" and so class 15, while "X.Y.AB"
    // leaves "Y.AB" and gives 0.
    const qsizetype punkt = wert.indexOf(QLatin1Char('.'));
    if (punkt >= 0) {
        const QStringView rest = QStringView(wert).mid(punkt + 1);
        if (rest == QLatin1String("AB") || rest == QLatin1String("GB"))
            return 15;
    }
    return 0;
}

Byte AgedateTypAusLenex(const QString& wert)
{
    const int i = IndexIn(AgedateTypen, wert, 0);
    return static_cast<Byte>(i < 0 ? 0 : i);
}

// ---- data model -> LENEX value ----------------------------------------------------------------

QString LenexZeit(const QString& zeit)
{
    bool ziffer = false;
    // A '-' or '_' anywhere marks an empty field, and a text without any digit 1..9 is a zero
    // time; both are written "NT".
    for (QChar c : zeit) {
        if (c == u'-' || c == u'_')
            return QStringLiteral("NT");
        if (c >= u'1' && c <= u'9')
            ziffer = true;
    }
    if (!ziffer)
        return QStringLiteral("NT");
    QString t = zeit;
    // A leading blank becomes '0': " 1:05,32" turns into "01:05,32", then "01:05.32", then
    // "00:01:05.32".
    if (t.at(0) == u' ')
        t[0] = u'0';
    if (t.at(t.size() - 1) == u' ')
        t[t.size() - 1] = u'0';
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.count(QLatin1Char(':')) < 2)
        t.prepend(QLatin1String("00:"));
    return t;
}

QString LenexDatum(Word tag)
{
    // A missing or invalid day number writes "0000-00-00".
    if (tag == KeinDatum || !IstDatumGueltig(tag))
        return QStringLiteral("0000-00-00");
    return LenexDatumAusText(DatumAlsText(tag));
}

QString LenexDatumAusText(const QString& datum)
{
    QString d = datum.trimmed();
    // An eight-character text is handed to ErgaenzeJahrhundert first. Afterwards only a
    // ten-character text is reordered; any other length gives "0000-00-00".
    if (d.size() == 8)
        ErgaenzeJahrhundert(d);
    if (d.size() != 10)
        return QStringLiteral("0000-00-00");
    // Reorders by position only: "02.02.2025" gives "2025-02-02".
    return d.mid(6, 4) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.left(2);
}

QString LenexUhrzeit(const QString& uhrzeit)
{
    QString u = uhrzeit;
    // " 9:30" gives "09:30", and "9:30" also gets its leading zero in the next step.
    if (!u.isEmpty() && u.at(0) == u' ')
        u[0] = u'0';
    // "9:30" is no LENEX time of day either.
    if (u.size() == 4 && u.at(1) == u':')
        u.prepend(QLatin1Char('0'));
    return u;
}

QString LenexBahn(char bahn)
{
    // The inverse of BahnAusLenex; 'X' and unknown letters give an empty text.
    switch (bahn) {
    case 'K': return QStringLiteral("SCM");
    case 'L': return QStringLiteral("LCM");
    case 'O': return QStringLiteral("OPEN");
    case '1': return QStringLiteral("SCM16");
    case '2': return QStringLiteral("SCM20");
    case '3': return QStringLiteral("SCM33");
    default: return {};
    }
}

QString LenexGeschlecht(int geschlecht)
{
    switch (geschlecht) {
    case 1: return QStringLiteral("M");
    case 2: return QStringLiteral("F");
    case 3: return QStringLiteral("X");
    default: return {};
    }
}

QString LenexEventGeschlecht(int geschlecht, bool gemischtAlsX)
{
    // Mixed events are written "A" unless gemischtAlsX is set, in which case LenexGeschlecht
    // writes "X".
    if (geschlecht == 3 && !gemischtAlsX)
        return QStringLiteral("A");
    return LenexGeschlecht(geschlecht);
}

QString LenexLage(int lage) { return TextIn(Lagen, lage); }

int LagenIndexAusBuchstabe(char buchstabe)
{
    // The letter order follows Lagen rows 1..6: 'S' gives 1 (FLY) and 'U' gives 6 (UNKNOWN); any
    // other letter gives 0.
    static constexpr char lagen[] = "SRBFLU";
    for (int i = 0; i < 6; ++i)
        if (lagen[i] == buchstabe)
            return i + 1;
    return 0;
}

QString LenexNation(int nation)
{
    // Only 1..AnzahlNationen are written; 0 and other values give an empty text.
    if (nation < 1 || nation > AnzahlNationen)
        return {};
    return TextIn(NationsCodes, nation);
}

// Status 0 and 1 give an empty text, since their rows are empty.
QString LenexStatus(int status) { return TextIn(Status, status); }

QString LenexTiming(int timing)
{
    switch (timing) {
    case 1: return QStringLiteral("MANUAL1");
    case 2: return QStringLiteral("MANUAL3");
    case 3: return QStringLiteral("AUTOMATIC");
    default: return {};
    }
}

QString LenexVeranstaltungsart(int art)
{
    // Only masters and handicap have a type text. Every other value gives empty, which
    // VeranstaltungsartAusLenex reads back as 0.
    if (art == 1)
        return QStringLiteral("MASTERS");
    if (art == 3)
        return QStringLiteral("HANDICAP");
    return {};
}

QString LenexTechnik(int technik) { return TextIn(Techniken, technik); }

QString LenexReaktionszeit(const QString& zeit)
{
    // "+s,hh": sign, whole seconds, hundredths.
    QString t = zeit.trimmed();
    QChar vorzeichen = u'+';
    // A leading sign is taken off the text and kept; without one, '+' is used.
    if (!t.isEmpty() && (t.at(0) == u'+' || t.at(0) == u'-')) {
        vorzeichen = t.at(0);
        t.remove(0, 1);
    }
    const qsizetype komma = t.indexOf(QLatin1Char(','));
    const QString sekunden = (komma >= 0 ? t.left(komma) : t).trimmed();
    QString hundertstel = komma >= 0 ? t.mid(komma + 1).trimmed() : QString();
    bool ok1 = true, ok2 = true;
    const int s = sekunden.isEmpty() ? 0 : sekunden.toInt(&ok1);
    // A single digit is tenths: "+0,6" becomes 60 hundredths.
    if (hundertstel.size() == 1)
        hundertstel += QLatin1Char('0');
    const int hh = hundertstel.isEmpty() ? 0 : hundertstel.left(2).toInt(&ok2);
    // Unreadable parts or a zero time give "0". Otherwise the result is in hundredths: "+0,65"
    // gives "+65" and "-1,2" gives "-120".
    if (!ok1 || !ok2 || s < 0 || hh < 0 || (s == 0 && hh == 0))
        return QStringLiteral("0");
    return QString(vorzeichen) + QString::number(s * 100 + hh);
}

QString LenexAgedateTyp(int typ) { return TextIn(AgedateTypen, typ); }

QString HandicapKlasseText(int klasse)
{
    // Class 15 is written "GER.AB", which HandicapAusLenex reads back as 15; any other class
    // outside 1..14 gives "?".
    if (klasse >= 1 && klasse <= 14)
        return QString::number(klasse);
    if (klasse == 15)
        return QStringLiteral("GER.AB");
    return QStringLiteral("?");
}

QString LenexHandicapElement(int frei, int brust, int lagen, const QString& ausnahmen)
{
    QString z = QStringLiteral("<HANDICAP ");
    // Each value is escaped and followed by a blank, and zero classes are left out. For example,
    // frei 5 alone gives '<HANDICAP free="5" />'.
    const auto attribut = [&z](const char* name, const QString& wert) {
        z += QLatin1String(name) + QLatin1String("=\"") + MaskiereXML(wert) + QLatin1String("\" ");
    };
    if (frei != 0)
        attribut("free", HandicapKlasseText(frei));
    if (brust != 0)
        attribut("breast", HandicapKlasseText(brust));
    if (lagen != 0)
        attribut("medley", HandicapKlasseText(lagen));
    if (!ausnahmen.isEmpty())
        attribut("exception", ausnahmen);
    z += QLatin1String("/>");
    return z;
}
