/*
 * Checks loading and saving of the binary record files: club, age-class and relay-class tables,
 * plus the lists of new records. Each test writes a file into the fixture's data folder with
 * schreib and loads it. It then compares the memory byte for byte with what was written, saves,
 * and reads the file back with lies. The helpers fill every byte with seeded junk, so a round trip
 * matches only if whole structs are copied unchanged. The messages collected in meldungen show
 * which faults are reported and which stay silent.
 */
#include <gtest/gtest.h>

#include "DatenVerzeichnisTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "core/Global.h"
#include "core/Rekorddaten.h"

namespace {

// Junk in every byte, as unused text bytes may hold anything.
QByteArray JunkBytes(size_t groesse, int saat)
{
    QByteArray b(static_cast<qsizetype>(groesse), '\0');
    // Byte i is (i * 7 + saat * 101 + 1) modulo 256, so seed 0 gives 1, 8, 15, and so on. Each
    // further seed shifts the whole pattern by 101.
    for (size_t i = 0; i < groesse; ++i)
        b[static_cast<qsizetype>(i)] = static_cast<char>((i * 7 + static_cast<size_t>(saat) * 101 + 1) & 0xFF);
    return b;
}

// Concatenates anzahl junk tables of T, laid out like a file of consecutive tables. Table i uses
// seed saat + i + 1, so neighbouring tables differ and a table loaded into the wrong slot fails
// the compare.
template <class T> QByteArray Tabellen(int anzahl, int saat = 0)
{
    QByteArray b;
    for (int i = 0; i < anzahl; ++i)
        b += JunkBytes(sizeof(T), saat + i + 1);
    return b;
}

QByteArray Bytes(const void* p, size_t n)
{
    return QByteArray(static_cast<const char*>(p), static_cast<qsizetype>(n));
}

// Fills the whole record, padding included, with junk and then sets only the club byte. Filing can
// then depend on Verein alone, and a save must reproduce every other byte.
NewRekordTyp Rekord(Byte verein, int saat)
{
    NewRekordTyp r;
    const QByteArray junk = JunkBytes(sizeof r, saat);
    std::memcpy(static_cast<void*>(&r), junk.constData(), sizeof r);
    r.Verein = verein;
    return r;
}

// Turns a record list into its file image, the records back to back, through RecordsAlsBytes.
QByteArray Bytes(const std::vector<NewRekordTyp>& r)
{
    return RecordsAlsBytes(r.data(), r.size());
}

class RekorddatenTest : public DatenVerzeichnisTest {
protected:
    void SetUp() override
    {
        DatenVerzeichnisTest::SetUp();
        auto& g = G();
        // With three clubs, the tests below expect every per-club list to have four slots: slot 0
        // unused and clubs 1 to 3 filled.
        g.AnzahlStartrechte = 3;
    }
};

TEST_F(RekorddatenTest, LayoutOfTheRecordTables)
{
    // The expected offset treats the table as nested arrays. The first three indices pick block
    // (1*2+1)*2+0 = 6 of eight 1863-byte blocks. The last index counts from 1, so entry 5 lies 4 *
    // 69 bytes into its block.
    VereinsRekordArray v {};
    EXPECT_EQ(reinterpret_cast<char*>(&v.eintrag(1, 1, 0, 5)) - reinterpret_cast<char*>(&v),
        ((1 * 2 + 1) * 2 + 0) * 1863 + 4 * 69);
    // The relay class has a 30-byte head before twelve 3876-byte blocks. Block (2*2+1)*2+1 = 11 is
    // chosen, and entry 44 sits 16 entries of 228 bytes into it.
    auto k = std::make_unique<Staffelklasse>();
    EXPECT_EQ(reinterpret_cast<char*>(&k->eintrag(2, 1, 1, 44)) - reinterpret_cast<char*>(k.get()),
        30 + ((2 * 2 + 1) * 2 + 1) * 3876 + 16 * 228);
    // Age classes are consecutive 7468-byte tables, and class 29 starts at 28 * 7468. Inside each,
    // after a 16-byte head, block (1*2+1) holds 27 entries of 69 bytes, and index 27 is entry 26.
    auto a = std::make_unique<AltersklassenRekordArrayTyp>();
    EXPECT_EQ(reinterpret_cast<char*>(&a->klasse(29).eintrag(1, 1, 27)) - reinterpret_cast<char*>(a.get()),
        28 * 7468 + 16 + ((1 * 2 + 1) * 27 + 26) * 69);
}

TEST_F(RekorddatenTest, ClubRecordsLoadPerClubAndSaveBackByteIdentical)
{
    const QByteArray datei = Tabellen<VereinsRekordArray>(3);
    schreib(pfad("Vereinsrekorde.ntx"), datei);
    VereinsrekordTabellenTyp t;
    ASSERT_TRUE(LadeVereinsrekorde(ordner(), t, ".ntx"));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    // Only clubs 1 to 3 get a table; slot 0 stays null.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], nullptr);
    // 14904 bytes is one club table, eight blocks of 1863, so mid(14904, 14904) is the second
    // table in the file, which is club 2.
    EXPECT_EQ(Bytes(t[2].get(), sizeof(VereinsRekordArray)), datei.mid(14904, 14904));

    // Saving over the existing file moves its previous content into the .bak, so both files equal
    // the original image.
    EXPECT_EQ(SpeichereVereinsrekorde(t, ".ntx"), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("Vereinsrekorde.ntx")), datei);
    EXPECT_EQ(lies(pfad("Vereinsrekorde.bak")), datei);
}

TEST_F(RekorddatenTest, ClubCountMismatchShowsTheMessageKeepsWhatWasReadAndFillsTheRest)
{
    const struct {
        int imFile;
        bool meldung;
    } faelle[] = {{3, false}, {2, true}, {4, true}, {0, true}};
    for (const auto& f : faelle) {
        meldungen->eintraege.clear();
        const QByteArray datei = Tabellen<AltersklassenRekordArrayTyp>(f.imFile, 10);
        schreib(pfad("Altersklassenrekorde.019"), datei);
        AltersklassenrekordTabellenTyp t;
        EXPECT_TRUE(LadeAltersklassenrekorde(ordner(), ".019", t));
        EXPECT_EQ(meldungen->eintraege.size(), f.meldung ? 1 : 0) << f.imFile;
        if (f.meldung) {
            EXPECT_EQ(meldungen->eintraege.value(0), formatFehler("Altersklassenrekorde.019"));
        }
        ASSERT_EQ(t.size(), 4u);
        for (int v = 1; v <= 3; ++v) {
            ASSERT_NE(t[static_cast<size_t>(v)], nullptr);
            const QByteArray geladen = Bytes(t[static_cast<size_t>(v)].get(), sizeof(AltersklassenRekordArrayTyp));
            // Clubs the file does not cover come back zeroed. 216572 bytes is one age-class table:
            // 29 classes of 7468 bytes.
            const QByteArray erwartet = v <= f.imFile ? datei.mid((v - 1) * 216572, 216572) : QByteArray(216572, '\0');
            EXPECT_TRUE(geladen == erwartet) << f.imFile << " club " << v;
        }
        // Saving writes a table for every club.
        EXPECT_EQ(SpeichereAltersklassenrekorde(t, ".019"), SpeicherErgebnis::Geschrieben);
        const QByteArray gespeichert = lies(pfad("Altersklassenrekorde.019"));
        EXPECT_EQ(gespeichert.size(), 3 * 216572);
        // With four tables in the file the fourth is dropped on save; with none, there is nothing
        // to compare.
        EXPECT_TRUE(gespeichert.left(std::min(f.imFile, 3) * 216572) == datei.left(std::min(f.imFile, 3) * 216572));
    }
    // An archived season gets no ".bak".
    EXPECT_TRUE(QDir(ordner()).entryList({"*.bak"}, QDir::Files).isEmpty());
}

TEST_F(RekorddatenTest, InvalidSizeOrMissingFileFailsButEveryClubHasATable)
{
    // One stray byte makes the size no multiple of the table size. Unlike a wrong club count, this
    // fails the load and discards the data.
    schreib(pfad("Vereinsrekorde.ntx"), Tabellen<VereinsRekordArray>(3) + QByteArray(1, 'x'));
    VereinsrekordTabellenTyp t;
    EXPECT_FALSE(LadeVereinsrekorde(ordner(), t, ".ntx"));
    EXPECT_EQ(meldungen->eintraege, QStringList {formatFehler("Vereinsrekorde.ntx")});
    ASSERT_EQ(t.size(), 4u);
    EXPECT_TRUE(Bytes(t[1].get(), sizeof(VereinsRekordArray)) == QByteArray(14904, '\0'));

    meldungen->eintraege.clear();
    QFile::remove(pfad("Vereinsrekorde.ntx"));
    EXPECT_FALSE(LadeVereinsrekorde(ordner(), t, ".ntx"));
    // The message names the full path: ordner() directly followed by the file name.
    EXPECT_EQ(meldungen->eintraege,
        QStringList {"Fehler: Ich kann die Datei \"" + ordner() + "Vereinsrekorde.ntx\" nicht finden!"});
    // Even a failed load leaves a table in every club slot.
    EXPECT_NE(t[3], nullptr);
}

TEST_F(RekorddatenTest, SavingTwiceKeepsOneBakWithTheFirstState)
{
    // After two saves the .bak holds the file as the first save wrote it. The second save replaces
    // that .bak rather than adding another.
    VereinsrekordTabellenTyp t(4);
    for (int v = 1; v <= 3; ++v)
        t[static_cast<size_t>(v)] = std::make_unique<VereinsRekordArray>();
    t[1]->eintrag(0, 1, 0, 1).Zeit.setText(" 0:59,00");
    ASSERT_EQ(SpeichereVereinsrekorde(t, ".ntx"), SpeicherErgebnis::Geschrieben);
    const QByteArray erste = lies(pfad("Vereinsrekorde.ntx"));
    t[1]->eintrag(0, 1, 0, 1).Zeit.setText(" 0:58,00");
    ASSERT_EQ(SpeichereVereinsrekorde(t, ".ntx"), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("Vereinsrekorde.bak")), erste);
    EXPECT_NE(lies(pfad("Vereinsrekorde.ntx")), erste);
    EXPECT_EQ(QDir(ordner()).entryList({"*.bak"}, QDir::Files), QStringList {"Vereinsrekorde.bak"});
}

TEST_F(RekorddatenTest, RelayClassesLoadInFileOrderAndAlwaysSaveFifteen)
{
    const QByteArray alle = Tabellen<Staffelklasse>(15, 3);
    schreib(pfad("Staffeln.ntx"), alle);
    std::unique_ptr<StaffelTabelle> t;
    ASSERT_TRUE(LadeStaffeln(ordner(), t, ".ntx"));
    ASSERT_NE(t, nullptr);
    // klasse counts from 1: class 15 is the last 46542 bytes of the file.
    EXPECT_TRUE(Bytes(&t->klasse(15), sizeof(Staffelklasse)) == alle.right(46542));
    EXPECT_EQ(SpeichereStaffeln(*t, ".ntx"), SpeicherErgebnis::Geschrieben);
    EXPECT_TRUE(lies(pfad("Staffeln.ntx")) == alle);

    // Three classes: the others stay zero and are written all the same.
    const QByteArray drei = Tabellen<Staffelklasse>(3, 7);
    schreib(pfad("Staffeln.019"), drei);
    ASSERT_TRUE(LadeStaffeln(ordner(), t, ".019"));
    EXPECT_TRUE(t->zeiten(2, true, 44).empty());
    EXPECT_EQ(SpeichereStaffeln(*t, ".019"), SpeicherErgebnis::Geschrieben);
    EXPECT_TRUE(lies(pfad("Staffeln.019")) == drei + QByteArray(12 * 46542, '\0'));
    // meldungen was not cleared since the start, so neither the full file nor the short one
    // produced a message. Only a file with too many classes is reported.
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    // More than 15: the first 15 load, with the message.
    schreib(pfad("Staffeln.020"), alle + Tabellen<Staffelklasse>(1, 40));
    EXPECT_TRUE(LadeStaffeln(ordner(), t, ".020"));
    EXPECT_EQ(meldungen->eintraege, QStringList {formatFehler("Staffeln.020")});
    // Klassen holds the classes back to back, so its first 15 records equal the original file and
    // the extra class is gone.
    EXPECT_TRUE(RecordsAlsBytes(t->Klassen.data(), 15) == alle);
}

TEST_F(RekorddatenTest, RelayClassFileOfWrongSizeOrMissing)
{
    std::unique_ptr<StaffelTabelle> t;
    // A missing file fails the load, but t still receives a table.
    EXPECT_FALSE(LadeStaffeln(ordner(), t, ".ntx"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(meldungen->eintraege,
        QStringList {"Fehler: Ich kann die Datei \"" + ordner() + "Staffeln.ntx\" nicht finden!"});
    meldungen->eintraege.clear();
    schreib(pfad("Staffeln.ntx"), Tabellen<Staffelklasse>(2) + QByteArray(1, 'x'));
    EXPECT_FALSE(LadeStaffeln(ordner(), t, ".ntx"));
    EXPECT_EQ(meldungen->eintraege, QStringList {formatFehler("Staffeln.ntx")});
    // Nothing from the bad file is kept: class 1's name is empty.
    EXPECT_EQ(t->klasse(1).Name.length(), 0);
}

TEST_F(RekorddatenTest, NewRecordsAreFiledPerClubAndForeignClubsAreSkippedOnce)
{
    const auto a = Rekord(2, 1);
    const auto b = Rekord(1, 2);
    const auto c = Rekord(0, 3);
    const auto d = Rekord(2, 4);
    const auto e = Rekord(4, 5);
    const auto f = Rekord(3, 6);
    // Clubs 0 and 4 lie outside 1 to 3, given AnzahlStartrechte = 3.
    schreib(pfad("NeueVereinsrekorde.ntx"), Bytes(std::vector {a, b, c, d, e, f}));
    NewRekordArray listen;
    EXPECT_TRUE(LadeNeueRekorde(listen, NeueVereinsrekorde, ".ntx"));
    // The two foreign records, c and e, yield a single message, and the load still returns true.
    EXPECT_EQ(meldungen->eintraege, QStringList {formatFehler("NeueVereinsrekorde.ntx")});
    ASSERT_EQ(listen.size(), 4u);
    EXPECT_TRUE(listen[0].empty());
    // Within a club the records keep their file order: a before d.
    EXPECT_EQ(Bytes(listen[2]), Bytes(std::vector {a, d}));

    // Club by club; a file in that order saves back unchanged.
    const QByteArray geordnet = Bytes(std::vector {b, a, d, f});
    EXPECT_EQ(SpeichereNeueRekorde(listen, NeueVereinsrekorde, ".ntx"), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("NeueVereinsrekorde.ntx")), geordnet);
    ASSERT_TRUE(LadeNeueRekorde(listen, NeueVereinsrekorde, ".ntx"));
    EXPECT_EQ(SpeichereNeueRekorde(listen, NeueVereinsrekorde, ".ntx"), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("NeueVereinsrekorde.ntx")), geordnet);

    // All lists empty: the file goes, its ".bak" stays.
    for (auto& l : listen)
        l.clear();
    EXPECT_EQ(SpeichereNeueRekorde(listen, NeueVereinsrekorde, ".ntx"), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFile::exists(pfad("NeueVereinsrekorde.ntx")));
    // That .bak holds the ordered list the saves above wrote.
    EXPECT_EQ(lies(pfad("NeueVereinsrekorde.bak")), geordnet);
}

TEST_F(RekorddatenTest, MissingNewRecordFileIsQuiet)
{
    // The list starts with one stale record. A missing file returns false without a message and
    // still leaves four empty lists.
    NewRekordArray listen {{Rekord(1, 1)}};
    EXPECT_FALSE(LadeNeueRekorde(listen, NeueAltersklassenrekorde, ".ntx"));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    ASSERT_EQ(listen.size(), 4u);
    for (const auto& l : listen)
        EXPECT_TRUE(l.empty());
}

TEST_F(RekorddatenTest, OnlyChangedKindsOfNewRecordsAreSaved)
{
    // LadeAktuelleNeueRekorde reads the files that carry the current season's extension, set here.
    G().AktuelleSaison.Endung.setText(".019");
    schreib(pfad("NeueAltersklassenrekorde.019"), Bytes(std::vector {Rekord(3, 1)}));
    schreib(pfad("NeueVereinsrekorde.019"), Bytes(std::vector {Rekord(1, 2)}));
    // Indexed first by kind of record, then by club.
    NeueRekordeListen listen;
    LadeAktuelleNeueRekorde(listen);
    ASSERT_EQ(listen[NeueAltersklassenrekorde][3].size(), 1u);
    ASSERT_EQ(listen[NeueVereinsrekorde][1].size(), 1u);

    listen[NeueVereinsrekorde][1].clear();
    listen[NeueAltersklassenrekorde][2].push_back(Rekord(2, 3));
    // As the two saves show, the first flag selects the club records and the second the age-class
    // records. Here the emptied club list is not written, so its old file stays. The age-class
    // file is rewritten in club order, club 2 before club 3.
    EXPECT_EQ(SpeichereAktuelleNeueRekorde(listen, {false, true}, ".019"), SpeicherErgebnis::Geschrieben);
    EXPECT_TRUE(QFile::exists(pfad("NeueVereinsrekorde.019")));
    EXPECT_EQ(lies(pfad("NeueAltersklassenrekorde.019")), Bytes(std::vector {Rekord(2, 3), Rekord(3, 1)}));
    // This time only the club records are saved. All their lists are empty, so the file is removed
    // and the result is Leer.
    EXPECT_EQ(SpeichereAktuelleNeueRekorde(listen, {true, false}, ".019"), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFile::exists(pfad("NeueVereinsrekorde.019")));
    EXPECT_TRUE(QDir(ordner()).entryList({"*.bak"}, QDir::Files).isEmpty());
}

TEST_F(RekorddatenTest, ReloadingRelayClassesFilesTheRelayTimesAgain)
{
    schreib(pfad("Staffeln.ntx"), Tabellen<Staffelklasse>(15));
    PStaffelEintragTyp z {};
    z.Geschlecht = 3;
    z.IstKurzBahn = true;
    z.Strecke = 30;
    schreib(pfad("Staffelzeiten.ntx"), RecordsAlsBytes(&z, 1));
    LadeStaffelnNeu();
    ASSERT_NE(G().StaffelDaten, nullptr);
    // A time with Geschlecht 3 is found under the first zeiten argument 2.
    EXPECT_EQ(G().StaffelDaten->zeiten(2, true, 30).size(), 1u);
    // A second reload rebuilds the lists, so the time is filed once, not twice.
    LadeStaffelnNeu();
    EXPECT_EQ(G().StaffelDaten->zeiten(2, true, 30).size(), 1u);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

} // namespace
