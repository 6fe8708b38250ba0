/*
 * Builds LENEX XML output as indented lines, writes the fixed opening elements of a written file,
 * and escapes or unescapes XML text. TLenex keeps a stack of open tag names: StartObjekt writes an
 * opening line and pushes a closing form, EndObjekt pops it as a closing line, and the depth
 * counter sets the indentation. LenexDateiAnfang writes the XML header, the root, the constructor
 * and its contact in that order and leaves the root open. EntferneXMLMaskierung undoes the
 * escaping and fits each resulting character into Windows-1252.
 */
#include "exchange/Lenex.h"

#include "core/Ausgabe.h"
#include "core/Cp1252.h"
#include "core/Global.h"
#include "core/Texte.h"

namespace {

// The program maker's contact in every written file.
constexpr const char* KontaktName = "Nautex";
constexpr const char* KontaktInternet = "https://www.nautex.de";
constexpr const char* KontaktEmail = "info@nautex.de";
constexpr const char* KontaktTelefon = "";
constexpr const char* KontaktFax = "";

// The value is escaped and a blank follows, so attributes can be chained: ("name", "A&B") gives
// name="A&amp;B" .
QString Attribut(const char* name, const QString& wert)
{
    return QLatin1String(name) + QLatin1String("=\"") + MaskiereXML(wert) + QLatin1String("\" ");
}

// A character read from a file as the data model holds it.
QChar AlsWindows1252(char32_t code)
{
    // Control characters such as tab become blanks.
    if (code < 0x20)
        return u' ';
    // A QChar holds one UTF-16 unit, so codes beyond U+FFFF and lone surrogate codes become '?'.
    if (code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF))
        return u'?';
    const QChar c(static_cast<char16_t>(code));
    // A '?' is kept as it is; any other character that Cp1252::encodeChar maps to '?' becomes '?'.
    return (c == u'?' || Cp1252::encodeChar(c) != '?') ? c : QChar(u'?');
}

bool IstZiffer(QChar c, bool hex)
{
    return (c >= u'0' && c <= u'9') || (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
}

} // namespace

// ---- TLenex ------------------------------------------------------------------------------------

void TLenex::StartObjekt(const QString& zeile)
{
    // Only the tag name is stacked: "<MEET name="x">" is stacked as "<MEET>", which EndObjekt
    // turns into "</MEET>".
    const qsizetype blank = zeile.indexOf(QLatin1Char(' '));
    FObjekte.push_back(blank < 0 ? zeile : zeile.left(blank) + QLatin1Char('>'));
    FZeilen.append(QString(2 * FEinzug, u' ') + zeile);
    // The depth counter stops at 255.
    if (FEinzug < 255)
        ++FEinzug;
}

void TLenex::EndObjekt()
{
    // With nothing open, no line is written.
    if (FObjekte.empty())
        return;
    if (FEinzug > 0)
        --FEinzug;
    QString tag = std::move(FObjekte.back());
    FObjekte.pop_back();
    tag.insert(1, QLatin1Char('/'));
    // The closing line gets the same indentation as its opening line.
    FZeilen.append(QString(2 * FEinzug, u' ') + tag);
}

void TLenex::EndeAlleObjekte()
{
    // Open elements are closed innermost first.
    while (!FObjekte.empty())
        EndObjekt();
}

// Writes a line at the current depth without opening anything, as for self-closing elements.
void TLenex::AddAttribut(const QString& zeile) { FZeilen.append(QString(2 * FEinzug, u' ') + zeile); }

QByteArray TLenex::AlsUtf8() const
{
    // A UTF-8 byte-order mark comes first, and every line ends with CR LF, including the last.
    QByteArray b("\xEF\xBB\xBF");
    for (const QString& z : FZeilen) {
        b += z.toUtf8();
        b += "\r\n";
    }
    return b;
}

// ---- Fixed lines -------------------------------------------------------------------------------

void LenexXMLKopf(TLenex& lenex) { lenex.Add(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")); }

void LenexWurzelElement(TLenex& lenex, int versionsIndex)
{
    // Index 1 gives version 3.0; any other index gives 2.0.
    const int version = 2 + (versionsIndex == 1 ? 1 : 0);
    lenex.StartObjekt(QStringLiteral("<LENEX version=\"%1.0\" >").arg(version));
}

void LenexConstructorElement(TLenex& lenex)
{
    // CONSTRUCTOR stays open so that CONTACT can be written inside it; the version text is cut to
    // 5 characters.
    lenex.StartObjekt(QLatin1String("<CONSTRUCTOR ") + Attribut("name", QStringLiteral("Nautex")) +
                      Attribut("version", ProgrammVersionsNummer().left(5)) +
                      Attribut("registration", G().EigenerVerein.Name) + QLatin1Char('>'));
}

void LenexContactElement(TLenex& lenex)
{
    lenex.AddAttribut(QLatin1String("<CONTACT ") + Attribut("name", QLatin1String(KontaktName)) +
                      Attribut("internet", QLatin1String(KontaktInternet)) +
                      Attribut("email", QLatin1String(KontaktEmail)) +
                      Attribut("phone", QLatin1String(KontaktTelefon)) + Attribut("fax", QLatin1String(KontaktFax)) +
                      QLatin1String("/>"));
    // CONTACT was never pushed, so this closes CONSTRUCTOR.
    lenex.EndObjekt();
}

void LenexDateiAnfang(TLenex& lenex, int versionsIndex)
{
    LenexXMLKopf(lenex);
    LenexWurzelElement(lenex, versionsIndex);
    LenexConstructorElement(lenex);
    LenexContactElement(lenex);
}

// ---- Escaping ----------------------------------------------------------------------------------

QString MaskiereXML(const QString& text)
{
    // All five XML specials are replaced, so the result fits both element text and double-quoted
    // attributes.
    QString r;
    r.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': r += QLatin1String("&amp;"); break;
        case u'<': r += QLatin1String("&lt;"); break;
        case u'>': r += QLatin1String("&gt;"); break;
        case u'"': r += QLatin1String("&quot;"); break;
        case u'\'': r += QLatin1String("&apos;"); break;
        default: r += c;
        }
    }
    return r;
}

QString EntferneXMLMaskierung(const QString& text)
{
    // Without '&' and without control characters, the text comes back unchanged.
    if (!text.contains(QLatin1Char('&'))) {
        bool steuer = false;
        for (QChar c : text)
            steuer |= c.unicode() < 0x20;
        if (!steuer)
            return text;
    }
    static const std::pair<QLatin1String, QChar> namen[] = {{QLatin1String("lt;"), u'<'},
                                                            {QLatin1String("gt;"), u'>'},
                                                            {QLatin1String("quot;"), u'"'},
                                                            {QLatin1String("apos;"), u'\''},
                                                            {QLatin1String("amp;"), u'&'}};
    QString r;
    r.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c != u'&') {
            // Control characters become blanks.
            r += c.unicode() < 0x20 ? QChar(u' ') : c;
            ++i;
            continue;
        }
        const QStringView rest = QStringView(text).mid(i + 1);
        bool ersetzt = false;
        for (const auto& [name, zeichen] : namen) {
            if (rest.startsWith(name)) {
                r += zeichen;
                // Skips the '&' and the name with its ';': "&lt;b" gives "<b".
                i += 1 + name.size();
                ersetzt = true;
                break;
            }
        }
        if (ersetzt)
            continue;
        if (rest.startsWith(u'#')) {
            const qsizetype semikolon = rest.indexOf(u';');
            // Only a reference closed within a short reach counts; "&#" without ";" stays.
            if (semikolon > 1 && semikolon <= 12) {
                // "&#x41;": rest is "#x41;", semikolon is 4, the digits are "41" read as hex,
                // giving 'A', and i moves on by 6.
                const bool hex = rest.size() > 1 && (rest.at(1) == u'x' || rest.at(1) == u'X');
                const QStringView ziffern = rest.mid(hex ? 2 : 1, semikolon - (hex ? 2 : 1));
                bool gueltig = !ziffern.isEmpty();
                for (QChar z : ziffern)
                    gueltig &= IstZiffer(z, hex);
                if (gueltig) {
                    bool ok = false;
                    const qulonglong code = ziffern.toULongLong(&ok, hex ? 16 : 10);
                    // A number above 0x10FFFF, or one too long to convert, gives '?'.
                    r += (ok && code <= 0x10FFFF) ? AlsWindows1252(static_cast<char32_t>(code)) : QChar(u'?');
                }
                // A reference whose digits are no number is removed.
                i += 1 + semikolon + 1;
                continue;
            }
        }
        // A lone '&' or an unknown entity name stays as text.
        r += c;
        ++i;
    }
    return r;
}

QString LenexEnAttribut(const QString& text, const QString& attribut)
{
    const QString ohne = TextOhneUmlaute(text);
    // When transliteration changes nothing, no extra attribute is written; otherwise it is written
    // as <attribut>.en="..." with a trailing blank.
    if (ohne == text)
        return {};
    return attribut + QLatin1String(".en=\"") + MaskiereXML(ohne) + QLatin1String("\" ");
}
