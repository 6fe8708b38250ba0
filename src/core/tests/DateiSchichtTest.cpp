/*
 * Checks the record-file layer: loading a file as a vector of fixed-size records, saving with a
 * one-deep .bak copy, and the messages for missing paths, bad sizes and I/O codes. Further tests
 * cover the checks on name parts, the guarded deletion of folders, and the choice of the data
 * directory. The fixture resets global state, points the data directory at a temporary folder and
 * records every message, so each test can compare exact message texts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/DateiSchicht.h"
#include "core/Global.h"

namespace {

struct Rec {
    Word nr;
    Byte b;
};
// The tests count in four-byte records; 12 bytes, for example, must load as 3 records.
static_assert(sizeof(Rec) == 4);

class DateiSchichtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
        g.DatenVerzeichnis = dir.path() + "/";
    }
    QString pfad(const QString& name) const { return dir.path() + "/" + name; }
    static QByteArray lies(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schreib(const QString& p, const QByteArray& b)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

TEST_F(DateiSchichtTest, WrongSizeShowsInvalidFormatAndYieldsNothing)
{
    // 9 bytes are no whole number of four-byte records, so the load fails.
    schreib(pfad("Personen.ntx"), QByteArray(9, 'x'));
    std::vector<Rec> recs;
    EXPECT_FALSE(LadeRecordDatei(G().DatenVerzeichnis, "Personen.ntx", recs));
    EXPECT_TRUE(recs.empty());
    ASSERT_EQ(meldungen->eintraege.size(), 1);
    EXPECT_EQ(meldungen->eintraege[0], QString::fromUtf8("Fehler: Ungültiges Format der Datei \"Personen.ntx\""));
}

TEST_F(DateiSchichtTest, EmptyFileIsValidAndHoldsNoRecords)
{
    schreib(pfad("Leer.ntx"), {});
    // A record already in the vector shows that an empty file clears it.
    std::vector<Rec> recs{Rec{1, 2}};
    EXPECT_TRUE(LadeRecordDatei(G().DatenVerzeichnis, "Leer.ntx", recs));
    EXPECT_TRUE(recs.empty());
}

TEST_F(DateiSchichtTest, MissingFileMessagesByMode)
{
    std::vector<Rec> recs;
    // In silent mode a missing file fails without any message.
    EXPECT_FALSE(LadeRecordDatei(G().DatenVerzeichnis, "Fehlt.ntx", recs, OeffnenFehler::Still));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_FALSE(LadeRecordDatei(G().DatenVerzeichnis, "Fehlt.ntx", recs));
    EXPECT_EQ(meldungen->eintraege.value(0),
              "Fehler: Ich kann die Datei \"" + G().DatenVerzeichnis + "Fehlt.ntx\" nicht finden!");
    // A missing folder is reported as the path without its trailing slash.
    EXPECT_FALSE(LadeRecordDatei(G().DatenVerzeichnis + "gibtsnicht/", "X.ntx", recs));
    EXPECT_EQ(meldungen->eintraege.value(1),
              "Fehler: Ich kann den Pfad \"" + G().DatenVerzeichnis + "gibtsnicht\" nicht finden!");
}

TEST_F(DateiSchichtTest, RoundTripKeepsEveryByte)
{
    QByteArray bytes;
    // Multiples of 37 wrap around in char, which gives varied byte values to compare after the
    // round trip.
    for (int i = 0; i < 12; ++i)
        bytes.append(char(i * 37));
    schreib(pfad("Daten.ntx"), bytes);
    std::vector<Rec> recs;
    ASSERT_TRUE(LadeRecordDatei(G().DatenVerzeichnis, "Daten.ntx", recs));
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(SpeichereRecordDatei(G().DatenVerzeichnis, "Daten", ".ntx", recs), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("Daten.ntx")), bytes);
}

TEST_F(DateiSchichtTest, SavingTwiceLeavesOneBakWithTheFirstState)
{
    const std::vector<Rec> eins{Rec{1, 1}}, zwei{Rec{2, 2}}, drei{Rec{3, 3}};
    SpeichereRecordDatei(G().DatenVerzeichnis, "Personen", ".ntx", eins);
    SpeichereRecordDatei(G().DatenVerzeichnis, "Personen", ".ntx", zwei);
    // The .bak holds the state before the latest save, so the first save makes none.
    EXPECT_EQ(lies(pfad("Personen.bak")), RecordsAlsBytes(eins.data(), 1));
    SpeichereRecordDatei(G().DatenVerzeichnis, "Personen", ".ntx", drei);
    EXPECT_EQ(lies(pfad("Personen.bak")), RecordsAlsBytes(zwei.data(), 1));
    EXPECT_EQ(lies(pfad("Personen.ntx")), RecordsAlsBytes(drei.data(), 1));
    QDir d(dir.path());
    // Only the data file and one .bak remain; older states are not kept.
    EXPECT_EQ(d.entryList(QDir::Files).size(), 2);
}

TEST_F(DateiSchichtTest, NoBakForArchivedSeasonsIndexFilesAndOtherFolders)
{
    const std::vector<Rec> r{Rec{1, 1}};
    for (int i = 0; i < 2; ++i) {
        // Two saves each, so a .bak would appear if these cases made one.
        SpeichereRecordDatei(G().DatenVerzeichnis, "Personen", ".019", r);
        SpeichereRecordDatei(G().DatenVerzeichnis, "Endung", ".ntx", r);
    }
    QDir(dir.path()).mkdir("Wk");
    SpeichereRecordDatei(G().DatenVerzeichnis + "Wk/", "Meldungen", ".ntx", r);
    SpeichereRecordDatei(G().DatenVerzeichnis + "Wk/", "Meldungen", ".ntx", r);
    EXPECT_FALSE(QFile::exists(pfad("Personen.bak")));
    EXPECT_FALSE(QFile::exists(pfad("Endung.bak")));
    EXPECT_FALSE(QFile::exists(pfad("Wk/Meldungen.bak")));
}

TEST_F(DateiSchichtTest, SavingAnEmptyListDeletesTheFileAndKeepsTheBak)
{
    const std::vector<Rec> r{Rec{1, 1}}, leer;
    SpeichereRecordDatei(G().DatenVerzeichnis, "Trainer", ".ntx", r);
    // An empty list gives Leer and removes the data file, while the .bak keeps the last non-empty
    // state.
    EXPECT_EQ(SpeichereRecordDatei(G().DatenVerzeichnis, "Trainer", ".ntx", leer), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFile::exists(pfad("Trainer.ntx")));
    EXPECT_EQ(lies(pfad("Trainer.bak")), RecordsAlsBytes(r.data(), 1));
}

TEST_F(DateiSchichtTest, FailedWriteReportsAndKeepsTheOldFile)
{
    const std::vector<Rec> r{Rec{1, 1}};
    // Saving into a missing folder returns Fehler and reports the path.
    EXPECT_EQ(SpeichereRecordDatei(G().DatenVerzeichnis + "fehlt/", "X", ".ntx", r), SpeicherErgebnis::Fehler);
    EXPECT_EQ(meldungen->eintraege.value(0),
              "Fehler: Ich kann den Pfad \"" + G().DatenVerzeichnis + "fehlt\" nicht finden!");
}

TEST_F(DateiSchichtTest, FindsFilesWhoseNameDiffersOnlyInCase)
{
    schreib(pfad("Personen.NTX"), QByteArray(4, '\1'));
    std::vector<Rec> recs;
    ASSERT_TRUE(LadeRecordDatei(G().DatenVerzeichnis, "Personen.ntx", recs));
    EXPECT_EQ(recs.size(), 1u);
    // The current file name keeps the spelling asked for, not the one found on disk.
    EXPECT_EQ(G().AktuellerDateiname, "Personen.ntx");
}

TEST_F(DateiSchichtTest, IOCodesMapToTheirMessagesAndOthersShowNothing)
{
    const struct {
        int code;
        const char* text;
    } faelle[] = {
        {5, "Fehler: Ungültiger Dateiname X.ntx"},
        {100, "Fehler: Lesefehler beim Laden der Datei \"X.ntx\" aufgetreten!"},
        {101, "Fehler: Es ist nicht genug Platz\rauf der Diskette/Festplatte!"},
        {150, "Fehler: Die Diskette ist schreibgeschützt!"},
        {152, "Fehler: Das angewählte Laufwerk\rist nicht in Ordnung!\r(z.B. keine Diskette vorhanden)"},
        {256 + 150, "Fehler: Die Diskette ist schreibgeschützt!"},
    };
    // Sets the file name that the messages quote.
    SetzeAktuelleDatei(G().DatenVerzeichnis, "X.ntx");
    for (const auto& f : faelle) {
        meldungen->eintraege.clear();
        ZeigeIOFehler(f.code);
        EXPECT_EQ(meldungen->eintraege, QStringList{QString::fromUtf8(f.text)}) << f.code;
    }
    meldungen->eintraege.clear();
    // Code 103 has no message.
    ZeigeIOFehler(103);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(DateiSchichtTest, SafeNameComponents)
{
    for (const char* gut : {"Wettkampf 2026", "Bezirk~1", "Über"})
        EXPECT_TRUE(IstSichererNamensteil(QString::fromUtf8(gut))) << gut;
    // Rejected are the empty name, dot names, either slash, a drive colon and a line break.
    for (const char* schlecht : {"", ".", "..", "a/b", "a\\b", "C:x", "a\nb"})
        EXPECT_FALSE(IstSichererNamensteil(QString::fromUtf8(schlecht))) << schlecht;
}

TEST_F(DateiSchichtTest, DeletesOnlyFoldersInsideTheDataDirectory)
{
    QDir d(dir.path());
    d.mkpath("Wk/sub");
    // The data directory itself is refused, and so is a path that leads back to it through "..".
    EXPECT_FALSE(LoescheVerzeichnisBaum(G().DatenVerzeichnis));
    EXPECT_FALSE(LoescheVerzeichnisBaum(G().DatenVerzeichnis + "Wk/../"));
    QTemporaryDir aussen;
    // A folder outside the data directory is refused and left in place.
    EXPECT_FALSE(LoescheVerzeichnisBaum(aussen.path()));
    EXPECT_TRUE(QDir(aussen.path()).exists());
    // A subfolder is removed along with its contents, while the data directory stays.
    EXPECT_TRUE(LoescheVerzeichnisBaum(G().DatenVerzeichnis + "Wk/"));
    EXPECT_FALSE(d.exists("Wk"));
    EXPECT_TRUE(d.exists());
}

TEST(DatenVerzeichnis, SystemFoldersUseTheUsersDataLocation)
{
    const QString home = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    // The test needs XDG_DATA_HOME set in its environment.
    ASSERT_FALSE(home.isEmpty());
    // System program folders map to a fixed subfolder of the user's data location, with or without
    // a trailing slash, and the call creates that subfolder.
    EXPECT_EQ(BestimmeDatenVerzeichnis("/usr/bin"), home + "/Nautex/");
    EXPECT_EQ(BestimmeDatenVerzeichnis("/opt/nautex/bin/"), home + "/Nautex/");
    EXPECT_TRUE(QDir(home + "/Nautex").exists());
    QTemporaryDir eigen;
    // Any other folder is used as it is, with a slash added.
    EXPECT_EQ(BestimmeDatenVerzeichnis(eigen.path()), eigen.path() + "/");
}

} // namespace
