// What the print surface decides without drawing: page geometry, the PDF file name and the
// splitting of texts with footnote marks. Drawing needs fonts and lives with the widget tests.
#include <gtest/gtest.h>

#include "core/Ausgabe.h"
#include "core/Global.h"
#include "shell/TavoPrintPreview.h"

namespace {

// StartDruck writes the page size into the global state, so each test starts from a fresh one.
class TavoPrintPreviewLogik : public ::testing::Test {
protected:
    void SetUp() override { NeuerGlobalerZustand(); }
};

TEST_F(TavoPrintPreviewLogik, PageGeometryInPageUnits)
{
    TTavoPrintPreview p;
    // In landscape the page is 2970 by 2100 page units. Positions are multiplied by 10 (2970 gives
    // 29700, the paper width), while widths and heights are divided by 10 and truncated (1239
    // gives 123, 19 gives 1).
    p.SetOrientation(TPrinterOrientation::poLandscape);
    p.StartDruck(false);
    EXPECT_EQ(G().SeitenBreite, 2970);
    EXPECT_EQ(G().SeitenHoehe, 2100);
    EXPECT_EQ(p.XPosition(2970), p.PaperWidth());
    EXPECT_EQ(p.PaperWidth(), 29700);
    EXPECT_EQ(p.YPosition(2100), 21000);
    EXPECT_EQ(p.XWidth(1239), 123); // truncated
    EXPECT_EQ(p.YHeight(19), 1);

    p.SetOrientation(TPrinterOrientation::poPortrait);
    p.StartDruck(false);
    EXPECT_EQ(G().SeitenBreite, 2100);
    EXPECT_EQ(G().SeitenHoehe, 2970);
    EXPECT_EQ(p.XPosition(2100), 21000);
    EXPECT_EQ(p.YPosition(1), 10);
}

TEST_F(TavoPrintPreviewLogik, PDFFileNameFromFolderAndTitle)
{
    struct Fall {
        const char* ordner;
        const char* titel;
        const char* datei;
    };
    const Fall faelle[] = {
        {"/aus/", "Bestenliste 25m/50m: Herren", "/aus/Bestenliste 25m-50m Herren.pdf"},
        {"/aus", "Bestenliste 25m/50m: Herren", "/aus/Bestenliste 25m-50m Herren.pdf"},
        {"", "Bestenliste 25m/50m: Herren", "Bestenliste 25m-50m Herren.pdf"},
        {"/aus/", " <Liste?> \"A/B\" |*\\ ", "/aus/Liste A-B.pdf"},
        {"/aus/", ":<>?", "/aus/.pdf"}, // nothing left of the title
    };
    for (const Fall& f : faelle) {
        TTavoPrintPreview p;
        p.SetPrintJobTitle(QString::fromUtf8(f.titel));
        p.FDirectory = QString::fromUtf8(f.ordner);
        EXPECT_EQ(p.GetPDFDateiname(), QString::fromUtf8(f.datei)) << f.titel;
        // Only the file name is cleaned; the section title keeps the title exactly.
        EXPECT_EQ(p.PrintSectionTitle(), QString::fromUtf8(f.titel));
    }
}

TEST_F(TavoPrintPreviewLogik, SplitsTextsAtFootnoteMarks)
{
    struct Fall {
        const char* text;
        QStringList teile;
    };
    // Each '*' becomes its own part, with the text before and after it kept even when empty, so
    // "**x" yields an empty part between the two stars. Text without a star stays one part.
    const Fall faelle[] = {
        {"a*b", {"a", "*", "b"}},
        {"*", {"", "*", ""}},
        {"1:02,34*", {"1:02,34", "*", ""}},
        {"**x", {"", "*", "", "*", "x"}},
        {"ohne", {"ohne"}},
        {"", {""}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TTavoPrintPreview::ZerlegeSternchenText(f.text), f.teile) << f.text;
}

TEST_F(TavoPrintPreviewLogik, FooterAndDocumentInformationOfAJob)
{
    TTavoPrintPreview p;
    p.SetPrintJobTitle("Protokoll");
    // Closing a job stores the folder and fills the document information: title and subject from
    // the job title, author, creator and producer from the program version, and empty keywords.
    p.SchliesseAuftrag("/aus/");
    EXPECT_EQ(p.FDirectory, "/aus/");
    EXPECT_EQ(p.PDFDocumentInfo.Title, "Protokoll");
    EXPECT_EQ(p.PDFDocumentInfo.Subject, "Protokoll");
    EXPECT_EQ(p.PDFDocumentInfo.Author, ProgrammVersion());
    EXPECT_EQ(p.PDFDocumentInfo.Creator, ProgrammVersion());
    EXPECT_EQ(p.PDFDocumentInfo.Producer, ProgrammVersion());
    EXPECT_EQ(p.PDFDocumentInfo.Keywords, "");
}

} // namespace
