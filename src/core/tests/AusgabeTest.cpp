/*
 * Checks the output helpers: program name and version lines, the HTML head, foot and back link,
 * output and data paths, file names built from free text, and deletion of evaluation files. The
 * fixture gives every test fresh global state with a recording message sink, a clock fixed at 5
 * March 2026 and a temporary data directory. Later checks can then test the footer date exactly,
 * assert that nothing was reported, and create or delete real files without touching anything
 * outside the temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/Ausgabe.h"
#include "core/Global.h"

namespace {

class AusgabeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary directory member already exists at this point, because fixture members are
        // built before SetUp runs, so its path can serve as the data directory.
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        // The raw pointer stays valid after the move, because ownership passes to the global
        // state, which lives until TearDown replaces it.
        meldungen = m.get();
        g.meldungen = std::move(m);
        g.uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
        g.DatenVerzeichnis = dir.path() + "/";
    }
    void TearDown() override { NeuerGlobalerZustand(); }

    static void Datei(const QString& pfad)
    {
        // ASSERT_TRUE in this void helper only leaves the helper on failure; the calling test goes
        // on.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

// --- Program name and version ------------------------------------------------------------------

TEST_F(AusgabeTest, ProgrammVersionVerbindetNameUndVersion)
{
    EXPECT_EQ(ProgrammName(), "Nautex");
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(ProgrammVersionsNummer()).hasMatch());
    EXPECT_EQ(ProgrammVersion(), "Nautex " + ProgrammVersionsNummer());

    // The line is padded with leading blanks to the width, 30 here, so the version text ends flush
    // right.
    const QString zeile = VersionsZeile(30);
    EXPECT_EQ(zeile.size(), 30);
    EXPECT_TRUE(zeile.endsWith(ProgrammVersion()));
    EXPECT_TRUE(zeile.startsWith(' '));

    const QString untertitel = ProgrammVersion() + " - Software für Schwimmvereine und Startgemeinschaften";
    EXPECT_EQ(VersionsZeileMitUntertitel(100), QString(100 - untertitel.size(), ' ') + untertitel);
}

// --- HTML --------------------------------------------------------------------------------------

TEST_F(AusgabeTest, HTMLKopfHatDieDokumentiertenZeilen)
{
    G().Einstellungen->CSSDatei = "stil.css";
    QStringList z{"vorher"};
    SchreibeHTMLKopf(z, "Bestenliste 2026", "Nautex", "SV Blau-Weiß", "2.3.7");
    // The first line is written before the call and shows that SchreibeHTMLKopf appends to the
    // list rather than clearing it.
    const QStringList erwartet{
        "vorher",
        "<!DOCtype html>",
        "<html>",
        "<head>",
        "<title>Bestenliste 2026</title>",
        "<meta http-equiv=\"content-Type\" content=\"text/html; charset=iso-8859-1\">",
        "<meta http-equiv=\"content-language\" content=\"de\">",
        "<meta name=\"author\" content=\"Nautex - Software für Schwimmvereine und Startgemeinschaften (Version "
        "2.3.7)\">",
        "<meta name=\"description\" content=\"Bestenliste 2026\">",
        "<meta name=\"keywords\" content=\"NTX,Nautex,Schwimmen,DSV,SV Blau-Weiß,Software,Schwimmverein,"
        "Startgemeinschaft\">",
        "<meta name=\"verein\" content=\"SV Blau-Weiß\">",
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"stil.css\">",
        "</head>",
        "<body>",
    };
    EXPECT_EQ(z, erwartet);

    // Without a style sheet the link line is missing.
    G().Einstellungen->CSSDatei.clear();
    QStringList ohne;
    SchreibeHTMLKopf(ohne, "Bestenliste 2026", "Nautex", "SV Blau-Weiß", "2.3.7");
    // mid(1) drops "vorher", and removeAt(10) then drops the stylesheet line, which sat at index
    // 11 of the full list.
    QStringList erwartetOhne = erwartet.mid(1);
    erwartetOhne.removeAt(10);
    EXPECT_EQ(ohne, erwartetOhne);
}

TEST_F(AusgabeTest, HTMLKopfMaskiertTexteAusDaten)
{
    G().Einstellungen->CSSDatei = "a.css\"><script>";
    QStringList z;
    SchreibeHTMLKopf(z, "Liste \"alle\" <b>", "Nautex", "SV <b>Nord</b> & Süd", "2.3.7");
    // 13 lines: the 14 expected above minus "vorher", since this list starts empty and the
    // stylesheet is set.
    ASSERT_EQ(z.size(), 13);
    EXPECT_EQ(z[3], "<title>Liste &quot;alle&quot; &lt;b&gt;</title>");
    // The description shows the title's double quotes as apostrophes.
    EXPECT_EQ(z[7], "<meta name=\"description\" content=\"Liste 'alle' &lt;b&gt;\">");
    EXPECT_EQ(z[8], "<meta name=\"keywords\" content=\"NTX,Nautex,Schwimmen,DSV,SV &lt;b&gt;Nord&lt;/b&gt; &amp; "
                    "Süd,Software,Schwimmverein,Startgemeinschaft\">");
    EXPECT_EQ(z[9], "<meta name=\"verein\" content=\"SV &lt;b&gt;Nord&lt;/b&gt; &amp; Süd\">");
    EXPECT_EQ(z[10], "<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css&quot;&gt;&lt;script&gt;\">");
    for (const QString& zeile : z)
        EXPECT_FALSE(zeile.contains("<b>") || zeile.contains("<script>")) << zeile.toStdString();
}

TEST_F(AusgabeTest, HTMLKopfKuerztDieArgumenteVorDemMaskieren)
{
    QStringList z;
    // Arguments are cut before escaping: the title to 100 characters, the program name to 20, the
    // club to 40 and the version to 10. The club's 39 "V" plus "&xyz" thus keeps only "&", which
    // then becomes "&amp;".
    SchreibeHTMLKopf(z, QString(120, 'T'), QString(25, 'P'), QString(39, 'V') + "&xyz", "12345678901");
    // 12 lines, because the fresh global state of this test has no stylesheet, so the link line is
    // left out.
    ASSERT_EQ(z.size(), 12);
    EXPECT_EQ(z[3], "<title>" + QString(100, 'T') + "</title>");
    EXPECT_TRUE(z[6].startsWith("<meta name=\"author\" content=\"" + QString(20, 'P') + " - "));
    EXPECT_TRUE(z[6].endsWith("(Version 1234567890)\">"));
    EXPECT_EQ(z[9], "<meta name=\"verein\" content=\"" + QString(39, 'V') + "&amp;\">");
}

TEST_F(AusgabeTest, HTMLFussMitDatumUndVersion)
{
    QStringList z;
    SchreibeHTMLFuss(z);
    const QStringList erwartet{
        "<hr/>",
        "<center>",
        "<p>erstellt am 05.03.2026 mit <b>Nautex " + ProgrammVersionsNummer() + "</b></p>",
        "</center>",
        "</body>",
        "</html>",
    };
    EXPECT_EQ(z, erwartet);
}

TEST_F(AusgabeTest, AlsIncludeKeinKopfUndVierFusszeilen)
{
    // Output meant for inclusion gets no head at all, and a foot without the closing body and html
    // lines.
    G().Einstellungen->HTMLAlsInclude = true;
    G().Einstellungen->CSSDatei = "stil.css";
    QStringList z;
    SchreibeHTMLKopf(z, "Titel", "Nautex", "Verein", "2.3.7");
    EXPECT_TRUE(z.isEmpty());
    SchreibeHTMLFuss(z);
    ASSERT_EQ(z.size(), 4);
    EXPECT_EQ(z.first(), "<hr/>");
    EXPECT_EQ(z.last(), "</center>");
}

TEST_F(AusgabeTest, ZurueckLink)
{
    QStringList z;
    SchreibeHTMLZurueckLink(z);
    const QStringList erwartet{
        "<center><p><br><a href=\"#ZURUECK\" onmouseover=\"self.status='Zur&uuml;ck zum Seitenanfang';",
        "return true\">zur&uuml;ck</a><br><br></p></center>",
        "",
    };
    EXPECT_EQ(z, erwartet);
}

TEST_F(AusgabeTest, LeerzeichenDurchUmbruch)
{
    struct Fall {
        const char* text;
        int n;
        const char* erwartet;
    };
    // The number says how many blanks, counted from the left, become "<br>". Zero replaces all of
    // them, and a number larger than the count replaces only the blanks that exist.
    const Fall faelle[] = {
        {"a b c", 1, "a<br>b c"},
        {"a b c", 2, "a<br>b<br>c"},
        {"a b c", 0, "a<br>b<br>c"},
        {"a b", 5, "a<br>b"},
        {"abc", 0, "abc"},
        {"  ", 1, "<br> "},
        {"", 0, ""},
    };
    for (const Fall& f : faelle) {
        QString t = f.text;
        ErsetzeLeerzeichenDurchUmbruch(t, f.n);
        EXPECT_EQ(t, f.erwartet) << f.text << " " << f.n;
    }
}

// --- Folders and paths ---------------------------------------------------------------------------

TEST_F(AusgabeTest, AusgabePfadRelativZumProgrammordnerUndAngelegt)
{
    const QString programm = G().DatenVerzeichnis;
    const QString absolut = dir.path() + "/woanders/Listen";
    struct Fall {
        QString einstellung;
        QString erwartet;
    };
    // Backslashes become slashes, and a drive letter and a leading separator are dropped, so such
    // settings land under the data directory. Only a real absolute path is kept, and each result
    // ends with "/".
    const Fall faelle[] = {
        {"", programm},
        {"\\Listen", programm + "Listen/"},
        {"D:\\Listen", programm + "Listen/"},
        {"C:Daten\\Web", programm + "Daten/Web/"},
        {"Listen\\Unter\\", programm + "Listen/Unter/"},
        {"Ausgabe/", programm + "Ausgabe/"},
        {absolut, absolut + "/"},
    };
    for (const Fall& f : faelle) {
        G().Einstellungen->AusgabeVerzeichnis = f.einstellung;
        const QString pfad = AusgabePfad();
        EXPECT_EQ(pfad, f.erwartet) << f.einstellung.toStdString();
        // The folder must exist after the call, so AusgabePfad also creates it.
        EXPECT_TRUE(QFileInfo(pfad).isDir()) << pfad.toStdString();
    }
}

TEST_F(AusgabeTest, AusgabePfadNichtAnlegbarMeldetNichts)
{
    // A plain file named "datei" blocks the folder below it, so the folder cannot be created. The
    // path is still returned unchanged and no message is recorded.
    Datei(dir.path() + "/datei");
    G().Einstellungen->AusgabeVerzeichnis = dir.path() + "/datei/Listen";
    EXPECT_EQ(AusgabePfad(), dir.path() + "/datei/Listen/");
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(AusgabeTest, DatenDateiPfadNurMitSicheremNamen)
{
    EXPECT_EQ(DatenDateiPfad("Strecken.ntx"), dir.path() + "/Strecken.ntx");
    EXPECT_EQ(DatenDateiPfad("WK2026"), dir.path() + "/WK2026");
    G().DatenVerzeichnis = dir.path(); // without its "/"
    EXPECT_EQ(DatenDateiPfad("WK2026"), dir.path() + "/WK2026");
    // Empty names, dot names, any separator and a drive prefix are refused with an empty path. So
    // is any name once the data directory is empty.
    for (const char* name : {"", ".", "..", "../etc", "a/b", "a\\b", "C:x"})
        EXPECT_EQ(DatenDateiPfad(name), "") << name;
    G().DatenVerzeichnis.clear();
    EXPECT_EQ(DatenDateiPfad("Strecken.ntx"), "");
}

TEST_F(AusgabeTest, TempVerzeichnisEndetMitSchraegstrich)
{
    const QString t = TempVerzeichnis();
    EXPECT_TRUE(t.endsWith('/'));
    EXPECT_TRUE(QFileInfo(t).isDir());
}

// --- File names ----------------------------------------------------------------------------------

TEST_F(AusgabeTest, DateinameAusText)
{
    struct Fall {
        QString text;
        QString endung;
        QString erwartet;
    };
    // "/" becomes "-", characters not allowed in file names and control characters are dropped,
    // and leading dots and blanks are trimmed. "../../etc/passwd" thus becomes "..-..-etc-passwd"
    // and then "-..-etc-passwd". A name left empty gets no extension.
    const Fall faelle[] = {
        {"Bestenliste 25/50m: \"alle\"", "", "Bestenliste 25-50m alle"},
        {"a<b>c?d|e\\f*g", "", "abcdefg"},
        {"  Liste  ", ".txt", "Liste.txt"},
        {"../../etc/passwd", "", "-..-etc-passwd"},
        {".", "", ""},
        {"..", ".txt", ""},
        {" . .versteckt", "", "versteckt"},
        {"Zeile\teins\nzwei\x7f", "", "Zeileeinszwei"},
        {"<>?\":|\\*", ".pdf", ""},
        {"", ".txt", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DateinameAusText(f.text, f.endung), f.erwartet) << f.text.toStdString();
}

TEST_F(AusgabeTest, DateinameHoechstens255BytesOhneZeichenZuTeilen)
{
    // Each "ä" takes 2 bytes in UTF-8: 125 × 2 + 4 bytes of ".pdf" = 254, and a 126th letter would
    // exceed 255.
    const QString umlaute = DateinameAusText(QString(300, u'ä'), ".pdf");
    EXPECT_EQ(umlaute, QString(125, u'ä') + ".pdf");
    EXPECT_LE(umlaute.toUtf8().size(), 255);

    QString emoji;
    for (int i = 0; i < 100; ++i)
        emoji += QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString name = DateinameAusText(emoji);
    // Each emoji takes 4 bytes, so 63 whole ones fit in 252 bytes. A 64th would need 256.
    EXPECT_EQ(name.toUtf8().size(), 252);
    EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name); // no half of a surrogate pair

    // A blank where the cut falls does not stay at the end.
    EXPECT_EQ(DateinameAusText(QString(250, 'x') + "  yyyyyy", ".txt"), QString(250, 'x') + ".txt");
}

TEST_F(AusgabeTest, VereinsnameFuerDateinamen)
{
    auto& g = G();
    // Without a contact or with an empty short name, the name comes from Startrechte[1]. Blanks
    // are removed, "ß" becomes "ss", "ü" becomes "ue" and "/" becomes "-".
    g.Startrechte[1].setText("SV Blau-Weiß Würzburg");
    EXPECT_EQ(VereinsnameFuerDateinamen(nullptr), "SVBlau-WeissWuerzburg");

    VereinsDatenTyp kontakt{};
    EXPECT_EQ(VereinsnameFuerDateinamen(&kontakt), "SVBlau-WeissWuerzburg");
    kontakt.Kuerzel.setText("BW W");
    // A short name is appended in parentheses, also without blanks: "BW W" becomes "(BWW)".
    EXPECT_EQ(VereinsnameFuerDateinamen(&kontakt), "SVBlau-WeissWuerzburg(BWW)");

    g.Startrechte[1].setText("SG Hamm/Werne");
    EXPECT_EQ(VereinsnameFuerDateinamen(nullptr), "SGHamm-Werne");
}

TEST_F(AusgabeTest, NeueRekordeDateiname)
{
    // The first argument chooses between club records (0) and age-group records (1). The flag
    // decides whether the extension is appended.
    EXPECT_EQ(NeueRekordeDateiname(0, ".ntx", true), "NeueVereinsrekorde.ntx");
    EXPECT_EQ(NeueRekordeDateiname(0, ".ntx", false), "NeueVereinsrekorde");
    EXPECT_EQ(NeueRekordeDateiname(1, ".n25", true), "NeueAltersklassenrekorde.n25");
    EXPECT_EQ(NeueRekordeDateiname(1, ".ntx", false), "NeueAltersklassenrekorde");
}

TEST_F(AusgabeTest, LoescheAuswertungsDatei)
{
    const QString erg = dir.path() + "/Erg1/";
    ASSERT_TRUE(QDir().mkpath(erg));
    Datei(erg + "Wk.wkd");
    Datei(erg + "Wk.wk");
    Datei(erg + "Anderes.wk");

    // Deleting "Wk.wkd" also removes "Wk.wk" from the same folder but not other ".wk" files.
    SetzeAktuelleDatei(erg, "Wk.wkd");
    LoescheAuswertungsDatei("Wk.wkd");
    EXPECT_FALSE(QFile::exists(erg + "Wk.wkd"));
    EXPECT_FALSE(QFile::exists(erg + "Wk.wk"));
    EXPECT_TRUE(QFile::exists(erg + "Anderes.wk"));

    // A folder relative to the data directory; the names of files copied from Windows differ in case.
    Datei(erg + "ZWEI.WKD");
    Datei(erg + "Zwei.wk");
    // A relative folder is taken from the data directory, and names are matched regardless of
    // case: "Zwei.wkd" removes "ZWEI.WKD".
    G().AktuellerDateipfad = "Erg1/";
    LoescheAuswertungsDatei("Zwei.wkd");
    EXPECT_FALSE(QFile::exists(erg + "ZWEI.WKD"));
    EXPECT_FALSE(QFile::exists(erg + "Zwei.wk"));

    // Missing files are ignored; nothing is reported.
    LoescheAuswertungsDatei("Fehlt.wkd");
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(AusgabeTest, LoescheAuswertungsDateiNurImDatenverzeichnis)
{
    QTemporaryDir fremd;
    Datei(fremd.path() + "/Wk.wkd");
    Datei(dir.path() + "/Wk.wk");
    // A folder outside the data directory, a "../" folder, a name with "../" and an empty name all
    // leave the files in place.
    G().AktuellerDateipfad = fremd.path() + "/";
    LoescheAuswertungsDatei("Wk.wkd");
    EXPECT_TRUE(QFile::exists(fremd.path() + "/Wk.wkd"));

    G().AktuellerDateipfad = "../";
    LoescheAuswertungsDatei("Wk.wkd");
    EXPECT_TRUE(QFile::exists(fremd.path() + "/Wk.wkd"));

    G().AktuellerDateipfad = dir.path() + "/";
    LoescheAuswertungsDatei("../Wk.wk");
    LoescheAuswertungsDatei("");
    EXPECT_TRUE(QFile::exists(dir.path() + "/Wk.wk"));
}

} // namespace
