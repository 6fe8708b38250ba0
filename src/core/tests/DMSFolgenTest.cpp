/*
 * Checks the DMS order tables: a swim-order position maps to an event number, an optimisation
 * index and a distance code, including the sex-dependent long freestyle at position 8. Other tests
 * cover the Masters orders and rows, competition numbers, team lists built from the person table,
 * and the checks for named entries in a line-up. Each test starts from freshly reset global state,
 * so the distance-label setting switched on in one test does not reach the others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/DMSFolgen.h"
#include "core/Global.h"

namespace {

class DMSFolgenTest : public ::testing::Test {
protected:
    void SetUp() override { NeuerGlobalerZustand(); }
};

TEST_F(DMSFolgenTest, PositionenMitStreckeUndOptimierungsIndex)
{
    // Each row holds a position, its event number, its optimisation index and its code. A code is
    // a stroke letter plus a right-aligned four-character distance, as "B  50".
    struct Fall {
        int position, nr, index;
        const char* code;
    } faelle[] = {
        {1, 20, 16, "L 100"},
        {2, 16, 12, "F 200"},
        {3, 11, 8, "B 100"},
        {4, 8, 6, "R 200"},
        {5, 3, 2, "S 100"},
        {6, 10, 7, "B  50"},
        {7, 21, 17, "L 200"},
        {8, 19, 15, "F1500"},
        {9, 2, 1, "S  50"},
        {10, 12, 9, "B 200"},
        {11, 7, 5, "R 100"},
        {12, 4, 3, "S 200"},
        {13, 14, 10, "F  50"},
        {14, 22, 18, "L 400"},
        {15, 6, 4, "R  50"},
        {16, 17, 13, "F 400"},
        {17, 15, 11, "F 100"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.position);
        EXPECT_EQ(DMSStreckenNrZuPosition(f.position, 1, false), f.nr);
        EXPECT_EQ(DMSOptimierungsIndexZuPosition(f.position, 1, false), f.index);
        EXPECT_EQ(DMSStreckeZuPosition(f.position, 1, false, true), QString::fromLatin1(f.code));
        // DMSStreckenfolge counts from 0, so it takes position - 1.
        EXPECT_EQ(DMSStreckenfolge(f.position - 1), QString::fromLatin1(f.code));
        // Sex and swap flag only matter at position 8.
        if (f.position != 8) {
            for (int geschlecht : {1, 2})
                for (bool tausch : {false, true})
                    EXPECT_EQ(DMSStreckenNrZuPosition(f.position, geschlecht, tausch), f.nr);
        }
    }
    // The list has an eighteenth code, "F 800", the other choice for position 8.
    EXPECT_EQ(DMSStreckenfolge(17), "F 800");
    // Indices outside 0..17 give an empty text.
    for (int aussen : {-1, 18})
        EXPECT_EQ(DMSStreckenfolge(aussen), QString());
    // Positions outside 1..17 give 0 or an empty text.
    for (int aussen : {0, 18}) {
        EXPECT_EQ(DMSStreckenNrZuPosition(aussen, 1, false), 0);
        EXPECT_EQ(DMSOptimierungsIndexZuPosition(aussen, 1, false), 0);
        EXPECT_EQ(DMSStreckeZuPosition(aussen, 1, false, true), QString());
    }
}

TEST_F(DMSFolgenTest, Position8WechseltZwischen800Und1500)
{
    struct Fall {
        int geschlecht;
        bool tausch;
        int nr, index;
        const char* code;
    } faelle[] = {
        {1, false, 19, 15, "F1500"},
        {2, false, 18, 14, "F 800"},
        {1, true, 18, 14, "F 800"},
        {2, true, 19, 15, "F1500"},
        {0, false, 18, 14, "F 800"},
        {3, true, 18, 14, "F 800"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.geschlecht << " " << f.tausch);
        EXPECT_EQ(DMSStreckenNrZuPosition(8, f.geschlecht, f.tausch), f.nr);
        EXPECT_EQ(DMSOptimierungsIndexZuPosition(8, f.geschlecht, f.tausch), f.index);
        EXPECT_EQ(DMSStreckeZuPosition(8, f.geschlecht, f.tausch, true), QString::fromLatin1(f.code));
    }
}

TEST_F(DMSFolgenTest, StreckeNachNummerStattPosition)
{
    // With the last argument false, the first argument is an event number, not a position: event 8
    // is "R 200".
    EXPECT_EQ(DMSStreckeZuPosition(8, 1, false, false), "R 200");
    EXPECT_EQ(DMSStreckeZuPosition(19, 1, false, false), "F1500");
    EXPECT_EQ(DMSStreckeZuPosition(0, 1, false, false), QString());
    EXPECT_EQ(DMSStreckeZuPosition(26, 1, false, false), "F10000"); // not cut to another distance
}

TEST_F(DMSFolgenTest, OptimierungsIndizes)
{
    // Index i maps to nummern[i - 1]; event numbers 1, 5, 9 and 13 have no index.
    const int nummern[] = {2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int i = 1; i <= 18; ++i) {
        EXPECT_EQ(StreckenNrZuOptimierungsIndex(i), nummern[i - 1]) << i;
        EXPECT_EQ(DMSEingabeIndex(i), i);
        EXPECT_TRUE(IstDMSOptimierungsStrecke(i));
        // Index 15 is the only one that is not a Masters optimisation event.
        EXPECT_EQ(IstMastersDMSOptimierungsStrecke(i), i != 15) << i;
    }
    EXPECT_EQ(StreckenNrZuOptimierungsIndex(0), 0);
    EXPECT_EQ(StreckenNrZuOptimierungsIndex(19), 0);
    EXPECT_FALSE(IstMastersDMSOptimierungsStrecke(0));
    EXPECT_FALSE(IstMastersDMSOptimierungsStrecke(19));

    // Masters rows skip index 15 (1500 m freestyle).
    const int zeilen[][2] = {{1, 1}, {14, 14}, {15, 16}, {16, 17}, {17, 18}};
    for (const auto& z : zeilen)
        EXPECT_EQ(MastersDMSEingabeIndex(z[0]), z[1]) << z[0];
    for (int zeile = 1; zeile <= 17; ++zeile)
        EXPECT_TRUE(IstMastersDMSOptimierungsStrecke(MastersDMSEingabeIndex(zeile))) << zeile;
}

TEST_F(DMSFolgenTest, MastersFolgen)
{
    const int nummern[2][12]
        = {{16, 11, 6, 3, 21, 18, 10, 7, 4, 20, 17, 15}, {16, 11, 8, 3, 21, 14, 12, 7, 2, 22, 17, 15}};
    // Two Masters orders of 12 positions each, given by event number and by optimisation index.
    const int indizes[2][12] = {{12, 8, 4, 2, 17, 14, 7, 5, 3, 16, 13, 11}, {12, 8, 6, 2, 17, 10, 9, 5, 1, 18, 13, 11}};
    for (int folge = 1; folge <= 2; ++folge)
        for (int p = 1; p <= 12; ++p) {
            SCOPED_TRACE(testing::Message() << folge << " " << p);
            const int nr = nummern[folge - 1][p - 1];
            const int index = indizes[folge - 1][p - 1];
            EXPECT_EQ(MastersDMSStreckenNrZuPosition(folge, p), nr);
            EXPECT_EQ(StreckenNrZuOptimierungsIndex(index), nr);
            // The Masters row drops by one above index 15, the index it leaves out; order 2,
            // position 10 has index 18 and row 17.
            EXPECT_EQ(MastersDMSIndexZuPosition(folge, p), index > 15 ? index - 1 : index);
            // The place in the Masters list leads back to the optimisation index.
            EXPECT_EQ(MastersDMSEingabeIndex(MastersDMSIndexZuPosition(folge, p)), index);
            // The distance text is the standard distance of the event number.
            EXPECT_EQ(MastersDMSStreckeZuPosition(p, folge), StandardStrecken(nr));
        }
    EXPECT_EQ(MastersDMSIndexZuPosition(2, 10), 17); // L 400
    EXPECT_EQ(MastersDMSIndexZuPosition(1, 6), 14); // F 800
    EXPECT_EQ(MastersDMSIndexZuPosition(0, 1), 0);
    EXPECT_EQ(MastersDMSIndexZuPosition(3, 1), 0);
    EXPECT_EQ(MastersDMSIndexZuPosition(1, 13), 0);
    EXPECT_EQ(MastersDMSStreckeZuPosition(0, 1), QString());

    for (int p = 0; p <= 13; ++p) {
        // These are exactly the positions where both orders put the same event, for example
        // position 1 with event 16 in both.
        const bool gleich = p == 1 || p == 2 || p == 4 || p == 5 || p == 8 || p == 11 || p == 12;
        EXPECT_EQ(IstMastersDMSPositionGleich(p), gleich) << p;
    }

    // With this setting the label becomes distance then stroke letter, without the padding, as in
    // "50 R".
    G().Einstellungen->StreckenBezeichnungen = true;
    EXPECT_EQ(MastersDMSStreckeZuPosition(1, 1), "200 F");
    EXPECT_EQ(MastersDMSStreckeZuPosition(6, 1), "800 F");
    EXPECT_EQ(MastersDMSStreckeZuPosition(3, 1), "50 R");
}

TEST_F(DMSFolgenTest, WettkampfNummern)
{
    // The arguments are section, position and swap flag. Each position has two numbers per
    // section, 34 per section, and the swap picks the lower one, as 35 against 36.
    EXPECT_EQ(DMSWettkampfNr(2, 1, false), 36);
    EXPECT_EQ(DMSWettkampfNr(2, 1, true), 35);
    EXPECT_EQ(DMSWettkampfNr(1, 1, true), 1);
    EXPECT_EQ(DMSWettkampfNr(1, 17, false), 34);
    // The last position of section 2 is the last entry slot.
    EXPECT_EQ(DMSWettkampfNr(2, 17, false), AnzahlDMSMeldePlaetze);
}

TEST_F(DMSFolgenTest, LangeFreistilstrecke)
{
    EXPECT_EQ(LangeFreistilstrecke(0), "1500");
    EXPECT_EQ(LangeFreistilstrecke(1), "800");
}

std::unique_ptr<PersonenGesamtTyp> Person(Byte dms, Byte masters)
{
    // Sets only the two team numbers, which are all the team list reads.
    auto p = std::make_unique<PersonenGesamtTyp>();
    p->Person.DMSMannschaft = dms;
    p->Person.MastersDMSMannschaft = masters;
    return p;
}

TEST_F(DMSFolgenTest, MannschaftenListe)
{
    PersonenTabelleTyp tabelle;
    tabelle.push_back(Person(7, 7)); // slot 0, the default person, is never read
    tabelle.push_back(Person(2, 0));
    tabelle.push_back(nullptr);
    tabelle.push_back(Person(1, 3));
    tabelle.push_back(Person(2, 3));
    tabelle.push_back(Person(0, 0));
    tabelle.push_back(Person(12, 1));
    tabelle.push_back(Person(5, 5)); // beyond the count

    // The list skips slot 0, null persons and team 0, merges duplicates and sorts by text, so
    // "12." comes before "2.". With a count of 6, slot 7 is not read.
    const TextListe dms = DMSMannschaftenListe(tabelle, 6, true);
    EXPECT_EQ(dms, (TextListe {{"1. Mannschaft", 1}, {"12. Mannschaft", 12}, {"2. Mannschaft", 2}}));
    const TextListe masters = DMSMannschaftenListe(tabelle, 6, false);
    EXPECT_EQ(masters, (TextListe {{"1. Mannschaft", 1}, {"3. Mannschaft", 3}}));

    // A count above the table size reads up to its end, which adds team 5 from slot 7.
    EXPECT_EQ(DMSMannschaftenListe(tabelle, 100, true).size(), 4); // count above the table
    EXPECT_TRUE(DMSMannschaftenListe(tabelle, 0, true).isEmpty());
    EXPECT_TRUE(DMSMannschaftenListe(PersonenTabelleTyp {}, 5, true).isEmpty());
}

MeldungsTyp Meldung(const char* vorname, const char* nachname)
{
    MeldungsTyp m;
    m.Daten.Daten.Vorname.setText(QString::fromLatin1(vorname));
    m.Daten.Daten.Nachname.setText(QString::fromLatin1(nachname));
    return m;
}

TEST_F(DMSFolgenTest, DMSMeldungenJeGeschlecht)
{
    MeldungsArrayTyp listen(1000);
    // An empty line-up: entries without names in every slot.
    for (int platz = 1; platz <= AnzahlDMSMeldePlaetze; ++platz)
        listen[static_cast<size_t>(platz)].push_back(Meldung("", ""));
    // Entries without a first or last name do not count.
    EXPECT_FALSE(HatDMSMeldungen(listen, 0));
    EXPECT_FALSE(HatDMSMeldungen(listen, 1));

    // A named entry anywhere in a slot's list counts. Slot 67 is odd, so it counts only for
    // argument 1, the women.
    listen[67].push_back(Meldung("Anna", "Meier")); // a women's slot, behind a nameless entry
    EXPECT_FALSE(HatDMSMeldungen(listen, 0));
    EXPECT_TRUE(HatDMSMeldungen(listen, 1));

    listen[67].clear();
    listen[69].push_back(Meldung("Otto", "")); // beyond the two sections
    // Slot 0 is not an entry slot and is ignored.
    listen[0].push_back(Meldung("Otto", ""));
    EXPECT_FALSE(HatDMSMeldungen(listen, 0));
    // A first name alone is enough here. Even slot 68 counts for argument 0 only.
    listen[68].push_back(Meldung("Otto", ""));
    EXPECT_TRUE(HatDMSMeldungen(listen, 0));
    EXPECT_FALSE(HatDMSMeldungen(listen, 1));

    // A short table is read only as far as it goes.
    MeldungsArrayTyp kurz(3);
    kurz[2].push_back(Meldung("Otto", ""));
    // Slot 2 is even, so it counts for argument 0.
    EXPECT_TRUE(HatDMSMeldungen(kurz, 0));
    EXPECT_FALSE(HatDMSMeldungen(MeldungsArrayTyp {}, 0));
}

TEST_F(DMSFolgenTest, MastersMeldungenBrauchenNachnamen)
{
    MeldungsArrayTyp listen(1000);
    // A first name alone does not count for Masters; slot 25 lies past the slots that are checked.
    listen[24].push_back(Meldung("Anna", ""));
    listen[25].push_back(Meldung("Anna", "Meier"));
    EXPECT_FALSE(HatMastersDMSMeldungen(listen));
    // A surname alone is enough, even behind another entry in the same slot.
    listen[24].push_back(Meldung("", "Meier"));
    EXPECT_TRUE(HatMastersDMSMeldungen(listen));
    EXPECT_FALSE(HatMastersDMSMeldungen(MeldungsArrayTyp(5)));
}

} // namespace
