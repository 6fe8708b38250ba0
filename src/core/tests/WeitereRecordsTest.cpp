/*
 * Tests how MannschaftDerPerson finds a swimmer's team in the global person table, the counters of
 * TAuswertungStatistiken, and the Nummern bit set. The fixture resets the global state before and
 * after each test because the Person helper writes into that table, growing it so that slot nr
 * exists. Ergebnis builds a result holding only the names and the year of birth to look up.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/WeitereRecords.h"

namespace {

class WeitereRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { NeuerGlobalerZustand(); }
    void TearDown() override { NeuerGlobalerZustand(); }

    static void Person(Word nr, const char* vorname, const char* nachname, const char* jahrgang, Byte mannschaft,
                       const char* geburtsname = "", Word gueltigBis = 0)
    {
        auto& tabelle = G().Personentabelle;
        if (tabelle.size() <= nr)
            tabelle.resize(nr + 1u);
        auto p = std::make_unique<PersonenGesamtTyp>();
        p->Person.No = nr;
        p->Person.Vorname.setText(vorname);
        p->Person.Nachname.setText(nachname);
        p->Person.Jahrgang.setText(jahrgang);
        p->Person.Geburtsname.setText(geburtsname);
        p->Person.GeburtsnameGueltigBis = gueltigBis;
        p->Person.Mannschaft = mannschaft;
        tabelle[nr] = std::move(p);
    }

    static PErgebnisTyp Ergebnis(const char* vorname, const char* nachname, const char* jahrgang)
    {
        PErgebnisTyp e;
        e.Daten.Vorname.setText(vorname);
        e.Daten.Nachname.setText(nachname);
        e.Daten.Jahrgang.setText(jahrgang);
        return e;
    }
};

} // namespace

TEST_F(WeitereRecordsTest, TeamOfAResultsSwimmer)
{
    Person(2, "Hans", "Meier", "2010", 3);
    Person(5, "Lena", "Schulze", "2011", 4, "Krause", 40000);
    Person(6, "Tom", "Berg", "2009", 5, "Tal", 0);
    struct Fall {
        const char *vorname, *nachname, *jahrgang;
        Byte mannschaft;
    };
    // A person matches when the first name, surname and year of birth are equal byte by byte, and
    // the birth name counts as the surname only when GeburtsnameGueltigBis is not 0. Without a
    // match the team is 0.
    const Fall faelle[] = {
        {"Hans", "Meier", "2010", 3},
        {"Hans", "Meier", "2011", 0},   // another year of birth
        {"hans", "Meier", "2010", 0},   // names compare byte by byte
        {"Lena", "Schulze", "2011", 4},
        {"Lena", "Krause", "2011", 4},  // the birth name, which has a validity date
        {"Tom", "Tal", "2009", 0},      // a birth name without validity date does not count
        {"Niemand", "", "", 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(MannschaftDerPerson(Ergebnis(f.vorname, f.nachname, f.jahrgang)), f.mannschaft)
            << f.vorname << " " << f.nachname << " " << f.jahrgang;
}

TEST_F(WeitereRecordsTest, TheDefaultPersonInSlotZeroIsNeverFound)
{
    // Slot 0 is skipped, so even empty names that match give 0, and an empty table gives 0 as
    // well.
    Person(0, "", "", "", 7);
    EXPECT_EQ(MannschaftDerPerson(Ergebnis("", "", "")), 0);
    G().Personentabelle.clear();
    EXPECT_EQ(MannschaftDerPerson(Ergebnis("", "", "")), 0);
}

TEST_F(WeitereRecordsTest, CountersOfAnEvaluatedCompetition)
{
    TAuswertungStatistiken s("Bezirksmeisterschaften");
    EXPECT_EQ(s.Wettkampf, "Bezirksmeisterschaften");
    s.Teilnehmer[0] << "A" << "B";
    s.Teilnehmer[1] << "Staffel";
    s.AnzahlStarts[0] = 5;
    s.AnzahlErgebnisse[1] = 2;
    s.AnzahlSaisonBestzeiten[0] = 4;
    s.AnzahlEwigeBestzeiten[1] = 1;
    s.AnzahlVereinsSaisonBestzeiten[0] = 6;
    s.AnzahlAltersklassenrekorde[1] = 7;
    s.AnzahlVereinsrekorde[0] = 8;
    // The column is 0 for single swimmers and 1 for relays. Rows 1 to 8 give the number of
    // participants, then the starts, results, season bests, all-time bests, club season bests,
    // age-group records and club records. Rows 0 and 9 are 0 here, as are columns outside 0 and 1.
    const int erwartet[10][2] = {{0, 0}, {2, 1}, {5, 0}, {0, 2}, {4, 0}, {0, 1}, {6, 0}, {0, 7}, {8, 0}, {0, 0}};
    for (int zeile = 0; zeile < 10; ++zeile)
        for (int staffel = 0; staffel < 2; ++staffel)
            EXPECT_EQ(s.GetWert(zeile, staffel), erwartet[zeile][staffel]) << zeile << "/" << staffel;
    EXPECT_EQ(s.GetWert(2, 2), 0);
    EXPECT_EQ(s.GetWert(2, -1), 0);

    EXPECT_EQ(s.GetStatusAnzahl(), 0);
    s.AnzahlProStatus[0][0] = 3; // state 1 is not counted by GetStatusAnzahl
    s.AnzahlProStatus[1][2] = 1; // state 3 by relays
    s.AnzahlProStatus[0][6] = 2; // state 7
    // StatusVorhanden(n) reads AnzahlProStatus at index n - 1 in either column, so 0 and 8 give
    // false here.
    EXPECT_TRUE(s.StatusVorhanden(1));
    EXPECT_TRUE(s.StatusVorhanden(3));
    EXPECT_FALSE(s.StatusVorhanden(2));
    EXPECT_FALSE(s.StatusVorhanden(0));
    EXPECT_FALSE(s.StatusVorhanden(8));
    // States 3 and 7 are present, and state 1 is left out, so the count is 2.
    EXPECT_EQ(s.GetStatusAnzahl(), 2);
}

TEST_F(WeitereRecordsTest, ByteSetsUseTheBitOfEachMember)
{
    Nummern n{};
    EXPECT_TRUE(n.istLeer());
    // Member n sets bit n % 8 of byte n / 8: 9 gives 0x02 in byte 1, and 255 gives 0x80 in byte
    // 31.
    n.setze(0);
    n.setze(9);
    n.setze(255);
    EXPECT_EQ(n.bits[0], 0x01);
    EXPECT_EQ(n.bits[1], 0x02);
    EXPECT_EQ(n.bits[31], 0x80);
    EXPECT_TRUE(n.enthaelt(9));
    EXPECT_FALSE(n.enthaelt(8));
    n.entferne(9);
    EXPECT_FALSE(n.enthaelt(9));
    EXPECT_FALSE(n.istLeer());
}
