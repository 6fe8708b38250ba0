/*
 * Tests writing document information into an existing PDF by an incremental update. The original
 * bytes stay untouched. A new information object, a cross-reference section for it and a trailer
 * with /Prev are appended, and input whose trailer cannot be read is returned unchanged.
 * KleinesPDF builds a one-page file with correct byte offsets, with or without an /Info entry.
 */
#include <gtest/gtest.h>

#include <QList>

#include "shell/PDFDokumentInfo.h"

namespace {

// A PDF of one empty page with a classic cross-reference table, built byte by byte.
QByteArray KleinesPDF(bool mitInfo)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qint64> lage;
    // Records each object's offset before appending it, so the cross-reference entries point at
    // the object headers.
    const auto objekt = [&](const QByteArray& text) {
        lage << pdf.size();
        pdf += text;
    };
    objekt("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    objekt("2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n");
    objekt("3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>\nendobj\n");
    objekt("4 0 obj\n<< /Title (Alt) /CreationDate (D:20250102030405Z) >>\nendobj\n");
    const qint64 xref = pdf.size();
    // The section covers objects 0 to 4. Entry 0 is the free head of the list, and each entry is a
    // 10-digit offset followed by a generation number and a type.
    pdf += "xref\n0 5\n0000000000 65535 f \n";
    for (qint64 l : lage)
        pdf += QByteArray::number(l).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<<\n/Size 5\n/Root 1 0 R\n" + QByteArray(mitInfo ? "/Info 4 0 R\n" : "") + ">>\nstartxref\n" +
        QByteArray::number(xref) + "\n%%EOF";
    return pdf;
}

TPDFDocumentInfo Info()
{
    TPDFDocumentInfo i;
    i.Creator = i.Producer = i.Author = "Nautex 1.0";
    i.Title = i.Subject = QString::fromUtf8("Bestenliste (Ä)");
    return i;
}

TEST(PDFDokumentInfo, ReplacesTheInformationObjectByAnIncrementalUpdate)
{
    const QByteArray alt = KleinesPDF(true);
    const QByteArray neu = SetzePDFDokumentInfo(alt, Info());
    ASSERT_TRUE(neu.startsWith(alt)); // the writer's bytes stay as they were
    const QByteArray zusatz = neu.mid(alt.size());

    // The new version of object 4 sits where the new cross-reference entry says.
    const qsizetype objekt = neu.indexOf("4 0 obj", alt.size());
    ASSERT_GT(objekt, 0);
    // The new section lists only object 4, and its offset must be where "4 0 obj" actually appears
    // in the appended bytes.
    EXPECT_TRUE(zusatz.contains("xref\n4 1\n" + QByteArray::number(objekt).rightJustified(10, '0') + " 00000 n \n"));
    EXPECT_TRUE(zusatz.contains("/Title " + PDFTextString(Info().Title)));
    EXPECT_TRUE(zusatz.contains("/Subject " + PDFTextString(Info().Title)));
    // The author is written as UTF-16BE hex with a leading FEFF marker, four hex digits per
    // character.
    EXPECT_TRUE(zusatz.contains("/Author <FEFF004E0061007500740065007800200031002E0030>"));
    EXPECT_TRUE(zusatz.contains("/Keywords ()"));
    // The creation date is carried over from the old information object, and empty keywords become
    // "()".
    EXPECT_TRUE(zusatz.contains("/CreationDate (D:20250102030405Z)"));
    // /Prev points at the original section, so readers can still reach the old objects.
    EXPECT_TRUE(zusatz.contains("/Size 5\n/Root 1 0 R\n/Info 4 0 R\n/Prev " + QByteArray::number(alt.indexOf("xref"))));
    const qsizetype xref = neu.lastIndexOf("xref\n4 1");
    // startxref now names the new section, and the file ends with a newline after %%EOF.
    EXPECT_TRUE(neu.endsWith("startxref\n" + QByteArray::number(xref) + "\n%%EOF\n"));
}

TEST(PDFDokumentInfo, AFileWithoutInformationGetsANewObject)
{
    const QByteArray neu = SetzePDFDokumentInfo(KleinesPDF(false), Info());
    // With no /Info, the new object gets number 5, the old /Size, and /Size rises to 6.
    EXPECT_TRUE(neu.contains("\n5 0 obj\n<<\n/Title "));
    EXPECT_TRUE(neu.contains("/Size 6\n/Root 1 0 R\n/Info 5 0 R\n"));
}

TEST(PDFDokumentInfo, UnreadableTrailerLeavesTheBytesAlone)
{
    // An empty input, a file without a trailer and a trailer without /Root are all returned byte
    // for byte.
    for (const QByteArray& kaputt : {QByteArray(), QByteArray("%PDF-1.4\nkein Trailer"),
                                     QByteArray("trailer\n<< /Size 3 >>\nstartxref\n12\n%%EOF")})
        EXPECT_EQ(SetzePDFDokumentInfo(kaputt, Info()), kaputt);
}

TEST(PDFDokumentInfo, TextStringsAreTakenLiterally)
{
    EXPECT_EQ(PDFTextString(""), "()");
    EXPECT_EQ(PDFTextString(QString::fromUtf8("a)\\ä")), "<FEFF00610029005C00E4>");
}

} // namespace
