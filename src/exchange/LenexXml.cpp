#include "exchange/LenexXml.h"

#include <QRegularExpression>
#include <algorithm>
#include <QString>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include "core/Cp1252.h"
#include "exchange/Lenex.h"

namespace {

// One decoding pass: the UTF-8 text, or Windows-1252 when the bytes are not valid UTF-8.
QString Utf8OderWindows1252(QByteArrayView b)
{
    QStringDecoder d(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString s = d.decode(b);
    if (!d.hasError())
        return s;
    return Cp1252::decode(b.constData(), b.size());
}

// The encoding named in the XML declaration, in lower case; empty when none is named.
QString DeklarierteKodierung(const QByteArray& roh)
{
    static const QRegularExpression deklaration(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    const QRegularExpressionMatch m = deklaration.match(QString::fromLatin1(roh.left(200)));
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// The document as text: a byte-order mark first, then the encoding the declaration names, else
// UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
QString Dekodiere(const QByteArray& roh, const QString& kodierung)
{
    if (roh.startsWith("\xEF\xBB\xBF"))
        return Utf8OderWindows1252(QByteArrayView(roh).sliced(3));
    if (roh.startsWith("\xFF\xFE") || roh.startsWith("\xFE\xFF")) {
        QStringDecoder d(roh.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return d(QByteArrayView(roh).sliced(2));
    }
    if (kodierung.isEmpty() || kodierung == QLatin1String("utf-8") || kodierung == QLatin1String("utf8"))
        return Utf8OderWindows1252(roh);
    if (kodierung == QLatin1String("windows-1252") || kodierung == QLatin1String("cp1252") ||
        kodierung.startsWith(QLatin1String("iso-8859-1")) || kodierung == QLatin1String("latin1") ||
        kodierung == QLatin1String("iso-latin-1") || kodierung == QLatin1String("us-ascii"))
        return Cp1252::decode(roh);
    QStringDecoder d(kodierung.toLatin1().constData());
    if (d.isValid()) {
        QString s = d(roh);
        if (!d.hasError())
            return s;
    }
    return Utf8OderWindows1252(roh);
}

// Valid UTF-8 declared as UTF-8 (or not declared) goes to the parser as bytes, which it decodes in
// one pass; every other document is decoded here first. A text given to QXmlStreamReader is
// re-encoded to UTF-8 inside, so that path costs two more passes.
void SetzeEingabe(QXmlStreamReader& xml, const QByteArray& roh)
{
    const bool bom = roh.startsWith("\xEF\xBB\xBF");
    const bool utf16 = roh.startsWith("\xFF\xFE") || roh.startsWith("\xFE\xFF");
    const QString kodierung = utf16 ? QString() : DeklarierteKodierung(roh);
    if (!utf16 && (kodierung.isEmpty() || kodierung == QLatin1String("utf-8")) &&
        QByteArrayView(roh).sliced(bom ? 3 : 0).isValidUtf8()) {
        xml.addData(roh);
        return;
    }
    xml.addData(Dekodiere(roh, kodierung));
}

// An attribute value as the data model holds it, escaped again for the line. Runs of plain
// characters are appended at once: this runs for every attribute of a file.
void HaengeWertAn(QString& z, QStringView wert)
{
    const qsizetype n = wert.size();
    qsizetype lauf = 0; // start of the current run of characters taken as they are
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = wert[i];
        const char16_t u = c.unicode();
        QLatin1String ersatz;
        if (u < 0x20)
            ersatz = QLatin1String(" ");
        else if (u == u'&')
            ersatz = QLatin1String("&amp;");
        else if (u == u'<')
            ersatz = QLatin1String("&lt;");
        else if (u == u'>')
            ersatz = QLatin1String("&gt;");
        else if (u == u'"')
            ersatz = QLatin1String("&quot;");
        else if (u == u'\'')
            ersatz = QLatin1String("&apos;");
        else if (u < 0x7F || Cp1252::encodeChar(c) != '?')
            continue;
        else if (c.isLowSurrogate()) // a pair outside the code page is one "?"
            ersatz = QLatin1String("");
        else
            ersatz = QLatin1String("?");
        z += wert.sliced(lauf, i - lauf);
        z += ersatz;
        lauf = i + 1;
    }
    z += wert.sliced(lauf);
}

void RueckeEin(QString& z, int tiefe)
{
    static const QString blanks(64, u' ');
    for (int n = 2 * tiefe; n > 0; n -= blanks.size())
        z += QStringView(blanks).left(std::min<qsizetype>(n, blanks.size()));
}

} // namespace

std::optional<QString> NormalisiereLenexDokument(const QByteArray& roh)
{
    QXmlStreamReader xml;
    SetzeEingabe(xml, roh);
    QString aus;
    aus.reserve(roh.size() + roh.size() / 8);
    // A start tag stays open until the next token shows whether the element is empty.
    bool offen = false;
    int tiefe = 0;
    const auto schliesseOffen = [&]() {
        if (offen)
            aus += QLatin1String(">\n");
        offen = false;
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!xml.documentVersion().isEmpty())
                aus += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
            break;
        case QXmlStreamReader::StartElement: {
            schliesseOffen();
            RueckeEin(aus, tiefe);
            aus += u'<';
            aus += xml.qualifiedName();
            const QXmlStreamAttributes attribute = xml.attributes();
            for (const QXmlStreamAttribute& a : attribute) {
                aus += u' ';
                aus += a.qualifiedName();
                aus += QLatin1String("=\"");
                HaengeWertAn(aus, a.value());
                aus += u'"';
            }
            offen = true;
            ++tiefe;
            break;
        }
        case QXmlStreamReader::EndElement:
            --tiefe;
            if (offen) {
                aus += QLatin1String(" />\n");
                offen = false;
            } else {
                RueckeEin(aus, tiefe);
                aus += QLatin1String("</");
                aus += xml.qualifiedName();
                aus += QLatin1String(">\n");
            }
            break;
        case QXmlStreamReader::Characters:
            // LENEX carries everything in attributes; text only ends an empty element.
            if (!xml.isWhitespace())
                schliesseOffen();
            break;
        default:
            break; // comments, processing instructions, DTD
        }
    }
    if (xml.hasError())
        return std::nullopt;
    if (!aus.isEmpty())
        aus.chop(1);
    return aus;
}
