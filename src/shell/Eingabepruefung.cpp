/*
 * Provides the checks behind the input controls. Character sets of codes 0..255 filter what may be
 * typed, pasted or pressed. Numbers, times and dates get parsing and range checks, and the texts
 * that number, time and money edits take on leaving. An edit mask is translated into a Qt input
 * mask with a list of its places, and check groups get their box layout and marking menus. The
 * sets are built by uniting small sets with |. A range check returns a BereichsFehler that the
 * matching Meldung function turns into text. UebersetzeMaske's positionen feed
 * PasstZuMaskenZeichen place by place.
 */
#include "shell/Eingabepruefung.h"

#include <algorithm>
#include <limits>

#include "core/Datum.h"
#include "core/Texte.h"
#include "core/Zeiten.h"

ZeichenMenge ZeichenAus(const QString& zeichen)
{
    // Characters with a code of 256 or above are left out silently, so no set built here ever
    // allows them.
    ZeichenMenge m;
    for (QChar c : zeichen)
        if (c.unicode() < 256)
            m.set(c.unicode());
    return m;
}

void FuegeBereichHinzu(ZeichenMenge& menge, char16_t von, char16_t bis)
{
    // Both ends are included; a range that reaches past 255 stops there, and one with von greater
    // than bis adds nothing.
    for (int c = von; c <= bis && c < 256; ++c)
        menge.set(c);
}

namespace {

// The accented letters names and mail addresses may hold.
const QString& Akzentbuchstaben()
{
    // Built once on first use and shared by the name and mail sets.
    static const QString s = QStringLiteral("ÀÁÂÄÈÉÊÌÍÎÒÓÔÖÙÚÛÜßàáâäèéêëìíîòóôöùúûü");
    return s;
}

ZeichenMenge Buchstaben()
{
    ZeichenMenge m;
    FuegeBereichHinzu(m, u'A', u'Z');
    FuegeBereichHinzu(m, u'a', u'z');
    return m;
}

} // namespace

ZeichenMenge ZahlenZeichen()
{
    ZeichenMenge m;
    FuegeBereichHinzu(m, u'0', u'9');
    return m;
}

ZeichenMenge MailZeichen()
{
    ZeichenMenge m = Buchstaben() | ZahlenZeichen() | ZeichenAus(QStringLiteral("-.@_")) | ZeichenAus(Akzentbuchstaben());
    return m;
}

ZeichenMenge TelefonZeichen() { return ZahlenZeichen() | ZeichenAus(QStringLiteral(" ()+-/")); }

ZeichenMenge NameZeichen() { return Buchstaben() | ZeichenAus(QStringLiteral(" '-.")) | ZeichenAus(Akzentbuchstaben()); }

ZeichenMenge NameMitSchraegstrichZeichen() { return NameZeichen() | ZeichenAus(QStringLiteral("/")); }

ZeichenMenge DateiZeichen()
{
    ZeichenMenge m;
    FuegeBereichHinzu(m, 1, 32);
    m.set(u'!');
    FuegeBereichHinzu(m, u'#', u')');
    FuegeBereichHinzu(m, u'+', u'.');
    FuegeBereichHinzu(m, u'0', u'9');
    m.set(u';');
    m.set(u'=');
    FuegeBereichHinzu(m, u'@', u'[');
    FuegeBereichHinzu(m, u']', u'{');
    m.set(u'}');
    m.set(u'~');
    return m | ZeichenAus(QStringLiteral("ÄÖÜßäöü"));
}

// Adds ':' and '\' so that a drive letter and backslash-separated folders pass as well.
ZeichenMenge VerzeichnisDateiZeichen() { return DateiZeichen() | ZeichenAus(QStringLiteral(":\\")); }

ZeichenMenge DatumStringZeichen() { return ZahlenZeichen() | ZeichenAus(QStringLiteral("-./")); }

ZeichenMenge ExceptionsZeichen()
{
    const QString buchstaben = QStringLiteral("ABEFGHKLPTWY");
    return ZahlenZeichen() | ZeichenAus(QStringLiteral(" +[]")) | ZeichenAus(buchstaben)
         | ZeichenAus(buchstaben.toLower());
}

bool IstZeichenZulaessig(const ZeichenMenge& menge, QChar c) { return c.unicode() < 256 && menge.test(c.unicode()); }

bool IstGetipptesZeichenZulaessig(const ZeichenMenge& menge, QChar c)
{
    const char16_t code = c.unicode();
    // Unlike IstZeichenZulaessig, control codes 1 to 31 always pass, whatever the set holds; code
    // 0 and codes above 255 never do.
    return code <= 255 && ((code >= 1 && code <= 31) || menge.test(code));
}

bool IstTasteZulaessig(const ZeichenMenge& menge, int tastenCode, bool strg)
{
    // Only the low byte is tested, so key code 0x141 is checked as 0x41.
    const int code = tastenCode & 0xFF;
    if (code == Tastencode::Backspace || menge.test(code))
        return true;
    // With Strg held these six further codes pass regardless of the set; the navigation and delete
    // keys below pass in any case.
    if (strg && (code == 67 || code == 86 || code == 88 || code == 99 || code == 118 || code == 120))
        return true;
    return code == Tastencode::Ende || code == Tastencode::Pos1 || code == Tastencode::Links
        || code == Tastencode::Rechts || code == Tastencode::Entf;
}

bool SindAlleZeichenZulaessig(const ZeichenMenge& menge, const QString& text)
{
    // An empty text counts as allowed.
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return IstZeichenZulaessig(menge, c); });
}

// --- Number edit -------------------------------------------------------------------------------------

Integer ZahlAusText(const QString& text)
{
    qsizetype i = 0;
    // Leading blanks are skipped before parsing, but a trailing one makes the whole text invalid:
    // "  42" gives 42, while "42 " and "" give 0.
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool ok = false;
    const qlonglong wert = QStringView(text).mid(i).toLongLong(&ok);
    // toLongLong accepts a trailing or embedded blank nowhere, a leading "+" or "-" and digits only.
    if (!ok || (!text.isEmpty() && text.back() == u' ') || wert < std::numeric_limits<Integer>::min() || wert > std::numeric_limits<Integer>::max())
        return 0;
    return static_cast<Integer>(wert);
}

QString ZahlenExitText(const QString& text, bool trimmen)
{
    if (!trimmen || text.isEmpty())
        return text;
    // Trimming rewrites the text through the parsed value: "  007" becomes "7", "+5" becomes "5"
    // and anything unparsable becomes "0". An empty text stays empty.
    return QString::number(ZahlAusText(text));
}

BereichsFehler PruefeZahlBereich(Integer wert, Integer minimum, Integer maximum)
{
    // The minimum is tested first, so with a minimum above the maximum a low value reports
    // UnterMinimum.
    if (wert < minimum)
        return BereichsFehler::UnterMinimum;
    if (wert > maximum)
        return BereichsFehler::UeberMaximum;
    return BereichsFehler::Keiner;
}

QString ZahlBereichsMeldung(BereichsFehler fehler, Integer minimum, Integer maximum)
{
    switch (fehler) {
    case BereichsFehler::UnterMinimum:
        return QStringLiteral("Der Wert darf nicht kleiner als %1 sein.").arg(minimum);
    case BereichsFehler::UeberMaximum:
        return QStringLiteral("Der Wert darf nicht größer als %1 sein.").arg(maximum);
    case BereichsFehler::Keiner:
        break;
    }
    // Keiner gives an empty text, here and in the time and date messages.
    return {};
}

// --- Time edits ---------------------------------------------------------------------------------------

bool IstZeitEditGueltig(const QString& text) { return IstZeitGueltig(text); }
bool IstDifferenzZeitEditGueltig(const QString& text) { return IstZeitdifferenzGueltig(text); }
bool IstUhrzeitEditGueltig(const QString& text) { return IstUhrzeitGueltig(text); }
bool IstReaktionsZeitEditGueltig(const QString& text) { return HatVorzeichen(text); }

QString ZeitExitText(const QString& text)
{
    // Only text that starts with "0" and holds a time goes through EntferneFuehrendeNull; any
    // other text comes back unchanged.
    if (text.startsWith(u'0') && IstZeitEingetragen(text))
        return EntferneFuehrendeNull(text);
    return text;
}

BereichsFehler PruefeZeitBereich(const QString& text, const QString& minZeit, const QString& maxZeit)
{
    // Plain code-unit comparison, as the stored time layouts are made for.
    if (IstZeitEingetragen(minZeit) && QString::compare(text, minZeit, Qt::CaseSensitive) < 0)
        return BereichsFehler::UnterMinimum;
    // As with the minimum, a maximum that holds no time is not checked, so that side stays open.
    if (IstZeitEingetragen(maxZeit) && QString::compare(text, maxZeit, Qt::CaseSensitive) > 0)
        return BereichsFehler::UeberMaximum;
    return BereichsFehler::Keiner;
}

QString ZeitBereichsMeldung(BereichsFehler fehler, const QString& minZeit, const QString& maxZeit)
{
    switch (fehler) {
    case BereichsFehler::UnterMinimum:
        // The bounds are shown trimmed, so blanks of the stored layout do not appear in the
        // message.
        return QStringLiteral("Die Zeit darf nicht kleiner als %1 sein.").arg(minZeit.trimmed());
    case BereichsFehler::UeberMaximum:
        return QStringLiteral("Die Zeit darf nicht größer als %1 sein.").arg(maxZeit.trimmed());
    case BereichsFehler::Keiner:
        break;
    }
    return {};
}

// --- Date edit ----------------------------------------------------------------------------------------

bool IstDatumEditGueltig(const QString& text, bool auchLeer)
{
    const Word tag = DatumAusText(text);
    // UngueltigesDatum is always refused; KeinDatum passes only with auchLeer.
    return tag != UngueltigesDatum && (auchLeer || tag != KeinDatum);
}

BereichsFehler PruefeDatumBereich(Word datum, Word minDatum, Word maxDatum)
{
    if (datum < minDatum)
        return BereichsFehler::UnterMinimum;
    if (datum > maxDatum)
        return BereichsFehler::UeberMaximum;
    return BereichsFehler::Keiner;
}

QString DatumBereichsMeldung(BereichsFehler fehler, Word minDatum, Word maxDatum)
{
    switch (fehler) {
    case BereichsFehler::UnterMinimum:
        return QStringLiteral("Das Datum darf nicht vor dem %1 liegen.").arg(DatumAlsText(minDatum));
    case BereichsFehler::UeberMaximum:
        return QStringLiteral("Das Datum darf nicht nach dem %1 liegen.").arg(DatumAlsText(maxDatum));
    case BereichsFehler::Keiner:
        break;
    }
    return {};
}

// --- Money edit ---------------------------------------------------------------------------------------

QString GeldExitText(const QString& text)
{
    // The text is cut to 7 characters first; without a comma the cut text is returned as it is.
    QString s = text.left(7);
    const qsizetype komma = s.indexOf(u',');
    if (komma < 0)
        return s;
    qsizetype i = (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) ? 1 : 0;
    // Leading zeros after an optional sign turn into blanks, but the digit just before the comma
    // always stays: "-007,50" becomes "-  7,50" and "000,50" becomes "  0,50". Blanks already
    // there are passed over.
    for (; i + 1 < s.size() && i < komma; ++i) {
        if ((s[i] != u'0' && s[i] != u' ') || s[i + 1] == u',')
            break;
        s[i] = u' ';
    }
    return s;
}

// --- Mail edit ----------------------------------------------------------------------------------------

bool MailAdresseZulaessig(const QString& text) { return text.isEmpty() || IstEMailGueltig(text); }

// --- Masks --------------------------------------------------------------------------------------------

EingabeMaske UebersetzeMaske(const QString& maske)
{
    EingabeMaske e;
    // An empty mask gives an empty qtMaske and no positionen.
    if (maske.isEmpty())
        return e;
    const QStringList felder = maske.split(u';');
    // With fewer than three ';'-separated fields the string goes to Qt unchanged and positionen
    // stays empty; the second field is never read.
    if (felder.size() <= 2) {
        e.qtMaske = maske;
        return e;
    }
    static const QString qtSonderzeichen = QStringLiteral("AaNnXx90DdHhBb#><![]{}\\");
    const QString& m = felder[0];
    QString qt;
    // Each text place adds one character to positionen: the source mask character for an input
    // place and QChar(0) for a literal. So positionen[k] belongs to place k of the text, and case
    // marks add none. "00/00/0000;1;_" gives "99.99.9999;_" with positionen "00", 0, "00", 0,
    // "0000".
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m[i];
        auto literal = [&](QChar l) {
            // Characters that Qt reads as mask commands are escaped so that they show as
            // themselves.
            if (qtSonderzeichen.contains(l))
                qt += u'\\';
            qt += l;
            e.positionen += QChar(0);
        };
        auto stelle = [&](QChar qtZeichen) {
            qt += qtZeichen;
            e.positionen += c;
        };
        switch (c.unicode()) {
        case u'!':
            break; // only how blanks are cut on saving; no place in the text
        case u'>':
        case u'<':
            // '<' directly followed by '>' becomes Qt's '!', which switches case conversion off; a
            // single '<' or '>' is passed on unchanged.
            if (c == u'<' && i + 1 < m.size() && m[i + 1] == u'>') {
                qt += u'!';
                ++i;
            } else {
                qt += c;
            }
            break;
        case u'\\':
            // A backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < m.size())
                literal(m[++i]);
            break;
        // Places that take a blank are "any character" for Qt; the control filters what is typed.
        case u'9': stelle(u'x'); break;
        case u'#': stelle(u'x'); break;
        case u'0': stelle(u'9'); break;
        case u'L': stelle(u'A'); break;
        case u'l': stelle(u'a'); break;
        case u'A': stelle(u'N'); break;
        case u'a': stelle(u'n'); break;
        case u'C': stelle(u'X'); break;
        case u'c': stelle(u'x'); break;
        case u'/': literal(u'.'); break;
        case u'_': literal(u' '); break;
        default: literal(c); break;
        }
    }
    // Only the first character of the third field is used as the blank character; an empty field
    // gives "_".
    const QString leer = felder[2].isEmpty() ? QStringLiteral("_") : felder[2].left(1);
    e.qtMaske = qt + u';' + leer;
    return e;
}

bool PasstZuMaskenZeichen(QChar maskenZeichen, QChar c)
{
    // A literal place holds QChar(0) in positionen and lands in default, as do 'C' and 'c', so any
    // character fits there.
    switch (maskenZeichen.unicode()) {
    case u'9': return c.isDigit() || c == u' ';
    case u'0': return c.isDigit();
    case u'#': return c.isDigit() || c == u' ' || c == u'+' || c == u'-';
    case u'L': return c.isLetter();
    case u'l': return c.isLetter() || c == u' ';
    case u'A': return c.isLetterOrNumber();
    case u'a': return c.isLetterOrNumber() || c == u' ';
    default: return true;
    }
}

// --- Page captions ------------------------------------------------------------------------------------

QString SeitenBeschriftung(const QString& beschriftung)
{
    // Each side gets one blank per six characters, at most 10: a 10-character caption gets one
    // blank each side, and one of 60 or more gets ten.
    const QString rand(std::min<qsizetype>(beschriftung.size() / 6, 10), u' ');
    return rand + beschriftung + rand;
}

// --- Check group -------------------------------------------------------------------------------------

int BegrenzteSpalten(int spalten) { return std::clamp(spalten, 1, 16); }

CheckGroupLage CheckGroupBoxLage(int i, int anzahl, int spalten, int gruppenBreite, int gruppenHoehe,
                                 int textHoehe, bool rechtsNachLinks)
{
    CheckGroupLage lage;
    // With no boxes the default-constructed lage is returned; this also keeps zeilen from being 0
    // in the divisions below.
    if (anzahl <= 0)
        return lage;
    spalten = BegrenzteSpalten(spalten);
    const int zeilen = (anzahl + spalten - 1) / spalten;
    const int spaltenBreite = (gruppenBreite - 10) / spalten;
    const int freieHoehe = gruppenHoehe - textHoehe - 5;
    const int zeilenHoehe = freieHoehe / zeilen;
    // Half of the height that does not divide into whole rows goes above the first row.
    const int obenVersatz = (freieHoehe % zeilen) / 2 + textHoehe + 1;
    // Boxes fill column by column. With anzahl 5 and spalten 2, zeilen is 3, so box 3 is column 1,
    // row 0. With gruppenBreite 210, gruppenHoehe 100 and textHoehe 13: spaltenBreite 100, links
    // 108 (2 when right to left), freieHoehe 82, zeilenHoehe 27, the spare 1 halves to 0, and oben
    // is 14.
    const int spalte = i / zeilen;
    const int zeile = i % zeilen;
    lage.links = spalte * spaltenBreite + 8;
    if (rechtsNachLinks)
        lage.links = gruppenBreite - lage.links - spaltenBreite;
    lage.oben = zeile * zeilenHoehe + obenVersatz;
    lage.breite = spaltenBreite;
    lage.hoehe = zeilenHoehe;
    return lage;
}

MarkierungsMenue CheckGroupMarkierungsMenue(Cardinal wert, int anzahl)
{
    // alle has the low anzahl bits set, with anzahl limited to 0..MaxCheckGroupBoxen. With anzahl
    // 3, alle is 7: wert 5 enables all three commands, wert 7 only loeschen, and wert 0 only
    // setzen.
    const std::uint64_t alle = (std::uint64_t(1) << std::clamp(anzahl, 0, MaxCheckGroupBoxen)) - 1;
    MarkierungsMenue m;
    m.setzen = wert < alle;
    m.loeschen = wert != 0;
    m.umkehren = m.setzen && m.loeschen;
    return m;
}

MarkierungsMenue GroupboxMarkierungsMenue(int aktiv, int angehakt)
{
    MarkierungsMenue m;
    // Same rule as MarkierungsMenueFuer, counted over the active boxes only.
    m.setzen = angehakt < aktiv;
    m.loeschen = angehakt > 0;
    m.umkehren = m.setzen && m.loeschen;
    return m;
}

bool GroupboxBietetPopup(int aktiveCheckboxen, int andereControls, bool trotzAndererControls)
{
    // A popup needs at least two active boxes and, unless trotzAndererControls is set, no other
    // control in the group.
    return aktiveCheckboxen >= 2 && (trotzAndererControls || andereControls == 0);
}
