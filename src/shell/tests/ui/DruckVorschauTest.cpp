/*
 * Exercises the print preview. A helper draws a titled list over several pages, then the tests
 * save it as a PDF in a temporary folder and compare the text trace the preview records per page.
 * Where the pdfinfo and pdftotext programs are found, the PDF's metadata and text are checked as
 * well. The fixture gives each test fresh global state, a message recorder that replaces the
 * global one, and the folder. Further tests cover compound texts, shrinking to a width, background
 * pictures, the version footer, zoom kept per orientation, and the interactive window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/Ausgabe.h"
#include "core/Global.h"
#include "shell/ui/DruckSeitenAnsicht.h"
#include "shell/ui/DruckVorschauDialog.h"

namespace {

// Contains a slash and a colon; the first test expects the PDF file name to turn the slash into a
// dash and drop the colon.
const QString Titel = QStringLiteral("Bestenliste 25m/50m: Herren");

// What a list's output procedure does: a centred bold title, then rows with continuation pages.
void ZeichneListe(TDruckVorschauDialog& dlg, const QString& titel, TPrinterOrientation o, int zeilen, bool mitBild = true)
{
    dlg.BeginPreview(titel, o, mitBild);
    auto& p = dlg.PrintPreview();
    auto& c = p.Canvas();
    c.Font.Size = 14;
    // The title's height is converted to page units once, at 14 pt. The 10 pt rows reuse it as
    // their line step.
    const int hoehe = p.YHeight(c.TextHeight(titel));
    int y = 100;
    c.TextAlign = TTextAusrichtung::Mitte;
    p.DruckeTextFett(G().SeitenBreite / 2, y, titel);
    c.TextAlign = TTextAusrichtung::Links;
    c.Font.Size = 10;
    y += 2 * hoehe;
    for (int i = 1; i <= zeilen; ++i) {
        // Breaks before a row whose bottom would pass SeitenHoehe. NeueSeite takes y by reference
        // and resets it on the new page, where the continuation heading appears at 100,100. With
        // 60 rows this makes two pages.
        if (G().SeitenHoehe < y + hoehe)
            p.NeueSeite(y, hoehe, 100, 100);
        p.DruckeText(100, y, QStringLiteral("Zeile %1").arg(i));
        y += hoehe;
    }
    // DruckeVersion also advances y by one footer line, as the VersionFooter test shows.
    p.DruckeVersion(y, 100);
}

// Returns the program's standard output. If it does not finish within 30 seconds, it returns an
// empty string, and the caller's comparison then fails.
QString Programm(const QString& name, const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(name, argumente);
    if (!prozess.waitForFinished(30000))
        return {};
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// Reads one "Field: value" line of pdfinfo output; for example, feld "Pages" on "Pages: 2" gives
// "2". A missing field gives an empty string.
QString PdfInfoFeld(const QString& info, const QString& feld)
{
    for (const QString& zeile : info.split(u'\n'))
        if (zeile.startsWith(feld + u':'))
            return zeile.mid(feld.size() + 1).trimmed();
    return {};
}

// Loose thresholds, so pixels that are no longer pure red after scaling still count as red.
bool IstRot(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

class DruckVorschauTest : public ::testing::Test {
protected:
    // The recorder is owned by the global state after the move. The raw pointer stays usable only
    // while that state is not replaced.
    void SetUp() override
    {
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
        ASSERT_TRUE(dir.isValid());
    }
    QString ordner() const { return dir.path() + u'/'; }
    // A solid red PNG at 96 dpi, so 96 pixels make one inch at the picture's own size. Each call
    // overwrites the same file.
    QString rotesBild(int breite, int hoehe) const
    {
        QImage bild(breite, hoehe, QImage::Format_RGB32);
        bild.fill(Qt::red);
        bild.setDotsPerMeterX(3780); // 96 dpi
        bild.setDotsPerMeterY(3780);
        const QString datei = dir.path() + QStringLiteral("/hintergrund.png");
        bild.save(datei);
        return datei;
    }

    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

TEST_F(DruckVorschauTest, TwoPageJobSavedAsPDF)
{
    TDruckVorschauDialog dlg;
    ZeichneListe(dlg, Titel, TPrinterOrientation::poPortrait, 60);
    auto& p = dlg.PrintPreview();
    // Output index 2 writes the PDF, named after the title, into the folder. Index 0 instead opens
    // the window, as the last test shows.
    dlg.EndPreview(ordner(), 2);

    ASSERT_EQ(p.TotalPages(), 2);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Druckvorschau - \"Bestenliste 25m/50m: Herren\""));
    EXPECT_TRUE(meldungen->eintraege.isEmpty()) << meldungen->eintraege.join(u'\n').toStdString();
    const QString datei = ordner() + QStringLiteral("Bestenliste 25m-50m Herren.pdf");
    EXPECT_EQ(dlg.GetPDFDateiname(), datei);
    ASSERT_TRUE(QFile::exists(datei));

    // Page 2 opens with the continuation heading: the counter and the title in bold behind it.
    const QStringList seite2 = p.TextSpurZeilen(2);
    ASSERT_GE(seite2.size(), 2);
    EXPECT_EQ(seite2[0], QStringLiteral("S2 (100,100) L Times New Roman 10: 1. Fortsetzung "));
    // Measured at 10 pt, the font left by ZeichneListe, so the bold title starts at 100 plus this
    // width.
    const int breite = p.XWidth(p.Canvas().TextWidth(QStringLiteral("1. Fortsetzung ")));
    EXPECT_EQ(seite2[1], QStringLiteral("S2 (%1,100) L Times New Roman 10 F: %2").arg(100 + breite).arg(Titel));
    // 1050 is half the portrait SeitenBreite, and M marks the centred title.
    EXPECT_EQ(p.TextSpurZeilen(1).value(0), QStringLiteral("S1 (1050,100) M Times New Roman 14 F: %1").arg(Titel));

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Without the tools, the PDF content checks are skipped and the test ends on what it has
    // already checked.
    if (pdfinfo.isEmpty() || pdftotext.isEmpty()) {
        std::cout << "pdfinfo/pdftotext (poppler-utils) fehlt: PDF-Inhalt nicht geprüft\n";
        return;
    }
    const QString info = Programm(pdfinfo, {datei});
    EXPECT_EQ(PdfInfoFeld(info, "Pages"), "2");
    EXPECT_EQ(PdfInfoFeld(info, "Page size"), "595 x 842 pts (A4)");
    EXPECT_EQ(PdfInfoFeld(info, "Title"), Titel);
    EXPECT_EQ(PdfInfoFeld(info, "Subject"), Titel);
    EXPECT_EQ(PdfInfoFeld(info, "Author"), ProgrammVersion());
    EXPECT_EQ(PdfInfoFeld(info, "Creator"), ProgrammVersion());
    EXPECT_EQ(PdfInfoFeld(info, "Producer"), ProgrammVersion());
    // -f and -l restrict pdftotext to one page, and "-" sends the text to standard output.
    const QString text2 = Programm(pdftotext, {"-f", "2", "-l", "2", datei, "-"}).trimmed();
    EXPECT_TRUE(text2.startsWith(QStringLiteral("1. Fortsetzung ") + Titel)) << text2.left(80).toStdString();
    const QString text1 = Programm(pdftotext, {"-f", "1", "-l", "1", datei, "-"}).trimmed();
    EXPECT_TRUE(text1.startsWith(Titel)) << text1.left(80).toStdString();
}

TEST_F(DruckVorschauTest, HigherOutputIndexSavesPDFAndOverwrites)
{
    // An old file already holds the target name. Afterwards it must start with the PDF signature,
    // which shows it was replaced.
    const QString datei = ordner() + QStringLiteral("Landschaft.pdf");
    {
        QFile alt(datei);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
    }
    TDruckVorschauDialog dlg;
    ZeichneListe(dlg, QStringLiteral("Landschaft"), TPrinterOrientation::poLandscape, 3);
    // BeginPreview sets the global page size from the orientation, so landscape swaps width and
    // height.
    EXPECT_EQ(G().SeitenBreite, 2970);
    EXPECT_EQ(G().SeitenHoehe, 2100);
    dlg.EndPreview(ordner(), 3);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (!pdfinfo.isEmpty()) {
        EXPECT_EQ(PdfInfoFeld(Programm(pdfinfo, {datei}), "Page size"), "842 x 595 pts (A4)");
    }
}

TEST_F(DruckVorschauTest, UnwritablePDFShowsTheIOMessage)
{
    TDruckVorschauDialog dlg;
    ZeichneListe(dlg, Titel, TPrinterOrientation::poPortrait, 2);
    // The folder does not exist. The message names it without the trailing slash, and no folder is
    // created.
    dlg.EndPreview(ordner() + QStringLiteral("fehlt/"), 2);
    EXPECT_EQ(meldungen->eintraege,
              QStringList{QStringLiteral("Fehler: Ich kann den Pfad \"%1fehlt\" nicht finden!").arg(ordner())});
    EXPECT_FALSE(QFile::exists(ordner() + QStringLiteral("fehlt")));
}

TEST_F(DruckVorschauTest, CompoundTextsPlaceTheirParts)
{
    TDruckVorschauDialog dlg;
    dlg.BeginPreview(QStringLiteral("Teile"), TPrinterOrientation::poPortrait, false);
    auto& p = dlg.PrintPreview();
    auto& c = p.Canvas();
    c.Font.Size = 12;
    // Measures the bold width, then switches bold off again so the later measurements use the
    // regular font.
    const int wFett = [&] {
        c.Font.Fett = true;
        const int w = p.XWidth(c.TextWidth(QStringLiteral("1:02,34")));
        c.Font.Fett = false;
        return w;
    }();

    // The bold value ends at x; the regular label ends where the value begins, at 1000 minus the
    // bold width.
    p.DruckeBezeichnungRechts(1000, 200, QStringLiteral("Zeit: "), QStringLiteral("1:02,34"));
    // The name ends at x, right-aligned, and the bold value starts 10 units to its right, at 1010.
    p.DruckeBezeichnungMitte(1000, 300, QStringLiteral("Name"), QStringLiteral("Wert"));
    const int wStern = p.XWidth(c.TextWidth(QStringLiteral("*")));
    // The asterisk is raised by 15 percent of its line height, rounded. The EXPECT_GT below
    // ensures this is not zero at 12 pt.
    const int hoch = static_cast<int>(std::nearbyint(0.15 * p.YHeight(c.TextHeight(QStringLiteral("*")))));
    c.TextAlign = TTextAusrichtung::Rechts;
    // Returns the total width, checked below as time plus asterisk.
    const int summe = p.DruckeTextMitSternchen(1000, 400, QStringLiteral("1:02,34*"), false);
    c.TextAlign = TTextAusrichtung::Links;
    // Left-aligned: the R, the raised asterisk right after it, then the bold X after both widths.
    p.DruckeBezeichnungLinksMitSternchen(100, 500, QStringLiteral("R*"), QStringLiteral("X"));

    const int wZeit = p.XWidth(c.TextWidth(QStringLiteral("1:02,34")));
    const int wR = p.XWidth(c.TextWidth(QStringLiteral("R")));
    EXPECT_EQ(summe, wZeit + wStern);
    EXPECT_EQ(p.TextSpurZeilen(1),
              (QStringList{
                  QStringLiteral("S1 (1000,200) R Times New Roman 12 F: 1:02,34"),
                  QStringLiteral("S1 (%1,200) R Times New Roman 12: Zeit: ").arg(1000 - wFett),
                  QStringLiteral("S1 (1000,300) R Times New Roman 12: Name"),
                  QStringLiteral("S1 (1010,300) L Times New Roman 12 F: Wert"),
                  // right-aligned: the raised mark ends at x, the time ends where the mark begins
                  QStringLiteral("S1 (1000,%1) R Times New Roman 12: *").arg(400 - hoch),
                  QStringLiteral("S1 (%1,400) R Times New Roman 12: 1:02,34").arg(1000 - wStern),
                  QStringLiteral("S1 (100,500) L Times New Roman 12: R"),
                  QStringLiteral("S1 (%1,%2) L Times New Roman 12: *").arg(100 + wR).arg(500 - hoch),
                  QStringLiteral("S1 (%1,500) L Times New Roman 12 F: X").arg(100 + wR + wStern),
              }));
    EXPECT_GT(hoch, 0);
    // After the compound calls the canvas is still left-aligned and not bold.
    EXPECT_EQ(c.TextAlign, TTextAusrichtung::Links);
    EXPECT_FALSE(c.Font.Fett);
}

TEST_F(DruckVorschauTest, WholeEntryShrinksThenCutsAndAlwaysEnds)
{
    TDruckVorschauDialog dlg;
    dlg.BeginPreview(QStringLiteral("Eng"), TPrinterOrientation::poPortrait, false);
    auto& p = dlg.PrintPreview();
    auto& c = p.Canvas();
    c.Font.Size = 12;
    const QString name = QStringLiteral("Meier-Lüdenscheid, Hans-Joachim");
    // The full width at 12 pt is the reference for the narrower limits below.
    const int breite12 = p.XWidth(c.TextWidth(name));

    p.DruckeEintragKomplett(100, 100, breite12, name);      // fits as it is
    p.DruckeEintragKomplett(100, 200, breite12 * 2 / 3, name); // smaller font, whole text
    p.DruckeEintragKomplett(100, 300, 20, name);             // 4 pt and cut
    p.DruckeEintragKomplett(100, 400, 0, name);              // nothing fits: nothing drawn
    EXPECT_EQ(c.Font.Size, 12);

    const auto& spur = p.TextSpur();
    // One trace entry per drawn text; three entries mean the zero-width call left nothing.
    ASSERT_EQ(spur.size(), 3u);
    EXPECT_EQ(spur[0].Groesse, 12);
    EXPECT_EQ(spur[0].Text, name);
    EXPECT_LT(spur[1].Groesse, 12);
    EXPECT_GT(spur[1].Groesse, TTavoPrintPreview::KleinsteSchrift);
    EXPECT_EQ(spur[1].Text, name);
    EXPECT_EQ(spur[2].Groesse, TTavoPrintPreview::KleinsteSchrift);
    EXPECT_TRUE(name.startsWith(spur[2].Text));
    EXPECT_LT(spur[2].Text.size(), name.size());
    // Re-measures the cut text at the smallest size to confirm it fits the 20-unit limit.
    c.Font.Size = TTavoPrintPreview::KleinsteSchrift;
    EXPECT_LE(p.XWidth(c.TextWidth(spur[2].Text)), 20);
}

TEST_F(DruckVorschauTest, ShorteningToAWidth)
{
    TDruckVorschauDialog dlg;
    dlg.BeginPreview(QStringLiteral("Kurz"), TPrinterOrientation::poPortrait, false);
    auto& p = dlg.PrintPreview();
    p.Canvas().Font.Size = 10;
    const QString text = QStringLiteral("Schwimmverein Neptun 1899 e.V. 12345");
    const int halb = p.XWidth(p.Canvas().TextWidth(text)) / 2;

    EXPECT_EQ(p.GetEintragBreite(text, 1, 0), text); // position 0: unchanged
    EXPECT_EQ(p.GetEintragBreite(text, 0, static_cast<int>(text.size())), QString());
    // From the end position, characters go from the back until the text fits, so the result is a
    // prefix within half the width.
    const QString vonHinten = p.GetEintragBreite(text, halb, static_cast<int>(text.size()));
    EXPECT_TRUE(text.startsWith(vonHinten));
    EXPECT_LE(p.XWidth(p.Canvas().TextWidth(vonHinten)), halb);
    // Starting five characters before the end, it deletes backwards from there, keeping both the
    // start and the trailing 12345.
    const QString ohneMitte = p.GetEintragBreite(text, halb, static_cast<int>(text.size()) - 5);
    EXPECT_TRUE(ohneMitte.endsWith(QStringLiteral("12345"))) << ohneMitte.toStdString();
    EXPECT_TRUE(ohneMitte.startsWith(QStringLiteral("Schw")));
    // A position behind the text deletes nothing until it reaches the text.
    EXPECT_EQ(p.GetEintragBreite(text, halb, 200), vonHinten);
    // Positions that run out go on cutting from the end.
    EXPECT_EQ(p.GetEintragBreite(text, 0, 2), QString());
}

TEST_F(DruckVorschauTest, SectionsContinuationPagesAndBackgroundPicture)
{
    // Kind 2 covers the whole page, so the pixel checks below see red wherever a picture is drawn.
    G().Einstellungen->HintergrundbildArt = 2;
    G().Einstellungen->Hintergrundbild = rotesBild(20, 20);
    TDruckVorschauDialog dlg;
    dlg.BeginPreview(QStringLiteral("Erster"), TPrinterOrientation::poPortrait, false);
    auto& p = dlg.PrintPreview();
    p.Canvas().Font.Size = 10;
    int y = 0;
    // 140 is the top 60 plus twice the height 40.
    p.NeueSeite(y, 40, 50, 60); // page 2: continuation, always with picture
    EXPECT_EQ(y, 140);
    p.SetPrintSectionTitle(QStringLiteral("Zweiter"));
    // Page 3 carries no picture and no heading. Page 4's trace shows the counter restarting at 1
    // under the new section title.
    p.NewSectionPage();         // page 3: no decoration
    p.NeueSeite(y, 40, 50, 60); // page 4
    p.NeueSeite(y, 40, 50, 60); // page 5
    dlg.EndPreview(ordner(), 2);

    ASSERT_EQ(p.TotalPages(), 5);
    // Only continuation pages carry the picture, because page 1 was begun with false.
    const bool rot[] = {false, true, false, true, true};
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(IstRot(p.SeitenBild(s, 105).pixelColor(52, 100)), rot[s - 1]) << "Seite " << s;
    EXPECT_EQ(p.TextSpurZeilen(2).value(0), QStringLiteral("S2 (50,60) L Times New Roman 10: 1. Fortsetzung "));
    EXPECT_TRUE(p.TextSpurZeilen(2).value(1).endsWith(QStringLiteral("F: Erster")));
    EXPECT_EQ(p.TextSpurZeilen(4).value(0), QStringLiteral("S4 (50,60) L Times New Roman 10: 1. Fortsetzung "));
    EXPECT_TRUE(p.TextSpurZeilen(4).value(1).endsWith(QStringLiteral("F: Zweiter")));
    EXPECT_EQ(p.TextSpurZeilen(5).value(0), QStringLiteral("S5 (50,60) L Times New Roman 10: 2. Fortsetzung "));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(DruckVorschauTest, BackgroundPictureKinds)
{
    struct Fall {
        Byte art;
        bool rand;  // a point 2 mm from the corner
        bool mitte; // the paper's centre
    };
    // Kind 1 is the picture at its own size around the centre, 2 reaches the corner, 3 stays
    // inside a frame, and 0 draws none.
    const Fall faelle[] = {{1, false, true}, {2, true, true}, {3, false, true}, {0, false, false}};
    const QString bild = rotesBild(96, 96); // one inch
    for (const Fall& f : faelle) {
        G().Einstellungen->HintergrundbildArt = f.art;
        G().Einstellungen->Hintergrundbild = bild;
        TDruckVorschauDialog dlg;
        dlg.BeginPreview(QStringLiteral("Bild"), TPrinterOrientation::poPortrait, true);
        dlg.PrintPreview().EndDoc();
        // On portrait A4 this puts the centre at 105,148.
        const QImage seite = dlg.PrintPreview().SeitenBild(1, 210); // 1 pixel per millimetre
        EXPECT_EQ(IstRot(seite.pixelColor(2, 2)), f.rand) << int(f.art);
        EXPECT_EQ(IstRot(seite.pixelColor(105, 148)), f.mitte) << int(f.art);
        if (f.art == 1) { // the own size: 25.4 mm wide around the centre
            // 20 mm right of centre is outside a 25.4 mm picture, whose half-width is 12.7 mm.
            EXPECT_FALSE(IstRot(seite.pixelColor(105 + 20, 148)));
        }
        if (f.art == 3) { // inside the 5 mm frame
            // 7,7 lies 2 mm inside the 5 mm frame.
            EXPECT_TRUE(IstRot(seite.pixelColor(7, 7)));
        }
    }
    // An unreadable picture leaves the page without one, silently.
    G().Einstellungen->HintergrundbildArt = 2;
    // The file does not exist; the empty recorder below shows no message was raised.
    G().Einstellungen->Hintergrundbild = ordner() + QStringLiteral("fehlt.png");
    TDruckVorschauDialog dlg;
    dlg.BeginPreview(QStringLiteral("Bild"), TPrinterOrientation::poPortrait, true);
    dlg.PrintPreview().EndDoc();
    EXPECT_FALSE(IstRot(dlg.PrintPreview().SeitenBild(1, 210).pixelColor(105, 148)));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(DruckVorschauTest, VersionFooter)
{
    TDruckVorschauDialog dlg;
    dlg.BeginPreview(QStringLiteral("Fuss"), TPrinterOrientation::poPortrait, false);
    auto& p = dlg.PrintPreview();
    auto& c = p.Canvas();
    c.Font.Size = 12;
    // The version plus a fixed tagline, cut to 74 characters.
    const QString version = (ProgrammVersion() + QStringLiteral(" - Software für Schwimmvereine und Startgemeinschaften")).left(74);
    EXPECT_EQ(p.FVersion, version);
    const int zeile = p.YHeight(c.TextHeight(version));
    // The line step is measured in the 12 pt canvas font. The footer is drawn right-aligned at x
    // 2000, in 8 pt bold, at the advanced y.
    int y = 2800;
    p.DruckeVersion(y, 100);
    EXPECT_EQ(y, 2800 + zeile);
    EXPECT_EQ(p.TextSpurZeilen(1), QStringList{QStringLiteral("S1 (2000,%1) R Times New Roman 8 F: %2").arg(y).arg(version)});
    EXPECT_EQ(c.Font.Size, 12);
    EXPECT_EQ(c.TextAlign, TTextAusrichtung::Links);
}

TEST_F(DruckVorschauTest, ZoomIsRememberedPerOrientation)
{
    auto& e = *G().Einstellungen;
    // Index 0 holds portrait values and index 1 landscape, as the checks after each block show.
    e.PreviewZoom = {100, 100};
    e.PreviewZoomState = {1, 0};
    e.PreviewThumbnailBreite = {150, 150};
    e.PreviewThumbnailZoom = {10, 10};
    {
        TDruckVorschauDialog dlg;
        dlg.BeginPreview(QStringLiteral("Quer"), TPrinterOrientation::poLandscape, false);
        const auto aktionen = dlg.ZoomPopupMenu->actions();
        // 21 entries, from whole page at index 0 to 200% at index 20; index 5 is 50%.
        ASSERT_EQ(aktionen.size(), 21);
        EXPECT_EQ(aktionen[0]->text(), QStringLiteral("Ganze Seite"));
        EXPECT_EQ(aktionen[20]->text(), QStringLiteral("200%"));
        aktionen[5]->trigger(); // "50%"
        EXPECT_EQ(dlg.Ansicht()->Zoom(), 50);
        EXPECT_EQ(dlg.StatusPanels[1]->text(), QStringLiteral("50%"));
        dlg.ThumbViewerPopupMenu->actions()[1]->trigger(); // "Vergrößere Thumbnail Größe"
    }
    EXPECT_EQ(e.PreviewZoom[1], 50);
    EXPECT_EQ(e.PreviewZoomState[1], 0);
    EXPECT_EQ(e.PreviewThumbnailZoom[1], 11);
    EXPECT_EQ(e.PreviewZoom[0], 100); // portrait untouched
    EXPECT_EQ(e.PreviewZoomState[0], 1);
    EXPECT_EQ(e.PreviewThumbnailZoom[0], 10);
    {
        TDruckVorschauDialog dlg;
        dlg.BeginPreview(QStringLiteral("Quer"), TPrinterOrientation::poLandscape, false);
        EXPECT_EQ(dlg.Ansicht()->Zoom(), 50);
        // The stored landscape state 0 comes back as Frei.
        EXPECT_EQ(dlg.Ansicht()->ZoomState(), TZoomState::Frei);
        dlg.ZoomBtn->click(); // the button itself: whole page
        EXPECT_EQ(dlg.Ansicht()->ZoomState(), TZoomState::GanzeSeite);
    }
    // The zoom button stores state 3, whole page, while portrait keeps 1.
    EXPECT_EQ(e.PreviewZoomState[1], 3);
    EXPECT_EQ(e.PreviewZoomState[0], 1);
}

TEST_F(DruckVorschauTest, ZoomButtonsFollowTheLimits)
{
    // From 20%, one step out reaches 10%, the lower limit, which disables the button.
    G().Einstellungen->PreviewZoom = {20, 20};
    TDruckVorschauDialog dlg;
    dlg.BeginPreview(QStringLiteral("Zoom"), TPrinterOrientation::poPortrait, false);
    EXPECT_TRUE(dlg.ZoomOutBtn->isEnabled());
    dlg.ZoomOutBtn->click();
    EXPECT_EQ(dlg.Ansicht()->Zoom(), 10);
    EXPECT_FALSE(dlg.ZoomOutBtn->isEnabled());
    // From 995, one step in ends at 1000, the upper limit, which disables the button.
    dlg.Ansicht()->SetZoom(995);
    dlg.ZoomInBtn->click();
    EXPECT_EQ(dlg.Ansicht()->Zoom(), 1000);
    EXPECT_FALSE(dlg.ZoomInBtn->isEnabled());
    EXPECT_EQ(dlg.StatusPanels[1]->text(), QStringLiteral("1000%"));
    EXPECT_EQ(dlg.DruckenBtn->isEnabled(), !QPrinterInfo::availablePrinters().isEmpty());
}

TEST_F(DruckVorschauTest, PreviewWindowPagesAndCloses)
{
    TDruckVorschauDialog dlg;
    ZeichneListe(dlg, Titel, TPrinterOrientation::poPortrait, 60);
    bool geprueft = false;
    // EndPreview with index 0 shows the window and returns only after it closes. The checks
    // therefore run from a zero-delay timer inside its event loop, and geprueft proves they ran.
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Druckvorschau - \"%1\"").arg(Titel));
        EXPECT_EQ(dlg.StatusPanels[0]->text(), QStringLiteral("Seite 1 von 2"));
        EXPECT_FALSE(dlg.ErsteSeiteBtn->isEnabled());
        EXPECT_FALSE(dlg.VorherigeSeiteBtn->isEnabled());
        EXPECT_TRUE(dlg.NaechsteSeiteBtn->isEnabled());
        EXPECT_TRUE(dlg.LetzteSeiteBtn->isEnabled());
        EXPECT_EQ(dlg.ThumbnailPreview->count(), 2);
        dlg.resize(1100, 800);
        dlg.ZoomPopupMenu->actions()[0]->trigger(); // whole page
        // Gives the whole-page layout time to settle before the grab.
        QTest::qWait(20);
        EXPECT_TRUE(dlg.grab().save(ordner() + QStringLiteral("vorschau-seite1.png")));
        dlg.NaechsteSeiteBtn->click();
        EXPECT_EQ(dlg.StatusPanels[0]->text(), QStringLiteral("Seite 2 von 2"));
        EXPECT_FALSE(dlg.NaechsteSeiteBtn->isEnabled());
        EXPECT_TRUE(dlg.VorherigeSeiteBtn->isEnabled());
        EXPECT_EQ(dlg.ThumbnailPreview->currentRow(), 1);
        EXPECT_TRUE(dlg.grab().save(ordner() + QStringLiteral("vorschau-seite2.png")));
        EXPECT_TRUE(dlg.PrintPreview().SeitenBild(2, 1050).save(ordner() + QStringLiteral("seite2.png")));
        geprueft = true;
        QTest::keyClick(&dlg, Qt::Key_Escape); // closes like "Schließen"
    });
    dlg.EndPreview(ordner(), 0);
    EXPECT_TRUE(geprueft);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(dlg.GetPDFDateiname())); // the window alone saves nothing
}

} // namespace
