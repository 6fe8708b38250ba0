#include "exchange/LenexXml.h"

#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include "core/Cp1252.h"
#include "exchange/Lenex.h"

namespace {

bool IstGueltigesUtf8(const QByteArray& b)
{
    QStringDecoder d(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    (void)d.decode(b);
    return !d.hasError();
}

QString Utf8OderWindows1252(const QByteArray& b)
{
    if (IstGueltigesUtf8(b))
        return QString::fromUtf8(b);
    return Cp1252::decode(b);
}

// The document as text: a byte-order mark first, then the encoding the declaration names, else
// UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
QString Dekodiere(const QByteArray& roh)
{
    if (roh.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(roh.constData() + 3, roh.size() - 3);
    if (roh.startsWith("\xFF\xFE") || roh.startsWith("\xFE\xFF")) {
        QStringDecoder d(roh.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return d(QByteArrayView(roh).sliced(2));
    }
    static const QRegularExpression deklaration(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    const QRegularExpressionMatch m = deklaration.match(QString::fromLatin1(roh.left(200)));
    const QString kodierung = m.hasMatch() ? m.captured(1).toLower() : QString();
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

// An attribute value as the data model holds it, escaped again for the line.
void HaengeWertAn(QString& z, QStringView wert)
{
    for (QChar c : wert) {
        const char16_t u = c.unicode();
        if (u < 0x20) {
            z += u' ';
            continue;
        }
        switch (u) {
        case u'&': z += QLatin1String("&amp;"); continue;
        case u'<': z += QLatin1String("&lt;"); continue;
        case u'>': z += QLatin1String("&gt;"); continue;
        case u'"': z += QLatin1String("&quot;"); continue;
        case u'\'': z += QLatin1String("&apos;"); continue;
        default: break;
        }
        if (u < 0x7F || u == u'?' || Cp1252::encodeChar(c) != '?')
            z += c;
        else if (!c.isLowSurrogate()) // a pair outside the code page is one "?"
            z += u'?';
    }
}

} // namespace

std::optional<QByteArray> NormalisiereLenexDokument(const QByteArray& roh)
{
    const QString text = Dekodiere(roh);
    QXmlStreamReader xml(text);
    QByteArray aus;
    aus.reserve(roh.size() + roh.size() / 8);
    QString zeile;
    QString offen; // a start tag written when the next token shows whether it is empty
    int tiefe = 0;
    const auto schreibe = [&aus](int einzug, const QString& z) {
        aus.append(2 * einzug, ' ');
        aus.append(z.toUtf8());
        aus.append('\n');
    };
    const auto schreibeOffen = [&]() {
        if (offen.isNull())
            return;
        schreibe(tiefe - 1, offen + QLatin1Char('>'));
        offen = QString();
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!xml.documentVersion().isEmpty())
                schreibe(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
            break;
        case QXmlStreamReader::StartElement: {
            schreibeOffen();
            zeile.clear();
            zeile += QLatin1Char('<');
            zeile += xml.qualifiedName();
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                zeile += QLatin1Char(' ');
                zeile += a.qualifiedName();
                zeile += QLatin1String("=\"");
                HaengeWertAn(zeile, a.value());
                zeile += QLatin1Char('"');
            }
            offen = zeile;
            ++tiefe;
            break;
        }
        case QXmlStreamReader::EndElement:
            --tiefe;
            if (!offen.isNull()) {
                schreibe(tiefe, offen + QLatin1String(" />"));
                offen = QString();
            } else {
                schreibe(tiefe, QLatin1String("</") + xml.qualifiedName().toString() + QLatin1Char('>'));
            }
            break;
        case QXmlStreamReader::Characters:
            // LENEX carries everything in attributes; text only ends an empty element.
            if (!xml.isWhitespace())
                schreibeOffen();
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
