/*
 * Tests for TDateiEintraege, the reader that loads a DSV or LENEX file from disk or memory and
 * returns one cleaned line per ZeileEinlesen call. Each test loads content with LadenAusDaten or
 * Laden and then reads until Eof. The tests cover line splitting on CR and LF, UTF-8 with a
 * per-line Windows-1252 fallback, byte-order marks, the line counter and error messages. They also
 * cover DSV comment and REKORD removal, including comments that span several lines, and the LENEX
 * split into one element per line. The last tests walk a shared folder of real exchange files and
 * skip when it is absent.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <zip.h>

#include "core/Cp1252.h"
#include "exchange/DSVFormat.h"
#include "exchange/DateiEintraege.h"

namespace {

// Reads every line in DSV mode (or LENEX mode) until the end of the file.
QStringList AlleZeilen(TDateiEintraege& datei, bool lenex = false)
{
    QStringList zeilen;
    QString zeile;
    // Eof is checked before each read, so every call adds exactly one entry. A comment that spans
    // several lines and is consumed by one call therefore still gives a single entry.
    while (!datei.Eof()) {
        datei.ZeileEinlesen(zeile, lenex);
        zeilen << zeile;
    }
    return zeilen;
}

// A fresh reader is used per call, so nothing carries over between contents. The name's extension
// selects the treatment, and the default ".dsv7" means DSV.
QStringList LeseText(const QByteArray& inhalt, const QString& name = QStringLiteral("x.dsv7"), bool lenex = false)
{
    TDateiEintraege datei;
    datei.LadenAusDaten(inhalt, name);
    return AlleZeilen(datei, lenex);
}

// Returns the message of an EProtokollException thrown by aufruf. If nothing is thrown it returns
// a fixed marker text, so a missing throw fails the comparison visibly. Other exception types are
// not caught here.
QString MeldungVon(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const EProtokollException& e) {
        return e.Message();
    }
    return QStringLiteral("<keine Ausnahme>");
}

} // namespace

// --- Line boundaries and decoding -----------------------------------------------------------------

TEST(DateiEintraegeTest, ZeilenendenCrLfLfUndCr)
{
    struct Fall {
        QByteArray inhalt;
        QStringList zeilen;
    };
    // A final line break adds no empty line: "a\r\nb\r\n" gives two lines, "\n" gives one empty
    // line and empty content gives none. "\r\n" is a single break, but "\n\r\n" is two, which is
    // why "a\n\r\nb" has an empty line in the middle.
    const Fall faelle[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb\n\nc", {"a", "", "b", "", "c"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
    };
    // The raw bytes go into the failure message, so a failing case can be identified.
    for (const Fall& f : faelle)
        EXPECT_EQ(LeseText(f.inhalt), f.zeilen) << f.inhalt.toStdString();
}

TEST(DateiEintraegeTest, ZeileAlsUtf8WennGueltigSonstWindows1252)
{
    QByteArray inhalt = QStringLiteral("PERSON: Müller, Jörg;\n").toUtf8();
    inhalt += Cp1252::encode(QStringLiteral("PERSON: Weiß, Käthe;\n"));
    inhalt += QByteArray("PERSON: Euro \x80 und \xC3;\n"); // a lone lead byte is no UTF-8
    inhalt += QStringLiteral("PERSON: Łukasz;\n").toUtf8();  // outside Windows-1252, kept as read
    // The encoding is decided per line, not per file. Line three falls back to Windows-1252
    // because of the lone lead byte, yet line four still reads as UTF-8.
    EXPECT_EQ(LeseText(inhalt), QStringList({QStringLiteral("PERSON: Müller, Jörg;"), QStringLiteral("PERSON: Weiß, Käthe;"),
                                            QStringLiteral("PERSON: Euro € und Ã;"), QStringLiteral("PERSON: Łukasz;")}));
}

TEST(DateiEintraegeTest, UngueltigeUtf8FolgenGeltenAlsWindows1252)
{
    // Overlong form, surrogate, beyond U+10FFFF, cut sequence: each line falls back to Windows-1252.
    const QByteArray faelle[] = {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "ab\xE2\x82"};
    for (const QByteArray& f : faelle) {
        const QStringList zeilen = LeseText(f);
        ASSERT_EQ(zeilen.size(), 1);
        // The reader trims each line, so the expected text is the Windows-1252 decoding, trimmed.
        EXPECT_EQ(zeilen[0], Cp1252::decode(f).trimmed()) << f.toHex().toStdString();
    }
}

TEST(DateiEintraegeTest, ByteOrderMarks)
{
    const QString text = QStringLiteral("FORMAT: Wettkampfergebnisliste;7;\r\nVEREIN: Björn;\r\n");
    const QStringList erwartet{QStringLiteral("FORMAT: Wettkampfergebnisliste;7;"), QStringLiteral("VEREIN: Björn;")};

    EXPECT_EQ(LeseText("\xEF\xBB\xBF" + text.toUtf8()), erwartet);

    // Builds UTF-16 by hand from each QChar: low byte first for little-endian, high byte first for
    // big-endian. Each mark is written first.
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    for (const QChar c : text) {
        le.append(static_cast<char>(c.unicode() & 0xFF)).append(static_cast<char>(c.unicode() >> 8));
        be.append(static_cast<char>(c.unicode() >> 8)).append(static_cast<char>(c.unicode() & 0xFF));
    }
    // In both byte orders the mark is not part of the first line, and CR LF still ends lines.
    EXPECT_EQ(LeseText(le), erwartet);
    EXPECT_EQ(LeseText(be), erwartet);
}

// --- Reading and the line counter -------------------------------------------------------------------

TEST(DateiEintraegeTest, LesenUeberDasEndeGibtLeereZeileOhneZaehlerZuBewegen)
{
    TDateiEintraege datei;
    // The leading and trailing blanks around "A;" are trimmed away on reading.
    datei.LadenAusDaten("  A;  \n", "x.dsv7");
    QString zeile = QStringLiteral("alt");
    // In DSV mode the result is false for a line that had no comment cut out of it. It does not
    // report whether a line was read.
    EXPECT_FALSE(datei.ZeileEinlesen(zeile));
    EXPECT_EQ(zeile, "A;");
    EXPECT_EQ(datei.ZeilenNummer(), 1);
    EXPECT_TRUE(datei.Eof());
    // A read past the end empties the output string and leaves the counter at 1 instead of
    // advancing it.
    EXPECT_FALSE(datei.ZeileEinlesen(zeile));
    EXPECT_EQ(zeile, "");
    EXPECT_EQ(datei.ZeilenNummer(), 1);

    // Reset rewinds to the first line, so the same content can be read again.
    datei.Reset();
    EXPECT_FALSE(datei.Eof());
    datei.ZeileEinlesen(zeile);
    EXPECT_EQ(zeile, "A;");
}

TEST(DateiEintraegeTest, Fehlermeldungen)
{
    TDateiEintraege datei;
    datei.LadenAusDaten("A\nB\nC\n", "x.dsv7");
    // FalschesFormat names only the file, with no line number.
    EXPECT_EQ(MeldungVon([&] { datei.FalschesFormat(); }), QStringLiteral("Falsches Format der Datei \"x.dsv7\"!"));
    QString zeile;
    // After these two reads the counter is 2, and SyntaxFehler quotes that number.
    datei.ZeileEinlesen(zeile);
    datei.ZeileEinlesen(zeile);
    // Raised right after reading the offending line, the number is that line's.
    EXPECT_EQ(MeldungVon([&] { datei.SyntaxFehler(); }), QStringLiteral("Fehler in der Datei \"x.dsv7\" in Zeile 2!"));

    // A file name that looks like a placeholder stays as it is.
    TDateiEintraege seltsam;
    seltsam.LadenAusDaten("A\n", "%2%1.dsv7");
    EXPECT_EQ(MeldungVon([&] { seltsam.SyntaxFehler(); }), QStringLiteral("Fehler in der Datei \"%2%1.dsv7\" in Zeile 0!"));
}

TEST(DateiEintraegeTest, LadenAusOrdnerUndFehlendeDatei)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The folder ends in "/" because Laden joins folder and name directly, as the expected error
    // text with "%1fehlt.dsv7" shows.
    const QString pfad = ordner.path() + "/";
    QFile f(pfad + "Liste.dsv7");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("FORMAT: Wettkampfergebnisliste;7;\r\nDATEIENDE\r\n");
    f.close();

    TDateiEintraege datei;
    datei.Laden(pfad, "Liste.dsv7");
    // Dateiname holds only the name passed in, without the folder.
    EXPECT_EQ(datei.Dateiname(), "Liste.dsv7");
    EXPECT_EQ(datei.Anzahl(), 2);
    EXPECT_EQ(AlleZeilen(datei), QStringList({"FORMAT: Wettkampfergebnisliste;7;", "DATEIENDE"}));

    // A file that cannot be opened ends the import like any other import error.
    EXPECT_THROW(datei.Laden(pfad, "fehlt.dsv7"), EDateiNichtLesbar);
    // The message carries the full path, built from the folder and the name.
    EXPECT_EQ(MeldungVon([&] { datei.Laden(pfad, "fehlt.dsv7"); }),
              QStringLiteral("Datei \"%1fehlt.dsv7\" kann nicht geöffnet werden.").arg(pfad));
}

// --- DSV comments and REKORD ------------------------------------------------------------------------

TEST(DateiEintraegeTest, KommentareInEinerZeile)
{
    struct Fall {
        const char* zeile;
        const char* erwartet;
        bool geschlossen;
    };
    // The flag geschlossen is the expected return of ZeileEinlesen: true when a comment was cut
    // out of the line. Blanks after a cut comment at the end of a line are trimmed with the rest.
    const Fall faelle[] = {
        // The blanks on both sides of a cut comment stay between the fields.
        {"WK: 1; (* Kommentar *) V;", "WK: 1;  V;", true},
        {"(* nur ein Kommentar *)", "", true},
        {"PNERGEBNIS: 1;E;;  (* Jahrgang 2007 *)  ", "PNERGEBNIS: 1;E;;", true},
        {"A; (* x *) B; (* y *) C;", "A;  B;  C;", true},
        {"ohne Kommentar;", "ohne Kommentar;", false},
        {"A; *) B;", "A; *) B;", false}, // a stray end without start is text
    };
    for (const Fall& f : faelle) {
        TDateiEintraege datei;
        datei.LadenAusDaten(f.zeile, "x.dsv7");
        QString zeile;
        EXPECT_EQ(datei.ZeileEinlesen(zeile), f.geschlossen) << f.zeile;
        EXPECT_EQ(zeile, f.erwartet) << f.zeile;
    }
}

TEST(DateiEintraegeTest, EndeVorAnfangEntferntDenZeilenanfang)
{
    // "*)" before the first "(*" with no "*)" behind it: the start through "*)" goes.
    TDateiEintraege datei;
    datei.LadenAusDaten("alt *) A; (* b\nc *) D;\n", "x.dsv7");
    QString zeile;
    // One call consumes both lines. Line one opens a comment at "(* b", so everything it holds,
    // "A;" included, is lost. Line two keeps only what follows its "*)".
    datei.ZeileEinlesen(zeile);
    EXPECT_EQ(zeile, "D;");
    // Both lines were consumed by that single call, so the end is reached.
    EXPECT_TRUE(datei.Eof());
}

TEST(DateiEintraegeTest, KommentarUeberMehrereZeilen)
{
    TDateiEintraege datei;
    datei.LadenAusDaten("FELD1; (* beginnt\nnur Kommentar; (* auch\n  noch *) FELD2; (* zu *) FELD3;\nNAECHSTE;\n",
                        "x.dsv7");
    QString zeile;
    EXPECT_TRUE(datei.ZeileEinlesen(zeile));
    // The first field is lost, the middle line skipped, the closing line's rest cleaned.
    EXPECT_EQ(zeile, "FELD2;  FELD3;");
    // The counter stands on the line where the comment closed, so later errors name that line.
    EXPECT_EQ(datei.ZeilenNummer(), 3);
    datei.ZeileEinlesen(zeile);
    EXPECT_EQ(zeile, "NAECHSTE;");
}

TEST(DateiEintraegeTest, FortsetzungLiestAlsOffenerKommentar)
{
    TDateiEintraege datei;
    datei.LadenAusDaten("noch Kommentar\nEnde *) A;\n", "x.dsv7");
    QString zeile;
    // The third argument starts reading as if a comment were already open. The first line is
    // skipped whole and the second keeps only what follows "*)".
    EXPECT_TRUE(datei.ZeileEinlesen(zeile, false, true));
    EXPECT_EQ(zeile, "A;");
}

TEST(DateiEintraegeTest, OffenerKommentarAmDateiendeIstSyntaxfehler)
{
    TDateiEintraege datei;
    datei.LadenAusDaten("A;\nB;\nC; (* nie geschlossen\n", "x.dsv7");
    QString zeile;
    datei.ZeileEinlesen(zeile);
    datei.ZeileEinlesen(zeile);
    EXPECT_EQ(MeldungVon([&] { datei.ZeileEinlesen(zeile); }),
              QStringLiteral("Fehler in der Datei \"x.dsv7\" in Zeile 3!"));

    TDateiEintraege frueh;
    frueh.LadenAusDaten("(* offen\nweiter\nnoch weiter\n", "y.dsv6");
    EXPECT_EQ(MeldungVon([&] { frueh.ZeileEinlesen(zeile); }),
              QStringLiteral("Fehler in der Datei \"y.dsv6\" in Zeile 3!"));
}

TEST(DateiEintraegeTest, RekordWirdAusgeschnitten)
{
    struct Fall {
        const char* zeile;
        const char* erwartet;
    };
    // Only the first "REKORD:" up to its next ";" is cut, and the blanks around it stay. Without a
    // ";" nothing is cut. A line holding only the REKORD part ends up empty after trimming.
    const Fall faelle[] = {
        {"PNERGEBNIS: 1; REKORD: WR; 00:01:00,00;", "PNERGEBNIS: 1;  00:01:00,00;"},
        {"A; REKORD: x; B; REKORD: y; C;", "A;  B; REKORD: y; C;"},
        {"A; REKORD: ohne Semikolon", "A; REKORD: ohne Semikolon"},
        {"REKORD: x;", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(LeseText(f.zeile), QStringList{f.erwartet}) << f.zeile;
}

TEST(DateiEintraegeTest, RekordInKommentarfortsetzung)
{
    // Continuation lines lose their REKORD part before the comment end is searched.
    EXPECT_EQ(LeseText("(* a\nREKORD: *);b *) C;\n"), QStringList{"C;"});
}

// --- LENEX ------------------------------------------------------------------------------------------

TEST(DateiEintraegeTest, LenexZeilenWerdenZerlegt)
{
    // A well-formed document is read by the XML parser: one normalised line per element.
    const QByteArray inhalt = "<?xml version=\"1.0\"?>\n<MEET name=\"A\"><POOL size='25'/></MEET>\n";
    TDateiEintraege datei;
    datei.LadenAusDaten(inhalt, "Ergebnis.LEF");
    // The parser writes the declaration with an encoding, converts single quotes to double quotes
    // and writes self-closing elements as " />".
    EXPECT_EQ(AlleZeilen(datei, true), QStringList({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<MEET name=\"A\">",
                                                    "<POOL size=\"25\" />", "</MEET>"}));
    // The indentation follows the depth; readers trim it away.
    EXPECT_EQ(datei.Zeile(2), "  <POOL size=\"25\" />");
    EXPECT_EQ(datei.Zeile(3), "</MEET>");
    // A document that is not well-formed takes the plain split of touching elements.
    datei.LadenAusDaten("<MEET name=\"A\"><POOL size=\"25\"/></MEETS>\n", "Ergebnis.lef");
    EXPECT_EQ(AlleZeilen(datei, true), QStringList({"<MEET name=\"A\">", "<POOL size=\"25\"/>", "</MEETS>"}));
    // The fallback keeps the original spelling ("/>" without a blank) and still indents by depth.
    EXPECT_EQ(datei.Zeile(1), "  <POOL size=\"25\"/>");
}

TEST(DateiEintraegeTest, LenexOhneBeruehrendeElementeOderAndereEndungBleibt)
{
    const QByteArray eineProZeile = "<LENEX>\n  <MEET name=\"(* A *)\">\n  <X/></MEET>\n</LENEX>\n";
    // The well-formed document goes through the parser, so "<X/>" becomes "<X />". The "(* A *)"
    // inside the value survives because LENEX mode has no comments.
    EXPECT_EQ(LeseText(eineProZeile, "a.lef", true),
              QStringList({"<LENEX>", "<MEET name=\"(* A *)\">", "<X />", "</MEET>", "</LENEX>"}));
    const QByteArray beruehrend = "<A><B/></A>\n";
    // Named ".xml" and holding no LENEX element, the line is left whole. The same bytes named
    // ".lef" are parsed.
    EXPECT_EQ(LeseText(beruehrend, "a.xml", true), QStringList{"<A><B/></A>"});
    EXPECT_EQ(LeseText(beruehrend, "a.lef", true), QStringList({"<A>", "<B />", "</A>"}));
}

TEST(DateiEintraegeTest, LenexModusKenntKeineKommentare)
{
    TDateiEintraege datei;
    datei.LadenAusDaten("  <CLUB name=\"(* SV *)\" REKORD: x;/>\t\r\n", "a.lef");
    QString zeile;
    // In LENEX mode neither comments nor REKORD parts are removed. Only the surrounding blanks,
    // tab and CR LF go, and the result here is true.
    EXPECT_TRUE(datei.ZeileEinlesen(zeile, true));
    EXPECT_EQ(zeile, "<CLUB name=\"(* SV *)\" REKORD: x;/>");
}

// --- Our own fixture and the real files -------------------------------------------------------------

TEST(DateiEintraegeTest, Windows1252MitKommentarenUndCrLf)
{
    TDateiEintraege datei;
    datei.Laden(QStringLiteral(NAUTEX_TEST_DATA_DIR "/"), "kommentare_cp1252.dsv7");
    // The lines of comments only in the fixture come back empty, which keeps the count equal to
    // the number of lines in the file.
    EXPECT_EQ(AlleZeilen(datei), QStringList({"", "FORMAT: Vereinsergebnisliste;7;", "VEREIN: SV Würzburg 05;1234;13;GER;",
                                              "PERSON: Müller, Jörg;123456;17;M;2001;;;GER;;;",
                                              "PERSON: Weiß, Käthe;234567;18;W;2003;;;GER;;;", "", "DATEIENDE"}));
}

namespace {
// Path and raw bytes of one file. The bytes are read once, outside the reader, so they can be
// compared with its output.
struct RealeDatei {
    QString pfad;
    QByteArray roh;
};

std::vector<RealeDatei> RealeDSVDateien()
{
    std::vector<RealeDatei> dateien;
    QDirIterator it(QStringLiteral(NAUTEX_SHARED_TESTDATA_DIR "/real"), {"*.dsv", "*.dsv6", "*.dsv7"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Files that cannot be opened are left out. The size check in the test then catches a
        // folder with too few readable files.
        if (f.open(QIODevice::ReadOnly))
            dateien.push_back({f.fileName(), f.readAll()});
    }
    // Sorting by path keeps the order of cases, and of failures, the same from run to run.
    std::sort(dateien.begin(), dateien.end(), [](const RealeDatei& a, const RealeDatei& b) { return a.pfad < b.pfad; });
    return dateien;
}
} // namespace

TEST(DateiEintraegeTest, RealeDSVDateien)
{
    const QString ordner = QStringLiteral(NAUTEX_SHARED_TESTDATA_DIR "/real");
    if (!QDir(ordner).exists())
        GTEST_SKIP() << "Ordner der echten Austauschdateien fehlt: " << ordner.toStdString();
    const std::vector<RealeDatei> dateien = RealeDSVDateien();
    // Requires at least ten files, so an empty or thinned folder cannot pass without checking
    // anything.
    ASSERT_GE(dateien.size(), 10u);

    for (const RealeDatei& d : dateien) {
        SCOPED_TRACE(d.pfad.toStdString());
        const QFileInfo info(d.pfad);
        TDateiEintraege datei;
        datei.Laden(info.absolutePath() + "/", info.fileName());
        // The raw line count splits on '\n' and drops the empty piece after a final break. This
        // matches the reader, which adds no line for a trailing break.
        QList<QByteArray> rohListe = d.roh.split('\n');
        if (d.roh.endsWith('\n'))
            rohListe.removeLast();
        const int rohZeilen = static_cast<int>(rohListe.size());
        EXPECT_EQ(datei.Anzahl(), rohZeilen);

        // None of these files runs a comment over several lines: one call per line.
        int aufrufe = 0, leer = 0;
        bool utf8 = false, vereinsliste = false, formatErkannt = false;
        int version = 0;
        QMap<QString, int> schluessel;
        QString zeile;
        while (!datei.Eof()) {
            datei.ZeileEinlesen(zeile, false, false, utf8);
            ++aufrufe;
            EXPECT_FALSE(zeile.contains("(*") || zeile.contains("*)")) << zeile.toStdString();
            EXPECT_FALSE(zeile.contains(QChar::ReplacementCharacter)) << zeile.toStdString();
            EXPECT_EQ(zeile, zeile.trimmed());
            if (zeile.isEmpty())
                ++leer;
            // The expected list kind comes from the file name: names containing "Wk" or starting
            // with "definition" or "Definitions" are checked as Wettkampfdefinitionsliste, and all
            // others with "ergebnisliste".
            LeseDSVFormatZeile(zeile, info.fileName().contains("Wk") || info.fileName().startsWith("definition") ||
                                              info.fileName().startsWith("Definitions")
                                          ? u"Wettkampfdefinitionsliste"
                                          : u"ergebnisliste",
                               datei, utf8, vereinsliste, formatErkannt, version);
            // Keys are counted by the text before the first colon. The check > 0 skips lines with
            // no colon and lines that start with one.
            const qsizetype doppelpunkt = zeile.indexOf(':');
            if (doppelpunkt > 0)
                ++schluessel[zeile.left(doppelpunkt)];
        }
        // One call per raw line shows that no call swallowed a following line.
        EXPECT_EQ(aufrufe, rohZeilen);
        EXPECT_TRUE(formatErkannt);
        EXPECT_TRUE(version == 6 || version == 7) << version;
        EXPECT_FALSE(vereinsliste);

        // Every keyword line of the file arrives, and the comment lines come back empty.
        int kommentarZeilen = 0;
        for (const QByteArray& roh : rohListe) {
            const QByteArray z = roh.trimmed();
            // A raw line counts as a comment line if it is empty after trimming or wrapped in "(*"
            // and "*)". The empty lines the reader returned must match that count.
            if (z.isEmpty() || (z.startsWith("(*") && z.endsWith("*)")))
                ++kommentarZeilen;
        }
        EXPECT_EQ(leer, kommentarZeilen);
        for (const char* wort : {"PNERGEBNIS", "PNZWISCHENZEIT", "STERGEBNIS", "STZWISCHENZEIT", "WETTKAMPF"}) {
            // The search for "\n" plus keyword plus ":" counts only keyword lines that start right
            // after a line break. The keys the reader returned must match that count.
            const QByteArray suche = QByteArray("\n") + wort;
            EXPECT_EQ(schluessel.value(wort), static_cast<int>(d.roh.count(suche + ":"))) << wort;
        }
    }
}

TEST(DateiEintraegeTest, RealeDateiBehaeltUmlaute)
{
    const QString ordner = QStringLiteral(NAUTEX_SHARED_TESTDATA_DIR "/real/schroeer-haren+dsv/");
    if (!QDir(ordner).exists())
        GTEST_SKIP() << "Ordner der echten Austauschdateien fehlt: " << ordner.toStdString();
    TDateiEintraege datei;
    datei.Laden(ordner, "dsc-2025-11-02-Dresden-Pr-DSV.dsv7");
    const QStringList zeilen = AlleZeilen(datei);
    // A result line with umlauts in both the name and the club must arrive unchanged from this
    // file.
    EXPECT_TRUE(zeilen.contains("PNERGEBNIS:1;E;1062;1;;Möller, Greta;938218;22314;W;2016;;Dresdner Delphine e.V.;5753;"
                                "00:01:24,39;;;;;;"));
    // The relay split lines of this file lack their final ";".
    EXPECT_TRUE(zeilen.contains("STZWISCHENZEIT:22415;27;E;2;100;00:01:15,17"));
}

namespace {
// The first ".lef" entry of a ".lxf" archive, read in memory.
QByteArray ErsterLenexEintrag(const QString& archiv)
{
    int fehler = 0;
    zip_t* zip = zip_open(QFile::encodeName(archiv).constData(), ZIP_RDONLY, &fehler);
    if (!zip)
        return {};
    QByteArray inhalt;
    // The loop stops once inhalt holds data. A ".lef" entry of zero bytes leaves it empty, so the
    // search goes on to later entries.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0) && inhalt.isEmpty(); ++i) {
        zip_stat_t st;
        // The match on ".lef" ignores case, and entries whose stat fails are skipped.
        if (zip_stat_index(zip, i, 0, &st) != 0 || !QByteArray(st.name).toLower().endsWith(".lef"))
            continue;
        zip_file_t* f = zip_fopen_index(zip, i, 0);
        if (!f)
            continue;
        inhalt.resize(static_cast<qsizetype>(st.size));
        // A short read clears inhalt, so the next ".lef" entry is tried.
        if (zip_fread(f, inhalt.data(), st.size) != static_cast<zip_int64_t>(st.size))
            inhalt.clear();
        zip_fclose(f);
    }
    // Once opened, the archive is closed on every path, including when no entry was found.
    zip_close(zip);
    return inhalt;
}
} // namespace

TEST(DateiEintraegeTest, RealeLenexDateien)
{
    const QString ordner = QStringLiteral(NAUTEX_SHARED_TESTDATA_DIR "/real");
    if (!QDir(ordner).exists())
        GTEST_SKIP() << "Ordner der echten Austauschdateien fehlt: " << ordner.toStdString();
    int gelesen = 0;
    QDirIterator it(ordner, {"*.lef", "*.lxf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        SCOPED_TRACE(pfad.toStdString());
        QByteArray inhalt;
        // For ".lxf" archives the first ".lef" entry is read in memory, and ".lef" files are read
        // directly.
        if (pfad.endsWith(".lxf")) {
            inhalt = ErsterLenexEintrag(pfad);
        } else {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            inhalt = f.readAll();
        }
        ASSERT_FALSE(inhalt.isEmpty());
        TDateiEintraege datei;
        // The name always gets ".lef", so the reader treats the content as LENEX whatever suffix
        // the source had.
        datei.LadenAusDaten(inhalt, QFileInfo(pfad).completeBaseName() + ".lef");
        const QStringList zeilen = AlleZeilen(datei, true);
        ++gelesen;
        // One element per line (the element counts are checked with the LENEX layer's tests).
        for (const QString& z : zeilen) {
            // "><" in a line would mean two elements shared one line.
            EXPECT_FALSE(z.contains("><")) << z.toStdString();
            EXPECT_FALSE(z.contains(QChar::ReplacementCharacter)) << z.toStdString();
            EXPECT_TRUE(z.startsWith(u'<') && z.endsWith(u'>')) << z.toStdString();
        }
    }
    EXPECT_GE(gelesen, 10);
}
