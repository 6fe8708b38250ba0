/*
 * Exercises the reading and writing of the result data files: the list of result folders, the
 * competition header and result files inside those folders, the season list with the chosen
 * season's ending, and the place and competition name tables. Each test builds records with Junk,
 * so every byte not set by hand, padding included, carries a recognisable pattern. It then writes
 * them with schreib, calls the load or save function, and compares the bytes read back with lies
 * and the folder contents listed by dateien. The fixture pins the clock and points the global data
 * directory at a fresh folder, so dates derived from today and all paths are predictable, and
 * expected messages are checked in meldungen.
 */
#include <gtest/gtest.h>

#include "DatenVerzeichnisTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>

#include "core/Datum.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/PersonenDaten.h"

namespace {

// A record whose every byte is junk (as padding and the bytes behind short texts may be).
template <class T>
T Junk(int saat)
{
    T r;
    auto* b = reinterpret_cast<unsigned char*>(&r);
    // Byte i gets (i * 37 + saat * 11 + 3) mod 256; for saat 1 that gives 14, 51, 88, and so on.
    // Different seeds therefore give different junk, and a save that drops or zeroes padding
    // changes the bytes compared later.
    for (size_t i = 0; i < sizeof r; ++i)
        b[i] = static_cast<unsigned char>((i * 37 + static_cast<size_t>(saat) * 11 + 3) & 0xFF);
    return r;
}

// Raw bytes of the records back to back, the form a file of such records is compared against.
template <class T>
QByteArray Bytes(const std::vector<T>& records)
{
    return RecordsAlsBytes(records.data(), records.size());
}

// A result-folder record that is junk except for its name, label and shown flag, so a round trip
// must also carry the untouched bytes.
SubDirTyp Verzeichnis(const QString& name, int saat)
{
    auto e = Junk<SubDirTyp>(saat);
    e.Verzeichnis = name;
    e.Bezeichnung = "Saison " + name;
    e.Anzeigen = true;
    return e;
}

PErgebnis Ergebnis(const QString& vorname, Byte status, Byte anzahl, int saat)
{
    auto e = Junk<PErgebnis>(saat);
    e.Vorname = vorname;
    e.Nachname = "Muster";
    e.Jahrgang = "2010";
    e.Status = status;
    e.Anzahl = anzahl;
    // Every slot gets a time 30 seconds further on, whatever Anzahl says. Slot 0 becomes "
    // 0:30,00", slot 1 " 1:00,00" and slot 2 " 1:30,00": minutes are padded with a space, seconds
    // with a zero.
    for (int i = 0; i < MaxErgebnisZeiten; ++i)
        e.Zeiten[i] = QString("%1:%2,00").arg(30 * (i + 1) / 60, 2).arg(30 * (i + 1) % 60, 2, 10, QChar('0'));
    return e;
}

JahrTyp Saison(const QString& name, const QString& endung, int saat)
{
    auto s = Junk<JahrTyp>(saat);
    s.Bezeichnung = name;
    s.Endung = endung;
    // Fixed day numbers, so a test can tell a listed season's date apart from one set to today.
    s.AnfangsDatum = 43000;
    s.EndDatum = 43300;
    return s;
}

BezeichnungsEintrag Name(Word nr, const QString& name, int saat)
{
    auto e = Junk<BezeichnungsEintrag>(saat);
    e.Nr = nr;
    e.Bezeichnung = name;
    return e;
}

class ErgebnisDateienTest : public DatenVerzeichnisTest {
protected:
    // The fixed clock makes every "today" in the code under test 15 March 2024, which several
    // season tests expect. The data directory is created up front so that saves into it can
    // succeed.
    void SetUp() override
    {
        DatenVerzeichnisTest::SetUp();
        auto& g = G();
        g.uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        g.DatenVerzeichnis = dir.path() + "/daten/";
        QDir().mkpath(g.DatenVerzeichnis);
    }
};

// ---- Result folders -------------------------------------------------------------------------

TEST_F(ErgebnisDateienTest, ResultFolderListRoundTripsWithoutBak)
{
    const std::vector<SubDirTyp> records{Verzeichnis("S2023", 1), Verzeichnis("S2022", 2), Verzeichnis("S2024", 3)};
    schreib(pfad("AuswertungsVerzeichnisse.ntx"), Bytes(records));

    // hoechster starts at 99 so that the test sees it overwritten by the load.
    SubDirArray liste;
    Word hoechster = 99;
    ASSERT_TRUE(LadeAuswertungsVerzeichnisse(ordner(), liste, hoechster));
    // Three records loaded: the highest index is that of the last one, 2, while the list itself is
    // sized to 101 slots.
    EXPECT_EQ(hoechster, 2);
    EXPECT_EQ(liste.size(), 101u);
    EXPECT_EQ(liste[1].Verzeichnis.text(), "S2022");

    // Saving twice must leave exactly one file holding the original bytes, junk included: saving
    // the folder list leaves no .bak copy.
    ASSERT_TRUE(SpeichereAuswertungsVerzeichnisse(liste, hoechster));
    ASSERT_TRUE(SpeichereAuswertungsVerzeichnisse(liste, hoechster));
    EXPECT_EQ(lies(pfad("AuswertungsVerzeichnisse.ntx")), Bytes(records));
    EXPECT_EQ(dateien(), QStringList{"AuswertungsVerzeichnisse.ntx"});
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ErgebnisDateienTest, ResultFolderListMissingIsQuietAndGivesTheDefault)
{
    SubDirArray liste;
    Word hoechster = 7;
    // A missing file returns false without a message, resets the highest index from 7 to 0 and
    // leaves slot 0 as an empty, shown folder.
    EXPECT_FALSE(LadeAuswertungsVerzeichnisse(ordner(), liste, hoechster));
    EXPECT_EQ(hoechster, 0);
    EXPECT_TRUE(liste[0].Verzeichnis.isEmpty());
    EXPECT_TRUE(liste[0].Anzeigen);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ErgebnisDateienTest, ResultFolderListKeepsAllHundredFoldersBehindTheActiveOne)
{
    std::vector<SubDirTyp> records;
    for (int i = 0; i < 103; ++i)
        records.push_back(Verzeichnis(QString("D%1").arg(i), i));
    schreib(pfad("AuswertungsVerzeichnisse.ntx"), Bytes(records));

    SubDirArray liste;
    Word hoechster = 0;
    // 103 records against 101 slots: loading keeps indices 0 to 100, so the highest is 100, and
    // saving writes only those 101 records' bytes.
    ASSERT_TRUE(LadeAuswertungsVerzeichnisse(ordner(), liste, hoechster));
    EXPECT_EQ(hoechster, 100);
    EXPECT_EQ(liste[100].Verzeichnis.text(), "D100");
    ASSERT_TRUE(SpeichereAuswertungsVerzeichnisse(liste, hoechster));
    EXPECT_EQ(lies(pfad("AuswertungsVerzeichnisse.ntx")), Bytes(records).left(101 * 38));
}

TEST_F(ErgebnisDateienTest, ActiveResultFolderFallsBackQuietly)
{
    schreib(pfad("AuswertungsVerzeichnisse.ntx"), QByteArray(39, 'x'));
    G().AktuellesAuswertungsverzeichnis = Verzeichnis("Alt", 1);
    // A file that cannot be read as the list resets the active folder to the empty, shown default,
    // replacing the earlier "Alt", and reports nothing.
    LadeAktuellesAuswertungsverzeichnis();
    EXPECT_TRUE(G().AktuellesAuswertungsverzeichnis.Verzeichnis.isEmpty());
    EXPECT_TRUE(G().AktuellesAuswertungsverzeichnis.Anzeigen);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    schreib(pfad("AuswertungsVerzeichnisse.ntx"), Bytes(std::vector{Verzeichnis("S2023", 1), Verzeichnis("X", 2)}));
    // With a readable list, the first record becomes the active folder.
    LadeAktuellesAuswertungsverzeichnis();
    EXPECT_EQ(G().AktuellesAuswertungsverzeichnis.Verzeichnis.text(), "S2023");
}

TEST_F(ErgebnisDateienTest, ResultsPresentOnlyWhenAListedFolderHoldsACompetitionFile)
{
    schreib(pfad("AuswertungsVerzeichnisse.ntx"),
            Bytes(std::vector{Verzeichnis("S2024", 1), Verzeichnis("Leer", 2), Verzeichnis("S2024", 3)}));
    // S2024 is listed twice and Leer holds only a text file; neither counts as holding results
    // until a competition header file exists.
    QDir().mkpath(pfad("Leer"));
    schreib(pfad("Leer/notiz.txt"), "x");
    QDir().mkpath(pfad("S2024"));
    EXPECT_TRUE(IstAuswertungsverzeichnisLeer("Leer"));
    EXPECT_FALSE(SindAuswertungenVorhanden());

    schreib(pfad("S2024/Kreis.WKD"), "x"); // Windows copies may carry capitals
    // The match on the header file's ending ignores case.
    EXPECT_FALSE(IstAuswertungsverzeichnisLeer("S2024"));
    EXPECT_TRUE(SindAuswertungenVorhanden());
    EXPECT_TRUE(IstAuswertungsverzeichnisLeer("..")); // never looked at
}

// ---- Competition files ------------------------------------------------------------------------

TEST_F(ErgebnisDateienTest, CompetitionHeaderRoundTripsWithPaddingAndDate)
{
    // Seed 4 fills the whole header with junk, so byte equality after saving proves the padding
    // survives.
    auto wk = Junk<WKDatenTyp>(4);
    wk.Wettkampf = "Kreismeisterschaften";
    const QByteArray bytes = RecordsAlsBytes(&wk, 1);
    schreib(pfad("S2024/Kreis.wkd"), bytes);

    std::unique_ptr<WKDatenTyp> daten;
    QDateTime datum;
    // The ending passed in is replaced: asking for Kreis.wk reads Kreis.wkd, and the file's
    // modification time comes back in datum.
    ASSERT_TRUE(LadeWettkampfDaten(ordner(), "S2024", "Kreis.wk", datum, daten));
    EXPECT_EQ(daten->Wettkampf.text(), "Kreismeisterschaften");
    EXPECT_TRUE(datum.isValid());

    const QDateTime neu(QDate(2023, 6, 1), QTime(12, 0));
    // Saving under Kreis.xyz still writes Kreis.wkd into the record's folder and sets the file
    // time to the given value; no second file is left behind.
    ASSERT_TRUE(SpeichereWettkampfDaten("Kreis.xyz", *daten, Verzeichnis("S2024", 1), neu));
    EXPECT_EQ(lies(pfad("S2024/Kreis.wkd")), bytes);
    EXPECT_EQ(QFileInfo(pfad("S2024/Kreis.wkd")).lastModified(), neu);
    EXPECT_EQ(dateien("S2024"), QStringList{"Kreis.wkd"});
}

TEST_F(ErgebnisDateienTest, EmptyCompetitionHeaderHoldsNothing)
{
    schreib(pfad("S2024/Kreis.wkd"), {});
    std::unique_ptr<WKDatenTyp> daten;
    QDateTime datum;
    // A zero-length header file loads as a failure but still hands back an allocated record, and
    // it gives no message.
    EXPECT_FALSE(LadeWettkampfDaten(ordner(), "S2024", "Kreis", datum, daten));
    ASSERT_TRUE(daten);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ErgebnisDateienTest, ResultsLoadInFileOrderFilteredByStateAndSaveBack)
{
    const std::vector<PErgebnis> records{Ergebnis("Anna", 1, 3, 1), Ergebnis("Ben", 3, 1, 2),
                                         Ergebnis("Carla", 2, 1, 3), Ergebnis("Dora", 1, 0, 4)};
    schreib(pfad("S2024/Kreis.wk"), Bytes(records));
    auto carla = std::make_unique<PersonenGesamtTyp>();
    carla->Person.Vorname = "Carla";
    carla->Person.Nachname = "Muster";
    carla->Person.Jahrgang = "2010";
    carla->Person.Mannschaft = 4;
    // Only slot 2 of the person table is filled, with Carla's entry and team 4; no one else has an
    // entry.
    G().Personentabelle.resize(3);
    G().Personentabelle[2] = std::move(carla);

    ErgebnisStatusMenge stati;
    stati.set(1).set(2);
    ErgebnisListe liste;
    QDateTime datum;
    // Ben's status 3 is outside the wanted set {1, 2} and is left out; the others keep file order.
    ASSERT_TRUE(LadeWettkampfErgebnisse(ordner(), "S2024", "Kreis.wkd", stati, datum, liste));
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0]->Daten.Vorname.text(), "Anna");
    EXPECT_EQ(liste[1]->Daten.Vorname.text(), "Carla");
    EXPECT_EQ(liste[2]->Daten.Vorname.text(), "Dora");
    EXPECT_EQ(liste[0]->Speichern, 1);
    EXPECT_EQ(liste[0]->Mannschaft, 0); // not in the person table
    EXPECT_EQ(liste[1]->Mannschaft, 4);
    // Anna's differences follow her times: 0:30 minus nothing is 0:30, and 1:00 minus 0:30 is
    // 0:30. The third difference is expected to stay empty.
    EXPECT_EQ(liste[0]->Differenz[0].text(), "0:30,00");
    EXPECT_EQ(liste[0]->Differenz[1].text(), "0:30,00");
    EXPECT_EQ(liste[0]->Differenz[2].length(), 0);

    const QDateTime neu(QDate(2024, 1, 2), QTime(8, 30));
    // Every loaded result is marked with Speichern 1, so all three go back byte for byte with
    // Ben's record gone, and the file time becomes neu.
    EXPECT_EQ(SpeichereWettkampfErgebnisse("Kreis", liste, Verzeichnis("S2024", 1), neu), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("S2024/Kreis.wk")), Bytes(std::vector{records[0], records[2], records[3]}));
    EXPECT_EQ(QFileInfo(pfad("S2024/Kreis.wk")).lastModified(), neu);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ErgebnisDateienTest, ResultsFileOfInvalidSizeStopsTheOutputJob)
{
    // One record is 317 bytes, as the one-record save at the end of the save test shows. 2 × 317 +
    // 1 is no whole number of records, so the load fails, sets the global abort flag and reports
    // the file once.
    schreib(pfad("S2024/Kreis.wk"), QByteArray(317 * 2 + 1, 'x'));
    ErgebnisListe liste;
    QDateTime datum;
    EXPECT_FALSE(LadeWettkampfErgebnisse(ordner(), "S2024", "Kreis", ErgebnisStatusMenge().set(), datum, liste));
    EXPECT_TRUE(liste.empty());
    EXPECT_TRUE(G().AusgabeAbgebrochen);
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Ungültiges Format der Datei \"Kreis.wk\""});
}

TEST_F(ErgebnisDateienTest, ResultsWithMoreTimesThanSlotsAreSkippedWithOneMessage)
{
    // Anzahl 17 and 255 exceed the time slots and are dropped, while 16 is kept. Both give only
    // one message, and unlike a file of the wrong size the job is not aborted.
    schreib(pfad("S2024/Kreis.wk"),
            Bytes(std::vector{Ergebnis("A", 1, 17, 1), Ergebnis("B", 1, 16, 2), Ergebnis("C", 1, 255, 3)}));
    ErgebnisListe liste;
    QDateTime datum;
    EXPECT_TRUE(LadeWettkampfErgebnisse(ordner(), "S2024", "Kreis", ErgebnisStatusMenge().set(), datum, liste));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0]->Daten.Vorname.text(), "B");
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Ungültiges Format der Datei \"Kreis.wk\""});
    EXPECT_FALSE(G().AusgabeAbgebrochen);
}

TEST_F(ErgebnisDateienTest, ResultSaveTellsWrittenEmptyAndFailedApart)
{
    const QByteArray alt = Bytes(std::vector{Ergebnis("Alt", 1, 1, 9)});
    schreib(pfad("S2024/Kreis.wk"), alt);
    ErgebnisListe liste;
    liste.push_back(std::make_unique<PErgebnisTyp>());
    liste[0]->Daten = Ergebnis("Neu", 1, 1, 1);

    // Failed: the folder does not exist; the message names it and nothing is deleted anywhere.
    liste[0]->Speichern = 1;
    EXPECT_EQ(SpeichereWettkampfErgebnisse("Kreis", liste, Verzeichnis("Fehlt", 1), {}), SpeicherErgebnis::Fehler);
    // The message names the missing folder, and the old file in S2024 is left untouched.
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Ich kann den Pfad \"" + ordner() + "Fehlt\" nicht finden!"});
    EXPECT_EQ(lies(pfad("S2024/Kreis.wk")), alt);

    // Empty: nothing marked; the file goes so that the caller can delete the competition.
    liste[0]->Speichern = 0;
    EXPECT_EQ(SpeichereWettkampfErgebnisse("Kreis", liste, Verzeichnis("S2024", 1), {}), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFileInfo::exists(pfad("S2024/Kreis.wk")));

    // Any non-zero Speichern counts as marked: 2 writes one record, 317 bytes.
    liste[0]->Speichern = 2;
    EXPECT_EQ(SpeichereWettkampfErgebnisse("Kreis", liste, Verzeichnis("S2024", 1), {}),
              SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("S2024/Kreis.wk")).size(), 317);
}

TEST_F(ErgebnisDateienTest, FolderAndFileNamesFromRecordsMustBeOneSafeComponent)
{
    // A file one level above the data folder; the checks at the end show that no refused name
    // reached it.
    schreib(pfad("../Kreis.wkd"), QByteArray(124, 'x'));
    // Refused names: empty, single and double dot, separators of either kind, a drive colon and a
    // control character.
    const QStringList unsicher{"", ".", "..", "a/b", "a\\b", "c:", QString("x") + QChar(7)};
    for (const QString& v : unsicher) {
        meldungen->eintraege.clear();
        std::unique_ptr<WKDatenTyp> daten;
        QDateTime datum;
        // Each refusal gives exactly one "Ungültiger Dateiname" message, and both save functions
        // fail for the same folder name.
        EXPECT_FALSE(LadeWettkampfDaten(ordner(), v, "Kreis", datum, daten)) << v.toStdString();
        ASSERT_EQ(meldungen->eintraege.size(), 1);
        EXPECT_TRUE(meldungen->eintraege[0].startsWith("Fehler: Ungültiger Dateiname ")) << v.toStdString();

        ErgebnisListe liste;
        EXPECT_EQ(SpeichereWettkampfErgebnisse("Kreis", liste, Verzeichnis(v, 1), {}), SpeicherErgebnis::Fehler);
        EXPECT_FALSE(SpeichereWettkampfDaten("Kreis", WKDatenTyp{}, Verzeichnis(v, 1), {}));
    }
    ErgebnisListe liste;
    QDateTime datum;
    // A file name with a parent step is refused the same way; afterwards the data folder is still
    // empty and the outside file is unchanged.
    EXPECT_FALSE(LadeWettkampfErgebnisse(ordner(), "S2024", "../Kreis", ErgebnisStatusMenge().set(), datum, liste));
    EXPECT_EQ(dateien(), QStringList{});
    EXPECT_EQ(lies(pfad("../Kreis.wkd")), QByteArray(124, 'x'));
}

// ---- Seasons ----------------------------------------------------------------------------------

TEST_F(ErgebnisDateienTest, SeasonListRoundTripsAndKeepsOneBak)
{
    const std::vector<JahrTyp> erst{Saison("Saison 2024", "ntx", 1), Saison("Saison 2023", "s23", 2)};
    schreib(pfad("Jahre.ntx"), Bytes(erst));
    std::vector<JahrTyp> jahre;
    ASSERT_TRUE(LadeJahre(jahre, false));
    ASSERT_EQ(jahre.size(), 2u);
    EXPECT_EQ(jahre[1].Endung.text(), "s23"); // as stored, without the dot

    // Saving an unchanged list keeps the bytes. After the second save there is just one Jahre.bak,
    // holding the contents from before that save.
    ASSERT_TRUE(SpeichereJahre(jahre));
    EXPECT_EQ(lies(pfad("Jahre.ntx")), Bytes(erst));
    jahre.push_back(Saison("Saison 2022", "s22", 3));
    ASSERT_TRUE(SpeichereJahre(jahre));
    EXPECT_EQ(lies(pfad("Jahre.bak")), Bytes(erst));
    EXPECT_EQ(lies(pfad("Jahre.ntx")), Bytes(jahre));
    EXPECT_EQ(dateien(), (QStringList{"Jahre.bak", "Jahre.ntx"}));
}

TEST_F(ErgebnisDateienTest, SeasonListHoldsAtMostHundredSeasons)
{
    std::vector<JahrTyp> viele;
    for (int i = 0; i < 101; ++i)
        viele.push_back(Saison(QString::number(i), QString("s%1").arg(i % 100, 2, 10, QChar('0')), i));
    schreib(pfad("Jahre.ntx"), Bytes(viele));
    std::vector<JahrTyp> jahre;
    ASSERT_TRUE(LadeJahre(jahre, false));
    EXPECT_EQ(jahre.size(), 100u);
}

TEST_F(ErgebnisDateienTest, ChosenSeasonOnFirstStartIsTheLiveSeasonAndCreatesTheList)
{
    // With no files at all, the live season is chosen, named "Aktuelle Saison" and dated today for
    // start and end. Jahre.ntx is created holding that one season, its ending stored without the
    // dot.
    LadeGewaehlteSaison();
    const auto& s = G().AktuelleSaison;
    EXPECT_EQ(s.Endung.text(), ".ntx");
    EXPECT_EQ(s.Bezeichnung.text(), "Aktuelle Saison");
    EXPECT_EQ(s.AnfangsDatum, TagesNummer(QDate(2024, 3, 15)));
    EXPECT_EQ(s.EndDatum, s.AnfangsDatum);
    EXPECT_TRUE(G().IstAktuelleSaison);

    std::vector<JahrTyp> jahre;
    ASSERT_TRUE(LadeJahre(jahre, false));
    ASSERT_EQ(jahre.size(), 1u);
    EXPECT_EQ(jahre[0].Endung.text(), "ntx");
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ErgebnisDateienTest, ChosenSeasonFromEndingAndList)
{
    struct Fall {
        QByteArray endung; // contents of "Endung.ntx"
        QString erwarteteEndung;
        QString erwarteterName;
        bool live;
    };
    // Every case starts from the same two-season list. A listed ending gives that season's name,
    // an unlisted but well-formed one gives "?". An unsafe ending, a file of wrong size or an
    // empty file falls back to the live .ntx season without a message.
    const std::vector<Fall> faelle{
        {QByteArray("\x03s23", 4), ".s23", "Saison 2023", false},
        {QByteArray("\x03ntx", 4), ".ntx", "Saison 2024", true},
        {QByteArray("\x03s19", 4), ".s19", "?", false},              // ending the list lacks
        {QByteArray("\x03../", 4), ".ntx", "Saison 2024", true},     // not a safe ending
        {QByteArray("\x03s/x", 4), ".ntx", "Saison 2024", true},
        {QByteArray("\x03s23x", 5), ".ntx", "Saison 2024", true},    // invalid size: quiet default
        {QByteArray(), ".ntx", "Saison 2024", true},                 // empty file
    };
    const QByteArray liste = Bytes(std::vector{Saison("Saison 2024", "ntx", 1), Saison("Saison 2023", "s23", 2)});
    for (const Fall& f : faelle) {
        schreib(pfad("Jahre.ntx"), liste);
        schreib(pfad("Endung.ntx"), f.endung);
        LadeGewaehlteSaison();
        const auto& s = G().AktuelleSaison;
        EXPECT_EQ(s.Endung.text(), f.erwarteteEndung) << f.endung.toHex().toStdString();
        EXPECT_EQ(s.Bezeichnung.text(), f.erwarteterName) << f.endung.toHex().toStdString();
        EXPECT_EQ(G().IstAktuelleSaison, f.live);
        // Loading the chosen season leaves the list's bytes unchanged in every case.
        EXPECT_EQ(lies(pfad("Jahre.ntx")), liste);
    }
    // The unknown season is dated today.
    schreib(pfad("Endung.ntx"), QByteArray("\x03s19", 4));
    LadeGewaehlteSaison();
    EXPECT_EQ(G().AktuelleSaison.AnfangsDatum, TagesNummer(QDate(2024, 3, 15)));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ErgebnisDateienTest, ChosenSeasonIsWrittenWithoutDotAndWithoutBak)
{
    // Only the last choice remains, stored without its dot, and no .bak is made.
    ASSERT_TRUE(SpeichereGewaehlteSaison(".s23"));
    ASSERT_TRUE(SpeichereGewaehlteSaison(".s22"));
    EXPECT_EQ(lies(pfad("Endung.ntx")), QByteArray("\x03s22", 4));
    EXPECT_EQ(dateien(), QStringList{"Endung.ntx"});
}

TEST_F(ErgebnisDateienTest, CurrentSeasonIsTheFirstOfTheList)
{
    // Without a list, the current season is .ntx, dated today, with no name. With a list it is the
    // first record, with a dot put before its stored ending and its own start date.
    JahrTyp s = LadeAktuelleSaison();
    EXPECT_EQ(s.Endung.text(), ".ntx");
    EXPECT_EQ(s.AnfangsDatum, TagesNummer(QDate(2024, 3, 15)));
    EXPECT_TRUE(s.Bezeichnung.isEmpty());

    schreib(pfad("Jahre.ntx"), Bytes(std::vector{Saison("Saison 2024", "ntx", 1), Saison("Saison 2023", "s23", 2)}));
    s = LadeAktuelleSaison();
    EXPECT_EQ(s.Endung.text(), ".ntx");
    EXPECT_EQ(s.Bezeichnung.text(), "Saison 2024");
    EXPECT_EQ(s.AnfangsDatum, 43000);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

// ---- Place and competition names --------------------------------------------------------------

TEST_F(ErgebnisDateienTest, NameTableRoundTripsWithGapsAndJunk)
{
    const std::vector<BezeichnungsEintrag> records{Name(1, "Berlin", 1), Name(4, "Köln", 2), Name(9, "Essen", 3)};
    // Numbers 1, 4 and 9 leave gaps. The highest number read becomes hoechste, and slot 0 exists
    // but holds an empty name.
    schreib(pfad("Orte.ntx"), Bytes(records));

    BezeichnungsTabelle tabelle;
    Word hoechste = 0;
    ASSERT_TRUE(LadeBezeichnungen(ordner(), ".ntx", tabelle, false, OrtsBezeichnungen, hoechste));
    EXPECT_EQ(hoechste, 9);
    EXPECT_TRUE(tabelle.istBelegt(4));
    EXPECT_FALSE(tabelle.istBelegt(5));
    EXPECT_EQ(tabelle.eintrag(4)->Bezeichnung.text(), QString::fromUtf8("Köln"));
    ASSERT_NE(tabelle.eintrag(0), nullptr);
    EXPECT_TRUE(tabelle.eintrag(0)->Bezeichnung.isEmpty());

    // With the changed flag false nothing is written. With it true the file is rewritten byte for
    // byte and the old one is kept as Orte.bak.
    EXPECT_TRUE(SpeichereBezeichnungen(tabelle, hoechste, false, OrtsBezeichnungen, ".ntx"));
    EXPECT_EQ(dateien(), QStringList{"Orte.ntx"}); // unchanged: not written
    ASSERT_TRUE(SpeichereBezeichnungen(tabelle, hoechste, true, OrtsBezeichnungen, ".ntx"));
    EXPECT_EQ(lies(pfad("Orte.ntx")), Bytes(records));
    EXPECT_EQ(lies(pfad("Orte.bak")), Bytes(records));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ErgebnisDateienTest, NameNumbersOutsideTheTableAreSkippedWithOneMessage)
{
    // 2001, 0 and 65535 lie outside the table; each is skipped, but only one message is given, and
    // saving afterwards writes Bonn alone.
    schreib(pfad("Orte.ntx"), Bytes(std::vector{Name(2001, "Zu weit", 1), Name(3, "Bonn", 2), Name(0, "Null", 3),
                                                Name(65535, "Ganz weit", 4)}));
    BezeichnungsTabelle tabelle;
    Word hoechste = 0;
    EXPECT_TRUE(LadeBezeichnungen(ordner(), ".ntx", tabelle, false, OrtsBezeichnungen, hoechste));
    EXPECT_EQ(hoechste, 3);
    EXPECT_TRUE(tabelle.eintrag(0)->Bezeichnung.isEmpty());
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Ungültiges Format der Datei \"Orte.ntx\""});

    ASSERT_TRUE(SpeichereBezeichnungen(tabelle, hoechste, true, OrtsBezeichnungen, ".ntx"));
    EXPECT_EQ(lies(pfad("Orte.ntx")), Bytes(std::vector{Name(3, "Bonn", 2)}));
}

TEST_F(ErgebnisDateienTest, CompetitionNamesAreUtf8OnDiskAndFoundWhateverTheCase)
{
    const QByteArray bytes = Bytes(std::vector{Name(2, "Kreis", 1)});
    schreib(pfad(QString::fromUtf8("WETTKÄMPFE.S23")), bytes);
    BezeichnungsTabelle tabelle;
    Word hoechste = 0;
    // The file is looked up ignoring case, so the upper-case name with ending .S23 is found for
    // .s23.
    ASSERT_TRUE(LadeBezeichnungen(ordner(), ".s23", tabelle, false, WettkampfBezeichnungen, hoechste));
    EXPECT_EQ(hoechste, 2);

    // An archived season's ending gets no ".bak"; the existing file keeps its name.
    ASSERT_TRUE(SpeichereBezeichnungen(tabelle, hoechste, true, WettkampfBezeichnungen, ".s23"));
    EXPECT_EQ(dateien(), QStringList{QString::fromUtf8("WETTKÄMPFE.S23")});
    EXPECT_EQ(lies(pfad(QString::fromUtf8("WETTKÄMPFE.S23"))), bytes);

    // The live season's file is written under its UTF-8 name.
    ASSERT_TRUE(SpeichereBezeichnungen(tabelle, hoechste, true, WettkampfBezeichnungen, ".ntx"));
    // The path is spelled as raw UTF-8 bytes, so the check passes only if the name on disk is
    // UTF-8 encoded.
    EXPECT_TRUE(std::filesystem::exists(ordner().toStdString() + "Wettk\xC3\xA4mpfe.ntx"));
}

TEST_F(ErgebnisDateienTest, EmptyNameTableGivesAnEmptyFileAndQuietLoadOfAMissingOne)
{
    BezeichnungsTabelle tabelle(WettkampfBezeichnungen);
    Word hoechste = 5;
    // With the fourth argument true, a missing competition-name file still returns true, quietly,
    // and resets hoechste to 0. With it false, loading place names fails and the message names the
    // missing file.
    EXPECT_TRUE(LadeBezeichnungen(ordner(), ".ntx", tabelle, true, WettkampfBezeichnungen, hoechste));
    EXPECT_EQ(hoechste, 0);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_FALSE(LadeBezeichnungen(ordner(), ".ntx", tabelle, false, OrtsBezeichnungen, hoechste));
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Ich kann die Datei \"" + ordner() + "Orte.ntx\" nicht finden!"});

    // Saving with highest number 0 still creates the file, with zero bytes.
    ASSERT_TRUE(SpeichereBezeichnungen(tabelle, 0, true, OrtsBezeichnungen, ".ntx"));
    EXPECT_TRUE(QFileInfo::exists(pfad("Orte.ntx")));
    EXPECT_EQ(QFileInfo(pfad("Orte.ntx")).size(), 0);
}

TEST_F(ErgebnisDateienTest, NewNamesTakeTheFirstFreeSlotAndStopAtTwoThousand)
{
    BezeichnungsTabelle tabelle;
    Word anzahl = 0;
    bool neu = false;
    // An empty name gets 0 and takes no slot.
    EXPECT_EQ(ErmittleBezeichnungsNr("", tabelle, anzahl, neu), 0);
    EXPECT_EQ(ErmittleBezeichnungsNr("Berlin", tabelle, anzahl, neu), 1);
    EXPECT_TRUE(neu);
    EXPECT_EQ(ErmittleBezeichnungsNr("Bonn", tabelle, anzahl, neu), 2);
    EXPECT_EQ(ErmittleBezeichnungsNr("Essen", tabelle, anzahl, neu), 3);
    // After slot 2 is freed, an existing name keeps its number with neu false, the next new name
    // fills the gap, and anzahl stays at the highest number, 3.
    tabelle.entferne(2);
    neu = false;
    EXPECT_EQ(ErmittleBezeichnungsNr("Essen", tabelle, anzahl, neu), 3);
    EXPECT_FALSE(neu);
    EXPECT_EQ(ErmittleBezeichnungsNr("Köln", tabelle, anzahl, neu), 2);
    EXPECT_EQ(anzahl, 3);

    for (int i = 4; i <= MaxBezeichnungsNr; ++i)
        ASSERT_EQ(ErmittleBezeichnungsNr(QString("Ort %1").arg(i), tabelle, anzahl, neu), i);
    EXPECT_EQ(anzahl, 2000);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_EQ(ErmittleBezeichnungsNr("Einer zu viel", tabelle, anzahl, neu), 0);
    EXPECT_EQ(anzahl, 2000);
    EXPECT_EQ(meldungen->eintraege,
              QStringList{"Fehler: Es können höchstens 2000 Ortsbezeichnungen gespeichert werden!\r"
                          "\"Einer zu viel\" wurde nicht aufgenommen."});
    EXPECT_EQ(ErmittleBezeichnungsNr("Ort 2000", tabelle, anzahl, neu), 2000);
}

TEST_F(ErgebnisDateienTest, NamesOfTheChosenSeason)
{
    auto& g = G();
    g.OrtsbezeichnungenTabelle.setze(Name(7, "Essen", 1));
    g.WettkampfbezeichnungenTabelle.setze(Name(7, "Kreis", 1));
    g.OrtsbezeichnungenTabelle.setze(Name(8, "", 1));
    EXPECT_EQ(OrtsBezeichnung(7), "Essen");
    EXPECT_EQ(WettkampfBezeichnung(7), "Kreis");
    // Unset, empty, zero, out-of-range and negative numbers all read as "-- ? --".
    for (int nr : {0, 5, 8, 2001, -1, 65535})
        EXPECT_EQ(OrtsBezeichnung(nr), "-- ? --") << nr;
    // setze refuses a number above the table.
    EXPECT_FALSE(g.OrtsbezeichnungenTabelle.setze(Name(2001, "X", 1)));
}

} // namespace
