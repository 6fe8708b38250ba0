/*
 * Tests that each fixed-record table file loads and saves through its API, using a temporary data
 * directory and helpers from the base fixture to write fixtures, read files back and collect the
 * messages shown. Most tests go through the list from `Dateitypen`: junk records are written, then
 * loaded and saved, and the file and its ".bak" must match the input byte for byte. Other tests
 * cover a missing file, a file one byte too long or too short, and the defaults each table falls
 * back to. They also cover the cases where saving deletes the file instead of writing it.
 */
#include <gtest/gtest.h>

#include "DatenVerzeichnisTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <functional>

#include "core/Global.h"
#include "core/TabellenDateien.h"

namespace {

// Records of junk bytes (padding and the bytes behind short texts may hold anything).
QByteArray Junk(qsizetype groesse, int anzahl, int saat)
{
    // The buffer holds `anzahl` records of `groesse` bytes. Each byte is (i * 29 + saat * 13 + 7)
    // & 0xFF, so with saat 1 it starts 20, 49, 78; each seed moves the pattern by 13, so two file
    // types never share a fixture.
    QByteArray b(groesse * anzahl, '\0');
    for (qsizetype i = 0; i < b.size(); ++i)
        b[i] = char((i * 29 + saat * 13 + 7) & 0xFF);
    return b;
}

// Ranking classes of junk whose `AK` stays within the 29 age-group tables.
QByteArray Ranglisten(int anzahl, int saat)
{
    // Byte 22 of each 24-byte record gets k % 30, which stays in 0..29 even for 40 records, so no
    // class is dropped on load.
    QByteArray b = Junk(24, anzahl, saat);
    for (int k = 0; k < anzahl; ++k)
        b[24 * k + 22] = char(k % 30);
    return b;
}

class TabellenDateienTest : public DatenVerzeichnisTest {
protected:
    QString nichtGefunden(const QString& name) const
    {
        // The exact message text for a missing file, with the directory from `ordner()` in front
        // of the name.
        return "Fehler: Ich kann die Datei \"" + ordner() + name + "\" nicht finden!";
    }
};

// One file type: its name, record size and count of a fixture, and a load + save through its API.
struct Dateityp {
    QString name;
    // Bytes per record; a fixture file is `groesse * anzahl` bytes long.
    qsizetype groesse;
    int anzahl;
    // True only if load and save both succeed; `&&` skips the save, and any dereference of the
    // loaded table, when the load fails.
    std::function<bool()> ladenUndSpeichern;
};

std::vector<Dateityp> Dateitypen()
{
    // Built fresh on each call, and each lambda declares its own target, so every run starts from
    // an empty table.
    return {
        {"Leistungstabelle.ntx", 396, 2,
         [] { return LadeLeistungstabelle(G().DSVLeistungstabelle) && SpeichereLeistungstabelle(); }},
        {"MastersTabelle.ntx", 2754, 4,
         [] {
             std::unique_ptr<MastersTabellenTyp> t;
             return LadeMastersTabelle(t) && SpeichereMastersTabelle(*t);
         }},
        {"HandicapTabelle.ntx", 2565, 2,
         [] {
             std::unique_ptr<HandicapTabellenTyp> t;
             return LadeHandicapTabelle(t) && SpeichereHandicapTabelle(*t);
         }},
        {"RudolphTabelle.ntx", 3825, 28,
         [] {
             std::unique_ptr<RudolphTyp> t;
             // The second argument false lets the load show messages; `DefaultsOfTheOtherTables`
             // passes true and gets none.
             return LadeRudolphTabelle(t, false, RudolphJugend) && SpeichereRudolphTabelle(*t, RudolphJugend);
         }},
        {"RudolphMastersTabelle.ntx", 3825, 28,
         [] {
             std::unique_ptr<RudolphTyp> t;
             return LadeRudolphTabelle(t, false, RudolphMasters) && SpeichereRudolphTabelle(*t, RudolphMasters);
         }},
        {"Kontrollzeiten.ntx", 3222, 1,
         [] {
             std::unique_ptr<KontrollzeitenTyp> t;
             return LadeKontrollzeiten(t) && SpeichereKontrollzeiten(*t);
         }},
        {"Kaderzeiten.ntx", 3213, 9,
         [] {
             KaderzeitenArray t;
             return LadeKaderzeiten(t, false) && SpeichereKaderzeiten(t);
         }},
        {"Ranglisten.ntx", 24, 7,
         [] {
             JahrgangsRanglistenArray t;
             // The size check makes sure all 7 fixture records were kept, not just that the load
             // succeeded.
             return LadeRanglisten(t, false) && t.size() == 7 && SpeichereRanglisten(t);
         }},
        {"SchwimmerDesJahres.ntx", 136, 1,
         [] {
             SchwimmerDesJahresTyp t;
             return LadeSchwimmerDesJahres(t, false) && SpeichereSchwimmerDesJahres(t);
         }},
        {"Ansprechpartner.ntx", 260, 1,
         [] {
             VereinsDatenTyp t;
             // true selects the contact-person file, false the club office file, as the two
             // entries show.
             return LadeVereinsKontakt(t, true) && SpeichereVereinsKontakt(t, true);
         }},
        {QString::fromUtf8("Geschäftsstelle.ntx"), 260, 1,
         [] {
             VereinsDatenTyp t;
             return LadeVereinsKontakt(t, false) && SpeichereVereinsKontakt(t, false);
         }},
        {"OnlineEinstellungen.ntx", 980, 1,
         [] {
             OnlineEinstellungenTyp t;
             return LadeOnlineEinstellungen(t) && SpeichereOnlineEinstellungen(t);
         }},
        {"Meldungsstatistik.ntx", 93, 3,
         [] {
             MeldungsStatistikListe t;
             return LadeMeldungsstatistik(t, ".ntx") && t.size() == 3 && SpeichereMeldungsstatistik(t, ".ntx");
         }},
        {"MeldungsstatistikPersonen.ntx", 67, 5,
         [] {
             MeldungsStatistikPersonenListe t;
             return LadeMeldungsstatistikPersonen(t, ".ntx") && t.size() == 5 &&
                    SpeichereMeldungsstatistikPersonen(t, ".ntx");
         }},
        {"MeldungsstatistikKampfrichter.ntx", 53, 4,
         [] {
             MeldungsStatistikKampfrichterListe t;
             return LadeMeldungsstatistikKampfrichter(t, ".ntx") && t.size() == 4 &&
                    SpeichereMeldungsstatistikKampfrichter(t, ".ntx");
         }},
    };
}

TEST_F(TabellenDateienTest, EveryFileRoundTripsByteForByteAndKeepsOneBak)
{
    int saat = 0;
    for (const Dateityp& d : Dateitypen()) {
        // `++saat` gives the 15 file types the seeds 1 to 15.
        QByteArray bytes = Junk(d.groesse, d.anzahl, ++saat);
        if (d.name == "Kaderzeiten.ntx")
            bytes[0] = 5; // a named first table
        if (d.name == "Ranglisten.ntx")
            bytes = Ranglisten(d.anzahl, saat);
        schreib(pfad(d.name), bytes);
        ASSERT_TRUE(d.ladenUndSpeichern()) << d.name.toStdString();
        EXPECT_EQ(lies(pfad(d.name)), bytes) << d.name.toStdString();
        // Swaps the 4-character ".ntx" for ".bak", e.g. "Kaderzeiten.ntx" becomes
        // "Kaderzeiten.bak".
        const QString bak = d.name.left(d.name.size() - 4) + ".bak";
        EXPECT_EQ(lies(pfad(bak)), bytes) << d.name.toStdString();
        G().DSVLeistungstabelle.reset();
    }
    // Checked once after the loop: none of the 15 files may have raised any message.
    EXPECT_TRUE(meldungen->eintraege.isEmpty()) << meldungen->eintraege.join('\n').toStdString();
    // The club office's name is UTF-8 on disk.
    EXPECT_TRUE(std::filesystem::exists(ordner().toStdString() + "Gesch\xC3\xA4""ftsstelle.ntx"));
}

TEST_F(TabellenDateienTest, FileOneByteTooLongShowsTheFormatMessage)
{
    for (const Dateityp& d : Dateitypen()) {
        meldungen->eintraege.clear();
        // One extra byte makes the length fit no whole number of records; each file type must show
        // exactly one format message.
        schreib(pfad(d.name), Junk(d.groesse, d.anzahl, 1) + "x");
        EXPECT_FALSE(d.ladenUndSpeichern()) << d.name.toStdString();
        EXPECT_EQ(meldungen->eintraege, QStringList{formatFehler(d.name)}) << d.name.toStdString();
    }
}

TEST_F(TabellenDateienTest, MissingMastersTableShowsTheMessageAndHoldsZeroTimes)
{
    std::unique_ptr<MastersTabellenTyp> t;
    // The load reports failure but still allocates a table filled with zero times.
    EXPECT_FALSE(LadeMastersTabelle(t));
    EXPECT_EQ(meldungen->eintraege, QStringList{nichtGefunden("MastersTabelle.ntx")});
    ASSERT_TRUE(t);
    // The zero text depends on the column: columns 13 and 14 use two-digit minutes, the rest pad
    // the minute with a blank.
    EXPECT_EQ(t->Daten[1][1].Zeiten[0][16].text(), " 0:00,00");
    EXPECT_EQ(t->Daten[0][0].Zeiten[13][0].text(), "00:00,00"); // event 14: 800 m freestyle
    EXPECT_EQ(t->Daten[0][0].Zeiten[14][3].text(), "00:00,00");
    EXPECT_EQ(t->Daten[0][0].Zeiten[15][3].text(), " 0:00,00");
}

TEST_F(TabellenDateienTest, DefaultsOfTheOtherTables)
{
    std::unique_ptr<HandicapTabellenTyp> h;
    EXPECT_FALSE(LadeHandicapTabelle(h));
    // Same padding rule as the Masters table: column 13 has two-digit minutes, column 18 a
    // blank-padded one.
    EXPECT_EQ(h->Geschlecht[1].Zeiten[14][13].text(), "00:00,00");
    EXPECT_EQ(h->Geschlecht[1].Zeiten[14][18].text(), " 0:00,00");

    meldungen->eintraege.clear();
    std::unique_ptr<RudolphTyp> jugend, masters;
    EXPECT_FALSE(LadeRudolphTabelle(jugend, true, RudolphJugend));
    EXPECT_FALSE(LadeRudolphTabelle(masters, true, RudolphMasters));
    EXPECT_TRUE(meldungen->eintraege.isEmpty()); // quiet
    // Youth times have one decimal place and Masters times two, checked in both padded forms.
    EXPECT_EQ(jugend->Tabellen[1][13].Zeiten[0][24].text(), " 0:00,0");
    EXPECT_EQ(jugend->Tabellen[0][0].Zeiten[14][0].text(), "00:00,0");
    EXPECT_EQ(masters->Tabellen[1][13].Zeiten[0][24].text(), " 0:00,00");
    EXPECT_EQ(masters->Tabellen[0][0].Zeiten[13][0].text(), "00:00,00");
    GibRudolphTabelleFrei(jugend);
    // Freeing resets the pointer itself, not just the table behind it.
    EXPECT_FALSE(jugend);

    std::unique_ptr<KontrollzeitenTyp> k;
    EXPECT_FALSE(LadeKontrollzeiten(k));
    EXPECT_EQ(k->Tabellen[8].Zeiten[17][1].text(), "00:00,0"); // distance 18
    EXPECT_EQ(k->Tabellen[8].Zeiten[16][1].text(), " 0:00,0");
    EXPECT_TRUE(k->Tabellen[8].Von.isEmpty());

    SchwimmerDesJahresTyp s;
    // Filling the struct with 0x55 first means each check below sees a value the loader wrote, not
    // one left over.
    std::memset(&s, 0x55, sizeof s);
    // No file is written here, yet this load reports success and fills in defaults such as 100 and
    // 255.
    EXPECT_TRUE(LadeSchwimmerDesJahres(s, true));
    EXPECT_EQ(s.Kurzbahn[5], 100);
    EXPECT_EQ(s.Maximum[0], 255);
    EXPECT_EQ(s.VereinsrekordMaximum, 255);
    EXPECT_EQ(s.TabellenPunkte[2][3], 0);
    EXPECT_TRUE(s.Jahrgaenge[2].Bis.isEmpty());

    meldungen->eintraege.clear();
    VereinsDatenTyp v;
    std::memset(&v, 0x55, sizeof v);
    EXPECT_FALSE(LadeVereinsKontakt(v, false));
    EXPECT_TRUE(v.EMail.isEmpty());
    EXPECT_EQ(v.Adresse.Land, 0);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(TabellenDateienTest, FixedTableWithTooFewRecordsKeepsItsDefaults)
{
    // Only 2 of the 4 required records: the load fails with the format message and the table keeps
    // its defaults.
    schreib(pfad("MastersTabelle.ntx"), Junk(2754, 2, 1));
    std::unique_ptr<MastersTabellenTyp> t;
    EXPECT_FALSE(LadeMastersTabelle(t));
    EXPECT_EQ(meldungen->eintraege, QStringList{formatFehler("MastersTabelle.ntx")});
    EXPECT_EQ(t->Daten[0][0].Zeiten[0][0].text(), " 0:00,00");
}

TEST_F(TabellenDateienTest, PointsTableWithoutDefaultsAndItsSave)
{
    // Saving fails while the global holds no table.
    EXPECT_FALSE(SpeichereLeistungstabelle()); // nothing loaded
    EXPECT_FALSE(LadeLeistungstabelle(G().DSVLeistungstabelle));
    EXPECT_EQ(meldungen->eintraege, QStringList{nichtGefunden("Leistungstabelle.ntx")});
    ASSERT_TRUE(G().DSVLeistungstabelle);
    // Unlike the other tables, missing points times are empty texts rather than zero times.
    EXPECT_TRUE(G().DSVLeistungstabelle->Geschlecht[0].Zeiten[0][0].isEmpty());
}

TEST_F(TabellenDateienTest, SquadNorms)
{
    KaderzeitenArray t;
    // With the quiet flag and no file, the load returns true with defaults and shows nothing.
    EXPECT_TRUE(LadeKaderzeiten(t, true));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_EQ(t[8].Nachweis, 2);
    EXPECT_EQ(t[8].Bahn, 3);
    EXPECT_EQ(t[8].Daten[1][9].Zeiten[4].text(), "00:00,00");
    EXPECT_EQ(t[8].Daten[1][9].Zeiten[3].text(), " 0:00,00");

    // Without the quiet flag the missing file fails the load and shows its message.
    EXPECT_FALSE(LadeKaderzeiten(t, false));
    EXPECT_EQ(meldungen->eintraege, QStringList{nichtGefunden("Kaderzeiten.ntx")});

    // More tables than slots: the first nine count.
    QByteArray elf = Junk(3213, 11, 3);
    // Names the first table, so the save that follows writes the file instead of deleting it.
    elf[0] = 4;
    schreib(pfad("Kaderzeiten.ntx"), elf);
    ASSERT_TRUE(LadeKaderzeiten(t, false));
    ASSERT_TRUE(SpeichereKaderzeiten(t));
    // Only 9 tables of 3213 bytes come back: 28917 bytes, the first nine of the eleven.
    EXPECT_EQ(lies(pfad("Kaderzeiten.ntx")), elf.left(9 * 3213));

    // An unnamed first table deletes the file; the ".bak" stays.
    t[0].Bezeichnung.clear();
    // The save still reports success when it deletes the file.
    ASSERT_TRUE(SpeichereKaderzeiten(t));
    EXPECT_FALSE(QFileInfo::exists(pfad("Kaderzeiten.ntx")));
    EXPECT_EQ(lies(pfad("Kaderzeiten.bak")), elf.left(9 * 3213));
}

TEST_F(TabellenDateienTest, RankingClassesLoadAtMostThirtyFive)
{
    // 40 valid classes are written; the load keeps only the first 35.
    schreib(pfad("Ranglisten.ntx"), Ranglisten(40, 2));
    JahrgangsRanglistenArray t;
    ASSERT_TRUE(LadeRanglisten(t, false));
    EXPECT_EQ(t.size(), 35u);

    // A class pointing past the 29 age-group tables is dropped with one message.
    QByteArray klassen = Junk(24, 4, 2);
    // Indexes 30 and 255 are out of range, 29 and 0 are in; the two bad records are dropped, the
    // rest keep their order, and one message covers both.
    klassen[22] = 30;
    klassen[24 + 22] = 29;
    klassen[48 + 22] = char(255);
    klassen[72 + 22] = 0;
    schreib(pfad("Ranglisten.ntx"), klassen);
    ASSERT_TRUE(LadeRanglisten(t, false));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].AK, 29);
    EXPECT_EQ(t[1].AK, 0);
    EXPECT_EQ(meldungen->eintraege, QStringList{formatFehler("Ranglisten.ntx")});
    meldungen->eintraege.clear();

    // A trailing byte makes the quiet load fail, empty the list and show no message; the missing
    // file that follows is handled the same way.
    schreib(pfad("Ranglisten.ntx"), Junk(24, 2, 2) + "x");
    EXPECT_FALSE(LadeRanglisten(t, true));
    EXPECT_TRUE(t.empty());
    QFile::remove(pfad("Ranglisten.ntx"));
    EXPECT_FALSE(LadeRanglisten(t, true));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(TabellenDateienTest, EntryStatisticsKeepEqualKeysAndDeleteWhenEmpty)
{
    QByteArray bytes = Junk(93, 2, 5);
    // Both records start with the same two bytes, so both get the key "7"; the list keeps
    // duplicates and saves both unchanged.
    bytes[0] = 7;
    bytes[1] = 0;
    bytes[93] = 7;
    bytes[94] = 0;
    schreib(pfad("Meldungsstatistik.s23"), bytes);
    MeldungsStatistikListe liste;
    ASSERT_TRUE(LadeMeldungsstatistik(liste, ".s23"));
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].Schluessel, "7");
    EXPECT_EQ(liste[1].Schluessel, "7");
    ASSERT_TRUE(SpeichereMeldungsstatistik(liste, ".s23"));
    EXPECT_EQ(lies(pfad("Meldungsstatistik.s23")), bytes);
    // With the ".s23" suffix the save writes no ".bak", so the directory holds this one file.
    EXPECT_EQ(dateien(), QStringList{"Meldungsstatistik.s23"}); // archived season: no ".bak"

    liste.clear();
    // Saving an empty list deletes the file, leaving the directory empty.
    ASSERT_TRUE(SpeichereMeldungsstatistik(liste, ".s23"));
    EXPECT_TRUE(dateien().isEmpty());

    MeldungsStatistikPersonenListe personen;
    EXPECT_FALSE(LadeMeldungsstatistikPersonen(personen, ".ntx")); // missing: quiet
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

} // namespace
