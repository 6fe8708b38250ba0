/*
 * Tests the season time files: the times per swimmer, the all-time bests per swimmer and age
 * class, and the relay times by sex. The fixture DatenVerzeichnisTest provides the folder, the
 * file helpers and the recorded messages. Each test writes raw records, runs a load or Verteile
 * function that files them into the global person or relay tables, and saves them again. It then
 * checks which records were kept, the order they are saved in, the format messages and whether a
 * ".bak" file appears. Records start as junk, so the files must survive byte for byte.
 */
#include <gtest/gtest.h>

#include "DatenVerzeichnisTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Global.h"
#include "core/PersonenDaten.h"
#include "core/Rekorddaten.h"
#include "core/Zeitdateien.h"

namespace {

// Every byte junk (unused text bytes and padding may hold anything), a few fields set on top.
template <class T> T Junk(int saat)
{
    // The bytes come from a fixed formula of position and seed rather than a random generator, so
    // each seed gives distinct but repeatable junk.
    T r;
    auto* b = reinterpret_cast<unsigned char*>(&r);
    for (size_t i = 0; i < sizeof r; ++i)
        b[i] = static_cast<unsigned char>((i * 13 + static_cast<size_t>(saat) * 29 + 3) & 0xFF);
    return r;
}

PIDEintragTyp Zeit(Word id, bool kurz, Byte strecke, int saat, Word ort = 0)
{
    auto z = Junk<PIDEintragTyp>(saat);
    // A fixed valid time; Ort and Wettkampf are 0 unless ort is given, which
    // UsedNumberFlagsAreSetForEveryRecordWithinTheirRange uses.
    z.Daten.Zeit.setText(" 1:00,00");
    z.Daten.Ort = ort;
    z.Daten.Wettkampf = 0;
    z.ID = id;
    z.IstKurzBahn = kurz;
    z.Strecke = strecke;
    return z;
}

EwigeBestzeitenTyp Ewig(Word id, Byte ak, bool kurz, Byte strecke, int saat)
{
    auto z = Junk<EwigeBestzeitenTyp>(saat);
    z.Daten.Ort = 0;
    z.Daten.Wettkampf = 0;
    z.ID = id;
    z.AK = ak;
    z.IstKurzBahn = kurz;
    z.Strecke = strecke;
    return z;
}

PStaffelEintragTyp Staffel(Byte geschlecht, bool kurz, Byte strecke, int saat)
{
    auto z = Junk<PStaffelEintragTyp>(saat);
    z.Daten.Ort = 0;
    z.Daten.Wettkampf = 0;
    z.Geschlecht = geschlecht;
    z.IstKurzBahn = kurz;
    z.Strecke = strecke;
    return z;
}

template <class T> QByteArray Bytes(const std::vector<T>& r)
{
    return RecordsAlsBytes(r.data(), r.size());
}

class ZeitdateienTest : public DatenVerzeichnisTest {
protected:
    // Persons 1, 2 and 5 in the chosen season's table; slots 3 and 4 empty.
    static void Personen()
    {
        auto& g = G();
        g.Personentabelle.clear();
        // Seven slots, of which 0, 1, 2 and 5 are filled; MaxPersonenNr 5 puts slot 6 out of
        // range.
        g.Personentabelle.resize(7);
        for (int nr : {0, 1, 2, 5}) {
            g.Personentabelle[static_cast<size_t>(nr)] = std::make_unique<PersonenGesamtTyp>();
            g.Personentabelle[static_cast<size_t>(nr)]->Person.No = static_cast<Word>(nr);
        }
        g.MaxPersonenNr = 5;
    }
    static PersonenGesamtTyp& P(int nr) { return *G().Personentabelle[static_cast<size_t>(nr)]; }
};

template <class T, class Laden, class Speichern>
void PruefeListenRundlauf(
    const QString& ordner, const QString& name, const std::vector<T>& records, Laden laden, Speichern speichern)
{
    // The file is deleted before saving, so the final comparison sees freshly written bytes rather
    // than the old file.
    const QByteArray datei = Bytes(records);
    {
        QFile f(ordner + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datei);
    }
    std::vector<T> liste;
    ASSERT_TRUE(laden(liste));
    ASSERT_EQ(liste.size(), records.size());
    QFile::remove(ordner + name);
    EXPECT_EQ(speichern(liste), SpeicherErgebnis::Geschrieben);
    QFile f(ordner + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), datei) << name.toStdString();
}

TEST_F(ZeitdateienTest, ListsLoadAndSaveBackByteIdentical)
{
    const QString o = ordner();
    // ".019" is the extension used for the file name.
    PruefeListenRundlauf(
        o, "Zeiten.019", std::vector {Zeit(9, true, 3, 1), Zeit(0, false, 99, 2), Zeit(2, false, 1, 3)},
        [&](auto& l) { return LadeZeiten(o, ".019", l); }, [&](auto& l) { return SpeichereZeiten(o, ".019", l); });
    PruefeListenRundlauf(
        o, "EwigeBestzeiten.019", std::vector {Ewig(1, 5, true, 2, 4), Ewig(3, 40, false, 1, 5)},
        [&](auto& l) { return LadeEwigeBestzeiten(o, ".019", l); },
        [&](auto& l) { return SpeichereEwigeBestzeiten(o, ".019", l); });
    PruefeListenRundlauf(
        o, "Staffelzeiten.019", std::vector {Staffel(3, true, 30, 6), Staffel(0, false, 2, 7)},
        [&](auto& l) { return LadeStaffelzeiten(o, ".019", l); },
        [&](auto& l) { return SpeichereStaffelzeiten(o, ".019", l); });
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_TRUE(QDir(o).entryList({"*.bak"}, QDir::Files).isEmpty());
}

TEST_F(ZeitdateienTest, MissingFilesAreQuietAndWrongSizesYieldNothing)
{
    std::vector<PIDEintragTyp> zeiten {Zeit(1, false, 1, 1)};
    std::vector<EwigeBestzeitenTyp> ewige {Ewig(1, 1, false, 1, 1)};
    std::vector<PStaffelEintragTyp> staffeln {Staffel(1, false, 28, 1)};
    EXPECT_FALSE(LadeZeiten(ordner(), ".ntx", zeiten));
    EXPECT_FALSE(LadeEwigeBestzeiten(ordner(), ".ntx", ewige));
    EXPECT_FALSE(LadeStaffelzeiten(ordner(), ".ntx", staffeln));
    // When the file is missing, the lists are emptied, including their earlier contents, and no
    // message is shown.
    EXPECT_TRUE(zeiten.empty() && ewige.empty() && staffeln.empty());
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    // Each size is one byte past a whole number of records, which gives a format message and an
    // empty list.
    schreib(pfad("Zeiten.ntx"), QByteArray(26 * 2 + 1, 'x'));
    schreib(pfad("EwigeBestzeiten.ntx"), QByteArray(26 + 1, 'x'));
    schreib(pfad("Staffelzeiten.ntx"), QByteArray(246 + 1, 'x'));
    EXPECT_FALSE(LadeZeiten(ordner(), ".ntx", zeiten));
    EXPECT_FALSE(LadeEwigeBestzeiten(ordner(), ".ntx", ewige));
    EXPECT_FALSE(LadeStaffelzeiten(ordner(), ".ntx", staffeln));
    EXPECT_TRUE(zeiten.empty() && ewige.empty() && staffeln.empty());
    EXPECT_EQ(meldungen->eintraege,
        (QStringList {
            formatFehler("Zeiten.ntx"), formatFehler("EwigeBestzeiten.ntx"), formatFehler("Staffelzeiten.ntx")}));
}

TEST_F(ZeitdateienTest, SeasonTimesAreFiledPerSwimmerInFileOrderAndSavedGrouped)
{
    Personen();
    const auto a = Zeit(2, false, 3, 1);
    const auto b = Zeit(5, true, 3, 2);
    const auto c = Zeit(4, false, 3, 3); // slot 4 is empty: dropped quietly
    const auto d = Zeit(2, true, 1, 4);
    const auto e = Zeit(2, false, 3, 5); // same list as a, not next to it
    const auto f = Zeit(1, false, 27, 6);
    schreib(pfad("Zeiten.ntx"), Bytes(std::vector {a, b, c, d, e, f}));

    VerteileAktuelleZeiten();
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    ASSERT_EQ(P(2).zeiten(false, 3).size(), 2u);
    EXPECT_EQ(Bytes(P(2).zeiten(false, 3)), Bytes(std::vector {a, e}));
    EXPECT_EQ(P(2).zeiten(true, 1).size(), 1u);
    EXPECT_EQ(P(5).zeiten(true, 3).size(), 1u);
    EXPECT_EQ(P(1).zeiten(false, 27).size(), 1u);

    // Grouped by swimmer, then distance, then course (50 m first).
    const QByteArray gruppiert = Bytes(std::vector {f, d, a, e, b});
    EXPECT_EQ(SpeichereAktuelleZeiten(), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("Zeiten.ntx")), gruppiert);

    // A file in that order loads and saves back unchanged.
    Personen();
    VerteileAktuelleZeiten();
    EXPECT_EQ(SpeichereAktuelleZeiten(), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("Zeiten.ntx")), gruppiert);
    // Saving over an existing file keeps the previous contents as Zeiten.bak.
    EXPECT_EQ(lies(pfad("Zeiten.bak")), gruppiert);
}

TEST_F(ZeitdateienTest, HostileRecordsAreSkippedWithOneMessagePerFile)
{
    Personen();
    // Swimmer 0, distance 0, distance 28, swimmer 6 and swimmer 60000 are skipped, and only the
    // short-course distance 2 for swimmer 1 is kept.
    schreib(pfad("Zeiten.ntx"),
        Bytes(std::vector {Zeit(0, false, 1, 1), Zeit(1, false, 0, 2), Zeit(1, true, 28, 3), Zeit(6, false, 1, 4),
            Zeit(60000, false, 1, 5), Zeit(1, true, 2, 6)}));
    // Age class 0 or 30, distance 0 and swimmers 0 and 9 are skipped, and age class 29 at distance
    // 27 is kept.
    schreib(pfad("EwigeBestzeiten.ntx"),
        Bytes(std::vector {Ewig(1, 0, false, 1, 1), Ewig(1, 30, false, 1, 2), Ewig(1, 3, false, 0, 3),
            Ewig(0, 3, false, 1, 4), Ewig(9, 3, false, 1, 5), Ewig(1, 29, true, 27, 6)}));
    // Sex 0 or 4 and distances 27 and 45 are skipped, while sex 3 at 44 is kept and filed under
    // index 2.
    schreib(pfad("Staffelzeiten.ntx"),
        Bytes(std::vector {Staffel(0, false, 28, 1), Staffel(4, false, 28, 2), Staffel(1, false, 27, 3),
            Staffel(1, false, 45, 4), Staffel(3, true, 44, 5)}));
    G().StaffelDaten = std::make_unique<StaffelTabelle>();

    VerteileAktuelleZeiten();
    VerteileEwigeBestzeiten();
    VerteileStaffelzeiten();
    EXPECT_EQ(meldungen->eintraege,
        (QStringList {
            formatFehler("Zeiten.ntx"), formatFehler("EwigeBestzeiten.ntx"), formatFehler("Staffelzeiten.ntx")}));

    EXPECT_EQ(GesammelteZeiten(G().Personentabelle, G().MaxPersonenNr).size(), 1u);
    EXPECT_EQ(P(1).zeiten(true, 2).size(), 1u);
    EXPECT_EQ(GesammelteEwigeBestzeiten(G().Personentabelle, G().MaxPersonenNr).size(), 1u);
    EXPECT_NE(P(1).EwigeBestzeiten.eintrag(29, true, 27), nullptr);
    EXPECT_EQ(GesammelteStaffelzeiten(*G().StaffelDaten).size(), 1u);
    EXPECT_EQ(G().StaffelDaten->zeiten(2, true, 44).size(), 1u);
    // The default person never collects times.
    EXPECT_TRUE(P(0).zeiten(false, 1).empty());
    EXPECT_TRUE(P(0).EwigeBestzeiten.istLeer());
}

TEST_F(ZeitdateienTest, AllTimeBestsKeepTheLaterRecordOfASlotAndSaveInSlotOrder)
{
    Personen();
    const auto a = Ewig(2, 5, false, 3, 1);
    const auto b = Ewig(2, 5, false, 3, 2); // same slot: replaces a
    const auto c = Ewig(2, 1, true, 3, 3);
    const auto d = Ewig(2, 7, false, 1, 4);
    const auto e = Ewig(1, 2, true, 2, 5);
    schreib(pfad("EwigeBestzeiten.ntx"), Bytes(std::vector {a, b, c, d, e}));

    VerteileEwigeBestzeiten();
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    ASSERT_NE(P(2).EwigeBestzeiten.eintrag(5, false, 3), nullptr);
    EXPECT_EQ(P(2).EwigeBestzeiten.eintrag(5, false, 3)->Daten.Zeit, b.Daten.Zeit);
    // b replaces a, so swimmer 2 holds three bests, not four.
    EXPECT_EQ(P(2).EwigeBestzeiten.anzahl(), 3u);

    // Per swimmer: distance, then course (50 m first), then age class.
    EXPECT_EQ(SpeichereAktuelleEwigeBestzeiten(), SpeicherErgebnis::Geschrieben);
    // e for swimmer 1 comes first; then swimmer 2's d (distance 1), b (distance 3, 50 m) and c
    // (distance 3, short course).
    EXPECT_EQ(lies(pfad("EwigeBestzeiten.ntx")), Bytes(std::vector {e, d, b, c}));
}

TEST_F(ZeitdateienTest, RelayTimesAreFiledBySexCourseAndDistanceAndSavedInThatOrder)
{
    const auto a = Staffel(2, true, 30, 1);
    const auto b = Staffel(1, true, 29, 2);
    const auto c = Staffel(2, false, 30, 3);
    const auto d = Staffel(1, true, 29, 4);
    schreib(pfad("Staffelzeiten.ntx"), Bytes(std::vector {a, b, c, d}));
    G().StaffelDaten = std::make_unique<StaffelTabelle>();

    VerteileStaffelzeiten();
    // Relay sex 1 is filed at index 0, and records sharing a slot keep their file order.
    EXPECT_EQ(Bytes(G().StaffelDaten->zeiten(0, true, 29)), Bytes(std::vector {b, d}));
    EXPECT_EQ(SpeichereAktuelleStaffelzeiten(), SpeicherErgebnis::Geschrieben);
    // Saved by sex, then course with 50 m first, then distance: b and d, then c, then a.
    EXPECT_EQ(lies(pfad("Staffelzeiten.ntx")), Bytes(std::vector {b, d, c, a}));
}

TEST_F(ZeitdateienTest, UsedNumberFlagsAreSetForEveryRecordWithinTheirRange)
{
    Personen();
    schreib(pfad("Zeiten.ntx"),
        Bytes(std::vector {Zeit(1, false, 1, 1, 2), Zeit(4, false, 1, 2, 1), Zeit(1, false, 1, 3, 700)}));
    std::vector<bool> orte(3, false);
    std::vector<bool> wettkaempfe(3, false);
    VerteileAktuelleZeiten({&orte, &wettkaempfe});
    EXPECT_EQ(orte, (std::vector<bool> {false, true, true}));
    EXPECT_EQ(wettkaempfe, (std::vector<bool> {true, false, false}));
}

TEST_F(ZeitdateienTest, SavingAnEmptyListDeletesTheFileAndKeepsTheBak)
{
    const QByteArray alt = Bytes(std::vector {Zeit(1, false, 1, 1)});
    schreib(pfad("Zeiten.ntx"), alt);
    // The emptied list deletes the file, but its old contents survive as Zeiten.bak.
    EXPECT_EQ(SpeichereZeiten(ordner(), ".ntx", {}), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFile::exists(pfad("Zeiten.ntx")));
    EXPECT_EQ(lies(pfad("Zeiten.bak")), alt);
}

TEST_F(ZeitdateienTest, SavingTheLoadedDataWithoutTimesWritesEmptyFiles)
{
    Personen();
    G().StaffelDaten = std::make_unique<StaffelTabelle>();
    G().AktuelleSaison.Endung.setText(".019");
    // Empty tables still produce empty files rather than none.
    EXPECT_EQ(SpeichereAktuelleZeiten(), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(SpeichereAktuelleEwigeBestzeiten(), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(SpeichereAktuelleStaffelzeiten(), SpeicherErgebnis::Geschrieben);
    for (const char* name : {"Zeiten.019", "EwigeBestzeiten.019", "Staffelzeiten.019"}) {
        EXPECT_TRUE(QFile::exists(pfad(name))) << name;
        EXPECT_TRUE(lies(pfad(name)).isEmpty()) << name;
    }
    // An archived season gets no ".bak".
    EXPECT_EQ(SpeichereAktuelleZeiten(), SpeicherErgebnis::Geschrieben);
    EXPECT_TRUE(QDir(ordner()).entryList({"*.bak"}, QDir::Files).isEmpty());
}

TEST_F(ZeitdateienTest, WithoutALoadedRelayTableNothingIsWritten)
{
    const QByteArray alt = Bytes(std::vector {Staffel(1, false, 28, 1)});
    schreib(pfad("Staffelzeiten.ntx"), alt);
    // Without a loaded relay table, the save fails and leaves the file untouched.
    EXPECT_EQ(SpeichereAktuelleStaffelzeiten(), SpeicherErgebnis::Fehler);
    EXPECT_EQ(lies(pfad("Staffelzeiten.ntx")), alt);
}

TEST_F(ZeitdateienTest, FailedSaveShowsTheIOMessage)
{
    EXPECT_EQ(SpeichereZeiten(ordner() + "fehlt/", ".ntx", {Zeit(1, false, 1, 1)}), SpeicherErgebnis::Fehler);
    // The message names the missing folder without its trailing slash.
    EXPECT_EQ(meldungen->eintraege, QStringList {"Fehler: Ich kann den Pfad \"" + ordner() + "fehlt\" nicht finden!"});
}

} // namespace
