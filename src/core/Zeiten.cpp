/*
 * Converts between time texts in the stored layout (" M:SS,hh" or "HH:MM:SS,hh", at most 11
 * characters) and counts of hundredths. It also checks, compares and formats such texts for
 * display and editing. Most of the arithmetic goes through HundertstelAusZeit and
 * ZeitAusHundertstel, while texts of equal length are compared directly. PruefeZeitPlausibilitaet
 * uses the global performance table and control times to decide whether to ask the user to correct
 * a time.
 */
#include "core/Zeiten.h"

#include <algorithm>
#include <cstdlib>

#include "core/Global.h"
#include "core/Startklassen.h"
#include "core/Strecken.h"
#include "core/Texte.h"

namespace {

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads a number the way stored texts are read everywhere: leading blanks skipped, then decimal
// digits up to the first other character ("5:" reads 5, "" and ":5" read 0).
int LiesZahl(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int wert = 0;
    // The wert < 100000000 guard stops reading before the int could overflow, so later digits are
    // ignored: "1234567890" reads 123456789.
    for (; i < text.size() && IstZiffer(text[i]) && wert < 100000000; ++i)
        wert = wert * 10 + (text[i].unicode() - u'0');
    return wert;
}

// Strict integer for the time-of-day conversion: optional leading blanks, then only digits.
bool LiesGanzeZahl(QStringView text, int& wert)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    // An empty or all-blank text is refused, where LiesZahl would read it as 0.
    if (i == text.size())
        return false;
    wert = 0;
    for (; i < text.size(); ++i) {
        if (!IstZiffer(text[i]))
            return false;
        wert = wert * 10 + (text[i].unicode() - u'0');
    }
    return true;
}

// The first 11 characters, with the unpadded form of ZeitAusHundertstel ("5:23,45") brought into
// the stored layout (" 5:23,45"). A stored time never has its colon in the second place.
QString ImSpeicherformat(const QString& zeit)
{
    QString s = zeit.left(11);
    // Only texts of 2..10 characters get the blank, so the result stays within 11 characters:
    // "5:23,45" becomes " 5:23,45".
    if (s.size() >= 2 && s.size() <= 10 && s[1] == u':' && IstZiffer(s[0]))
        s.prepend(u' ');
    return s;
}

// Places past the end read as a blank, so a short text behaves as if padded.
QChar ZeichenAn(const QString& text, qsizetype i) { return i < text.size() ? text[i] : QChar(u' '); }

// A digit above the reference's character at the same place refuses the text; places the text
// does not have, and places that are no digit, pass.
bool ZiffernHoechstens(const QString& text, const QString& referenz, qsizetype abStelle)
{
    // Walks from the reference's last place down to abStelle. For example, " 7:61,00" against
    // "59:59,99" fails at the '6', which stands where the reference has '5'.
    for (qsizetype i = referenz.size() - 1; i >= abStelle; --i) {
        const QChar c = ZeichenAn(text, i);
        if (IstZiffer(c) && c > referenz[i])
            return false;
    }
    return true;
}

QString ZweiZiffern(int wert) { return QString::number(wert).rightJustified(2, u'0'); }

} // namespace

// Only the length decides: " 0:00,00" has 8 characters, while " 0:00:00,00" has 11 and so has
// hours.
bool HatZeitStunden(const QString& zeit) { return zeit.size() > 8; }

// Any digit 1..9, '-' or '_' counts as entered, so an all-zero time such as " 0:00,00" and an
// empty text do not.
bool IstZeitEingetragen(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'1' && c <= u'9') || c == u'-' || c == u'_';
    });
}

// A missing last hundredths digit is filled with 0 before the last two characters are read.
// "1:23,4" has its comma at 1-based place 5, which is at least size-1, so it becomes "1:23,40" and
// yields 40. A trailing blank becomes 0 the same way. An empty text yields 0.
int HundertstelTeil(const QString& zeit)
{
    QString s = zeit.left(11);
    if (!s.isEmpty() && s.back() == u' ') {
        s.back() = u'0';
    } else {
        const qsizetype komma = s.indexOf(u',') + 1; // 1-based, 0 when there is none
        if (komma >= s.size() - 1)
            s.append(u'0');
    }
    return LiesZahl(QStringView(s).right(2));
}

// Minutes and seconds are read at fixed places, so the text must first be in the stored layout.
// For example, " 1:02:03,45" gives 1 hour and leaves "02:03,45", so 360000 + 2*6000 + 3*100 + 45 =
// 372345.
int HundertstelAusZeit(const QString& zeit)
{
    QString s = ImSpeicherformat(zeit);
    int stunden = 0;
    if (HatZeitStunden(s)) {
        stunden = LiesZahl(QStringView(s).left(2));
        s.remove(0, 3);
    }
    const int minuten = LiesZahl(QStringView(s).left(2));
    const int sekunden = LiesZahl(QStringView(s).mid(3, 2));
    return stunden * 360000 + minuten * 6000 + sekunden * 100 + HundertstelTeil(s);
}

// Without hours the minutes have no leading blank: 32345 gives minutes 5, seconds 23 and rest 45,
// so "5:23,45". ImSpeicherformat adds the blank back.
QString ZeitAusHundertstel(int hundertstel)
{
    int rest = std::max(hundertstel, 0); // a negative count has no time text; it reads as zero
    const int stunden = rest / 360000;
    rest %= 360000;
    const int minuten = rest / 6000;
    rest %= 6000;
    const int sekunden = rest / 100;
    rest %= 100;

    QString s;
    if (stunden > 0)
        s = ZweistelligerText(QString::number(stunden), u' ') + u':' + ZweiZiffern(minuten);
    else
        s = QString::number(minuten);
    s += u':' + ZweiZiffern(sekunden) + u',' + ZweiZiffern(rest);
    return s.left(11);
}

// If either time is not entered, the result is 8 blanks with a sign or "0:00,00" without.
// Otherwise the sign is '-' when the first time is faster: 1:00,00 against 1:02,50 gives 250
// hundredths, so "-0:02,50".
QString ZeitDifferenz(const QString& erste, const QString& zweite, bool mitVorzeichen)
{
    const QString a = erste.left(11);
    const QString b = zweite.left(11);
    if (!IstZeitEingetragen(a) || !IstZeitEingetragen(b))
        return mitVorzeichen ? QString(8, u' ') : QStringLiteral("0:00,00");

    const int ha = HundertstelAusZeit(a);
    const int hb = HundertstelAusZeit(b);
    QString s = ZeitAusHundertstel(std::abs(ha - hb));
    if (mitVorzeichen)
        s.prepend(ha < hb ? u'-' : u'+');
    return s.left(11);
}

int VergleicheZeiten(const QString& a, const QString& b)
{
    // Equal-length stored times have their digits at the same places, so a character comparison
    // orders them; only texts of different lengths are converted to hundredths.
    if (a.size() == b.size()) {
        const int c = a.compare(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const int ha = HundertstelAusZeit(a);
    const int hb = HundertstelAusZeit(b);
    return ha < hb ? -1 : (ha > hb ? 1 : 0);
}

// Entry i gets the gap from time i to time i+1. So n times fill n-1 entries, and the entries from
// n-1 on keep their old text.
void BerechneDifferenzzeiten(const Str11 (&zeiten)[16], int anzahl, Str11 (&differenz)[16])
{
    const int n = std::min(anzahl, 16);
    for (int i = 0; i + 1 < n; ++i)
        differenz[i].setText(ZeitDifferenz(zeiten[i + 1].text(), zeiten[i].text(), false));
}

// Keeps the first 8 characters and turns every digit into 0: " 5:23,45" becomes " 0:00,00".
QString ZeitMitNullen(const QString& zeit)
{
    QString s = zeit.left(8);
    for (QChar& c : s)
        if (IstZiffer(c))
            c = u'0';
    return s;
}

QString ZeitOderNullen(const QString& text, bool nurEineNull)
{
    if (IstZeitEingetragen(text))
        return text.left(6);
    return nurEineNull ? QStringLiteral("0") : QStringLiteral("000000");
}

// An open-water time without hours gets an hours field: " 5:23,45" becomes "05:23,45" and then "
// 0:05:23,45".
QString FreiwasserZeitText(const QString& zeit, QChar bahn)
{
    if (bahn != u'O' || HatZeitStunden(zeit))
        return zeit.left(11);
    QString s = zeit;
    if (!s.isEmpty() && s[0] == u' ')
        s[0] = u'0';
    return (QStringLiteral(" 0:") + s).left(11);
}

// The value is clamped to 0..65535 first; 125 seconds gives "2:05" in short form or "2 Min. 05
// Sek." in long form.
QString MinutenSekundenText(int sekunden, bool kurz)
{
    const int s = std::clamp(sekunden, 0, 65535);
    QString text = QString::number(s / 60) + (kurz ? QStringLiteral(":") : QStringLiteral(" Min. "))
                   + ZweiZiffern(s % 60);
    if (!kurz)
        text += QStringLiteral(" Sek.");
    return text.left(15);
}

// The text is brought to "HH:MM:SS,hh" so that each field sits at a fixed place. " 5:23,45"
// becomes "00:05:23,45", which is 0 h, 5 min, 23 s and 450 ms. A non-digit in any field gives an
// invalid QTime.
QTime ZeitAlsDateTime(const QString& zeit)
{
    QString s = ImSpeicherformat(zeit);
    if (!s.isEmpty() && s[0] == u' ')
        s[0] = u'0';
    if (!HatZeitStunden(s))
        s.prepend(QStringLiteral("00:"));

    QString hundertstelText = s.right(2);
    hundertstelText.replace(u' ', u'0');
    int stunden = 0, minuten = 0, sekunden = 0, hundertstel = 0;
    if (!LiesGanzeZahl(QStringView(s).mid(0, 2), stunden) || !LiesGanzeZahl(QStringView(s).mid(3, 2), minuten)
        || !LiesGanzeZahl(QStringView(s).mid(6, 2), sekunden) || !LiesGanzeZahl(hundertstelText, hundertstel))
        return QTime();
    return QTime(stunden, minuten, sekunden, hundertstel * 10); // invalid beyond a day's clock
}

bool IstZeitGueltig(const QString& zeit)
{
    const bool mitStunden = HatZeitStunden(zeit);
    const QString referenz = mitStunden ? QStringLiteral("29:59:59,99") : QStringLiteral("59:59,99");
    if (!ZiffernHoechstens(zeit, referenz, 0))
        return false;
    // The digit check allows up to 29 hours, so this second test refuses hours of 24 and above.
    return !mitStunden || zeit[0] < u'2' || zeit[1] < u'4';
}

// Same scheme as IstZeitGueltig for an "HH:MM" clock time: the digits are checked against 29:59,
// then hours from 24 up are refused.
bool IstUhrzeitGueltig(const QString& uhrzeit)
{
    if (!ZiffernHoechstens(uhrzeit, QStringLiteral("29:59"), 0))
        return false;
    return ZeichenAn(uhrzeit, 0) < u'2' || ZeichenAn(uhrzeit, 1) < u'4';
}

bool HatVorzeichen(const QString& text) { return !text.isEmpty() && (text[0] == u'+' || text[0] == u'-'); }

bool IstZeitdifferenzGueltig(const QString& differenz)
{
    const QString referenz = differenz.size() > 8 ? QStringLiteral("#59:59,99") : QStringLiteral("#9:59,99");
    // Checking starts at place 1 because place 0 holds the sign, which must be '+' or '-'.
    return ZiffernHoechstens(differenz, referenz, 1) && HatVorzeichen(differenz);
}

// With two-digit minutes and no hours the mask is "99:99,99;0;0"; with hours and without two-digit
// minutes it is " 9:99:99,99;0;0".
QString ZeitEditMaske(const QString& zeit, bool zweistelligeMinuten)
{
    QString maske = QStringLiteral("9:99,99;0;0");
    if (HatZeitStunden(zeit))
        maske.prepend(QStringLiteral("9:9"));
    maske.prepend(zweistelligeMinuten ? u'9' : u' ');
    return maske;
}

int ZeitEditBreite(const QString& zeit) { return HatZeitStunden(zeit) ? 68 : 52; }

// Turns a leading 0 back into the blank of the stored layout.
QString EntferneFuehrendeNull(const QString& editText)
{
    QString s = editText;
    if (!s.isEmpty() && s[0] == u'0')
        s[0] = u' ';
    return s;
}

bool PruefeZeitPlausibilitaet(const QString& zeit, QChar bahn, const QString& jahrgang, Word datum,
                              int streckenNr, int geschlecht)
{
    // Relays, mixed sexes, distances without a table place and open water are never questioned;
    // a sex value of 0 has no table column either.
    if (geschlecht < 1 || geschlecht >= 3 || !IstZeitEingetragen(zeit) || streckenNr < 1 || streckenNr > 22
        || bahn == u'O')
        return true;

    const GlobalerZustand& g = G();
    bool schnellerAlsBasis = false;
    if (g.DSVLeistungstabelle) { // not loaded: there is no base time to be faster than
        const Str8& basis =
            g.DSVLeistungstabelle->Geschlecht[geschlecht - 1].Zeiten[bahn == u'K' ? 1 : 0][streckenNr - 1];
        schnellerAlsBasis = VergleicheZeiten(zeit, basis) < 0;
    }

    if (!schnellerAlsBasis) {
        // Without settings, with a false Logik setting, or without control times, a time no faster
        // than the base time is accepted.
        if (!g.Einstellungen || !g.Einstellungen->Logik || !g.KontrollzeitenDaten)
            return true;
        // The class derived from birth year and date is clamped to 1..9 so that it always indexes
        // one of the nine tables.
        const int klasse = std::clamp(KontrollzeitenKlasse(*g.KontrollzeitenDaten, jahrgang, datum), 1, 9);
        const Str7& kontrollzeit =
            g.KontrollzeitenDaten->Tabellen[klasse - 1].Zeiten[streckenNr - 1][geschlecht - 1];
        // A control time that was never set (" 0:00,0") sets no limit.
        if (!IstZeitEingetragen(kontrollzeit) || VergleicheZeiten(zeit, kontrollzeit) <= 0)
            return true;
    }
    return FrageNachZeitkorrektur(zeit, StandardStrecken(streckenNr));
}

bool FrageNachZeitkorrektur(const QString& zeit, const QString& lagenStr)
{
    const QString text = QStringLiteral("Die Zeit von ") + zeit + QStringLiteral(" über ")
                         + LagenStrLangtext(lagenStr, 0) + QStringLiteral(" überprüfen!") + QStringLiteral("\r\r")
                         + QStringLiteral("Soll die Zeit verändert werden?");
    // The answer is inverted: a true result from frage makes the plausibility check return false.
    return !Meldungen().frage(text);
}
