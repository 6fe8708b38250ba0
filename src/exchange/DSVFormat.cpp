/*
 * Reads and writes the fields of DSV exchange lines, which are "KEYWORD: field; field;" texts. The
 * Lese… readers take fields off the front of a line string in place, so they must be called in
 * field order. LeseDSVFormatZeile sets the version that LeseDSVVereinszeile then needs to know
 * which club fields exist. Time helpers convert between the DSV form "HH:MM:SS,hh" and the
 * program's blank-padded 8- and 11-character layouts. Code mappers turn lane, sex, timing and
 * class texts into internal numbers, and the line builders produce the header and field lines of
 * written files.
 */
#include "exchange/DSVFormat.h"

#include <algorithm>

#include "core/Strecken.h"
#include "core/Alter.h"
#include "core/Ausgabe.h"
#include "core/Dateinamen.h"
#include "core/Global.h"
#include "core/Texte.h"
#include "core/Zeiten.h"
#include "exchange/DateiEintraege.h"

namespace {

// Fields are trimmed of blanks and control characters, as the line reader trims lines.
QStringView Getrimmt(QStringView s)
{
    // Every code unit up to and including the blank counts as trimmable, so tabs and a trailing
    // carriage return go too.
    qsizetype a = 0, e = s.size();
    while (a < e && s[a].unicode() <= u' ')
        ++a;
    while (e > a && s[e - 1].unicode() <= u' ')
        --e;
    return s.sliced(a, e - a);
}

// Removes the first n characters without a new allocation when the text is not shared.
void EntferneVorne(QString& zeile, qsizetype n)
{
    if (n >= zeile.size())
        zeile.clear();
    else if (n > 0)
        zeile.remove(0, n);
}

// Holds one of "1".."9", "-" or "_": a value is entered (years, times).
bool HatEintrag(QStringView s)
{
    // A "0" alone is not an entry, so "0000" and "00:00,00" count as empty.
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if ((u >= u'1' && u <= u'9') || u == u'-' || u == u'_')
            return true;
    }
    return false;
}

constexpr QStringView Jugendklassen = u"JABCDE";

// 1-based position of a single youth class letter, 0 for anything else.
int JugendklassenPosition(QStringView s)
{
    // "J" gives 1 and "E" gives 6; longer texts such as "JA" give 0.
    if (s.size() != 1)
        return 0;
    const qsizetype p = Jugendklassen.indexOf(s[0]);
    return p < 0 ? 0 : static_cast<int>(p) + 1;
}

// Pads to four digits, so a year of 5 becomes "0005", which keeps year texts comparable as text.
QString JahrText(int jahr) { return QString::number(jahr).rightJustified(4, u'0'); }

} // namespace

// --- Field readers --------------------------------------------------------------------------------

void UeberspringeDSVFelder(QString& zeile, int anzahl)
{
    // Stops early when fewer separators remain; a last field without a ';' is then left in place.
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype p = zeile.indexOf(u';');
        if (p < 0)
            return;
        EntferneVorne(zeile, p + 1);
    }
}

QString DSVFeldNachDoppelpunkt(QStringView zeile)
{
    // For "Name: Foo; x" this gives "Foo". A colon that comes only after the first ';' belongs to
    // a later field, so the result is empty.
    const qsizetype d = zeile.indexOf(u':');
    if (d < 0)
        return {};
    const qsizetype s = zeile.indexOf(u';');
    if (s < 0)
        return Getrimmt(zeile.sliced(d + 1)).toString();
    if (s < d)
        return {};
    return Getrimmt(zeile.sliced(d + 1, s - d - 1)).toString();
}

QString DSVErstesFeld(QStringView zeile)
{
    const qsizetype s = zeile.indexOf(u';');
    return Getrimmt(s < 0 ? zeile : zeile.first(s)).toString();
}

QString LeseDSVFeld(QString& zeile)
{
    const qsizetype s = zeile.indexOf(u';');
    // Without a ';' the whole rest is the field, and the line is emptied.
    QString feld = Getrimmt(s < 0 ? QStringView(zeile) : QStringView(zeile).first(s)).toString();
    EntferneVorne(zeile, s < 0 ? zeile.size() : s + 1);
    return feld;
}

QString LeseDSVErstesFeld(QString& zeile)
{
    // The label before the colon is dropped, but the line loses everything up to the first ';', so
    // the label cannot be read again.
    QString feld = DSVFeldNachDoppelpunkt(zeile);
    const qsizetype s = zeile.indexOf(u';');
    EntferneVorne(zeile, s < 0 ? zeile.size() : s + 1);
    return feld;
}

int DSVZahl(QStringView feld, int vorgabe, bool* ok)
{
    bool gut = false;
    // A text that is not a number returns vorgabe, and ok, when given, reports which case
    // happened.
    const int wert = Getrimmt(feld).toInt(&gut);
    if (ok)
        *ok = gut;
    return gut ? wert : vorgabe;
}

// --- The FORMAT line and the club line --------------------------------------------------------------

void LeseDSVFormatZeile(QString& zeile, QStringView erwartetesListenwort, const TDateiEintraege& datei, bool& utf8,
                        bool& vereinsliste, bool& formatErkannt, int& version)
{
    // Text before "FORMAT:" is dropped so the label reader starts at the keyword.
    const qsizetype p = zeile.indexOf(QLatin1String("FORMAT:"));
    if (p < 0)
        return;
    EntferneVorne(zeile, p);
    const QString listenname = LeseDSVErstesFeld(zeile);
    bool istZahl = false;
    const int nummer = listenname.toInt(&istZahl);
    // When the first field is already a number it is taken as the version; formatErkannt and utf8
    // are left unchanged then.
    if (istZahl) {
        version = nummer;
    } else {
        // Producers write the list name in any case ("WETTKAMPFERGEBNISLISTE").
        if (!listenname.contains(erwartetesListenwort, Qt::CaseInsensitive))
            datei.FalschesFormat();
        formatErkannt = true;
        if (listenname.contains(QLatin1String("Vereins"), Qt::CaseInsensitive))
            vereinsliste = true;
        version = DSVZahl(DSVErstesFeld(zeile));
        utf8 = true;
    }
    // Only the formats 5 to 7 are read; another version is refused whole rather than read half.
    if (version < 5 || version > 7)
        datei.FalschesFormat();
}

bool LeseDSVVereinszeile(QString& zeile, int version, QString& vereinsname, QString& vereinsnummer,
                         QString& verbandsnummer)
{
    // Name cut to 30 characters, numbers to 10.
    vereinsname = LeseDSVErstesFeld(zeile).left(30);
    vereinsnummer.clear();
    verbandsnummer.clear();
    // From version 6 on, the numbers are plain fields with no label.
    if (version >= 6) {
        vereinsnummer = LeseDSVFeld(zeile).left(10);
        verbandsnummer = LeseDSVFeld(zeile).left(10);
    } else {
        // Formats 4 and 5 carry these fields with a "label:" of their own.
        if (version >= 5)
            vereinsnummer = LeseDSVErstesFeld(zeile).left(10);
        if (version >= 4)
            verbandsnummer = LeseDSVErstesFeld(zeile).left(10);
    }
    const EigenerVereinTyp& eigener = G().EigenerVerein;
    // Before version 5 the own club is recognised by name only. From then on it takes both the
    // club number and the federation number, where a non-numeric federation field reads as 987.
    if (version < 5)
        return vereinsname == eigener.Name;
    return vereinsnummer == eigener.VereinsNummer && DSVZahl(verbandsnummer, 987) == G().Landesverband;
}

// --- Times and dates --------------------------------------------------------------------------------

QString LeseZeitFeld(QString& zeile, bool erstesFeld, bool mitStunden)
{
    // The raw text is cut to 11 characters before it is padded.
    QString zeit = (erstesFeld ? LeseDSVErstesFeld(zeile) : LeseDSVFeld(zeile)).left(11);
    bool stunden = zeit.contains(u'h');
    const QChar trenner = stunden ? u'h' : u':';
    const qsizetype t = zeit.indexOf(trenner);
    // Pads the part before the first separator to two characters: "1:05,23" becomes " 1:05,23".
    if (t >= 0 && t < 2)
        zeit.prepend(QString(2 - t, u' '));
    if (stunden) {
        // The "h" form becomes the colon form; "1h02:03" turns into " 1:02:03" (8 characters) and
        // gets ",00" appended.
        zeit.replace(u'h', u':');
        if (zeit.size() == 8)
            zeit += QLatin1String(",00");
        zeit.truncate(11);
    } else {
        zeit.truncate(8);
    }
    // Widens a time without hours: " 5:23,45" → "05:23,45" → " 0:05:23,45".
    if (mitStunden && !stunden) {
        if (!zeit.isEmpty() && zeit[0] == u' ')
            zeit[0] = u'0';
        zeit.prepend(QLatin1String(" 0:"));
        stunden = true;
    }
    const qsizetype breite = stunden ? 11 : 8;
    if (zeit.size() < breite)
        zeit = zeit.leftJustified(breite, u' ');
    // A trailing separator or sign becomes a blank so that the last position holds a digit or a
    // blank.
    if (!zeit.back().isDigit())
        zeit.back() = u' ';
    // A leading zero is shown as a blank, as in " 5:00,00".
    if (zeit[0] == u'0')
        zeit[0] = u' ';
    // A dash or underscore anywhere marks no time, so the whole value becomes the zero time.
    if (zeit.contains(u'-') || zeit.contains(u'_'))
        zeit = QString::fromLatin1(NullZeit);
    return zeit;
}

QString DSVZeit(const QString& zeit)
{
    // Times without hours get "00:" in front, and every blank becomes '0': " 1:05,23" →
    // "00:01:05,23".
    QString ergebnis = HatZeitStunden(zeit) ? zeit : QStringLiteral("00:") + zeit;
    ergebnis.replace(u' ', u'0');
    return ergebnis;
}

QString DSVZeitAusReaktionszeit(const QString& reaktionszeit)
{
    // The sign of a reaction time is dropped, and the rest is put into the seconds place: "+0,65"
    // → "00:00:00,65".
    QStringView rest = Getrimmt(reaktionszeit);
    if (!rest.isEmpty() && (rest[0] == u'+' || rest[0] == u'-'))
        rest = rest.sliced(1);
    return QStringLiteral("00:00:0") + rest.toString();
}

QString ZeitAusDSVZeit(const QString& dsvZeit, bool mitStunden)
{
    const QStringView t = Getrimmt(dsvZeit);
    if (t.isEmpty())
        return {};
    // Widen shorter forms to "HH:MM:SS,hh" so that the cut below takes the hours and nothing else.
    QString voll;
    // By colon count: "5,23" → "00:00:05,23", and "1:05,23" → "00:01:05,23".
    switch (t.count(u':')) {
    case 0:
        voll = QStringLiteral("00:00:") + t.toString().rightJustified(5, u'0');
        break;
    case 1:
        voll = QStringLiteral("00:") + t.toString().rightJustified(8, u'0');
        break;
    default:
        voll = t.toString().rightJustified(11, u'0');
        break;
    }
    // Without hours the first three characters ("HH:") are cut: "00:01:05,23" → "01:05,23" → "
    // 1:05,23".
    QString zeit = mitStunden ? voll : voll.mid(3);
    if (!zeit.isEmpty() && zeit[0] == u'0')
        zeit[0] = u' ';
    return zeit;
}

QString ErgaenzeDSVDatum(const QString& datum)
{
    QStringView text(datum);
    // Anything after a ';' is ignored, and a text without a '.' is returned trimmed and unchanged.
    const qsizetype semikolon = text.indexOf(u';');
    if (semikolon >= 0)
        text = text.first(semikolon);
    text = Getrimmt(text);
    const qsizetype p1 = text.indexOf(u'.');
    if (p1 < 0)
        return text.toString();
    const QStringView rest = text.sliced(p1 + 1);
    const qsizetype p2 = rest.indexOf(u'.');
    const QStringView tag = text.first(p1);
    const QStringView monat = p2 < 0 ? rest : rest.first(p2);
    const QStringView jahr = p2 < 0 ? QStringView() : rest.sliced(p2 + 1);
    // A one-digit day and month get a leading zero; the year is taken as written, and a missing
    // year gives an empty one.
    return tag.toString().rightJustified(2, u'0') + u'.' + monat.toString().rightJustified(2, u'0') + u'.' + jahr.toString();
}

QString IsoDatumAusDatum(const QString& datum)
{
    // Expects the fixed positions "TT.MM.JJJJ"; a shorter text gives shorter or empty parts.
    return datum.mid(6, 4) + u'-' + datum.mid(3, 2) + u'-' + datum.left(2);
}

// --- File names -------------------------------------------------------------------------------------

namespace {
QString DateinamenTeil(const QString& text, int laenge)
{
    // At most the first 60 characters are used; umlauts are replaced, blanks and hyphens removed,
    // before the result is cut to laenge.
    QString teil = TextOhneUmlaute(text.left(60));
    teil.remove(u' ');
    teil.remove(u'-');
    return DateinameAusText(teil).left(laenge);
}
} // namespace

QString DateinamenTeil8(const QString& text) { return DateinamenTeil(text, 8); }
QString DateinamenTeil16(const QString& text) { return DateinamenTeil(text, 16); }

// --- Codes ------------------------------------------------------------------------------------------

QString DSVBahn(QChar bahn)
{
    // The lane lengths of the data model; DSV files mark an unknown one with "X".
    const QString laenge = BahnLaenge(bahn);
    // BahnLaenge gives "?" for a lane code it does not know.
    return laenge == u'?' ? QStringLiteral("X") : laenge;
}

QChar BahnAusLaenge(QStringView laenge)
{
    const QStringView t = Getrimmt(laenge);
    // Only exact trimmed lengths match; anything else, empty included, counts as open water.
    if (t == u"25")
        return u'K';
    if (t == u"50")
        return u'L';
    if (t == u"16")
        return u'1';
    if (t == u"20")
        return u'2';
    if (t == u"33")
        return u'3';
    return u'O';
}

int TimingAusText(QStringView timing)
{
    const QStringView t = Getrimmt(timing);
    // Matching is exact and case-sensitive; an unknown text gives 0.
    if (t == u"HANDZEIT")
        return 1;
    if (t == u"HALBAUTOMATISCH")
        return 2;
    if (t == u"AUTOMATISCH")
        return 3;
    return 0;
}

int LeseAusuebungFeld(QString& zeile)
{
    static constexpr QStringView codes[] = {u"GL", u"GB", u"BE", u"AR", u"ST", u"WE", u"TA", u"X"};
    const QString feld = LeseDSVFeld(zeile);
    // The result is the code's index, so an unknown code also gives 0, the same as "GL".
    for (int i = 0; i < 8; ++i)
        if (feld == codes[i])
            return i;
    return 0;
}

int LeseGeschlechtFeld(QString& zeile)
{
    const QString feld = LeseDSVFeld(zeile);
    if (feld.size() != 1)
        return 0;
    // Codes "M", "W" and "X" give 1, 2 and 3, matching the sex numbers the plausibility check
    // takes; anything else gives 0.
    switch (feld[0].unicode()) {
    case u'M':
        return 1;
    case u'W':
        return 2;
    case u'X':
        return 3;
    default:
        return 0;
    }
}

QChar LeseWKArtFeld(QString& zeile)
{
    const QString feld = LeseDSVFeld(zeile);
    // Only the first character is checked, so "Ex" reads as 'E'; an empty or unknown field also
    // gives 'E'.
    if (!feld.isEmpty() && QStringView(u"AEFNVZ").contains(feld[0]))
        return feld[0];
    return u'E';
}

int BestenlistenZuordnungAusKuerzel(QStringView kuerzel, bool unbekanntAlsNull)
{
    static constexpr QStringView codes[] = {u"SW", u"MS", u"FS", u"KG", u"XX", u"EW", u"PA"};
    const QStringView k = Getrimmt(kuerzel);
    for (int i = 0; i < 7; ++i)
        if (k == codes[i])
            return i;
    // An unknown code gives 7, one past the table, unless it should map to the first entry.
    return unbekanntAlsNull ? 0 : 7;
}

int ENMStatusAusKuerzel(QStringView kuerzel)
{
    const QStringView k = Getrimmt(kuerzel);
    if (k == u"E")
        return 1;
    if (k == u"N")
        return 2;
    if (k == u"F")
        return 3;
    return 0;
}

bool IstLangstreckeOderFreiwasser(const QString& lagenStr, QChar bahn)
{
    if (bahn == u'O')
        return true;
    // Open water always counts; otherwise the number after the first character of lagenStr must be
    // over 1500.
    return DSVZahl(QStringView(lagenStr).sliced(std::min<qsizetype>(1, lagenStr.size()))) > 1500;
}

// --- Classes ----------------------------------------------------------------------------------------

void LeseDSVWertungsklasse(QString& zeile, int ereignisJahr, bool staffel, bool umrechnen, QString& von,
                           QString& bis)
{
    // The fields type, von and bis are read in this order, so the line moves three fields on.
    const QString typ = LeseDSVFeld(zeile);
    von = LeseDSVFeld(zeile);
    bis = LeseDSVFeld(zeile);
    const QString jahr = JahrText(ereignisJahr);

    const bool vonBuchstabe = JugendklassenPosition(von) > 0;
    // An unentered von, or "1900", means no lower limit and becomes "0000".
    if (!vonBuchstabe && (!HatEintrag(von) || von == u"1900"))
        von = QStringLiteral("0000");
    const bool bisBuchstabe = JugendklassenPosition(bis) > 0;
    // A single entered von with an empty bis makes a class of one.
    if (!bisBuchstabe && bis.isEmpty() && HatEintrag(von))
        bis = von;

    if (typ != u"AK") {
        // For year classes a bis in or after the event year, or one not entered, is open and
        // becomes "9999"; the four-digit texts compare as years.
        if (!bisBuchstabe && (bis >= jahr || !HatEintrag(bis)))
            bis = QStringLiteral("9999");
        // Years become ages. For an event year of 2024, von "2010" and bis "2011" give ages 14 and
        // 13, and the swap makes them 13 and 14, because an earlier birth year means a greater
        // age.
        if (umrechnen) {
            if (!HatEintrag(von))
                von.clear();
            else if (!staffel)
                von = QString::number(ereignisJahr - DSVZahl(von));
            if (bis == u"9999" || !HatEintrag(bis))
                bis.clear();
            else
                bis = QString::number(ereignisJahr - DSVZahl(bis));
            if (!staffel)
                std::swap(von, bis);
        }
        return;
    }

    // "45+" is an open class: for single events bis is the event year − 45 and von "0000", so
    // every earlier birth year belongs.
    if (von.endsWith(u'+')) {
        von.chop(1);
        if (staffel) {
            bis = StaffelklassenBis(von);
        } else {
            bis = JahrText(ereignisJahr - DSVZahl(von));
            von = QStringLiteral("0000");
        }
    } else if (vonBuchstabe) {
        // A youth letter becomes its birth year. A second letter ends at the year after its own
        // age limit, and a plain bis makes a two-year span.
        const int vonJahr = ereignisJahr - JugendklassenAlter(JugendklassenPosition(von));
        von = JahrText(vonJahr);
        if (bisBuchstabe)
            bis = JahrText(ereignisJahr - JugendklassenAlter(JugendklassenPosition(bis)) + 1);
        else if (bis != u"9999")
            bis = JahrText(vonJahr + 1);
    } else if (staffel) {
        bis = StaffelklassenBis(von);
    } else {
        // A Masters class of five years: the age in `von` is its lowest age.
        const int bisJahr = ereignisJahr - DSVZahl(von);
        bis = JahrText(bisJahr);
        von = JahrText(bisJahr - 4);
    }
}

// --- Lines of written files -------------------------------------------------------------------------

namespace {
// Contact of the program's maker in the creator line of written files.
constexpr char KontaktAdresse[] = "info@nautex.de";
} // namespace

QString DSVProgrammVersion() { return ProgrammVersionsNummer(); }

QString DSVKommentarKopf(const QString& titel)
{
    // Title cut to 30 characters, framed as a "(* … *)" comment.
    return QStringLiteral("(*  %1 %2 - %3  *)")
        .arg(ProgrammName(), DSVProgrammVersion(), titel.left(30));
}

QString DSVErzeugerZeile()
{
    // The fields are the program name, its version and a contact address.
    return DSVZeile(QStringLiteral("ERZEUGER"),
                    {ProgrammName(), DSVProgrammVersion(), QLatin1String(KontaktAdresse)});
}

QString DSVFormatZeile(const QString& listenname, int version)
{
    // For listenname "X" and version 7 this gives "FORMAT: X; 7;".
    return DSVZeile(QStringLiteral("FORMAT"), {listenname, QString::number(version)});
}

QString DSVZeile(const QString& schluesselwort, const QStringList& felder)
{
    // Every field gets a blank before it and a ';' after it; with no fields only "KEYWORD:"
    // remains.
    QString zeile = schluesselwort + u':';
    for (const QString& feld : felder) {
        zeile += u' ';
        zeile += feld;
        zeile += u';';
    }
    return zeile;
}
