/*
 * Tests the backup and restore of the data folder. ErstelleDatensicherung packs the files matched
 * by BackupMuster into a zip archive. SpieleDatensicherungEin writes an archive's matching entries
 * back after two questions. IstAutomatischesBackupFaellig and PruefeAutomatischesBackup decide by
 * the clock when a backup runs by itself. Helpers turn a folder tree or an archive into an ordered
 * name-to-contents map, so results compare with one equality, and SchreibeArchiv builds archives
 * with raw names, link flags or stored entries. Before each test the fixture puts a recording
 * message sink and a fixed clock into a new global state and creates a fresh data set; answers to
 * questions come from meldungen->antworten in order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <zip.h>

#include "core/DatenSatz.h"
#include "core/Datum.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "shell/Datensicherung.h"

namespace {

using Dateien = std::map<QString, QByteArray>; // relative name -> contents

// Creates the parent folders first, so nested names such as "WK2024/Stadtpokal.wk" can be written;
// an existing file is overwritten.
void Schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Every file below the folder (links as their target's bytes are not followed: listed by name).
Dateien LiesBaum(const QString& ordner)
{
    Dateien d;
    // Hidden and System files are listed too, so a leftover dot file such as ".Nautex-Einspielen"
    // would show up in any tree comparison. Keys are relative with "/" separators and the map is
    // ordered, so two trees compare equal exactly when they hold the same names with the same
    // bytes.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        f.open(QIODevice::ReadOnly);
        d[QDir(ordner).relativeFilePath(pfad)] = f.readAll();
    }
    return d;
}

// Reads every entry of a zip archive into a name-to-contents map. A file that libzip cannot open
// gives an empty map, so later name checks fail instead of crashing.
Dateien LiesArchiv(const QString& pfad)
{
    Dateien d;
    int fehler = 0;
    zip_t* z = zip_open(QFile::encodeName(pfad).constData(), ZIP_RDONLY, &fehler);
    if (!z)
        return d;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // The buffer is sized from the entry's stat, so the read fills it fully; the read is
        // skipped for a zero-size entry.
        QByteArray inhalt(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (st.size)
            zip_fread(f, inhalt.data(), st.size);
        zip_fclose(f);
        // ZIP_FL_ENC_GUESS lets libzip pick the name encoding, so an umlaut name such as
        // "Geschäftsstelle.ntx" matches the UTF-8 key the tests look up.
        d[QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS))] = inhalt;
    }
    // zip_discard closes the read-only archive without writing anything back.
    zip_discard(z);
    return d;
}

// One entry of a hand-made archive: the raw name bytes, the contents, whether it is marked as a
// link, and whether it is stored without compression.
struct RohEintrag {
    QByteArray name;
    QByteArray inhalt;
    bool verweis = false;
    bool ungepackt = false;
};

// An archive made by hand, names exactly as given.
void SchreibeArchiv(const QString& pfad, const std::vector<RohEintrag>& eintraege)
{
    // An archive left at this path by an earlier backup is removed, so the new file holds only the
    // given entries.
    QFile::remove(pfad);
    int fehler = 0;
    zip_t* z = zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    ASSERT_TRUE(z);
    for (const RohEintrag& e : eintraege) {
        // With freep 0 libzip reads from the caller's buffer, so each e.inhalt must stay alive
        // until zip_close below; eintraege outlives the loop, which keeps that true.
        zip_source_t* q = zip_source_buffer(z, e.inhalt.constData(), zip_uint64_t(e.inhalt.size()), 0);
        // ZIP_FL_ENC_RAW stores the name byte for byte, so backslashes, "../", absolute paths and
        // drive letters reach the restore code unchanged.
        const zip_int64_t i = zip_file_add(z, e.name.constData(), q, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0);
        if (e.verweis)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (0120777u << 16));
        if (e.ungepackt)
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    // libzip writes the archive only here; a nonzero result means the file was not written.
    ASSERT_EQ(zip_close(z), 0);
}

// Builds the season records file. Each ending becomes one season, which BackupMuster turns into a
// pattern "*.<ending>".
QByteArray JahreBytes(const std::vector<QString>& endungen)
{
    std::vector<JahrTyp> jahre;
    for (const QString& e : endungen) {
        JahrTyp j {};
        j.Bezeichnung.setText("Saison " + e);
        j.Endung.setText(e);
        jahre.push_back(j);
    }
    return RecordsAlsBytes(jahre.data(), jahre.size());
}

QByteArray VerzeichnisseBytes(const std::vector<QString>& namen)
{
    std::vector<SubDirTyp> liste(1, VerzeichnisEintragVorgabe());
    liste[0].Verzeichnis.setText("Aktiv"); // record 0 names the active folder and is no pattern
    for (const QString& n : namen) {
        SubDirTyp s = VerzeichnisEintragVorgabe();
        s.Verzeichnis.setText(n);
        liste.push_back(s);
    }
    return RecordsAlsBytes(liste.data(), liste.size());
}

class DatensicherungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The new global state gets the recorder and the fixed clock before the data folder is set
        // up, so every message and day number in a test goes through them.
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
        auto u = std::make_unique<FesteUhr>(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        uhr = u.get();
        g.uhr = std::move(u);
        ASSERT_TRUE(daten.isValid() && ziel.isValid());
        InitialisiereDatenVerzeichnis(daten.path());
        ASSERT_TRUE(LegeNeuenDatenbestandAn());
        // Messages from creating the data set are dropped, so a test sees only its own.
        meldungen->eintraege.clear();
    }

    // Two seasons, one result folder, and files that must stay out of the archive.
    void FuelleDatenVerzeichnis()
    {
        Schreibe(d("Jahre.ntx"), JahreBytes({"ntx", "n24"}));
        Schreibe(d("AuswertungsVerzeichnisse.ntx"), VerzeichnisseBytes({"WK2024"}));
        Schreibe(d("Personen.ntx"), "live persons");
        Schreibe(d("Personen.n24"), "old persons");
        // The upper-case ending must still match "*.n24".
        Schreibe(d("Orte.N24"), "old places, upper-case ending");
        Schreibe(d(QString::fromUtf8("Geschäftsstelle.ntx")), "office");
        Schreibe(d("WK2024/Stadtpokal.wkd"), "header");
        Schreibe(d("WK2024/Stadtpokal.wk"), "results");
        Schreibe(d("WK2024/Notiz.txt"), "not a result file");
        // Files in a folder that is neither a season nor a result folder, like the files written
        // after this one, must not be saved.
        Schreibe(d("Meldung1/Meldungen.ntx"), "competition folder");
        Schreibe(d("Aktiv/Alt.wkd"), "record 0 is no result folder");
        Schreibe(d("Nautex.ini"), "[Allgemein]");
        Schreibe(d("Nautex-Geheimnisse.ini"), "secret");
        Schreibe(d("Personen.bak"), "backup copy");
        // A link whose name fits "*.ntx" but which points to a season file; the backup must leave
        // it out.
        QFile::link(d("Personen.n24"), d("Verweis.ntx"));
    }

    QString d(const QString& rel) const { return daten.path() + "/" + rel; }
    QString archiv() const { return ziel.path() + "/" + BackupDateiName; }

    // The files that the patterns take.
    Dateien GesicherteDateien() const
    {
        // The expected archive contents, worked out from the live tree with the same pattern check
        // the code under test uses. The link is dropped by name because it matches "*.ntx" yet
        // must not be saved.
        Dateien alle = LiesBaum(daten.path());
        Dateien d;
        for (const auto& [name, inhalt] : alle)
            if (PasstZuBackupMuster(name, BackupMuster()) && name != "Verweis.ntx")
                d[name] = inhalt;
        return d;
    }

    QTemporaryDir daten;
    QTemporaryDir ziel;
    AufzeichnendeMeldungen* meldungen = nullptr;
    FesteUhr* uhr = nullptr;
    AufzeichnenderFortschritt fortschritt;
};

TEST_F(DatensicherungTest, PatternsFollowTheSeasonsAndResultFolders)
{
    FuelleDatenVerzeichnis();
    // One pattern per season ending in record order, then one per result folder; record 0 of the
    // folder list gives none.
    EXPECT_EQ(BackupMuster(), (QStringList {"*.ntx", "*.n24", "WK2024/*.wk*"}));

    struct Fall {
        const char* name;
        bool passt;
    } faelle[] = {{"Personen.ntx", true}, {"PERSONEN.NTX", true}, {"Orte.n24", true}, {"WK2024/a.wkd", true},
        {"wk2024\\a.wk", true}, {"WK2024/a.txt", false}, {"Meldung1/Meldungen.ntx", false}, {"Nautex.ini", false},
        {"Personen.bak", false}, {"Aktiv/Alt.wkd", false}, {"a/WK2024/a.wkd", false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(PasstZuBackupMuster(f.name, BackupMuster()), f.passt) << f.name;
}

TEST_F(DatensicherungTest, BackupHoldsExactlyTheFilesOfThePatterns)
{
    FuelleDatenVerzeichnis();
    // With false the archive is built from all matching files, unlike the run with true in the
    // last test.
    ASSERT_TRUE(ErstelleDatensicherung(ziel.path(), false, fortschritt))
        << meldungen->eintraege.join(QChar(10)).toStdString();
    EXPECT_TRUE(meldungen->eintraege.isEmpty()) << meldungen->eintraege.join(QChar(10)).toStdString();

    const Dateien gesichert = LiesArchiv(archiv());
    QStringList namen;
    for (const auto& [name, inhalt] : gesichert)
        namen << name;
    QStringList erwartet;
    for (const auto& [name, inhalt] : GesicherteDateien())
        erwartet << name;
    // Both lists come from ordered maps, so this compares the saved names and the expected names
    // as sorted lists.
    EXPECT_EQ(namen, erwartet);
    for (const char* muss : {"Personen.ntx", "Personen.n24", "Orte.N24", "WK2024/Stadtpokal.wkd",
             "WK2024/Stadtpokal.wk", "Jahre.ntx", "AuswertungsVerzeichnisse.ntx"})
        EXPECT_TRUE(namen.contains(muss)) << muss;
    EXPECT_TRUE(namen.contains(QString::fromUtf8("Geschäftsstelle.ntx")));
    for (const char* nie : {"Nautex.ini", "Nautex-Geheimnisse.ini", "Personen.bak", "Verweis.ntx", "WK2024/Notiz.txt",
             "Meldung1/Meldungen.ntx", "Aktiv/Alt.wkd"})
        EXPECT_FALSE(namen.contains(nie)) << nie;
    EXPECT_EQ(gesichert.at("WK2024/Stadtpokal.wk"), "results");

    // A successful backup stores today's day number from the fixed clock.
    EXPECT_EQ(G().Einstellungen->BackupDatum, TagesNummer(QDate(2026, 3, 10)));
    EXPECT_EQ(fortschritt.eintraege.first(), "Beginn: Initialisiere Daten ...");
    // The progress line before saving starts with the number of files taken, here the number of
    // names in the archive.
    EXPECT_TRUE(fortschritt.eintraege.contains(QString("%1: Backupdatei speichern ...").arg(namen.size())));
}

TEST_F(DatensicherungTest, BackupIntoTheDataDirectoryNeverHoldsItself)
{
    FuelleDatenVerzeichnis();
    // The second run finds the first run's archive in the data folder and must not pack it into
    // itself.
    for (int lauf = 0; lauf < 2; ++lauf)
        ASSERT_TRUE(ErstelleDatensicherung(daten.path(), false, fortschritt))
            << meldungen->eintraege.join(QChar(10)).toStdString();
    const Dateien gesichert = LiesArchiv(d(BackupDateiName));
    EXPECT_FALSE(gesichert.count(BackupDateiName));
    EXPECT_TRUE(gesichert.count("Personen.ntx"));
}

TEST_F(DatensicherungTest, FailedBackupKeepsTheBackupDay)
{
    FuelleDatenVerzeichnis();
    // A marker value shows whether a failed backup touches the stored day.
    G().Einstellungen->BackupDatum = 123;
    // The target folder does not exist, so the archive cannot be written.
    EXPECT_FALSE(ErstelleDatensicherung(ziel.path() + "/fehlt", false, fortschritt));
    EXPECT_EQ(G().Einstellungen->BackupDatum, 123);
    ASSERT_EQ(meldungen->eintraege.size(), 1);
    EXPECT_TRUE(meldungen->eintraege[0].startsWith("Fehler: Die Datensicherung \"" + ziel.path() + "/fehlt/"
        + BackupDateiName + "\" konnte nicht erstellt werden!"));
}

TEST_F(DatensicherungTest, RestoreIntoAnEmptiedDirectoryGivesIdenticalFiles)
{
    FuelleDatenVerzeichnis();
    const Dateien vorher = GesicherteDateien();
    ASSERT_TRUE(ErstelleDatensicherung(ziel.path(), false, fortschritt));

    ASSERT_TRUE(QDir(daten.path()).removeRecursively());
    QDir().mkpath(daten.path());
    // Both questions are answered yes; antworten is consumed in order.
    meldungen->antworten = {true, true};
    ASSERT_TRUE(SpieleDatensicherungEin(ziel.path(), fortschritt))
        << meldungen->eintraege.join(QChar(10)).toStdString();
    ASSERT_GE(meldungen->eintraege.size(), 2);
    EXPECT_EQ(meldungen->eintraege[0], "Frage: " + EinspielenErsteFrage());
    EXPECT_EQ(meldungen->eintraege[1], "Frage: " + EinspielenZweiteFrage());

    // Only the pattern files were saved, so the emptied folder must end up with exactly those
    // files and bytes.
    EXPECT_EQ(LiesBaum(daten.path()), vorher);
    // No hidden ".Nautex-Einspielen" entry may remain in the data folder after the restore.
    EXPECT_FALSE(QFileInfo::exists(d(".Nautex-Einspielen")));
}

TEST_F(DatensicherungTest, RestoreReplacesFilesAndKeepsOthers)
{
    FuelleDatenVerzeichnis();
    ASSERT_TRUE(ErstelleDatensicherung(ziel.path(), false, fortschritt));
    Schreibe(d("Personen.ntx"), "changed after the backup");
    // Nautex.ini matches no pattern, so the restore must keep its new contents.
    Schreibe(d("Nautex.ini"), "[Allgemein]\nneu");
    meldungen->antworten = {true, true};
    ASSERT_TRUE(SpieleDatensicherungEin(ziel.path(), fortschritt));
    EXPECT_EQ(LiesBaum(daten.path()).at("Personen.ntx"), "live persons");
    EXPECT_EQ(LiesBaum(daten.path()).at("Nautex.ini"), "[Allgemein]\nneu");
}

TEST_F(DatensicherungTest, NoToEitherQuestionChangesNothing)
{
    FuelleDatenVerzeichnis();
    ASSERT_TRUE(ErstelleDatensicherung(ziel.path(), false, fortschritt));
    Schreibe(d("Personen.ntx"), "changed");
    const Dateien vorher = LiesBaum(daten.path());

    // A no to the first question ends the restore before the second question is asked.
    meldungen->antworten = {false};
    EXPECT_FALSE(SpieleDatensicherungEin(ziel.path(), fortschritt));
    EXPECT_EQ(meldungen->eintraege, QStringList {"Frage: " + EinspielenErsteFrage()});
    meldungen->eintraege.clear();
    // Yes then no: both questions are asked, and still nothing changes.
    meldungen->antworten = {true, false};
    EXPECT_FALSE(SpieleDatensicherungEin(ziel.path(), fortschritt));
    EXPECT_EQ(meldungen->eintraege.size(), 2);
    EXPECT_EQ(LiesBaum(daten.path()), vorher);
}

TEST_F(DatensicherungTest, UnsafeArchivesAreRefusedAndNothingChanges)
{
    FuelleDatenVerzeichnis();
    const Dateien vorher = LiesBaum(daten.path());
    struct Fall {
        QByteArray name;
        bool verweis;
        const char* meldung;
    } faelle[] = {
        {"../evil.ntx", false, "Der Eintrag \"../evil.ntx\" hat einen unzulässigen Namen."},
        {"/tmp/x.ntx", false, "Der Eintrag \"/tmp/x.ntx\" hat einen unzulässigen Namen."},
        {"WK2024\\..\\..\\evil.wk", false, "Der Eintrag \"WK2024\\..\\..\\evil.wk\" hat einen unzulässigen Namen."},
        {"C:/Windows/evil.ntx", false, "Der Eintrag \"C:/Windows/evil.ntx\" hat einen unzulässigen Namen."},
        {"C:evil.ntx", false, "Der Eintrag \"C:evil.ntx\" hat einen unzulässigen Namen."},
        {"Personen.n24", true, "Der Eintrag \"Personen.n24\" ist ein Verweis."},
    };
    for (const Fall& f : faelle) {
        // Each archive holds a valid entry before the bad one, so every entry must be checked
        // before any is written. Otherwise Personen.ntx would take the archive's contents and the
        // tree comparison would fail.
        SchreibeArchiv(archiv(), {{"Personen.ntx", "from the archive"}, {f.name, "/etc/passwd", f.verweis}});
        meldungen->eintraege.clear();
        meldungen->antworten = {true, true};
        EXPECT_FALSE(SpieleDatensicherungEin(ziel.path(), fortschritt)) << f.name.constData();
        ASSERT_EQ(meldungen->eintraege.size(), 1) << f.name.constData();
        EXPECT_EQ(meldungen->eintraege[0],
            QString::fromUtf8("Fehler: Die Datensicherung konnte nicht eingespielt "
                              "werden!\n%1\nDie vorhandenen Daten wurden nicht verändert.")
                .arg(QString::fromUtf8(f.meldung)));
        // The restore fails in each case with exactly one error message, which names the bad entry
        // and says that the data was not changed.
        EXPECT_EQ(LiesBaum(daten.path()), vorher) << f.name.constData();
    }
    EXPECT_FALSE(QFileInfo::exists(daten.path() + "/../evil.ntx"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/x.ntx"));
}

TEST_F(DatensicherungTest, RestoreTakesOnlyEntriesOfThePatterns)
{
    FuelleDatenVerzeichnis();
    // The archive brings its own season and folder lists with "n25" and "WK2025", which the live
    // data does not know. The restore judges entries by the archive's lists: it writes the
    // backslash name into a subfolder and skips the ini files, the competition folder, the text
    // file and the bare folder entry.
    SchreibeArchiv(archiv(),
        {{"Jahre.ntx", JahreBytes({"ntx", "n25"})},
            {"AuswertungsVerzeichnisse.ntx", VerzeichnisseBytes({"WK2024", "WK2025"})},
            {"Personen.n25", "season of the archive"}, {"WK2025\\Pokal.wkd", "backslash name"},
            {"Nautex.ini", "[Allgemein]\nfremd"}, {"Nautex-Geheimnisse.ini", "fremd"},
            {"Meldung1/Meldungen.ntx", "fremd"}, {"WK2025/Notiz.txt", "fremd"}, {"WK2025/", ""}});
    meldungen->antworten = {true, true};
    ASSERT_TRUE(SpieleDatensicherungEin(ziel.path(), fortschritt))
        << meldungen->eintraege.join(QChar(10)).toStdString();
    const Dateien nachher = LiesBaum(daten.path());
    EXPECT_EQ(nachher.at("Personen.n25"), "season of the archive");
    EXPECT_EQ(nachher.at("WK2025/Pokal.wkd"), "backslash name");
    // Entries outside the patterns leave the live files as they were.
    EXPECT_EQ(nachher.at("Nautex.ini"), "[Allgemein]");
    EXPECT_EQ(nachher.at("Nautex-Geheimnisse.ini"), "secret");
    EXPECT_EQ(nachher.at("Meldung1/Meldungen.ntx"), "competition folder");
    EXPECT_FALSE(nachher.count("WK2025/Notiz.txt"));
}

TEST_F(DatensicherungTest, DamagedEntryLeavesTheDataDirectoryUnchanged)
{
    FuelleDatenVerzeichnis();
    const QByteArray marke = "MARKE-MARKE-MARKE-MARKE";
    // Orte.ntx is stored uncompressed, so the marker bytes appear literally in the archive file.
    SchreibeArchiv(archiv(), {{"Personen.ntx", "from the archive"}, {"Orte.ntx", marke, false, true}});
    // Flip a byte of the stored data: the checksum no longer fits.
    QFile f(archiv());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    const qsizetype pos = bytes.indexOf(marke);
    ASSERT_GE(pos, 0);
    bytes[pos] = 'X';
    f.seek(0);
    f.write(bytes);
    f.close();

    const Dateien vorher = LiesBaum(daten.path());
    meldungen->antworten = {true, true};
    // The damage shows only when Orte.ntx is read, after Personen.ntx was accepted. Even so, the
    // data folder must stay as it was, and the last message must name the entry.
    EXPECT_FALSE(SpieleDatensicherungEin(ziel.path(), fortschritt));
    EXPECT_EQ(LiesBaum(daten.path()), vorher);
    EXPECT_TRUE(meldungen->eintraege.last().contains("Der Eintrag \"Orte.ntx\" kann nicht gelesen werden."));
}

TEST_F(DatensicherungTest, NoArchiveIsReported)
{
    // A file with the backup name that is not a zip archive yields one message and no change.
    Schreibe(archiv(), "no zip at all");
    EXPECT_FALSE(SpieleDatensicherungEin(ziel.path(), fortschritt));
    ASSERT_EQ(meldungen->eintraege.size(), 1);
    EXPECT_TRUE(meldungen->eintraege[0].contains("ist keine lesbare Datensicherung"));
}

TEST_F(DatensicherungTest, AutomaticBackupDayRule)
{
    const Word d = 45000;
    struct Fall {
        bool an;
        int intervall;
        Word heute;
        bool faellig;
    } faelle[] = {{true, 7, Word(d + 7), false}, {true, 7, Word(d + 8), true}, {true, 1, Word(d + 1), false},
        {true, 1, Word(d + 2), true}, {true, 0, d, false}, {true, 0, Word(d + 1), true},
        {false, 0, Word(d + 30), false}};
    // The cases fit the rule "due when today minus the last day exceeds the interval". Interval 7
    // from day d is not due on d+7 but due on d+8, interval 1 is due on d+2, and interval 0 on
    // d+1. With the switch off, nothing is due even 30 days later.
    for (const Fall& f : faelle)
        EXPECT_EQ(IstAutomatischesBackupFaellig(f.an, f.intervall, d, f.heute), f.faellig)
            << f.intervall << " " << f.heute - d;
    // Never backed up: due at once; a small day number does not wrap around.
    EXPECT_TRUE(IstAutomatischesBackupFaellig(true, 7, 0, d));
    // From day 0, day 5 minus 0 is 5, which does not exceed 7.
    EXPECT_FALSE(IstAutomatischesBackupFaellig(true, 7, 0, 5));
}

TEST_F(DatensicherungTest, AutomaticBackupRunsByTheClock)
{
    FuelleDatenVerzeichnis();
    // PruefeAutomatischesBackup reads the switch, target folder, interval and last day from the
    // global settings.
    auto& e = *G().Einstellungen;
    e.Backup = true;
    e.BackupPfad = ziel.path();
    e.BackupIntervall = 7;
    const QDate letzte(2026, 3, 1);
    e.BackupDatum = TagesNummer(letzte);

    // Seven days after the last backup, with interval 7, the backup is not due yet and no archive
    // is written.
    uhr->zeit = QDateTime(letzte.addDays(7), QTime(8, 0));
    EXPECT_FALSE(PruefeAutomatischesBackup(fortschritt));
    EXPECT_FALSE(QFileInfo::exists(archiv()));

    // On the eighth day the backup runs and stores that day as the new backup day.
    uhr->zeit = QDateTime(letzte.addDays(8), QTime(8, 0));
    EXPECT_TRUE(PruefeAutomatischesBackup(fortschritt)) << meldungen->eintraege.join(QChar(10)).toStdString();
    EXPECT_TRUE(QFileInfo::exists(archiv()));
    EXPECT_EQ(e.BackupDatum, TagesNummer(letzte.addDays(8)));

    // An empty path skips silently.
    e.BackupPfad.clear();
    uhr->zeit = QDateTime(letzte.addDays(30), QTime(8, 0));
    EXPECT_FALSE(PruefeAutomatischesBackup(fortschritt));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_EQ(e.BackupDatum, TagesNummer(letzte.addDays(8)));
}

TEST_F(DatensicherungTest, AutomaticBackupKeepsEntriesAndTakesChangedFiles)
{
    FuelleDatenVerzeichnis();
    // A full backup first, so the automatic run has an archive to keep entries from.
    ASSERT_TRUE(ErstelleDatensicherung(ziel.path(), false, fortschritt));
    // A file unchanged since before the backup day stays as archived.
    Schreibe(d("Personen.n24"), "changed, but dated before the backup day");
    QFile alt(d("Personen.n24"));
    ASSERT_TRUE(alt.open(QIODevice::ReadWrite));
    // The modification time lies before the backup day, so the automatic run keeps the archived
    // bytes although the file changed.
    ASSERT_TRUE(alt.setFileTime(QDateTime(QDate(2026, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    alt.close();
    // The file is gone from disk, yet its archived entry must stay.
    QFile::remove(d("Orte.N24"));
    Schreibe(d("Personen.ntx"), "changed today");
    Schreibe(d("Zeiten.ntx"), "new file");

    // With true the existing archive is updated: its entries are kept, and new or changed files
    // replace or join them.
    ASSERT_TRUE(ErstelleDatensicherung(ziel.path(), true, fortschritt))
        << meldungen->eintraege.join(QChar(10)).toStdString();
    const Dateien gesichert = LiesArchiv(archiv());
    EXPECT_EQ(gesichert.at("Personen.ntx"), "changed today");
    EXPECT_EQ(gesichert.at("Zeiten.ntx"), "new file");
    EXPECT_EQ(gesichert.at("Orte.N24"), "old places, upper-case ending");
    EXPECT_EQ(gesichert.at("Personen.n24"), "old persons");
}

} // namespace
