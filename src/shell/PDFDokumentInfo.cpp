/*
 * Gives a finished PDF a complete information dictionary through an appended incremental update.
 * The latest trailer is read with regular expressions for /Size, /Root, /Info and the previous
 * cross-reference offset. A new information object, a one-entry cross-reference subsection and a
 * trailer whose /Prev names the old table then follow the unchanged bytes.
 */
#include "shell/PDFDokumentInfo.h"

#include <QRegularExpression>

namespace {

struct Verweis {
    qint64 nummer = -1;
    qint64 generation = 0;
};

// "/Name 12 0 R" inside the trailer dictionary.
Verweis LeseVerweis(const QByteArray& trailer, const char* name)
{
    // A missing key leaves nummer at -1, which the caller tests for.
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+(\\d+)\\s+R").arg(QLatin1String(name)));
    const auto m = re.match(QString::fromLatin1(trailer));
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toLongLong(), m.captured(2).toLongLong()};
}

qint64 LeseZahl(const QByteArray& trailer, const char* name)
{
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)").arg(QLatin1String(name)));
    const auto m = re.match(QString::fromLatin1(trailer));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

} // namespace

QByteArray PDFTextString(const QString& text)
{
    if (text.isEmpty())
        return "()";
    // Each UTF-16 code unit becomes four hex digits, e.g. "Ä" (U+00C4) gives <FEFF00C4>.
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

QByteArray SetzePDFDokumentInfo(const QByteArray& pdf, const TPDFDocumentInfo& info)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype trailerPos = pdf.lastIndexOf("trailer", startxref);
    if (startxref < 0 || trailerPos < 0)
        return pdf;
    const QByteArray trailer = pdf.mid(trailerPos, startxref - trailerPos);
    // Skips the 9 characters of "startxref", so "startxref\n1234\n%%EOF" yields 1234, the offset
    // the new /Prev must name.
    const qint64 vorher = pdf.mid(startxref + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong();
    const qint64 groesse = LeseZahl(trailer, "Size");
    const Verweis wurzel = LeseVerweis(trailer, "Root");
    Verweis alteInfo = LeseVerweis(trailer, "Info");
    if (vorher <= 0 || groesse <= 0 || wurzel.nummer < 0)
        return pdf;

    // The creation date stays as the writer set it.
    QByteArray erstellt;
    const QRegularExpression datum(QStringLiteral("/CreationDate\\s*(\\([^)]*\\))"));
    const auto m = datum.match(QString::fromLatin1(pdf.left(trailerPos)));
    if (m.hasMatch())
        erstellt = m.captured(1).toLatin1();

    // An existing /Info keeps its number and generation, so the new object replaces it; otherwise
    // /Size 12 gives object 12 and a new /Size 13.
    Verweis neu = alteInfo;
    qint64 neueGroesse = groesse;
    if (neu.nummer < 0) {
        neu = {groesse, 0};
        neueGroesse = groesse + 1;
    }

    QByteArray ergebnis = pdf;
    if (!ergebnis.endsWith('\n'))
        ergebnis += '\n';
    // This offset goes into the cross-reference entry; the newline added above makes the object
    // start exactly here.
    const qint64 objektPos = ergebnis.size();
    ergebnis += QByteArray::number(neu.nummer) + ' ' + QByteArray::number(neu.generation) + " obj\n<<\n";
    ergebnis += "/Title " + PDFTextString(info.Title) + '\n';
    ergebnis += "/Subject " + PDFTextString(info.Subject) + '\n';
    ergebnis += "/Author " + PDFTextString(info.Author) + '\n';
    ergebnis += "/Keywords " + PDFTextString(info.Keywords) + '\n';
    ergebnis += "/Creator " + PDFTextString(info.Creator) + '\n';
    ergebnis += "/Producer " + PDFTextString(info.Producer) + '\n';
    if (!erstellt.isEmpty())
        ergebnis += "/CreationDate " + erstellt + '\n';
    ergebnis += ">>\nendobj\n";

    const qint64 xrefPos = ergebnis.size();
    ergebnis += "xref\n" + QByteArray::number(neu.nummer) + " 1\n";
    // An entry of exactly 20 bytes: a 10-digit offset, a 5-digit generation, " n " and a newline.
    ergebnis += QByteArray::number(objektPos).rightJustified(10, '0') + ' '
        + QByteArray::number(neu.generation).rightJustified(5, '0') + " n \n";
    // The trailer of an update must name the catalog again, so /Root is copied from the old one.
    ergebnis += "trailer\n<<\n/Size " + QByteArray::number(neueGroesse) + "\n/Root " + QByteArray::number(wurzel.nummer)
        + ' ' + QByteArray::number(wurzel.generation) + " R\n/Info " + QByteArray::number(neu.nummer) + ' '
        + QByteArray::number(neu.generation) + " R\n/Prev " + QByteArray::number(vorher) + "\n>>\nstartxref\n"
        + QByteArray::number(xrefPos) + "\n%%EOF\n";
    return ergebnis;
}
