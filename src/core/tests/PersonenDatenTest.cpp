/*
 * Checks loading and saving of the person file: raw record bytes are written into the fixture's
 * data folder, loaded into a person table, and the bytes a save writes back are compared. The
 * Person helper builds records whose unset bytes follow a fixed pattern, so a byte-identical round
 * trip shows that every byte survives, not just the named fields. The fixture's table and highest
 * number are what each load or save reads and updates, and messages land in the fixture's
 * recorder. The last tests cover the defaults of a new person, resetting season bests, and the
 * slots of the all-time best table.
 */
#include <gtest/gtest.h>

#include "DatenVerzeichnisTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "core/Global.h"
#include "core/PersonenDaten.h"

namespace {

// A person record whose every byte is junk (as unused text bytes, the reserved word and padding
// may be) with a few fields set on top.
PersonenStammDatenTyp Person(Word no, const QString& vorname, int saat)
{
    // p is not initialised; every byte is overwritten next. Byte i becomes (i*31 + saat*17 + 5)
    // mod 256. For saat 1 this gives 22 at byte 0 and 53 at byte 1. Records with different saat
    // therefore differ in their junk, and records with equal saat and equal fields match byte for
    // byte.
    PersonenStammDatenTyp p;
    auto* b = reinterpret_cast<unsigned char*>(&p);
    for (size_t i = 0; i < sizeof p; ++i)
        b[i] = static_cast<unsigned char>((i * 31 + static_cast<size_t>(saat) * 17 + 5) & 0xFF);
    // Only the names and No are set on top of the junk. The tests can rebuild an expected record
    // by calling Person again with the same saat.
    p.Vorname.setText(vorname);
    p.Nachname.setText("Muster");
    p.No = no;
    return p;
}

// These are the records in the given order, in the layout the tests compare with the file
// contents.
QByteArray Bytes(const std::vector<PersonenStammDatenTyp>& personen)
{
    return RecordsAlsBytes(personen.data(), personen.size());
}

class PersonenDatenTest : public DatenVerzeichnisTest {
protected:
    PersonenTabelleTyp tabelle;
    // Starts at 99 rather than 0, so the tests show that a load replaces the value, as in the
    // failed load where it drops to 0.
    Word maxNr = 99;
};

// The exact message text that both a wrongly sized file and records without a number produce.
const QString UngueltigesFormat = QString::fromUtf8("Fehler: Ungültiges Format der Datei \"Personen.ntx\"");

TEST_F(PersonenDatenTest, NumbersWithGapsLoadIntoTheirSlotsAndSaveBackByteIdentical)
{
    // Numbers 3, 7 and 12 leave gaps at 1–2, 4–6 and 8–11, which must stay empty slots.
    const QByteArray datei = Bytes({Person(3, "Anna", 1), Person(7, "Ben", 2), Person(12, "Carla", 3)});
    schreib(pfad("Personen.ntx"), datei);

    // With quiet false, a missing file would be reported and return false; here the file exists,
    // so no message may appear.
    ASSERT_TRUE(LadePersonen(ordner(), ".ntx", tabelle, false, maxNr));
    EXPECT_EQ(maxNr, 12);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    ASSERT_GE(tabelle.size(), 14u); // a free slot beyond the highest number
    // The loop starts at 1 because slot 0 holds the default person, which is checked below.
    for (int nr = 1; nr < static_cast<int>(tabelle.size()); ++nr)
        EXPECT_EQ(PersonAusTabelle(tabelle, nr) != nullptr, nr == 3 || nr == 7 || nr == 12) << nr;
    EXPECT_EQ(PersonAusTabelle(tabelle, 7)->Person.Vorname.text(), "Ben");
    // An index far beyond the table yields nullptr instead of failing.
    EXPECT_EQ(PersonAusTabelle(tabelle, 100000), nullptr);
    // The person file carries no times or all-time bests, so a freshly loaded person has empty
    // lists for both.
    EXPECT_TRUE(PersonAusTabelle(tabelle, 12)->zeiten(true, 5).empty());
    EXPECT_TRUE(PersonAusTabelle(tabelle, 12)->EwigeBestzeiten.istLeer());

    // The default person sits in slot 0.
    const PersonenStammDatenTyp& standard = PersonAusTabelle(tabelle, 0)->Person;
    EXPECT_EQ(standard.Startrecht, 1);
    EXPECT_EQ(standard.Staatsangehoerigkeit[0], 1);
    EXPECT_TRUE(standard.Aktiv);
    EXPECT_EQ(int {standard.No}, 0);
    EXPECT_EQ(standard.bestzeit(false, 1, 1).Zeit.text(), " 0:00,00");

    // Removing the file makes the save create it anew. The equality check then shows that the junk
    // bytes of every record came through load and save unchanged.
    QFile::remove(pfad("Personen.ntx"));
    EXPECT_EQ(SpeicherePersonen(ordner(), tabelle, maxNr, ".ntx"), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(maxNr, 12);
    EXPECT_EQ(lies(pfad("Personen.ntx")), datei);
}

TEST_F(PersonenDatenTest, SavingWritesNumberOrderAndTheLaterOfTwoEqualNumbersWins)
{
    // Number 3 appears twice. The later record, Anna with saat 4, replaces Alt in slot 3.
    schreib(pfad("Personen.ntx"),
        Bytes({Person(12, "Carla", 3), Person(3, "Alt", 1), Person(7, "Ben", 2), Person(3, "Anna", 4)}));
    ASSERT_TRUE(LadePersonen(ordner(), ".ntx", tabelle, false, maxNr));
    EXPECT_EQ(PersonAusTabelle(tabelle, 3)->Person.Vorname.text(), "Anna");

    ASSERT_EQ(SpeicherePersonen(ordner(), tabelle, maxNr, ".ntx"), SpeicherErgebnis::Geschrieben);
    // The expected file is sorted by number and holds Anna's saat-4 bytes. The whole later record
    // is kept, not only its name.
    EXPECT_EQ(lies(pfad("Personen.ntx")), Bytes({Person(3, "Anna", 4), Person(7, "Ben", 2), Person(12, "Carla", 3)}));
}

TEST_F(PersonenDatenTest, FileOneByteTooLongShowsInvalidFormatAndYieldsNoPersons)
{
    // One extra byte makes the file size no longer a whole number of records, which counts as a
    // bad format.
    schreib(pfad("Personen.ntx"), Bytes({Person(1, "Anna", 1)}) + QByteArray(1, 'x'));
    for (bool still : {false, true}) {
        meldungen->eintraege.clear();
        // Quiet only silences a missing file; the result then stays true.
        EXPECT_EQ(LadePersonen(ordner(), ".ntx", tabelle, still, maxNr), still);
        EXPECT_EQ(meldungen->eintraege, QStringList {UngueltigesFormat});
        // A rejected file still resets the highest number to 0 and leaves only the default person
        // in the table.
        EXPECT_EQ(maxNr, 0);
        EXPECT_EQ(PersonAusTabelle(tabelle, 1), nullptr);
        ASSERT_NE(PersonAusTabelle(tabelle, 0), nullptr);
    }
}

TEST_F(PersonenDatenTest, RecordsWithoutNumberAreSkippedWithOneMessage)
{
    schreib(pfad("Personen.ntx"),
        Bytes({Person(0, "Null", 1), Person(2, "Anna", 2), Person(0, "Auch", 3), Person(65535, "Hoch", 4)}));
    EXPECT_TRUE(LadePersonen(ordner(), ".ntx", tabelle, true, maxNr));
    EXPECT_EQ(meldungen->eintraege, QStringList {UngueltigesFormat});
    EXPECT_EQ(maxNr, 65535);
    EXPECT_EQ(PersonAusTabelle(tabelle, 2)->Person.Vorname.text(), "Anna");
    EXPECT_EQ(PersonAusTabelle(tabelle, 65535)->Person.Vorname.text(), "Hoch");
    // The default person is untouched.
    EXPECT_EQ(PersonAusTabelle(tabelle, 0)->Person.Vorname.length(), 0);
    EXPECT_EQ(PersonAusTabelle(tabelle, 0)->Person.Startrecht, 1);
}

TEST_F(PersonenDatenTest, MissingFileIsQuietOnlyWhenAsked)
{
    // No file was written in this test, so this is the missing-file case.
    EXPECT_TRUE(LadePersonen(ordner(), ".ntx", tabelle, true, maxNr));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_EQ(maxNr, 0);
    EXPECT_NE(PersonAusTabelle(tabelle, 0), nullptr);

    // Not quiet: the result is false and the message names the full path of the file.
    EXPECT_FALSE(LadePersonen(ordner(), ".ntx", tabelle, false, maxNr));
    EXPECT_EQ(meldungen->eintraege,
        QStringList {"Fehler: Ich kann die Datei \"" + ordner() + "Personen.ntx\" nicht finden!"});
}

TEST_F(PersonenDatenTest, SavingTwiceKeepsOneBakWithTheFirstState)
{
    const QByteArray erste = Bytes({Person(1, "Anna", 1)});
    // The second save turns the file left by the first save into the .bak, so the .bak ends up
    // with Anne rather than the Anna of the original file.
    schreib(pfad("Personen.ntx"), erste);
    ASSERT_TRUE(LadePersonen(ordner(), ".ntx", tabelle, false, maxNr));
    PersonAusTabelle(tabelle, 1)->Person.Vorname.setText("Anne");
    ASSERT_EQ(SpeicherePersonen(ordner(), tabelle, maxNr, ".ntx"), SpeicherErgebnis::Geschrieben);
    PersonAusTabelle(tabelle, 1)->Person.Vorname.setText("Annette");
    ASSERT_EQ(SpeicherePersonen(ordner(), tabelle, maxNr, ".ntx"), SpeicherErgebnis::Geschrieben);

    // Same saat as the loaded record, so only the first name differs from the file bytes.
    PersonenStammDatenTyp zweite = Person(1, "Anne", 1);
    EXPECT_EQ(lies(pfad("Personen.bak")), Bytes({zweite}));
    zweite.Vorname.setText("Annette");
    EXPECT_EQ(lies(pfad("Personen.ntx")), Bytes({zweite}));
    // Two saves leave exactly one .bak file in the folder.
    EXPECT_EQ(QDir(ordner()).entryList({"*.bak"}, QDir::Files), QStringList {"Personen.bak"});
}

TEST_F(PersonenDatenTest, ArchivedSeasonAndOtherFoldersGetNoBak)
{
    // Saves under the extension .019, and then into the subfolder Paket with .ntx. Neither folder
    // may hold a .bak afterwards.
    schreib(pfad("Personen.019"), Bytes({Person(1, "Anna", 1)}));
    ASSERT_TRUE(LadePersonen(ordner(), ".019", tabelle, false, maxNr));
    ASSERT_EQ(SpeicherePersonen(ordner(), tabelle, maxNr, ".019"), SpeicherErgebnis::Geschrieben);
    ASSERT_TRUE(QDir(ordner()).mkdir("Paket"));
    ASSERT_EQ(SpeicherePersonen(ordner() + "Paket/", tabelle, maxNr, ".ntx"), SpeicherErgebnis::Geschrieben);
    EXPECT_TRUE(QDir(ordner()).entryList({"*.bak"}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(ordner() + "Paket/").entryList({"*.bak"}, QDir::Files).isEmpty());
}

TEST_F(PersonenDatenTest, EmptyTableDeletesTheFileAndKeepsTheBak)
{
    const QByteArray alt = Bytes({Person(4, "Anna", 1)});
    schreib(pfad("Personen.ntx"), alt);
    ASSERT_TRUE(LadePersonen(ordner(), ".ntx", tabelle, false, maxNr));
    // With slot 4 cleared, the table holds only the default person.
    tabelle[4].reset();

    // A table without persons gives Leer and sets the highest number to 0. It deletes the file,
    // while the .bak keeps the old contents.
    EXPECT_EQ(SpeicherePersonen(ordner(), tabelle, maxNr, ".ntx"), SpeicherErgebnis::Leer);
    EXPECT_EQ(maxNr, 0);
    EXPECT_FALSE(QFile::exists(pfad("Personen.ntx")));
    EXPECT_EQ(lies(pfad("Personen.bak")), alt);

    // A highest number of 0 writes nothing either.
    EXPECT_EQ(SpeicherePersonen(ordner(), tabelle, maxNr, ".019"), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFile::exists(pfad("Personen.019")));
}

TEST_F(PersonenDatenTest, FailedSaveReportsFehlerAndKeepsTheHighestNumber)
{
    schreib(pfad("Personen.ntx"), Bytes({Person(2, "Anna", 1)}));
    ASSERT_TRUE(LadePersonen(ordner(), ".ntx", tabelle, false, maxNr));
    // The folder fehlt does not exist, so the save fails with Fehler. The message names the path
    // without its trailing slash.
    EXPECT_EQ(SpeicherePersonen(ordner() + "fehlt/", tabelle, maxNr, ".ntx"), SpeicherErgebnis::Fehler);
    // A failed save leaves the highest number as it was.
    EXPECT_EQ(maxNr, 2);
    EXPECT_EQ(meldungen->eintraege, QStringList {"Fehler: Ich kann den Pfad \"" + ordner() + "fehlt\" nicht finden!"});
}

TEST_F(PersonenDatenTest, NewPersonDefaults)
{
    // Starting from a junk-filled record means every field checked below must have been set by
    // InitialisierePerson.
    PersonenStammDatenTyp p = Person(9, "Junk", 9);
    // The 4 and the 2 reappear as Mannschaft and Geschlecht.
    InitialisierePerson(p, 4, 2);
    EXPECT_EQ(int {p.No}, 0); // packed fields are read by value
    EXPECT_EQ(p.Vorname.length(), 0);
    EXPECT_EQ(p.Mannschaft, 4);
    EXPECT_EQ(p.Geschlecht, 2);
    EXPECT_TRUE(p.Aktiv);
    EXPECT_EQ(int {p.Reserviert}, 0);
    const struct {
        int strecke;
        const char* zeit;
    } faelle[] = {{1, " 0:00,00"}, {18, "00:00,00"}, {19, "00:00,00"}, {23, " 0:00:00,00"}, {27, "00:00:00,00"}};
    for (const auto& f : faelle)
        for (bool kurz : {false, true})
            for (int art : {0, 1}) {
                EXPECT_EQ(p.bestzeit(kurz, art, f.strecke).Zeit.text(), f.zeit) << f.strecke;
                EXPECT_EQ(int {p.bestzeit(kurz, art, f.strecke).Datum}, 0);
            }
    // The optimisation slots use the same kind of distance-dependent formats: slot 13 is
    // "00:00,00" while slot 0 is " 0:00,00".
    EXPECT_EQ(p.OptimierungsZeiten[13].Zeit.text(), "00:00,00");
    EXPECT_EQ(p.OptimierungsZeiten[0].Zeit.text(), " 0:00,00");
    EXPECT_TRUE(p.OptimierungsZeiten[0].gut);
    EXPECT_FALSE(p.OptimierungsZeiten[0].Fixiert);
    EXPECT_EQ(p.LangbahnOptimierungszeiten[11].Zeit.text(), " 0:00,00");
    EXPECT_TRUE(p.Abschnitte[0] && p.Abschnitte[1] && !p.Abschnitte[2]);
    EXPECT_EQ(p.Maximum, 5);
    EXPECT_EQ(p.MastersMaximum, 3);

    // Resetting the season half only keeps the all-time bests.
    p.bestzeit(true, 0, 3).Zeit.setText(" 1:05,23");
    p.bestzeit(true, 1, 3).Zeit.setText(" 1:04,00");
    p.ZZeiten[1][2] = true;
    // With 0, the time under the first index 0 goes back to the zero text, while the one under
    // index 1 keeps " 1:04,00" and the ZZeiten flag is cleared.
    InitialisiereBestzeiten(p, 0);
    EXPECT_EQ(p.bestzeit(true, 0, 3).Zeit.text(), " 0:00,00");
    EXPECT_EQ(p.bestzeit(true, 1, 3).Zeit.text(), " 1:04,00");
    EXPECT_FALSE(p.ZZeiten[1][2]);
}

TEST_F(PersonenDatenTest, AllTimeBestSlotsHoldOneEntryEach)
{
    // Entries are keyed by age class, pool length and distance. Setting the same key again
    // replaces the entry, so four accepted calls leave three entries.
    EwigeBestzeitenTabelle t;
    EwigeBestzeitenTyp e {};
    e.Daten.Zeit.setText(" 1:00,00");
    EXPECT_TRUE(t.setze(5, true, 3, e));
    e.Daten.Zeit.setText(" 0:59,00");
    EXPECT_TRUE(t.setze(5, true, 3, e));
    EXPECT_TRUE(t.setze(1, false, 3, e));
    EXPECT_TRUE(t.setze(29, false, 1, e));
    const struct {
        int ak, strecke;
        bool kurz;
    } falsch[] = {{0, 3, false}, {30, 3, false}, {1, 0, false}, {1, 28, true}};
    for (const auto& f : falsch) {
        EXPECT_FALSE(t.setze(f.ak, f.kurz, f.strecke, e));
        EXPECT_EQ(t.eintrag(f.ak, f.kurz, f.strecke), nullptr);
    }
    // The three keys are (5, short, 3), (1, long, 3) and (29, long, 1).
    EXPECT_EQ(t.anzahl(), 3u);
    ASSERT_NE(t.eintrag(5, true, 3), nullptr);
    EXPECT_EQ(t.eintrag(5, true, 3)->Daten.Zeit.text(), " 0:59,00");
    // The pool-length flag is part of the key: the short-pool entry at age class 5 does not answer
    // for the long pool.
    EXPECT_EQ(t.eintrag(5, false, 3), nullptr);
    t.entferne(5, true, 3);
    EXPECT_EQ(t.eintrag(5, true, 3), nullptr);
    EXPECT_EQ(t.anzahl(), 2u);
}

} // namespace
