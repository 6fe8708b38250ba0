/*
 * Checks the age and age-class helpers against fixed cases: class indexes of an age, ages from a
 * year of birth or a birth date, Masters groups and labels, child age stages, relay classes by age
 * sum, class bound texts, splitting a class out of a relay team name, and relay and record class
 * lists. The fixture sets the global clock to a fixed day, so anything that reads "now" gives the
 * same answer on every run. Each test gets fresh global state, and table-driven cases stream their
 * input into the failure message.
 */
#include <gtest/gtest.h>

#include "core/Alter.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/PDaten.h"
#include "core/Rekorddaten.h"

namespace {

class Alter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixing the clock at 15 June 2025 anchors the helpers that use today's date, such as
        // IstMastersNachGeburtsdatum, to the year 2025.
        NeuerGlobalerZustand().uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    }
    // Replacing the global state again drops the clock and any relay or record tables a test
    // installed, so later tests start without them.
    void TearDown() override { NeuerGlobalerZustand(); }

    // Turns a calendar date into the Word day number that the age functions take as their date
    // parameters.
    static Word tag(int j, int m, int t) { return TagesNummer(QDate(j, m, t)); }

    static void setzeKlasse(int nr, const char* von, const char* bis, const char* name, bool masters)
    {
        // The relay table is created only on first use. The test that checks behaviour without a
        // loaded table must run its checks before calling this helper.
        if (!G().StaffelDaten)
            G().StaffelDaten = std::make_unique<StaffelTabelle>();
        Staffelklasse& k = G().StaffelDaten->klasse(nr);
        k.Von.setText(QString::fromLatin1(von));
        k.Bis.setText(QString::fromLatin1(bis));
        k.Name.setText(QString::fromUtf8(name));
        k.Masters = masters;
    }
};

} // namespace

TEST_F(Alter, AgeClassIndexOfAnAge)
{
    // From 100 on, the cases expect the mapping of the age minus 100: 106 gives 1 as 6 does, and
    // 120 gives 14 as 20 does, while 100 to 105 give 0 as 0 to 5 do.
    const std::pair<int, int> faelle[] = {
        {0, 0},    {5, 0},    {6, 1},    {17, 12},  {18, 13}, {19, 13}, {20, 14}, {24, 14},
        {25, 15},  {94, 28},  {95, 29},  {99, 29},  {100, 0}, {102, 0}, {104, 0}, {105, 0},
        {106, 1},  {120, 14},
    };
    for (const auto& [alter, klasse] : faelle)
        EXPECT_EQ(AltersklasseZuAlter(alter), klasse) << "Alter " << alter;
}

TEST_F(Alter, AgesCountYearsOnly)
{
    const Word stichtag = tag(2025, 1, 1);
    EXPECT_EQ(AlterAusJahrgang("2010", stichtag), 15);
    // The last day of the same year gives the same 15 as 1 January, because only the years are
    // subtracted: 2025 - 2010.
    EXPECT_EQ(AlterAusJahrgang("2010", tag(2025, 12, 31)), 15);
    EXPECT_EQ(AlterAusJahrgang("2025", stichtag), 0);
    EXPECT_EQ(AlterAusJahrgang("2030", stichtag), 0);
    // An empty year, "0000", or a missing or invalid date all give 0, not a huge or negative age.
    EXPECT_EQ(AlterAusJahrgang("", stichtag), 0);
    EXPECT_EQ(AlterAusJahrgang("0000", stichtag), 0);
    EXPECT_EQ(AlterAusJahrgang("2010", KeinDatum), 0);
    EXPECT_EQ(AlterAusJahrgang("2010", UngueltigesDatum), 0);

    // A birthday on 31 December counts as 25 already on 1 January 2025, because only the years
    // 2025 - 2000 are used.
    EXPECT_EQ(AlterAusGeburtsdatum(tag(2000, 12, 31), stichtag), 25);
    EXPECT_EQ(AlterAusGeburtsdatum(KeinDatum, stichtag), 0);
    // A birth date after the date's year never wraps to a large age.
    EXPECT_EQ(AlterAusGeburtsdatum(tag(2026, 3, 1), stichtag), 0);
}

TEST_F(Alter, AgeClassAtADateAndOfAYearOfBirth)
{
    // Born in 2000 and seen in 2025, the age is 25, which the index table maps to class 15.
    EXPECT_EQ(AltersklasseAmDatum(tag(2000, 5, 1), tag(2025, 6, 15)), 15);
    EXPECT_EQ(AltersklasseAmDatum(tag(2019, 12, 31), tag(2025, 1, 1)), 1);
    EXPECT_EQ(AltersklasseAmDatum(tag(2025, 6, 15), tag(2025, 6, 15)), 0); // not earlier
    EXPECT_EQ(AltersklasseAmDatum(KeinDatum, tag(2025, 6, 15)), 0);
    EXPECT_EQ(AltersklasseAmDatum(tag(2000, 5, 1), KeinDatum), 0);

    EXPECT_EQ(AltersklasseZuJahrgang("1990", tag(2025, 6, 15)), 17);
    // 2025 - 2007 = 18, and the table maps an age of 18 to class 13.
    EXPECT_EQ(AltersklasseZuJahrgang("2007", tag(2025, 6, 15)), 13);
    EXPECT_EQ(AltersklasseZuJahrgang("2030", tag(2025, 6, 15)), 0);
    // Without a year of birth there is no class (not the class of the calendar year's age).
    EXPECT_EQ(AltersklasseZuJahrgang("", tag(2025, 6, 15)), 0);
    EXPECT_EQ(AltersklasseZuJahrgang("0000", tag(2025, 6, 15)), 0);
}

TEST_F(Alter, Masters)
{
    EXPECT_FALSE(IstMastersAlter(19));
    EXPECT_TRUE(IstMastersAlter(20));
    // The clock stands in 2025: 20 on 31 December 2025 is born in 2005.
    EXPECT_TRUE(IstMastersNachGeburtsdatum(tag(2005, 12, 31)));
    EXPECT_FALSE(IstMastersNachGeburtsdatum(tag(2006, 1, 1)));
    EXPECT_FALSE(IstMastersNachGeburtsdatum(KeinDatum));

    // Groups are the age rounded down to a multiple of five: 1984 gives 41, which becomes "40". An
    // age below 20 or a year that is not all digits gives an empty text.
    EXPECT_EQ(MastersAltersgruppe("1980", "2025"), "45");
    EXPECT_EQ(MastersAltersgruppe("1984", "2025"), "40");
    EXPECT_EQ(MastersAltersgruppe("2005", "2025"), "20");
    EXPECT_EQ(MastersAltersgruppe("2010", "2025"), "");
    EXPECT_EQ(MastersAltersgruppe("", "2025"), "");
    EXPECT_EQ(MastersAltersgruppe("19x0", "2025"), "");
    EXPECT_EQ(MastersAltersgruppe("1901", "2025"), "20"); // the difference is taken modulo 100
    EXPECT_EQ(MastersAltersgruppeAmDatum("1980", tag(2025, 3, 1)), "45");
    EXPECT_EQ(MastersAltersgruppeAmDatum("1980", KeinDatum), "");

    PDatenTyp daten{};
    daten.Jahrgang.setText("1950");
    EXPECT_EQ(MastersAltersgruppeDerPerson("2025", daten), "75");

    // The label is 15 plus five times the index: 0 gives "AK 15" and 16 gives 15 + 80, "AK 95".
    EXPECT_EQ(MastersAKText(1), "AK 20");
    EXPECT_EQ(MastersAKText(0), "AK 15");
    EXPECT_EQ(MastersAKText(16), "AK 95");
}

TEST_F(Alter, ChildAgeStageAndYouthClasses)
{
    const Word d = tag(2025, 3, 1);
    // The stage depends only on the year difference at the date: ages 1 to 7 give stage 1, 8 to 10
    // give stage 2, and 11 gives 0.
    EXPECT_EQ(KindAltersstufe("2024", d), 1);
    EXPECT_EQ(KindAltersstufe("2018", d), 1);
    EXPECT_EQ(KindAltersstufe("2017", d), 2);
    EXPECT_EQ(KindAltersstufe("2015", d), 2);
    EXPECT_EQ(KindAltersstufe("2014", d), 0);
    // No year of birth known: not taken for a small child.
    EXPECT_EQ(KindAltersstufe("", d), 0);

    EXPECT_EQ(JugendklassenAlter(1), 19); // "J"
    EXPECT_EQ(JugendklassenAlter(6), 9);  // "E"
}

TEST_F(Alter, MastersRelayClassesByAgeSum)
{
    // Each row holds the lower bound, the upper bound and the upper bound when the flag is set.
    // Only the top class changes with the flag, to "u.ä.".
    const char* const erwartet[][3] = {
        {"80", "99", "99"},    {"100", "119", "119"}, {"120", "159", "159"},
        {"160", "199", "199"}, {"200", "239", "239"}, {"240", "279", "279"},
        {"280", "319", "319"}, {"320", "359", "359"}, {"360", "999", "u.ä."},
    };
    for (int k = 1; k <= 9; ++k) {
        QString von, bis;
        MastersStaffelKlasse(k, false, von, bis);
        EXPECT_EQ(von, QString::fromUtf8(erwartet[k - 1][0])) << k;
        EXPECT_EQ(bis, QString::fromUtf8(erwartet[k - 1][1])) << k;
        MastersStaffelKlasse(k, true, von, bis);
        EXPECT_EQ(bis, QString::fromUtf8(erwartet[k - 1][2])) << k;
        EXPECT_EQ(StaffelklassenBis(von), QString::fromUtf8(erwartet[k - 1][1])) << k;
    }
    // The texts start non-empty so the test shows that an out-of-range class clears both outputs.
    QString von = "x", bis = "y";
    MastersStaffelKlasse(10, false, von, bis);
    EXPECT_TRUE(von.isEmpty() && bis.isEmpty());

    // Sums below 80 have no class (0). Each row puts a sum on or next to a class border, such as
    // 119 into 2 and 120 into 3.
    const std::pair<int, int> summen[] = {{0, 0},   {79, 0},  {80, 1},  {99, 1},  {100, 2}, {119, 2},
                                          {120, 3}, {199, 4}, {200, 5}, {279, 6}, {280, 7}, {320, 8},
                                          {359, 8}, {360, 9}, {400, 9}, {999, 9}};
    for (const auto& [summe, klasse] : summen)
        EXPECT_EQ(StaffelAltersklasseZuGesamtalter(summe), klasse) << "Summe " << summe;

    EXPECT_EQ(StaffelklassenBis("120"), "159");
    // Per the cases, the lower bounds "5" and "2010" give "9999", while "150", which starts no
    // relay class, and the empty text give "999".
    EXPECT_EQ(StaffelklassenBis("5"), "9999");
    EXPECT_EQ(StaffelklassenBis("2010"), "9999");
    EXPECT_EQ(StaffelklassenBis("150"), "999");
    EXPECT_EQ(StaffelklassenBis(""), "999");
}

TEST_F(Alter, ClassBoundsAndTheirTexts)
{
    struct Fall {
        const char* von;
        const char* bis;
        bool klammern;
        const char* text;
        const char* vonDanach;
        const char* bisDanach;
    };
    // KlassenText takes both bounds by reference and may rewrite them. The last two columns hold
    // the expected bounds after the call, such as "B" becoming "100" / "119".
    const Fall faelle[] = {
        {"100", "119", false, "100 - 119", "100", "119"},
        {"45", "999", false, "45+", "45", "999"},
        {"B", "", false, "100 - 119", "100", "119"},
        {"I", "", false, "360+", "360", "999"},
        {"100", "119", true, " (100 - 119)", "100", "119"},
        {"2010", "2010", false, "2010", "2010", "2010"},
        {"", "2010", false, "0000 - 2010", "0000", "2010"},
        {"2000", "", true, " (2000 - 9999)", "2000", "9999"},
        {"", "", true, "", "", ""},   // both empty: no text and the bounds stay empty
        {"J", "", false, "J - 9999", "J", "9999"}, // only "A" .. "I" are Masters letters
        {"AB", "12", false, "AB - 12", "AB", "12"},
    };
    for (const Fall& f : faelle) {
        QString von = QString::fromLatin1(f.von), bis = QString::fromLatin1(f.bis);
        EXPECT_EQ(KlassenText(von, bis, f.klammern), QString::fromLatin1(f.text)) << f.von << "/" << f.bis;
        EXPECT_EQ(von, QString::fromLatin1(f.vonDanach));
        EXPECT_EQ(bis, QString::fromLatin1(f.bisDanach));
    }

    // Record fields are filled in the same way.
    PDatenTyp daten{};
    daten.Von.setText("C");
    EXPECT_EQ(KlassenText(daten.Von, daten.Bis, true), " (120 - 159)");
    EXPECT_EQ(daten.Von.text(), "120");
    EXPECT_EQ(daten.Bis.text(), "159");

    // Unlike KlassenText, two empty bounds give the full range "0000 - 9999", and the bounds
    // passed in are literals rather than variables.
    EXPECT_EQ(AltersbereichText("", ""), "0000 - 9999");
    EXPECT_EQ(AltersbereichText("A", ""), "80 - 99");
    EXPECT_EQ(AltersbereichText("45", "999"), "45 - 999");
}

TEST_F(Alter, SplittingTheClassFromARelayTeamName)
{
    struct Fall {
        const char* name;
        const char* nameDanach;
        const char* von;
        const char* bis;
    };
    // Columns are the name, the name after the class is cut out, and the two bounds found. Without
    // a class, the name stays unchanged and both bounds end up empty.
    const Fall faelle[] = {
        {"Team (45+) (W)", "Team (W)", "45", "999"},
        {"Team (100-119) (M)", "Team (M)", "100", "119"},
        {"Team (100 - 119) (M)", "Team (M)", "100", "119"}, // as KlassenText writes it
        {"Team (B) (G)", "Team (G)", "B", ""},
        {"Team (2010) (W)", "Team (W)", "2010", "2010"},
        {"Team (M)", "Team (M)", "", ""},
        {"Team (45+)", "Team (45+)", "", ""},     // no further ")" behind the class
        {"Team (Jugend) (M)", "Team (Jugend) (M)", "", ""},
        {"Team", "Team", "", ""},
        {"(80-99) (M)", " (M)", "80", "99"},
        // Hyphens and parentheses of the team name itself do not disturb the split.
        {"SG Rhein-Main (100-119) (W)", "SG Rhein-Main (W)", "100", "119"},
        {"Team (2000-20055) (M)", "Team (M)", "2000", "2005"}, // each bound at most 4 characters
    };
    for (const Fall& f : faelle) {
        // The bounds start as "x" and "y" so the test shows that the function overwrites them even
        // when it finds no class.
        QString name = QString::fromLatin1(f.name), von = "x", bis = "y";
        TrenneKlasseAb(name, von, bis);
        EXPECT_EQ(name, QString::fromLatin1(f.nameDanach)) << f.name;
        EXPECT_EQ(von, QString::fromLatin1(f.von)) << f.name;
        EXPECT_EQ(bis, QString::fromLatin1(f.bis)) << f.name;
    }

    // A fixed-length name field works like a QString, and its text is shortened in place.
    Str23 feld = MakeStr<23>("Staffel (120-159) (M)");
    QString von, bis;
    TrenneKlasseAb(feld, von, bis);
    EXPECT_EQ(feld.text(), "Staffel (M)");
    EXPECT_EQ(von, "120");
    EXPECT_EQ(bis, "159");
}

TEST_F(Alter, AgeSumDisplayOfARelayLineUp)
{
    // On 1 May 2025, each swimmer born in 2000 counts 25, so four such swimmers sum to 100. That
    // sum fits class B (100 - 119) but not 80 - 99.
    const Word d = tag(2025, 5, 1);
    struct Fall {
        QStringList jahrgaenge;
        const char* lagenStr;
        const char* von;
        const char* bis;
        int summe;
        bool rot;
    };
    // An empty year or "0000" adds nothing to the sum, and the line-up is still shown red when
    // fewer swimmers are counted than the stroke text names.
    const Fall faelle[] = {
        {{}, "F 4x50", "100", "119", 0, false},                                // nobody chosen
        {{"2000", "", "0000"}, "F 4x50", "100", "119", 25, true},              // one of four counted
        {{"2000", "2000", "2000", "2000"}, "F 4x50", "100", "119", 100, false}, // class B
        {{"2000", "2000", "2000", "2000"}, "F 4x50", "80", "99", 100, true},    // sum too high
        {{"2000", "2000", "2000", "2000"}, "F 4x50", "100", "120", 100, true},  // upper bound differs
        {{"1925", "1930", "1935", "1940"}, "F 4x50", "360", "u.ä.", 370, false}, // class I: lower only
        {{"1995", "1995", "1995"}, "F3x1250", "50", "100", 90, false},           // open water: numbers
        {{"1995", "1995", "1995"}, "F3x1250", "100", "150", 90, true},
        {{"2010", "2010", "2010", "2010"}, "F 4x50", "", "", 60, true},          // below every class
    };
    for (const Fall& f : faelle) {
        const StaffelGesamtalterAnzeige a = ZeigeStaffelGesamtalter(f.jahrgaenge, d, f.lagenStr,
                                                                    QString::fromUtf8(f.von), QString::fromUtf8(f.bis));
        EXPECT_EQ(a.summe, f.summe) << f.jahrgaenge.join(',').toStdString() << " " << f.lagenStr;
        EXPECT_EQ(a.rot, f.rot) << f.jahrgaenge.join(',').toStdString() << " " << f.lagenStr << " " << f.von;
    }
}

TEST_F(Alter, RelayClassLabelsAndLists)
{
    // These two checks only hold before setzeKlasse creates the relay table.
    EXPECT_TRUE(StaffelklassenListe(true).isEmpty()); // no relay table loaded
    EXPECT_EQ(StaffelklassenBezeichnung(2, true), "");

    setzeKlasse(1, "00", "99", "Offene Klasse", false);
    setzeKlasse(2, "80", "99", "Masters A", true);
    setzeKlasse(3, "360", "999", "Masters I", true);
    setzeKlasse(4, "20", "29", "Eine sehr lange Klasse", false);
    // Class 5 is left without a name on purpose, so class 6 lies behind a gap and must not appear
    // in the list.
    setzeKlasse(6, "30", "39", "Hinter der Lücke", false);

    EXPECT_EQ(StaffelklassenBezeichnung(1, true), "Offene Klasse");
    EXPECT_EQ(StaffelklassenBezeichnung(2, true), "Masters A (80-99)");
    EXPECT_EQ(StaffelklassenBezeichnung(2, false), "Masters A");
    EXPECT_EQ(StaffelklassenBezeichnung(3, true), QString::fromUtf8("Masters I (360 u.ä.)"));
    EXPECT_EQ(StaffelklassenBezeichnung(4, true), "Eine sehr lange Klas"); // cut at 20
    EXPECT_EQ(StaffelklassenBezeichnung(0, true), "");
    EXPECT_EQ(StaffelklassenBezeichnung(16, true), "");

    // The list stops at the first class without a name; the setting decides the ranges.
    G().Einstellungen->Staffelbezeichnungen = true;
    // Four entries means classes 1 to 4: the list ends at unnamed class 5. The range in entry 1
    // comes from the Staffelbezeichnungen setting set just above.
    const TextListe mitOffener = StaffelklassenListe(true);
    ASSERT_EQ(mitOffener.size(), 4);
    EXPECT_EQ(mitOffener[0], (TextListenEintrag{"Offene Klasse", 1}));
    EXPECT_EQ(mitOffener[1], (TextListenEintrag{"Masters A (80-99)", 2}));
    EXPECT_EQ(mitOffener[3].objekt, 4);

    G().Einstellungen->Staffelbezeichnungen = false;
    // The pre-filled "alt" entry must disappear: the combo is refilled, not appended to. With
    // false, the open class 1 is left out, and with the setting off the names carry no ranges.
    TextListe combo{{"alt", 99}};
    FuelleStaffelklassenCombo(combo, false);
    ASSERT_EQ(combo.size(), 3);
    EXPECT_EQ(combo[0], (TextListenEintrag{"Masters A", 2}));
    EXPECT_EQ(combo[1], (TextListenEintrag{"Masters I", 3}));
}

TEST_F(Alter, AgeClassesOfTheAgeGroupRecords)
{
    EXPECT_TRUE(RekordAltersklassenListe().isEmpty()); // no tables loaded

    // Only slot 1 of the record tables gets a table. Slot 0 stays empty, and the combo is still
    // expected to be filled from slot 1.
    G().AltersklassenrekordTabellen.resize(2);
    G().AltersklassenrekordTabellen[1] = std::make_unique<AltersklassenRekordArrayTyp>();
    AltersklassenRekordArrayTyp& t = *G().AltersklassenrekordTabellen[1];
    t.klasse(1).Name.setText("AK 6");
    t.klasse(2).Name.setText("AK 7");
    // Classes 3 to 28 stay unnamed. Unlike the relay list, the record combo skips these gaps and
    // still lists class 29.
    t.klasse(29).Name.setText("AK 95");

    TextListe combo;
    FuelleRekordAltersklassenCombo(combo);
    const TextListe erwartet{{"AK 6", 1}, {"AK 7", 2}, {"AK 95", 29}};
    EXPECT_EQ(combo, erwartet);
}
