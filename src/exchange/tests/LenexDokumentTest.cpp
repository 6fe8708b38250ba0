/*
 * Tests for LENEX handling: reading documents into normalised lines with one element each through
 * TDateiEintraege, and the ".lxf" archive functions that save, unpack and load the first ".lef"
 * entry. The fixture installs a fresh global state with a recording AufzeichnendeMeldungen, so
 * tests can check exactly which messages a function reported. Zeilen and Archiv build inputs in
 * memory. The last tests compare reader output with an independent regex count of start tags in
 * real files and check that an archive and its unpacked entry read the same.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <zip.h>

#include "core/Cp1252.h"
#include "core/Global.h"
#include "exchange/DateiEintraege.h"
#include "exchange/Lenex.h"
#include "exchange/LenexArchiv.h"
#include "exchange/LenexAttribute.h"

namespace {

class LenexDokumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ownership of the recorder moves into the global state. The fixture keeps only a raw
        // pointer to read the recorded messages during the test.
        GlobalerZustand& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
    }
    // Replaces the global state again, so the next test starts fresh.
    void TearDown() override { NeuerGlobalerZustand(); }
    AufzeichnendeMeldungen* meldungen = nullptr;
};

// Reads every line in LENEX mode. The default name ".lef" selects the LENEX treatment.
QStringList Zeilen(const QByteArray& inhalt, const QString& name = QStringLiteral("a.lef"))
{
    TDateiEintraege datei;
    datei.LadenAusDaten(inhalt, name);
    QStringList z;
    QString zeile;
    while (!datei.Eof()) {
        datei.ZeileEinlesen(zeile, true);
        z << zeile;
    }
    return z;
}

// A zip archive with the given entries (names as raw bytes), in order.
QByteArray Archiv(const std::vector<std::pair<QByteArray, QByteArray>>& eintraege, zip_flags_t namensFlag = ZIP_FL_ENC_RAW)
{
    // The archive is built as a file in a temporary folder and returned as bytes. The folder is
    // removed when dir goes out of scope, after the bytes have been read.
    QTemporaryDir dir;
    const QByteArray pfad = (dir.path() + "/a.zip").toUtf8();
    int fehler = 0;
    zip_t* z = zip_open(pfad.constData(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    for (const auto& [name, inhalt] : eintraege) {
        // With 0 as the last argument libzip does not free the buffers. They belong to eintraege,
        // which stays alive until zip_close writes them.
        zip_source_t* q = zip_source_buffer(z, inhalt.constData(), static_cast<zip_uint64_t>(inhalt.size()), 0);
        // ZIP_FL_ENC_RAW stores each name as the given bytes, which allows names in legacy code
        // pages.
        zip_file_add(z, name.constData(), q, namensFlag);
    }
    zip_close(z);
    QFile f(dir.path() + "/a.zip");
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// --- Normalised element lines -------------------------------------------------------------------

TEST_F(LenexDokumentTest, FormenDesselbenDokumentsLesenSichGleich)
{
    const QByteArray einzeilig =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\">\n<CLUBS>\n"
        "<CLUB name=\"SV M\xC3\xBCller &amp; Co\" nation=\"GER\">\n"
        "<ATHLETE athleteid=\"1\" lastname=\"K&#246;hler\" birthdate=\"2001-02-03\" gender=\"F\"/>\n"
        "</CLUB>\n</CLUBS>\n</LENEX>\n";
    // The lines read from the plain form serve as the expected result for every other form below.
    const QStringList erwartet = Zeilen(einzeilig);
    ASSERT_EQ(erwartet.size(), 8);
    // The UTF-8 bytes are decoded, and "&amp;" is written escaped again.
    EXPECT_EQ(erwartet[3], QStringLiteral("<CLUB name=\"SV Müller &amp; Co\" nation=\"GER\">"));
    // The character reference "&#246;" is resolved, and the self-closing element is written with "
    // />".
    EXPECT_EQ(erwartet[4],
              QStringLiteral("<ATHLETE athleteid=\"1\" lastname=\"Köhler\" birthdate=\"2001-02-03\" gender=\"F\" />"));

    const QByteArray formen[] = {
        // wrapped tags, single quotes, comments, CRLF
        "<?xml version='1.0' encoding='UTF-8'?>\r\n<!-- exported -->\r\n<LENEX\r\n  version='3.0'>\r\n<CLUBS>"
        "<CLUB\r\n name='SV M\xC3\xBC" "ller &amp; Co'\r\n nation=\"GER\"><!-- <CLUB name=\"x\"> -->\r\n"
        "<ATHLETE athleteid='1'\r\n\tlastname='K&#xF6;hler'\r\n birthdate='2001-02-03' gender='F'></ATHLETE>"
        "</CLUB></CLUBS></LENEX>",
        // whole document on one line with a byte-order mark
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><LENEX version=\"3.0\"><CLUBS><CLUB name=\"SV M"
        "\xC3\xBCller &amp; Co\" nation=\"GER\"><ATHLETE athleteid=\"1\" lastname=\"K\xC3\xB6hler\" "
        "birthdate=\"2001-02-03\" gender=\"F\"/></CLUB></CLUBS></LENEX>",
        // declared Windows-1252
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<LENEX version=\"3.0\"><CLUBS>"
        "<CLUB name=\"SV M\xFCller &amp; Co\" nation=\"GER\"><![CDATA[ text ]]>"
        "<ATHLETE athleteid=\"1\" lastname=\"K\xF6hler\" birthdate=\"2001-02-03\" gender=\"F\"/></CLUB></CLUBS></LENEX>",
    };
    // The first form also shows that comments vanish and that an empty element with an end tag
    // becomes self-closing. The third shows that CDATA is dropped.
    for (const QByteArray& form : formen)
        EXPECT_EQ(Zeilen(form), erwartet) << form.toStdString();
    // UTF-16 with its byte-order mark.
    const QString text = QString::fromUtf8(formen[1].mid(3));
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_EQ(Zeilen(utf16), erwartet);
}

TEST_F(LenexDokumentTest, WerteWerdenNeuMaskiertUndAbgebildet)
{
    const QStringList z = Zeilen("<LENEX><A v='a\"b&lt;c&#10;d' w=\"&#x41F;&#8364;\" x=\"&apos;\"/></LENEX>");
    ASSERT_EQ(z.size(), 3);
    // "&#10;" comes back as a space, the quote is re-escaped as "&quot;" and "&lt;" stays escaped.
    // "&#x41F;" becomes "?" while "&#8364;" becomes "€".
    EXPECT_EQ(z[1], "<A v=\"a&quot;b&lt;c d\" w=\"?€\" x=\"&apos;\" />");
    QString zeile = z[1];
    // LeseAttribut unescapes the stored value again.
    EXPECT_EQ(LeseAttribut(zeile, "v"), "a\"b<c d");
    EXPECT_EQ(LeseAttribut(zeile, "w"), QStringLiteral("?€"));
    // A self-closing container and one with an end tag: both as the parser sees them.
    EXPECT_EQ(Zeilen("<LENEX><CLUB name=\"a\"/><CLUB name=\"b\"></CLUB ><CLUB name=\"c\"><X/></CLUB></LENEX>"),
              QStringList({"<LENEX>", "<CLUB name=\"a\" />", "<CLUB name=\"b\" />", "<CLUB name=\"c\">", "<X />",
                           "</CLUB>", "</LENEX>"}));
}

TEST_F(LenexDokumentTest, NichtWohlgeformtGehtAufDieZeilenteilung)
{
    // An undeclared entity and a missing end tag: read line by line as before.
    const QByteArray kaputt = "<LENEX version=\"3.0\">\n<CLUB name=\"A&nbsp;B\"><ATHLETE id=\"1\"/>\n";
    // The fallback splits touching tags but keeps the undeclared entity and the original "/>"
    // spelling.
    EXPECT_EQ(Zeilen(kaputt), QStringList({"<LENEX version=\"3.0\">", "<CLUB name=\"A&nbsp;B\">", "<ATHLETE id=\"1\"/>"}));
    // Other files than LENEX documents are never parsed as XML.
    EXPECT_EQ(Zeilen("FORMAT:Wettkampfergebnisliste;7;\n", "a.dsv7"), QStringList{"FORMAT:Wettkampfergebnisliste;7;"});
    // A LENEX document with another extension is.
    EXPECT_EQ(Zeilen("<?xml version=\"1.0\"?><LENEX version=\"2.0\"><MEETS/></LENEX>", "a.xml"),
              QStringList({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<LENEX version=\"2.0\">", "<MEETS />", "</LENEX>"}));
}

// --- Archives -------------------------------------------------------------------------------------

TEST_F(LenexDokumentTest, SpeichernPacktUndLoeschtDieLef)
{
    QTemporaryDir dir;
    const QString ordner = dir.path() + "/";
    TLenex l;
    LenexDateiAnfang(l, 1);
    l.StartObjekt(QStringLiteral("<MEETS>"));
    l.AddAttribut(QStringLiteral("<MEET name=\"Müller-Pokal\" />"));
    l.EndeAlleObjekte();
    // SpeichereLenexDatei returns the name of the archive it wrote, and the intermediate ".lef" is
    // gone.
    EXPECT_EQ(SpeichereLenexDatei(l, ordner, QStringLiteral("Meldung Ü")), "Meldung Ü.lxf");
    EXPECT_FALSE(QFile::exists(ordner + "Meldung Ü.lef"));
    ASSERT_TRUE(QFile::exists(ordner + "Meldung Ü.lxf"));

    // EntpackeLenexDatei reads the entry in memory and records the entry name in
    // G().AktuellerDateiname.
    const std::optional<LenexEintrag> e = EntpackeLenexDatei(ordner, QStringLiteral("Meldung Ü.lxf"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Name, "Meldung Ü.lef");
    // The entry holds exactly the bytes of l.AlsUtf8().
    EXPECT_EQ(e->Inhalt, l.AlsUtf8());
    EXPECT_EQ(G().AktuellerDateiname, "Meldung Ü.lef");
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files), QStringList{"Meldung Ü.lxf"}); // nothing extracted

    TDateiEintraege datei;
    ASSERT_TRUE(LadeLenexDatei(datei, ordner, QStringLiteral("Meldung Ü.LXF").replace("LXF", "lxf")));
    // The reader is named after the entry, not the archive.
    EXPECT_EQ(datei.Dateiname(), "Meldung Ü.lef");
    QString zeile;
    datei.ZeileEinlesen(zeile, true);
    EXPECT_EQ(zeile, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    datei.ZeileEinlesen(zeile, true);
    EXPECT_EQ(zeile, "<LENEX version=\"3.0\">");
    // A successful save and load report no message.
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(LenexDokumentTest, ErsteLefNachAnderenEintraegen)
{
    // The first ".LEF" after a ".txt"; a folder part and a legacy code page name (CP437 0x81 = ü)
    // are only a name, never a path.
    const QByteArray zip = Archiv({{"liesmich.txt", "x"},
                                   {"../../evil/Ergebnis-D\x81sseldorf.LEF", "<LENEX version=\"3.0\"/>"},
                                   {"zweite.lef", "<LENEX/>"}});
    // The ".txt" entry is skipped and the first entry ending in ".LEF", in any case, is taken. The
    // later "zweite.lef" is ignored.
    const std::optional<LenexEintrag> e = ErsterLenexEintrag(zip);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Inhalt, "<LENEX version=\"3.0\"/>");
    EXPECT_EQ(e->Name, QStringLiteral("Ergebnis-Düsseldorf.LEF"));

    QTemporaryDir dir;
    const QString ordner = dir.path() + "/";
    QFile f(ordner + "b.lxf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zip);
    f.close();
    TDateiEintraege datei;
    ASSERT_TRUE(LadeLenexDatei(datei, ordner, "b.lxf"));
    // The reader's name ends in lower-case ".lef", although the entry's name ends in ".LEF".
    EXPECT_EQ(datei.Dateiname(), QStringLiteral("Ergebnis-Düsseldorf.lef"));
    // Loading writes nothing to disk, neither in the folder nor in any path taken from the entry
    // name.
    EXPECT_EQ(QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"b.lxf"});
    EXPECT_FALSE(QDir(dir.path() + "/../evil").exists());
}

TEST_F(LenexDokumentTest, ArchivOhneLefMeldetUndEndet)
{
    QTemporaryDir dir;
    const QString ordner = dir.path() + "/";
    // "lef" without a dot is no ".lef" suffix. That archive and a file that is not a zip at all
    // both report the same message.
    const std::pair<const char*, QByteArray> faelle[] = {
        {"ohne.lxf", Archiv({{"a.txt", "x"}, {"lef", "y"}})},
        {"kaputt.lxf", "kein zip"},
    };
    for (const auto& [name, inhalt] : faelle) {
        QFile f(ordner + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();
        meldungen->eintraege.clear();
        TDateiEintraege datei;
        EXPECT_FALSE(LadeLenexDatei(datei, ordner, QString::fromLatin1(name)));
        EXPECT_EQ(meldungen->eintraege,
                  QStringList{QStringLiteral("Fehler: Die Datei \"%1\" enthält keine LENEX-Datei!").arg(name)});
        // After a failed load the reader holds no lines.
        EXPECT_EQ(datei.Anzahl(), 0);
    }
    meldungen->eintraege.clear();
    // A missing archive reports exactly one message.
    EXPECT_FALSE(EntpackeLenexDatei(ordner, "fehlt.lxf"));
    EXPECT_EQ(meldungen->eintraege.size(), 1);
}

// --- Real files -----------------------------------------------------------------------------------

namespace {

// Element counts by an independent scan of the raw text: start tags of each name outside comments.
QHash<QString, int> ZaehleStarttags(const QString& text)
{
    // The non-greedy pattern removes comments that span several lines before any tag is counted.
    static const QRegularExpression kommentar(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption);
    // Names must start with a capital letter, so "<?xml", "</" and "<!" are not counted.
    static const QRegularExpression tag(QStringLiteral("<([A-Z][A-Z0-9_]*)[\\s/>]"));
    QString ohne = text;
    ohne.remove(kommentar);
    QHash<QString, int> n;
    for (auto it = tag.globalMatch(ohne); it.hasNext();)
        ++n[it.next().captured(1)];
    return n;
}

} // namespace

TEST_F(LenexDokumentTest, EchteDateien)
{
    const QString ordner = QStringLiteral(NAUTEX_SHARED_TESTDATA_DIR "/real");
    if (!QDir(ordner).exists())
        GTEST_SKIP() << "Ordner der echten Austauschdateien fehlt: " << ordner.toStdString();
    int gelesen = 0;
    QDirIterator it(ordner, {"*.lef", "*.lxf"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        SCOPED_TRACE(pfad.toStdString());
        const QFileInfo info(pfad);
        TDateiEintraege datei;
        // Loaded through LadeLenexDatei. The raw content below comes from the archive entry or
        // straight from the file.
        ASSERT_TRUE(LadeLenexDatei(datei, info.absolutePath() + "/", info.fileName()));
        ++gelesen;
        QByteArray roh;
        if (info.suffix().toLower() == "lxf") {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const std::optional<LenexEintrag> e = ErsterLenexEintrag(f.readAll());
            ASSERT_TRUE(e);
            roh = e->Inhalt;
        } else {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            roh = f.readAll();
        }
        QString text = QString::fromUtf8(roh);
        const QHash<QString, int> erwartet = ZaehleStarttags(text);

        QHash<QString, int> gezaehlt;
        int offen = 0;
        QString zeile;
        static const QRegularExpression name(QStringLiteral("^<([A-Z][A-Z0-9_]*)"));
        while (!datei.Eof()) {
            datei.ZeileEinlesen(zeile, true);
            // The declaration line is skipped; it is neither a start tag nor an end tag.
            if (zeile.startsWith(QLatin1String("<?")))
                continue;
            ASSERT_TRUE(zeile.startsWith(u'<') && zeile.endsWith(u'>')) << zeile.toStdString();
            // An end tag closes one open element. With the increments below, offen must be 0 at
            // the end, which means the tags balance.
            if (zeile.startsWith(QLatin1String("</"))) {
                --offen;
                continue;
            }
            const QRegularExpressionMatch m = name.match(zeile);
            ASSERT_TRUE(m.hasMatch()) << zeile.toStdString();
            ++gezaehlt[m.captured(1)];
            // The reader writes self-closing elements as " />", so only other start tags leave an
            // element open.
            if (!zeile.endsWith(QLatin1String(" />")))
                ++offen;
            // Every attribute of the line reads back cleanly.
            EXPECT_FALSE(zeile.contains(QChar::ReplacementCharacter));
        }
        EXPECT_EQ(offen, 0);
        // The reader's per-name counts must equal the independent scan of the raw text.
        EXPECT_EQ(gezaehlt, erwartet);
        EXPECT_GT(gezaehlt.value("LENEX"), 0);
    }
    EXPECT_GE(gelesen, 10);
}

TEST_F(LenexDokumentTest, EchteErgebnisseAlsLefUndLxfGleich)
{
    const QString pfad = QStringLiteral(NAUTEX_SHARED_TESTDATA_DIR "/real/Tiim+lenex-java/example-results.lxf");
    if (!QFile::exists(pfad))
        GTEST_SKIP() << "Echte Austauschdatei fehlt: " << pfad.toStdString();
    QTemporaryDir dir;
    const QString ordner = dir.path() + "/";
    ASSERT_TRUE(QFile::copy(pfad, ordner + "r.lxf")); // a temporary copy only
    // The same document is read straight from the archive and from a ".lef" written out of its
    // entry. Both must give the same lines.
    TDateiEintraege lxf;
    ASSERT_TRUE(LadeLenexDatei(lxf, ordner, "r.lxf"));
    const std::optional<LenexEintrag> e = EntpackeLenexDatei(ordner, "r.lxf");
    ASSERT_TRUE(e);
    QFile f(ordner + "r.lef");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(e->Inhalt);
    f.close();
    TDateiEintraege lef;
    ASSERT_TRUE(LadeLenexDatei(lef, ordner, "r.lef"));
    ASSERT_EQ(lef.Anzahl(), lxf.Anzahl());
    int ergebnisse = 0;
    for (int i = 0; i < lef.Anzahl(); ++i) {
        ASSERT_EQ(lef.Zeile(i), lxf.Zeile(i));
        ergebnisse += lef.Zeile(i).trimmed().startsWith(QLatin1String("<RESULT ")) ? 1 : 0;
    }
    // This file's expected number of lines starting with "<RESULT ".
    EXPECT_EQ(ergebnisse, 537);
}
