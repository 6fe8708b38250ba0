/*
 * Tests the loading and saving of a competition folder's binary files, each of which is a run of
 * fixed-size records with no header. SetUp gives every test a fresh global state, a temporary data
 * directory with the folder "WK1", recorded messages and a fixed clock. Most tests write raw bytes
 * with schreib, call a Lade function and then the matching Speichere function, and read the result
 * back with lies. They then compare the file's bytes, check that no ".bak" file appeared and
 * compare the exact message texts. Records are filled with junk bytes first, so any byte a loader
 * drops or rewrites shows up as a difference.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <random>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/WettkampfDateien.h"

namespace {

// A record whose every byte is junk, so that padding and the bytes behind short texts must
// survive a load and save unchanged.
template <class T>
T Muell(unsigned saat)
{
    // Seeded, so each seed gives the same junk on every run and a failure can be reproduced.
    std::mt19937 zufall(saat);
    T r;
    // Every byte of the record is overwritten, padding included, which needs T to be a plain
    // record that can be copied byte for byte.
    auto* p = reinterpret_cast<unsigned char*>(&r);
    for (size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<unsigned char>(zufall());
    return r;
}

template <class T>
QByteArray Bytes(const std::vector<T>& records)
{
    // The records' memory laid end to end, which is exactly the file layout that the round-trip
    // tests compare against.
    return QByteArray(reinterpret_cast<const char*>(records.data()), static_cast<qsizetype>(records.size() * sizeof(T)));
}

// Only the fields the loaders check get fixed values; distance "100" and session 1 keep the event
// valid, and the rest stays junk.
StreckenTyp MuellStrecke(unsigned saat, Word nr, char wkArt, Byte geschlecht, Byte counter = 1)
{
    auto s = Muell<StreckenTyp>(saat);
    s.Nr = nr;
    s.Strecke.setText("100");
    s.WKArt = wkArt;
    s.Geschlecht = geschlecht;
    s.Abschnitt = 1;
    s.Counter = counter;
    return s;
}

class WettkampfDateienTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // NeuerGlobalerZustand gives each test its own state, so data loaded in one test can't
        // leak into the next.
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        // The raw pointer stays valid because the global state owns the object for the rest of the
        // test.
        meldungen = m.get();
        g.meldungen = std::move(m);
        // The clock is fixed so that defaults which depend on the day, such as the youth class
        // years, come out the same on every run.
        g.uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
        // The trailing "/" matters because file paths are built by plain concatenation, as the
        // WettkampfOrdner check at the end of FolderNamesFromRecordsMustBeOneSafeComponent shows.
        g.DatenVerzeichnis = dir.path() + "/";
        ASSERT_TRUE(QDir(dir.path()).mkdir("WK1"));
        ordner = WettkampfOrdner("WK1");
    }
    // ordner already ends in "/", so the file name is appended directly.
    QString pfad(const QString& name) const { return ordner + name; }
    static QByteArray lies(const QString& p)
    {
        QFile f(p);
        // A missing file reads as an empty array, so a byte comparison fails instead of the test
        // crashing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schreib(const QString& p, const QByteArray& b)
    {
        QFile f(p);
        // In gtest an ASSERT inside a void helper only leaves the helper, so the calling test
        // carries on after a failed open.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QString formatFehler(const QString& datei) const
    {
        // The exact text expected whenever a file has the wrong size or holds out-of-range values.
        return QString::fromUtf8("Fehler: Ungültiges Format der Datei \"%1\"").arg(datei);
    }
    // Three events: 1 individual "E", 2 individual "V", 3 a relay "E".
    void schreibStrecken()
    {
        // Index 0 is a placeholder and is not written, so strecken[nr] is event nr for the
        // loaders; the fourth record is the relay, with counter 4.
        strecken = {MuellStrecke(1, 0, 0, 0), MuellStrecke(2, 11, 'E', 1), MuellStrecke(3, 12, 'V', 2),
                    MuellStrecke(4, 13, 'E', 3, 4)};
        schreib(pfad("Strecken.ntx"), Bytes(std::vector<StreckenTyp>(strecken.begin() + 1, strecken.end())));
        // Padded to StreckenPlaetze with empty events, so loaders that look events up by number
        // stay in range.
        strecken.resize(StreckenPlaetze, StreckenTyp{});
    }

    QTemporaryDir dir;
    QString ordner;
    AufzeichnendeMeldungen* meldungen = nullptr;
    StreckenArrayTyp strecken;
};

// --- Byte-identical round trips ------------------------------------------------------------------

TEST_F(WettkampfDateienTest, EveryFileTypeRoundTripsByteForByte)
{
    schreibStrecken();
    auto stamm = Muell<StammDatenTyp>(10);
    // Three sessions is within the limit of twenty, which
    // MasterDataWithMoreThanTwentySessionsAreRefused tests.
    stamm.AnzahlAbschnitte = 3;
    std::vector<StammDatenTyp> stammdaten{stamm};

    std::vector<Word> starts{7, 1, 2, 4};
    std::vector<PflichtzeitenRecord> pflicht{Muell<PflichtzeitenRecord>(20), Muell<PflichtzeitenRecord>(21)};
    // Table 1 belongs to the first event.
    pflicht[0].Nr = 1;
    pflicht[1].Nr = 3; // the last event, so nothing is added and written back
    std::vector<JahrgangsTyp> jahrgaenge;
    // Two year classes for event 1 and one each for events 2 and 3, so after loading l[1] holds 2
    // entries.
    for (Word nr : {1, 1, 2, 3}) {
        auto j = Muell<JahrgangsTyp>(30 + jahrgaenge.size());
        j.Nr = nr;
        j.Geschlecht = strecken[nr].Geschlecht; // the loader takes the sex from the event
        jahrgaenge.push_back(j);
    }
    std::vector<AbschnittsArray> abschnitte{Muell<AbschnittsArray>(40)};
    std::vector<StaffelTeilnehmerTyp> teilnehmer{Muell<StaffelTeilnehmerTyp>(50), Muell<StaffelTeilnehmerTyp>(51)};
    // Positions 0 and 16 are both kept; the hostile test shows that 17 and 255 are skipped.
    teilnehmer[0].Position = 0;
    teilnehmer[1].Position = 16;
    std::vector<DMSJKlassenArray> klassen{Muell<DMSJKlassenArray>(60)};
    std::vector<MeldeBogenTyp> bogen{Muell<MeldeBogenTyp>(70)};
    // One entry per event (the loader reverses the order within an event), one of unknown number.
    std::vector<MeldungsDatenTyp> meldungsDaten;
    for (Word nr : {999, 11, 12, 13}) {
        auto m = Muell<MeldungsDatenTyp>(80 + nr);
        m.Nr = nr;
        meldungsDaten.push_back(m);
    }

    struct Fall {
        QString datei;
        QByteArray bytes;
        std::function<void()> ladenUndSpeichern;
    };
    // The lambdas capture by reference and run in the order listed, each against the file written
    // just before it.
    const std::vector<Fall> faelle = {
        {"Stammdaten.ntx", Bytes(stammdaten),
         [&] {
             StammDatenTyp s;
             ASSERT_TRUE(LadeStammdaten(s, ordner, 0, false));
             QString name = "WK1";
             // The name is passed by reference because saving may move to a new folder name; with
             // false, the existing "WK1" is reused.
             EXPECT_EQ(SpeichereStammdaten(s, name, 0, false), SpeicherErgebnis::Geschrieben);
         }},
        {"Starts.ntx", Bytes(starts),
         [&] {
             StreckenArrayTyp s;
             StartanzahlArray st;
             Byte n = 0;
             ASSERT_TRUE(LadeStrecken(s, st, n, false, ordner));
             // The three events come from the Strecken.ntx written by schreibStrecken; saving
             // rewrites that file too, and it is checked after the loop.
             EXPECT_EQ(n, 3);
             EXPECT_EQ(SpeichereStrecken(s, st, n, true, ordner), SpeicherErgebnis::Geschrieben);
         }},
        {"Pflichtzeiten.ntx", Bytes(pflicht),
         [&] {
             PflichtzeitenArray t;
             StammDatenTyp s{};
             // 3 is the number of events; it matches the last table's number, so the loader has
             // nothing to add.
             ASSERT_TRUE(LadePflichtzeiten(ordner, s, t, false, true, 3, strecken));
             EXPECT_EQ(SpeicherePflichtzeiten(ordner, t, 3), SpeicherErgebnis::Geschrieben);
         }},
        {"Jahrgang.ntx", Bytes(jahrgaenge),
         [&] {
             JahrgangsArray l;
             ASSERT_TRUE(LadeJahrgaenge(ordner, l, strecken, false, 3));
             EXPECT_EQ(l[1].size(), 2u);
             EXPECT_EQ(SpeichereJahrgaenge(ordner, l, 3), SpeicherErgebnis::Geschrieben);
         }},
        {"Abschnitte.ntx", Bytes(abschnitte),
         [&] {
             AbschnittsArray a;
             LadeAbschnitte(a, ordner);
             EXPECT_EQ(SpeichereAbschnitte(a, ordner), SpeicherErgebnis::Geschrieben);
         }},
        {"StaffelTeilnehmer.ntx", Bytes(teilnehmer),
         [&] {
             StaffelTeilnehmerListe l;
             ASSERT_TRUE(LadeStaffelTeilnehmer(ordner, l));
             EXPECT_EQ(SpeichereStaffelTeilnehmer(ordner, l), SpeicherErgebnis::Geschrieben);
         }},
        {"Klassen.ntx", Bytes(klassen),
         [&] {
             DMSJKlassenArray k;
             ASSERT_TRUE(LadeKlassen(k, 0, false, ordner));
             EXPECT_EQ(SpeichereKlassen(k, ordner), SpeicherErgebnis::Geschrieben);
         }},
        {"Meldebogen.ntx", Bytes(bogen),
         [&] {
             MeldeBogenTyp b;
             LadeMeldebogen(b, ordner, true);
             EXPECT_EQ(SpeichereMeldebogen(b, ordner), SpeicherErgebnis::Geschrieben);
         }},
        {"Meldungen.ntx", Bytes(meldungsDaten),
         [&] {
             MeldungsArrayTyp l;
             ASSERT_TRUE(LadeMeldungen(l, strecken, 3, WKArtenTyp::Normal, false, ordner));
             EXPECT_EQ(l[0].size(), 1u); // number 999 names no event
             // Entries are grouped by event index, so event number 12 lands in list 2; list 0
             // collects numbers that match no event.
             EXPECT_EQ(l[2].front().StreckenNr, 2);
             EXPECT_EQ(SpeichereMeldungen(l, 3, ordner), SpeicherErgebnis::Geschrieben);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        schreib(pfad(f.datei), f.bytes);
        f.ladenUndSpeichern();
        EXPECT_EQ(lies(pfad(f.datei)), f.bytes);
        // completeBaseName drops only ".ntx", so this checks for a name such as "Stammdaten.bak";
        // none of these saves may leave one.
        EXPECT_FALSE(QFileInfo::exists(pfad(QFileInfo(f.datei).completeBaseName() + ".bak")));
    }
    // Strecken.ntx, rewritten by the Starts case, must still hold exactly the three events first
    // written.
    EXPECT_EQ(lies(pfad("Strecken.ntx")),
              Bytes(std::vector<StreckenTyp>(strecken.begin() + 1, strecken.begin() + 4)));
    // The recorded messages are joined into the failure text so that an unexpected one can be
    // seen.
    EXPECT_TRUE(meldungen->eintraege.isEmpty()) << meldungen->eintraege.join('\n').toStdString();
}

TEST_F(WettkampfDateienTest, IndexRoundTripsAndSkipsUnusedRecords)
{
    std::vector<MeldungsVerzeichnisTyp> recs;
    for (int i = 0; i < 5; ++i) {
        auto r = Muell<MeldungsVerzeichnisTyp>(100 + i);
        r.Verzeichnis.setText(i == 1 || i == 3 ? "" : QString("Wettkampf %1").arg(i));
        r.MaxAbschnitt = 2;
        recs.push_back(r);
    }
    schreib(G().DatenVerzeichnis + "MeldungsVerzeichnisse.ntx", Bytes(recs));

    MeldungsVerzeichnisArray liste;
    // 99 is set beforehand to show that the loader overwrites the value.
    Word hoechster = 99;
    ASSERT_TRUE(LadeMeldungsVerzeichnisse(G().DatenVerzeichnis, liste, hoechster));
    EXPECT_EQ(hoechster, 2);
    EXPECT_EQ(liste[0].Verzeichnis.text(), "Wettkampf 0");
    EXPECT_EQ(liste[1].Verzeichnis.text(), "Wettkampf 2");
    EXPECT_EQ(liste[2].Verzeichnis.text(), "Wettkampf 4");

    EXPECT_EQ(SpeichereMeldungsVerzeichnisse(G().DatenVerzeichnis, liste, hoechster), SpeicherErgebnis::Geschrieben);
    // Only the three kept records are written back, in order and byte for byte.
    EXPECT_EQ(lies(G().DatenVerzeichnis + "MeldungsVerzeichnisse.ntx"), Bytes(std::vector{recs[0], recs[2], recs[4]}));
    EXPECT_FALSE(QFileInfo::exists(G().DatenVerzeichnis + "MeldungsVerzeichnisse.bak"));

    // This reads the index file from the data directory and takes its first entry as the current
    // one.
    ASSERT_TRUE(LadeAktuellesMeldungsverzeichnis());
    EXPECT_EQ(G().AktuellesMeldungsverzeichnis.Verzeichnis.text(), "Wettkampf 0");

    // Passing 0 as the third argument makes the save report Leer and delete the file, even though
    // liste still holds entries.
    EXPECT_EQ(SpeichereMeldungsVerzeichnisse(G().DatenVerzeichnis, liste, 0), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFileInfo::exists(G().DatenVerzeichnis + "MeldungsVerzeichnisse.ntx"));
    // With the file gone, loading fails and resets hoechster to 0, and the current index falls
    // back to its defaults: Normal, manual and Startrecht 1.
    EXPECT_FALSE(LadeMeldungsVerzeichnisse(G().DatenVerzeichnis, liste, hoechster));
    EXPECT_EQ(hoechster, 0);
    EXPECT_FALSE(LadeAktuellesMeldungsverzeichnis());
    EXPECT_EQ(G().AktuellesMeldungsverzeichnis.WKArt, WKArtenTyp::Normal);
    EXPECT_TRUE(G().AktuellesMeldungsverzeichnis.Manuell);
    EXPECT_EQ(G().AktuellesMeldungsverzeichnis.Startrecht, 1);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(WettkampfDateienTest, EntriesOfOneEventComeBackInReverseOrder)
{
    schreibStrecken();
    std::vector<MeldungsDatenTyp> recs;
    // All three entries belong to event 11, so the loader puts them in one list, which shows the
    // reversal.
    for (int i = 0; i < 3; ++i) {
        auto m = Muell<MeldungsDatenTyp>(200 + i);
        m.Nr = 11;
        m.Zeit.setText(QString(" 1:0%1,23").arg(i));
        recs.push_back(m);
    }
    schreib(pfad("Meldungen.ntx"), Bytes(recs));
    MeldungsArrayTyp listen;
    ASSERT_TRUE(LadeMeldungen(listen, strecken, 3, WKArtenTyp::Normal, true, ordner));
    ASSERT_EQ(listen[1].size(), 3u);
    // Comes from the last record, and its time is zeroed by this load.
    EXPECT_EQ(listen[1][0].Daten.Zeit.text(), " 0:00,00"); // zeroed, last record first
    SpeichereMeldungen(listen, 3, ordner);
    MeldungsArrayTyp wieder;
    LadeMeldungen(wieder, strecken, 3, WKArtenTyp::Normal, false, ordner);
    SpeichereMeldungen(wieder, 3, ordner);
    // Two loads reverse twice: the original order, every time zeroed.
    const QByteArray gelesen = lies(pfad("Meldungen.ntx"));
    // 146 bytes is the size of one entry on disk, as the memcpy and memcmp below assume.
    ASSERT_EQ(gelesen.size(), 3 * 146);
    for (int i = 0; i < 3; ++i) {
        MeldungsDatenTyp m;
        std::memcpy(&m, gelesen.constData() + i * 146, 146);
        // After the two reversals, record i must equal the original record i with only its time
        // zeroed.
        recs[static_cast<size_t>(i)].Zeit.setText(" 0:00,00");
        EXPECT_EQ(std::memcmp(&m, &recs[static_cast<size_t>(i)], 146), 0) << i;
    }
}

// --- Hostile values ------------------------------------------------------------------------------

TEST_F(WettkampfDateienTest, RecordsWithValuesOutsideTheirTablesAreSkippedWithOneMessage)
{
    schreibStrecken();
    struct Fall {
        QString datei;
        QByteArray bytes;
        std::function<int()> laden; // number of records kept
        int erwartet;
    };
    auto strecke = [](Byte abschnitt) {
        auto s = Muell<StreckenTyp>(abschnitt);
        s.Abschnitt = abschnitt;
        return s;
    };
    // 300 events with one over twenty sessions: the count that comes back is capped at 255, not
    // 299.
    std::vector<StreckenTyp> vieleStrecken(300, strecke(1));
    vieleStrecken[5] = strecke(21); // more than 20 sessions
    auto pflicht = [](Byte nr) {
        auto p = Muell<PflichtzeitenRecord>(nr);
        p.Nr = nr;
        return p;
    };
    auto jahrgang = [](Word nr) {
        auto j = Muell<JahrgangsTyp>(nr);
        j.Nr = nr;
        return j;
    };
    auto meldung = [](Word nr) {
        auto m = Muell<MeldungsDatenTyp>(nr);
        m.Nr = nr;
        return m;
    };
    auto teilnehmer = [](Byte position) {
        auto t = Muell<StaffelTeilnehmerTyp>(position);
        t.Position = position;
        return t;
    };
    auto verzeichnis = [](const QString& name, Byte maxAbschnitt) {
        auto r = Muell<MeldungsVerzeichnisTyp>(maxAbschnitt);
        r.Verzeichnis.setText(name);
        r.MaxAbschnitt = maxAbschnitt;
        return r;
    };
    std::vector<MeldungsVerzeichnisTyp> index;
    for (int i = 0; i < 60; ++i)
        index.push_back(verzeichnis(QString("W%1").arg(i), 1));
    index[1] = verzeichnis("..", 1);
    index[2] = verzeichnis("a/../../b", 1);
    index[3] = verzeichnis("C:x", 1);
    index[4] = verzeichnis("ok", 21);

    const std::vector<Fall> faelle = {
        {"Strecken.ntx", Bytes(vieleStrecken),
         [&] {
             StreckenArrayTyp s;
             StartanzahlArray st;
             Byte n = 0;
             LadeStrecken(s, st, n, false, ordner);
             return int(n);
         },
         255},
        {"Starts.ntx", Bytes(std::vector<Word>(300, 1)),
         [&] {
             StartanzahlArray st;
             LadeStarts(st, ordner);
             return int(std::count(st.begin(), st.end(), 1));
         },
         256},
        {"Pflichtzeiten.ntx", Bytes(std::vector{pflicht(0), pflicht(2), pflicht(0)}),
         [&] {
             PflichtzeitenArray t;
             LadePflichtzeiten(ordner, StammDatenTyp{}, t, false, false, 3, strecken);
             return int(std::count_if(t.begin(), t.end(), [](const auto& p) { return p != nullptr; }));
         },
         1},
        {"Jahrgang.ntx", Bytes(std::vector{jahrgang(0), jahrgang(1), jahrgang(4), jahrgang(1000), jahrgang(65535)}),
         [&] {
             JahrgangsArray l;
             LadeJahrgaenge(ordner, l, strecken, false, 3);
             return int(l[1].size());
         },
         1},
        {"Meldungen.ntx", Bytes(std::vector{meldung(1), meldung(68), meldung(69), meldung(999), meldung(65535)}),
         [&] {
             MeldungsArrayTyp l;
             LadeMeldungen(l, strecken, 68, WKArtenTyp::DMS, false, ordner);
             int n = 0;
             for (const auto& liste : l)
                 n += int(liste.size());
             return n;
         },
         2},
        {"StaffelTeilnehmer.ntx", Bytes(std::vector{teilnehmer(0), teilnehmer(17), teilnehmer(255), teilnehmer(4)}),
         [&] {
             StaffelTeilnehmerListe l;
             LadeStaffelTeilnehmer(ordner, l);
             return int(l.size());
         },
         2},
        {"MeldungsVerzeichnisse.ntx", Bytes(index),
         [&] {
             MeldungsVerzeichnisArray l;
             Word h = 0;
             LadeMeldungsVerzeichnisse(ordner, l, h);
             EXPECT_EQ(l[1].Verzeichnis.text(), "W5");
             return int(h) + 1;
         },
         51},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        meldungen->eintraege.clear();
        schreib(pfad(f.datei), f.bytes);
        EXPECT_EQ(f.laden(), f.erwartet);
        // Messages are cleared before each case, so the one expected message belongs to that file
        // alone.
        EXPECT_EQ(meldungen->eintraege, QStringList{formatFehler(f.datei)});
    }
}

TEST_F(WettkampfDateienTest, MasterDataWithMoreThanTwentySessionsAreRefused)
{
    auto s = Muell<StammDatenTyp>(1);
    s.AnzahlAbschnitte = 21;
    schreib(pfad("Stammdaten.ntx"), Bytes(std::vector{s}));
    StammDatenTyp gelesen;
    // When refused, the record is not left holding the file's contents: the session count reads 0.
    EXPECT_FALSE(LadeStammdaten(gelesen, ordner, 0, true));
    EXPECT_EQ(gelesen.AnzahlAbschnitte, 0);
    EXPECT_EQ(meldungen->eintraege, QStringList{formatFehler("Stammdaten.ntx")});
}

TEST_F(WettkampfDateienTest, WrongSizeShowsInvalidFormatUnlessDefaultsAreAsked)
{
    schreibStrecken();
    // 14 bytes is not a whole number of 13-byte year-class records.
    schreib(pfad("Jahrgang.ntx"), QByteArray(14, 'x'));
    JahrgangsArray l;
    EXPECT_FALSE(LadeJahrgaenge(ordner, l, strecken, false, 3));
    EXPECT_EQ(meldungen->eintraege, QStringList{formatFehler("Jahrgang.ntx")});

    meldungen->eintraege.clear();
    // When defaults are asked for, the bad file is replaced in memory by one default class per
    // event, with no message.
    EXPECT_TRUE(LadeJahrgaenge(ordner, l, strecken, true, 3));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_EQ(l[3].size(), 1u);
    EXPECT_EQ(lies(pfad("Jahrgang.ntx")).size(), 14); // completed in memory only

    // A wrong-sized Abschnitte.ntx still leaves all twenty sessions with a start time of "00:00"
    // and gives the format message.
    schreib(pfad("Abschnitte.ntx"), QByteArray(561, 'x'));
    AbschnittsArray a;
    LadeAbschnitte(a, ordner);
    EXPECT_EQ(a[19].Beginn.text(), "00:00");
    EXPECT_EQ(meldungen->eintraege, QStringList{formatFehler("Abschnitte.ntx")});
}

// --- Missing files -------------------------------------------------------------------------------

TEST_F(WettkampfDateienTest, MissingFilesGiveTheirDocumentedFallbacks)
{
    // Each loader is called with and without defaults; the list at the end fixes which of these
    // calls may speak, and that is one message each for Stammdaten, Strecken and Klassen.
    StammDatenTyp stamm;
    EXPECT_FALSE(LadeStammdaten(stamm, ordner, 1, false));
    EXPECT_FALSE(LadeStammdaten(stamm, ordner, 0, true));
    EXPECT_FALSE(LadeStammdaten(stamm, "", 0, false));

    StreckenArrayTyp s;
    StartanzahlArray st;
    Byte n = 9;
    EXPECT_FALSE(LadeStrecken(s, st, n, true, ordner));
    EXPECT_FALSE(LadeStrecken(s, st, n, false, ordner));
    EXPECT_EQ(n, 0);
    // Even after a failed load, the event array has its full size of 1000.
    EXPECT_EQ(s.size(), 1000u);

    DMSJKlassenArray k;
    EXPECT_FALSE(LadeKlassen(k, 0, false, ordner));
    EXPECT_FALSE(LadeKlassen(k, TagesNummer(QDate(2026, 5, 1)), true, ordner));
    // With defaults, the classes are filled from the given day.
    EXPECT_EQ(k[0].Jahrgaenge[0].text(), "2017");

    MeldeBogenTyp b;
    EXPECT_FALSE(LadeMeldebogen(b, ordner, false));
    // The entry form alone succeeds with defaults and fills zero amounts.
    EXPECT_TRUE(LadeMeldebogen(b, ordner, true));
    EXPECT_EQ(b.KBetrag.text(), "000,00");
    EXPECT_EQ(b.ZBetrag.text(), "+000,00");

    StaffelTeilnehmerListe t;
    EXPECT_FALSE(LadeStaffelTeilnehmer(ordner, t));

    const QStringList erwartet = {
        QString::fromUtf8("Info: Es fehlt die Datei \"Stammdaten.ntx\".\rBitte beginnen Sie zuerst mit einer neuen "
                          "Veranstaltung!"),
        QString("Fehler: Ich kann die Datei \"%1Strecken.ntx\" nicht finden!").arg(ordner),
        QString("Fehler: Ich kann die Datei \"%1Klassen.ntx\" nicht finden!").arg(ordner),
    };
    EXPECT_EQ(meldungen->eintraege, erwartet);
}

TEST_F(WettkampfDateienTest, MissingQualifyingTimesWithDefaultsGiveEveryEnterableEventATable)
{
    schreibStrecken();
    StammDatenTyp stamm{};
    stamm.MitPflichtZeiten = true;
    stamm.StaffelMeldungOhneExistierendePflichtzeit = true;
    PflichtzeitenArray t;
    EXPECT_TRUE(LadePflichtzeiten(ordner, stamm, t, true, true, 3, strecken));
    // With defaults and no file, each of the three events gets a table, and nothing is written to
    // disk.
    ASSERT_TRUE(t[0] && t[1] && t[2]);
    EXPECT_EQ((*t[0])[0].Zeit.text(), " 0:00,00");
    EXPECT_EQ((*t[0])[0].Bis.text(), "9999");
    EXPECT_EQ((*t[0])[1].Bis.text(), "0000");
    EXPECT_EQ((*t[2])[0].Zeit.text(), "99:99,99"); // the relay's empty times are filled
    EXPECT_FALSE(QFileInfo::exists(pfad("Pflichtzeiten.ntx")));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    // Without defaults, the missing file fails and is reported.
    EXPECT_FALSE(LadePflichtzeiten(ordner, stamm, t, false, false, 3, strecken));
    EXPECT_EQ(meldungen->eintraege,
              QStringList{QString("Fehler: Ich kann die Datei \"%1Pflichtzeiten.ntx\" nicht finden!").arg(ordner)});
}

TEST_F(WettkampfDateienTest, QualifyingTimesEndingBeforeTheLastEventAreCompletedAndWrittenBack)
{
    schreibStrecken();
    auto p = Muell<PflichtzeitenRecord>(5);
    p.Nr = 1;
    // The file holds only table 1, while three events exist.
    schreib(pfad("Pflichtzeiten.ntx"), Bytes(std::vector{p}));
    PflichtzeitenArray t;
    StammDatenTyp stamm{};
    EXPECT_TRUE(LadePflichtzeiten(ordner, stamm, t, false, true, 3, strecken));
    ASSERT_TRUE(t[1] && t[2]);
    EXPECT_EQ((*t[1])[0].Zeit.text(), "2"); // without qualifying times the column holds the sex
    // Completed to three tables of 691 bytes each and written back.
    EXPECT_EQ(lies(pfad("Pflichtzeiten.ntx")).size(), 3 * 691);
}

TEST_F(WettkampfDateienTest, MissingYearClassesWithDefaultsAreCompletedAndWrittenBack)
{
    schreibStrecken();
    JahrgangsArray l;
    // Each event gets one class covering "0000" to "9999" with the event's own sex, and the three
    // 13-byte records are saved.
    EXPECT_TRUE(LadeJahrgaenge(ordner, l, strecken, true, 3));
    ASSERT_EQ(l[2].size(), 1u);
    EXPECT_EQ(l[2][0].Von.text(), "0000");
    EXPECT_EQ(l[2][0].Bis.text(), "9999");
    EXPECT_EQ(l[2][0].Geschlecht, 2);
    EXPECT_EQ(lies(pfad("Jahrgang.ntx")).size(), 3 * 13);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    // Nothing to complete: the missing file is reported.
    QFile::remove(pfad("Jahrgang.ntx"));
    // With zero events nothing is completed, so the load still returns true but reports the
    // missing file.
    EXPECT_TRUE(LadeJahrgaenge(ordner, l, strecken, true, 0));
    EXPECT_EQ(meldungen->eintraege,
              QStringList{QString("Fehler: Ich kann die Datei \"%1Jahrgang.ntx\" nicht finden!").arg(ordner)});
}

TEST_F(WettkampfDateienTest, CompetitionWithEntriesChecksEventsAndLineUp)
{
    auto stamm = Muell<StammDatenTyp>(3);
    stamm.AnzahlAbschnitte = 2;
    schreib(pfad("Stammdaten.ntx"), Bytes(std::vector{stamm}));
    StreckenArrayTyp s;
    StartanzahlArray st;
    Byte n = 0;
    MeldungsArrayTyp l;
    StammDatenTyp gelesen;
    // With no events yet, loading fails and the last message says so.
    EXPECT_FALSE(LadeWettkampfMitMeldungen(gelesen, s, st, true, WKArtenTyp::DMS, true, false, ordner, n, l));
    EXPECT_EQ(meldungen->eintraege.last(), "Fehler: Es sind noch keine Strecken eingegeben worden!");

    // A DMS without "Meldungen.ntx" gets the blank line-up, which holds no names.
    std::vector<StreckenTyp> dms(68, MuellStrecke(9, 1, 'E', 1));
    schreib(pfad("Strecken.ntx"), Bytes(dms));
    meldungen->eintraege.clear();
    // When the first flag is false, the missing line-up is not checked and no message comes.
    EXPECT_FALSE(LadeWettkampfMitMeldungen(gelesen, s, st, false, WKArtenTyp::DMS, true, false, ordner, n, l));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_EQ(n, 68);
    EXPECT_EQ(l[68].size(), 1u);
    // With the flag set, a line-up that holds no names fails.
    EXPECT_FALSE(LadeWettkampfMitMeldungen(gelesen, s, st, true, WKArtenTyp::DMS, true, false, ordner, n, l));
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Es ist noch keine Aufstellung eingegeben worden!"});

    // A single first name is enough for the line-up to count as entered once saved.
    l[5].front().Daten.Daten.Vorname.setText("Anna");
    SpeichereMeldungen(l, n, ordner);
    EXPECT_TRUE(LadeWettkampfMitMeldungen(gelesen, s, st, true, WKArtenTyp::DMS, true, false, ordner, n, l));
    EXPECT_TRUE(LadeWettkampfMitMeldungen(gelesen, s, st, true, WKArtenTyp::Normal, false, false, ordner, n, l));
}

// --- Saving --------------------------------------------------------------------------------------

TEST_F(WettkampfDateienTest, NewFolderGetsTheNextFreeTildeNumber)
{
    StammDatenTyp stamm{};
    QDir d(dir.path());
    // "Pokal" and "Pokal~1" are taken, so the first free tilde number is 2.
    ASSERT_TRUE(d.mkdir("Pokal") && d.mkdir("Pokal~1"));
    QString name = "Pokal";
    EXPECT_EQ(SpeichereStammdaten(stamm, name, 0, true), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(name, "Pokal~2");
    EXPECT_EQ(stamm.Verzeichnis.text(), "Pokal~2");
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/Pokal~2/Stammdaten.ntx"));

    // A taken name that ends in "~" and a number has that part replaced.
    name = "Pokal~2";
    // A third argument of 1 writes under the "T-E-M-P-" prefix instead of the plain file name.
    EXPECT_EQ(SpeichereStammdaten(stamm, name, 1, true), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(name, "Pokal~3");
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/Pokal~3/T-E-M-P-Stammdaten.ntx"));

    // The name stays within 70 characters.
    const QString lang(70, 'L');
    ASSERT_TRUE(d.mkdir(lang));
    name = lang;
    EXPECT_EQ(SpeichereStammdaten(stamm, name, 0, true), SpeicherErgebnis::Geschrieben);
    // 68 letters plus "~1" keep the name at 70 characters.
    EXPECT_EQ(name, QString(68, 'L') + "~1");
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(WettkampfDateienTest, FolderCreationGivesUpAfter999Tries)
{
    QDir d(dir.path());
    ASSERT_TRUE(d.mkdir("Voll"));
    for (int i = 1; i <= 999; ++i)
        ASSERT_TRUE(d.mkdir(QString("Voll~%1").arg(i)));
    StammDatenTyp stamm{};
    QString name = "Voll";
    // All tildes from 1 to 999 are taken, so the save fails, leaves the name as it was, reports it
    // and writes nothing into the existing folder.
    EXPECT_EQ(SpeichereStammdaten(stamm, name, 0, true), SpeicherErgebnis::Fehler);
    EXPECT_EQ(name, "Voll");
    EXPECT_EQ(meldungen->eintraege, QStringList{QString::fromUtf8("Fehler: Ungültiger Dateiname Voll")});
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/Voll/Stammdaten.ntx"));
}

TEST_F(WettkampfDateienTest, FolderNamesFromRecordsMustBeOneSafeComponent)
{
    // Parent steps, slashes, a drive prefix and the empty name all give no folder and fail to
    // save, each with one message naming it.
    for (const QString& name : {QString(".."), QString("../Daten"), QString("a/b"), QString("C:"), QString("")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(WettkampfOrdner(name).isEmpty());
        meldungen->eintraege.clear();
        StammDatenTyp stamm{};
        QString n = name;
        EXPECT_EQ(SpeichereStammdaten(stamm, n, 0, true), SpeicherErgebnis::Fehler);
        EXPECT_EQ(meldungen->eintraege, QStringList{QString::fromUtf8("Fehler: Ungültiger Dateiname ") + name});
    }
    // Nothing was created outside the data directory.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/../Daten"));
    EXPECT_EQ(WettkampfOrdner("WK1"), dir.path() + "/WK1/");
}

TEST_F(WettkampfDateienTest, FailedSavesReportFailureAndLeaveNoFile)
{
    // A folder that does not exist.
    const QString fehlt = G().DatenVerzeichnis + "Fehlt/";
    StreckenArrayTyp s;
    NeueStreckenArray(s);
    s[1] = MuellStrecke(1, 1, 'E', 1);
    StartanzahlArray st;
    NeueStartAnzahlen(st);
    // The message names the missing folder without its trailing slash.
    EXPECT_EQ(SpeichereStrecken(s, st, 1, true, fehlt), SpeicherErgebnis::Fehler);
    EXPECT_EQ(meldungen->eintraege, QStringList{QString("Fehler: Ich kann den Pfad \"%1Fehlt\" nicht finden!")
                                                    .arg(G().DatenVerzeichnis)});

    // A folder in the way of the file: nothing partial remains beside it.
    ASSERT_TRUE(QDir(ordner).mkdir("Pflichtzeiten.ntx"));
    PflichtzeitenArray t;
    NeuePflichtzeitenArray(t);
    NeuePflichtzeitTabelle(t[0], s, 1, 1, 1, true, true, false);
    meldungen->eintraege.clear();
    EXPECT_EQ(SpeicherePflichtzeiten(ordner, t, 1), SpeicherErgebnis::Fehler);
    EXPECT_EQ(meldungen->eintraege.size(), 1);
    EXPECT_TRUE(QFileInfo(pfad("Pflichtzeiten.ntx")).isDir());
    // No temporary or hidden file is left in the folder after the failed save.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden).size(), 0);

    // Empty data delete the file.
    schreib(pfad("StaffelTeilnehmer.ntx"), QByteArray(128, 'x'));
    // Saving an empty list reports Leer and removes the old file.
    EXPECT_EQ(SpeichereStaffelTeilnehmer(ordner, {}), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFileInfo::exists(pfad("StaffelTeilnehmer.ntx")));
    schreib(pfad("Strecken.ntx"), QByteArray(24, 'x'));
    schreib(pfad("Starts.ntx"), QByteArray(2, 'x'));
    // With zero events, Strecken.ntx is deleted but Starts.ntx is kept.
    EXPECT_EQ(SpeichereStrecken(s, st, 0, true, ordner), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFileInfo::exists(pfad("Strecken.ntx")));
    EXPECT_TRUE(QFileInfo::exists(pfad("Starts.ntx")));
}

// --- Defaults and lookups ------------------------------------------------------------------------

TEST_F(WettkampfDateienTest, DefaultYouthClassesFollowTheYearOfTheDay)
{
    DMSJKlassenArray k;
    // For this day, class 1 covers the births from 9 and 8 years before the day's year, and the
    // other classes follow below.
    InitialisiereDMSJKlassen(k, TagesNummer(QDate(2026, 5, 1)));
    auto jahre = [&](int klasse) {
        return k[static_cast<size_t>(klasse - 1)].Jahrgaenge[0].text() + "-"
               + k[static_cast<size_t>(klasse - 1)].Jahrgaenge[1].text();
    };
    EXPECT_EQ(jahre(1), "2017-2018");
    EXPECT_EQ(jahre(7), "2002-2006");
    EXPECT_EQ(jahre(8), "2011-2014");
    EXPECT_EQ(jahre(9), "2009-2012");
    EXPECT_EQ(jahre(10), "2002-2008");
    EXPECT_EQ(jahre(11), "0000-9999");
    // Only classes 2 to 5 take part, singly, in order 1 to 4 with sex order 210; every class keeps
    // butterfly.
    for (int i = 1; i <= 11; ++i) {
        const auto& c = k[static_cast<size_t>(i - 1)];
        const bool teil = i >= 2 && i <= 5;
        EXPECT_EQ(c.Teilnahme, teil ? DMSJTyp::Einzeln : DMSJTyp::Fehlt) << i;
        EXPECT_EQ(c.ReihenfolgeAltersklassen, teil ? i - 1 : 0) << i;
        EXPECT_EQ(c.ReihenfolgeGeschlechter, teil ? 210 : 0) << i;
        EXPECT_TRUE(c.MitSchmetterling);
    }
}

TEST_F(WettkampfDateienTest, DefaultQualifyingTableTimeByDistance)
{
    StreckenArrayTyp s;
    NeueStreckenArray(s);
    auto setze = [&](int i, const char* strecke, Byte counter) {
        s[static_cast<size_t>(i)] = MuellStrecke(static_cast<unsigned>(i), static_cast<Word>(i), 'E', 1, counter);
        s[static_cast<size_t>(i)].Strecke.setText(strecke);
    };
    // Besides the distance, the counter matters: 200 with counter 4 gets the same two-digit
    // minutes as 1500, while 400 gets one digit.
    setze(1, "1500", 1);
    setze(2, "400", 1);
    setze(3, "200", 4);
    setze(4, "25000", 1);
    setze(5, "5000", 1);
    struct Fall {
        Word nr;
        bool freiwasser;
        QString zeit;
    };
    for (const Fall& f : {Fall{1, false, "00:00,00"}, Fall{2, false, " 0:00,00"}, Fall{3, false, "00:00,00"},
                          Fall{4, true, "00:00:00,00"}, Fall{5, true, " 0:00:00,00"}}) {
        std::unique_ptr<PflichtZeitenStreckenArray> t;
        NeuePflichtzeitTabelle(t, s, 5, f.nr, 1, true, true, f.freiwasser);
        ASSERT_TRUE(t);
        EXPECT_EQ((*t)[0].Zeit.text(), f.zeit) << f.nr;
        // The first and the thirtieth row both hold the default time.
        EXPECT_EQ((*t)[29].Zeit.text(), f.zeit) << f.nr;
    }
    std::unique_ptr<PflichtZeitenStreckenArray> ohne;
    // Without qualifying times, no table is created.
    NeuePflichtzeitTabelle(ohne, s, 5, 1, 1, false, true, false);
    EXPECT_FALSE(ohne);
}

TEST_F(WettkampfDateienTest, EventByNumberPrefersEnterableKinds)
{
    StreckenArrayTyp s;
    NeueStreckenArray(s);
    // Event number 5 appears at index 5 as an 'F' and at index 6 as an 'S'.
    s[5] = MuellStrecke(1, 5, 'F', 1);
    s[6] = MuellStrecke(2, 5, 'S', 1);
    s[7] = MuellStrecke(3, 7, 'E', 1);
    // With false, the search takes index 6 and with true it takes index 5; a limit below the index
    // or an absent number gives 0.
    EXPECT_EQ(StreckenIndexZuWKNr(s, 5, 7, false), 6);
    EXPECT_EQ(StreckenIndexZuWKNr(s, 5, 7, true), 5);
    EXPECT_EQ(StreckenIndexZuWKNr(s, 7, 7, false), 7);
    EXPECT_EQ(StreckenIndexZuWKNr(s, 7, 6, false), 0); // beyond the count
    EXPECT_EQ(StreckenIndexZuWKNr(s, 8, 7, true), 0);
    EXPECT_EQ(StreckenIndexZuWKNr(StreckenArrayTyp{}, 5, 255, true), 0);
}

TEST_F(WettkampfDateienTest, SendingTextFollowsTheSetting)
{
    MeldungsVerzeichnisTyp wk = StandardMeldungsVerzeichnis();
    EXPECT_EQ(VersandText(wk, true), "");
    // The fraction .75 of a day is 18:00.
    wk.VersandtAm = 46082.75; // 01.03.2026 18:00
    EXPECT_EQ(VersandText(wk, true), "01.03.2026 18:00");
    EXPECT_EQ(VersandText(wk, false), "");
    wk.InternVersandt = true;
    // An internal sending adds "*".
    EXPECT_EQ(VersandText(wk, true), "01.03.2026 18:00*");
    // A day number far out of range is not shown.
    wk.VersandtAm = 1e300;
    EXPECT_FALSE(IstVersandAnzuzeigen(wk, true));
}

} // namespace
