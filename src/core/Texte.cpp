/*
 * Text helpers for fixed-width output, character replacement, transliteration, cent amounts, edit
 * distance and e-mail checks. Every function takes its input by value or const reference and
 * returns a new string or number. The only shared state is the static replacement table and the
 * compiled e-mail pattern. Amount texts use a comma and are at most 8 characters wide, so
 * `BetragAusText` reads back what `BetragAlsText` writes as long as the text was not cut.
 */
#include "core/Texte.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/Cp1252.h"

QString Leerzeichen(int anzahl)
{
    return anzahl > 0 ? QString(anzahl, QLatin1Char(' ')) : QString();
}

QString AufgefuellterText(const QString& text, QChar fuellzeichen, int breite, bool anhaengen)
{
    // A text that is already too long comes back uncut, unlike the justified variants. For
    // example, "7" with width 3 and `anhaengen` false gives "  7".
    const qsizetype fehlend = breite - text.size();
    if (fehlend <= 0)
        return text;
    const QString fuellung(fehlend, fuellzeichen);
    return anhaengen ? text + fuellung : fuellung + text;
}

QString LinksbuendigerText(const QString& text, int breite)
{
    if (breite <= 0)
        return {};
    // Cutting first and then padding makes the result exactly `breite` characters, so "Mustermann"
    // at width 4 gives "Must".
    return text.left(breite).leftJustified(breite, QLatin1Char(' '));
}

QString RechtsbuendigerText(const QString& text, int breite)
{
    if (breite <= 0)
        return {};
    return text.left(breite).rightJustified(breite, QLatin1Char(' '));
}

int HalbeLaenge(const QString& text)
{
    // Integer division rounds down, so length 5 gives 2.
    return static_cast<int>(text.size() / 2);
}

QString ZentrierterText(const QString& text, int breite)
{
    if (text.size() >= breite)
        return text;
    // For "abc" at width 10 this puts 10/2 - 1 = 4 spaces in front (7 characters), then pads at
    // the end to 10. Text as wide as or wider than the field is returned uncut.
    const QString vorn = Leerzeichen(breite / 2 - HalbeLaenge(text)) + text;
    return AufgefuellterText(vorn, QLatin1Char(' '), breite, true);
}

QString ZweistelligerText(const QString& text, QChar fuellzeichen)
{
    // "7" becomes "07", longer texts keep their first two characters, and an empty text stays
    // empty.
    if (text.size() == 1)
        return QString(fuellzeichen) + text;
    return text.left(2);
}

QString HTMLLeerzeichen(int anzahl)
{
    return anzahl > 0 ? QStringLiteral("&nbsp;").repeated(anzahl) : QString();
}

QString BereichsText(const QStringList& zeilen)
{
    if (zeilen.isEmpty())
        return {};
    // Gives "(first - last)", or "(first)" for a single line. The 100-character cap is applied
    // last, so it can cut off the closing parenthesis.
    QString r = QLatin1Char('(') + zeilen.first();
    if (zeilen.size() > 1)
        r += QStringLiteral(" - ") + zeilen.last();
    r += QLatin1Char(')');
    return r.left(100);
}

QString ErsetzeText(const QString& text, const QString& alt, const QString& neu)
{
    // An empty pattern occurs nowhere; QString::replace would insert between every character.
    if (alt.isEmpty())
        return text;
    QString r = text;
    return r.replace(alt, neu, Qt::CaseSensitive);
}

QString EntferneZeichen(const QString& text, QChar zeichen)
{
    QString r = text;
    return r.remove(zeichen, Qt::CaseSensitive);
}

QString EntferneZeichenMenge(const QString& text, const QString& zeichen)
{
    QString r = text;
    for (const QChar c : zeichen)
        r.remove(c, Qt::CaseSensitive);
    return r;
}

QString EntferneLeerzeichen(const QString& text)
{
    return EntferneZeichen(text, QLatin1Char(' '));
}

QString UmgekehrterText(const QString& text)
{
    QString r = text;
    std::reverse(r.begin(), r.end());
    return r;
}

QString ErsetzeGedankenstriche(const QString& text)
{
    // The text is cut to 100 characters before the dashes are replaced.
    QString r = text.left(100);
    r.replace(QChar(0x2013), QLatin1Char('-')); // en dash, 0x96 in the code page
    r.replace(QChar(0x2014), QLatin1Char('-')); // em dash, 0x97
    return r;
}

bool BeginntMitMinus(const QString& text)
{
    return text.startsWith(QLatin1Char('-'));
}

QString TextOhneUmlaute(const QString& text)
{
    struct Ersatz {
        char16_t zeichen;
        const char* durch;
    };
    // The order matters only in that it is fixed; no replacement produces a letter of the table.
    static constexpr std::array<Ersatz, 39> tabelle {{
        {u'ä', "ae"},
        {u'ö', "oe"},
        {u'ü', "ue"},
        {u'Ä', "Ae"},
        {u'Ö', "Oe"},
        {u'Ü', "Ue"},
        {u'ß', "ss"},
        {u'Ç', "C"},
        {u'ç', "c"},
        {u'á', "a"},
        {u'à', "a"},
        {u'â', "a"},
        {u'é', "e"},
        {u'è', "e"},
        {u'ê', "e"},
        {u'í', "i"},
        {u'ì', "i"},
        {u'î', "i"},
        {u'ó', "o"},
        {u'ò', "o"},
        {u'ô', "o"},
        {u'ú', "u"},
        {u'ù', "u"},
        {u'û', "u"},
        {u'Á', "A"},
        {u'À', "A"},
        {u'Â', "A"},
        {u'É', "E"},
        {u'È', "E"},
        {u'Ê', "E"},
        {u'Í', "I"},
        {u'Ì', "I"},
        {u'Î', "I"},
        {u'Ó', "O"},
        {u'Ò', "O"},
        {u'Ô', "O"},
        {u'Ú', "U"},
        {u'Ù', "U"},
        {u'Û', "U"},
    }};
    // Each entry replaces all of its occurrences in one pass. Characters not in the table pass
    // through unchanged.
    QString r = text;
    for (const Ersatz& e : tabelle)
        r.replace(QChar(e.zeichen), QLatin1String(e.durch));
    return r;
}

QString UmlauteUmschreiben(const QString& text)
{
    QString r;
    r.reserve(text.size() + 8);
    // Runs of characters between umlauts are collected and sent through the code page in one go
    // before each replacement. This keeps the output in the order of the input.
    QString rest; // characters kept as they come through the code page
    auto uebernimmRest = [&] {
        r += Cp1252::decode(Cp1252::encode(rest));
        rest.clear();
    };
    for (const QChar c : text) {
        const char* ersatz = nullptr;
        switch (c.unicode()) {
        case u'Ä':
            ersatz = "Ae";
            break;
        case u'Ö':
            ersatz = "Oe";
            break;
        case u'Ü':
            ersatz = "Ue";
            break;
        case u'ä':
            ersatz = "ae";
            break;
        case u'ö':
            ersatz = "oe";
            break;
        case u'ü':
            ersatz = "ue";
            break;
        default:
            break;
        }
        if (ersatz) {
            uebernimmRest();
            r += QLatin1String(ersatz);
        } else {
            rest += c;
        }
    }
    // The final flush is needed, or the characters after the last umlaut would be lost.
    uebernimmRest();
    return r;
}

QString BetragAlsText(int cent, int breite)
{
    // Integer arithmetic gives the same text as "%.2f" of cent / 100 without rounding doubts.
    const std::int64_t wert = cent;
    // Widening to 64 bits lets the lowest int be negated without overflow.
    const std::int64_t betrag = wert < 0 ? -wert : wert;
    QString s = QString::number(betrag / 100) + QLatin1Char(',')
        + QString::number(betrag % 100).rightJustified(2, QLatin1Char('0'));
    if (wert < 0)
        s.prepend(QLatin1Char('-'));
    // The field is `breite` + 3 wide, with `breite` clamped to 0..255, and is then cut to 8. So
    // -1234 cents at width 5 gives "  -12,34", and 123456789 cents gives "1234567," because the
    // cut drops its cents.
    const int feld = std::clamp(breite, 0, 255) + 3;
    return s.rightJustified(feld, QLatin1Char(' ')).left(8);
}

int BetragAusText(const QString& text)
{
    // Only the first 8 characters count, with spaces removed. " 12,5" is read as "12,5": 12 units,
    // and the one cent digit 5 is scaled to 50, giving 1250.
    const QString t = EntferneLeerzeichen(text.left(8)).left(8);

    // Optional sign, whole units, optionally a comma and at most two digits of cents.
    qsizetype i = 0;
    bool negativ = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negativ = t[i++] == QLatin1Char('-');
    std::int64_t einheiten = 0;
    int ziffern = 0;
    for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i, ++ziffern)
        einheiten = einheiten * 10 + (t[i].unicode() - u'0');
    std::int64_t cent = 0;
    if (i < t.size() && t[i] == QLatin1Char(',')) {
        ++i;
        int nachkomma = 0;
        for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i, ++nachkomma)
            cent = cent * 10 + (t[i].unicode() - u'0');
        // More than two cent digits, any leftover character, or no digit at all (such as "-" or
        // ",") gives 0. ",50" gives 50 and "12," gives 1200.
        if (nachkomma > 2)
            return 0;
        if (nachkomma == 1)
            cent *= 10;
        ziffern += nachkomma;
    }
    if (i != t.size() || ziffern == 0)
        return 0;
    std::int64_t wert = einheiten * 100 + cent;
    if (negativ)
        wert = -wert;
    // Eight digits of whole units do not fit; such a text is no amount the program can hold.
    if (wert > std::numeric_limits<int>::max() || wert < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(wert);
}

int MinimumAusDrei(int a, int b, int c)
{
    return std::min({a, b, c});
}

int LevenshteinAbstand(const QString& a, const QString& b)
{
    constexpr int maxLaenge = 60;
    // Characters compare as code-page bytes, exactly as the stored names do.
    const QByteArray s = Cp1252::encode(a).left(maxLaenge);
    const QByteArray t = Cp1252::encode(b).left(maxLaenge);
    // The table has a fixed size of 61 by 61, so bytes past the 60th of either name are ignored.
    // Row 0 and column 0 hold the cost of building a prefix from or to the empty string.
    std::array<std::array<int, maxLaenge + 1>, maxLaenge + 1> d {};
    for (int k = 0; k <= maxLaenge; ++k) {
        d[k][0] = k;
        d[0][k] = k;
    }
    for (int i = 1; i <= s.size(); ++i)
        for (int j = 1; j <= t.size(); ++j) {
            // Because bytes are compared, "Maier" and "Meier" are at distance 1, but "Müller" and
            // "Mueller" are at distance 2 (one substitution and one insertion).
            const int kosten = s[i - 1] == t[j - 1] ? 0 : 1;
            d[i][j] = MinimumAusDrei(d[i - 1][j - 1] + kosten, d[i - 1][j] + 1, d[i][j - 1] + 1);
        }
    // An empty name against "abc" reads 3 straight from the border row.
    return d[s.size()][t.size()];
}

bool IstEMailGueltig(const QString& text)
{
    // The local part starts with a letter or digit and has at most 64 characters. At least one
    // dotted label must come before a final label of 2 to 63 letters or digits. Case is ignored.
    static const QRegularExpression muster(
        QStringLiteral("^[A-Z0-9][A-Z0-9._%+-]{0,63}@(?:[A-Z0-9-]{1,63}\\.){1,125}[A-Z0-9]{2,63}$"),
        QRegularExpression::CaseInsensitiveOption);
    // "$" also matches before a final line break; the whole text has to be the address.
    const QRegularExpressionMatch treffer = muster.match(text);
    return treffer.hasMatch() && treffer.capturedLength(0) == text.size();
}
