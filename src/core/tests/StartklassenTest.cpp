/*
 * Exercises the age and class rules. These cover years of birth shifted by a meet's age rule, age
 * ranges from years, and the relay classes of entries, results and relay times. They also cover
 * qualifying-time rows, control-time classes, sport-class texts and allowed sex values. Each test
 * gets a fresh global state with a fixed clock, and the state is reset afterwards, so neither the
 * current time nor the relay class table leaks between tests. Relay classes come from
 * G().StaffelDaten, which setzeKlasse fills. Ages are counted against the cutoff day passed to
 * each call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/Datum.h"
#include "core/Global.h"
#include "core/Rekorddaten.h"
#include "core/Startklassen.h"
#include "core/TabellenDateien.h"

namespace {

class Startklassen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // NeuerGlobalerZustand replaces the whole global state and returns it. Installing a
        // FesteUhr makes any code that reads the current time see the same fixed moment.
        NeuerGlobalerZustand().uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
    }
    // Resetting again drops the clock, the relay table and any settings the test changed.
    void TearDown() override { NeuerGlobalerZustand(); }

    // Converts a calendar day into the Word day number that the functions take as cutoff.
    static Word tag(int j, int m, int t) { return TagesNummer(QDate(j, m, t)); }

    static void setzeKlasse(int nr, const char* von, const char* bis, const char* name, bool masters)
    {
        // The relay table is created on first use; klasse takes the class number counted from 1.
        if (!G().StaffelDaten)
            G().StaffelDaten = std::make_unique<StaffelTabelle>();
        Staffelklasse& k = G().StaffelDaten->klasse(nr);
        k.Von.setText(QString::fromLatin1(von));
        k.Bis.setText(QString::fromLatin1(bis));
        k.Name.setText(QString::fromLatin1(name));
        k.Masters = masters;
    }

    // Classes 1..5 and 7 defined, class 6 not: the scans must stop (or skip) there.
    static void standardKlassen()
    {
        // For the Masters classes the bounds are sums of the swimmers' ages; for the others they
        // bound each swimmer's age.
        setzeKlasse(1, "00", "99", "Offen", false);
        setzeKlasse(2, "80", "99", "Masters A", true);
        setzeKlasse(3, "100", "119", "Masters B", true);
        setzeKlasse(4, "20", "29", "AK 20", false);
        setzeKlasse(5, "10", "18", "Jugend", false);
        setzeKlasse(7, "200", "239", "Masters E", true);
        setzeKlasse(8, "360", "999", "Masters I", true);
    }

    static SNamensTyp schwimmer(const char* jahrgang)
    {
        SNamensTyp s{};
        s.Jahrgang.setText(QString::fromLatin1(jahrgang));
        return s;
    }

    static PflichtZeitenTyp zeile(const char* von, const char* bis, const char* zeit, Byte handicap = 0)
    {
        PflichtZeitenTyp z{};
        z.Von.setText(QString::fromLatin1(von));
        z.Bis.setText(QString::fromLatin1(bis));
        z.Zeit.setText(QString::fromLatin1(zeit));
        z.Handicap = handicap;
        return z;
    }
};

} // namespace

TEST_F(Startklassen, YearOfBirthByTheMeetsAgeRule)
{
    using R = BerechnungsartAlterTyp;
    struct Fall {
        R regel;
        Word stichtag;
        const char* jahrgang;
        const char* erwartet;
    };
    // Pairs of neighbouring days bracket each rule's change day. Alter_Por subtracts a year from
    // its change day on, while Alter_CanFNQ and Alter_Lux add a year until theirs. Alter_Year,
    // Alter_Date, a missing cutoff, an empty year or an unknown rule leave the text unchanged.
    const Fall faelle[] = {
        {R::Alter_Year, tag(2025, 12, 1), "2010", "2010"},
        {R::Alter_Date, tag(2025, 12, 1), "2010", "2010"},
        {R::Alter_Por, tag(2025, 9, 30), "2010", "2010"},
        {R::Alter_Por, tag(2025, 10, 1), "2010", "2009"},
        {R::Alter_CanFNQ, tag(2025, 8, 31), "2010", "2011"},
        {R::Alter_CanFNQ, tag(2025, 9, 1), "2010", "2010"},
        {R::Alter_Lux, tag(2025, 9, 15), "2010", "2011"},
        {R::Alter_Lux, tag(2025, 9, 16), "2010", "2010"},
        {R::Alter_Por, KeinDatum, "2010", "2010"},
        {R::Alter_Por, tag(2025, 11, 1), "", ""},
        {static_cast<R>(9), tag(2025, 1, 1), "2010", "2010"}, // unknown rule byte from a file
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(StichtagsJahrgang(QString::fromLatin1(f.jahrgang), f.stichtag, f.regel),
                  QString::fromLatin1(f.erwartet))
            << static_cast<int>(f.regel) << " " << DatumAlsText(f.stichtag).toStdString();
}

TEST_F(Startklassen, AgeRangeOfAnEntrysClass)
{
    QString unten, oben;
    // Years become ages in the cutoff year, and the later year gives the lower age: 2025 - 2005 =
    // 20 and 2025 - 2000 = 25.
    AltersbereichAusJahrgaengen("2000", "2005", tag(2025, 3, 1), unten, oben);
    EXPECT_EQ(unten, "20");
    EXPECT_EQ(oben, "25");
    // Bounds that are already ages pass through, except that 399 is widened to 999; 99 stays as it
    // is.
    AltersbereichAusJahrgaengen("100", "399", tag(2025, 3, 1), unten, oben);
    EXPECT_EQ(unten, "100");
    EXPECT_EQ(oben, "999");
    AltersbereichAusJahrgaengen("80", "99", tag(2025, 3, 1), unten, oben);
    EXPECT_EQ(unten, "80");
    EXPECT_EQ(oben, "99");
}

TEST_F(Startklassen, YearFilter)
{
    JahrgangsFilterTyp filter;
    // Every byte is preset to 0x5A, so any byte InitJahrgangsFilter left untouched would show up.
    std::memset(static_cast<void*>(&filter), 0x5A, sizeof filter);
    InitJahrgangsFilter(filter);
    EXPECT_TRUE(filter.Von.isEmpty());
    EXPECT_EQ(filter.Bis.text(), "9999");
    EXPECT_EQ(std::count(filter.Von.zeichen, filter.Von.zeichen + 4, 0x5A), 0); // every field cleared
    EXPECT_TRUE(IstJahrgangImBereich(filter, "1900"));
    // After init the range is open: any year passes, and so does an empty one.
    EXPECT_TRUE(IstJahrgangImBereich(filter, ""));

    filter.Von.setText("2000");
    filter.Bis.setText("2010");
    // Both bounds are inclusive.
    EXPECT_FALSE(IstJahrgangImBereich(filter, "1999"));
    EXPECT_TRUE(IstJahrgangImBereich(filter, "2000"));
    EXPECT_TRUE(IstJahrgangImBereich(filter, "2010"));
    EXPECT_FALSE(IstJahrgangImBereich(filter, "2011"));
}

TEST_F(Startklassen, RelayClassOfAnEntry)
{
    PDatenTyp daten{};
    daten.Von.setText("100");
    daten.Bis.setText("119");
    EXPECT_EQ(ErmittleMeldungsKlasse(daten, tag(2025, 3, 1)), 1); // no relay table

    standardKlassen();
    // The bounds 100 to 119 equal those of class 3.
    EXPECT_EQ(ErmittleMeldungsKlasse(daten, tag(2025, 3, 1)), 3);

    daten.Von.setText("2005"); // years of birth 2005 .. 1996 are the ages 20 .. 29 in 2025
    daten.Bis.setText("1996");
    // Years are turned into ages as in AltersbereichAusJahrgaengen, with the lower age taken from
    // Bis. So Von 2005 and Bis 1996 give the reversed range.
    EXPECT_EQ(ErmittleMeldungsKlasse(daten, tag(2025, 3, 1)), 1); // "29" .. "20" matches nothing
    daten.Von.setText("1996");
    daten.Bis.setText("2005");
    // Swapped, the years give 20 to 29, exactly the bounds of class 4.
    EXPECT_EQ(ErmittleMeldungsKlasse(daten, tag(2025, 3, 1)), 4);

    daten.Von.setText("360");
    daten.Bis.setText("399");
    // 399 is widened to 999 first, which then equals the bounds of class 8.
    EXPECT_EQ(ErmittleMeldungsKlasse(daten, tag(2025, 3, 1)), 8);

    daten.Von.setText("50");
    daten.Bis.setText("60");
    EXPECT_EQ(ErmittleMeldungsKlasse(daten, tag(2025, 3, 1)), 1);
    daten.Von.clear();
    daten.Bis.clear();
    EXPECT_EQ(ErmittleMeldungsKlasse(daten, tag(2025, 3, 1)), 1); // undefined classes have empty bounds
}

TEST_F(Startklassen, AgeInAClass)
{
    standardKlassen();
    const Word d = tag(2025, 3, 1);
    // Ages in the cutoff year: 2025 - 2000 = 25 and 2025 - 2005 = 20 both lie in 20 to 29, while
    // 1990 gives 35.
    EXPECT_TRUE(IstAlterInKlasse(4, "2000", d));
    EXPECT_TRUE(IstAlterInKlasse(4, "2005", d));
    EXPECT_FALSE(IstAlterInKlasse(4, "1990", d));
    EXPECT_FALSE(IstAlterInKlasse(4, "", d));
    EXPECT_FALSE(IstAlterInKlasse(6, "2000", d)); // not defined
    // Class numbers 0 and 16 fall outside the 15 classes and are rejected.
    EXPECT_FALSE(IstAlterInKlasse(0, "2000", d));
    EXPECT_FALSE(IstAlterInKlasse(16, "2000", d));
}

TEST_F(Startklassen, RelayClassOfAResult)
{
    standardKlassen();
    const Word d = tag(2025, 5, 1);
    struct Fall {
        QStringList jahrgaenge;
        int klasse;
    };
    // A swimmer born 2000 is 25 in 2025, so four of them sum to 100 and land in Masters B (100 to
    // 119). Four born 2003 are 22 each, which sums to 88 and gives Masters A. The scan runs upward
    // through the classes.
    const Fall faelle[] = {
        {{}, 1},                                          // no result
        {{"", "2000", "2000", "2000"}, 1},                // first swimmer without year of birth
        {{"2000", "2000", "2000", "2000"}, 3},            // sum 100
        {{"2003", "2003", "2003", "2003"}, 2},            // sum 88
        {{"2003", "2003", "2003"}, 4},                    // three Masters: sum 0, ages 22 fit "AK 20"
        {{"2003", "2003", "2003", "2010"}, 1},            // the 15-year-old leaves "AK 20"
        {{"2010", "2011", "2012", "2010"}, 5},            // youth
        {{"1975", "1975", "1975", "1975"}, 1},            // sum 200, but class 6 ends the scan
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ErmittleErgebnisKlasse(f.jahrgaenge, d), f.klasse) << f.jahrgaenge.join(',').toStdString();
}

TEST_F(Startklassen, RelayClassOfARelayTime)
{
    standardKlassen();
    const Word d = tag(2025, 5, 1);
    auto klasse = [&](const char* a, const char* b, const char* c, const char* e, bool nachGrenzen,
                      const char* von = "", const char* bis = "") {
        const SNamensTyp t[4] = {schwimmer(a), schwimmer(b), schwimmer(c), schwimmer(e)};
        return ErmittleStaffelKlasse(QString::fromLatin1(von), QString::fromLatin1(bis), nachGrenzen, t, d);
    };
    // Every swimmer's age must fit the class of the first swimmer.
    EXPECT_EQ(klasse("2010", "2011", "2012", "2010", false), 5);
    // The second swimmer, born 2003, is 22 and does not fit Jugend, so the fallback 1 results.
    EXPECT_EQ(klasse("2010", "2003", "2012", "2010", false), 1);
    EXPECT_EQ(klasse("2003", "2003", "2003", "", false), 1);
    // By bounds: the age sum, or the time's own bounds; undefined classes are skipped.
    EXPECT_EQ(klasse("2000", "2000", "2000", "2000", true), 3);
    // Unlike ErmittleErgebnisKlasse, this scan passes over the undefined class 6, so the age sum
    // 200 reaches class 7 (200 to 239).
    EXPECT_EQ(klasse("1975", "1975", "1975", "1975", true), 7);
    EXPECT_EQ(klasse("2003", "2003", "2003", "", true, "20", "29"), 4); // three Masters: sum 0
    // The time's own bounds 20 to 30 equal no class's bounds.
    EXPECT_EQ(klasse("2003", "2003", "2003", "", true, "20", "30"), 1);
}

TEST_F(Startklassen, QualifyingRowExactMode)
{
    StammDatenTyp stamm{};
    PflichtZeitenStreckenArray zeilen{};
    zeilen[0] = zeile("0000", "9999", "");  // no time entered
    zeilen[1] = zeile("0000", "9999", " 2:00,00");
    zeilen[2] = zeile("0000", "9999", " 2:10,00", 3);
    zeilen[3] = zeile("100", "119", " 2:30,00");
    // Results are row numbers counted from 1, with 0 for no row. The row without a time is passed
    // over, so handicap 0 finds row 2, and handicap 3 finds row 3, the row with that handicap.
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "", true, false, 0, "", ""), 2);
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "", true, false, 3, "", ""), 3);
    // With the fifth argument set, handicap 3 still gets row 3, but handicap 0 no longer gets row
    // 2.
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "", true, true, 3, "", ""), 3);
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "", true, true, 0, "", ""), 0);
    // The last two arguments, 119 and 100, pick row 4, whose Von is 100 and Bis 119; 99 and 80
    // match no row.
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "", true, false, 0, "119", "100"), 4);
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "", true, false, 0, "99", "80"), 0);
}

TEST_F(Startklassen, QualifyingRowByAge)
{
    StammDatenTyp stamm{};
    PflichtZeitenStreckenArray zeilen{};
    zeilen[0] = zeile("0000", "2012", " 1:00,00");
    zeilen[1] = zeile("2010", "2011", " 1:10,00");
    zeilen[2] = zeile("2010", "2011", " 1:20,00", 5);
    zeilen[3] = zeile("0000", "2025", " 1:30,00", 7);  // open row ending in the current year
    zeilen[4] = zeile("0000", "2024", "", 8);          // open row without time
    // Row 2 covers 2010 exactly and wins over row 1, which is open from 0000; 2012 lies only in
    // row 1.
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "2010", false, false, 0, "", ""), 2);  // pass 1
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "2012", false, false, 0, "", ""), 1);  // pass 3
    // Handicap 5 selects row 3, the 2010 to 2011 row carrying that handicap.
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "2011", false, false, 5, "", ""), 3);
    // 2013 is past row 1's upper year, and no row with handicap 0 covers it.
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "2013", false, false, 0, "", ""), 0);
    // Neither handicap row applies: row 4 ends in the fixed clock's current year, row 5 has no
    // time, and both calls yield 0.
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "2020", false, false, 7, "", ""), 0);
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "2020", false, false, 8, "", ""), 0);

    // The age rule moves the year of birth before the rows are compared.
    stamm.Stichtag = tag(2025, 10, 1);
    stamm.BerechnungsArtAlter = BerechnungsartAlterTyp::Alter_Por;
    // With this cutoff, Alter_Por turns 2012 into 2011, as in the age-rule test, so row 2 fits.
    EXPECT_EQ(SuchePflichtzeit(stamm, zeilen, "2012", false, false, 0, "", ""), 2);
}

TEST_F(Startklassen, CompletingTheLowerYearOfARow)
{
    PflichtZeitenStreckenArray zeilen{};
    zeilen[0] = zeile("2008", "2010", "");
    zeilen[1] = zeile("0000", "9999", "");
    zeilen[2] = zeile("0000", "2015", "");
    zeilen[3] = zeile("2000", "2001", "");
    // Rows are counted from 1. Row 2's Von of 0000 becomes the previous row's Bis plus one: 2010 +
    // 1 = 2011.
    ErgaenzeVonJahrgang(zeilen, 2);
    EXPECT_EQ(zeilen[1].Von.text(), "2011");
    ErgaenzeVonJahrgang(zeilen, 3);
    EXPECT_EQ(zeilen[2].Von.text(), "0000"); // the previous row is open upwards
    // A Von that is already filled in stays as it is.
    ErgaenzeVonJahrgang(zeilen, 4);
    EXPECT_EQ(zeilen[3].Von.text(), "2000");
    zeilen[0].Von.setText("0000");
    ErgaenzeVonJahrgang(zeilen, 1); // no row before the first
    ErgaenzeVonJahrgang(zeilen, 31);
    EXPECT_EQ(zeilen[0].Von.text(), "0000");
}

TEST_F(Startklassen, ControlTimeClass)
{
    KontrollzeitenTyp k{};
    const char* const grenzen[9][2] = {{"8", "9"},   {"10", "11"}, {"12", "13"}, {"14", "15"}, {"16", "17"},
                                       {"18", "19"}, {"20", "24"}, {"25", "29"}, {"30", "34"}};
    // Nine age ranges, one per control-time table; the results number the tables from 1.
    for (int i = 0; i < 9; ++i) {
        k.Tabellen[i].Von.setText(QString::fromLatin1(grenzen[i][0]));
        k.Tabellen[i].Bis.setText(QString::fromLatin1(grenzen[i][1]));
    }
    const Word d = tag(2025, 5, 1);
    // Ages at the cutoff: born 2016 is 9, table 1 (8 to 9); born 2013 is 12, table 3; born 1991 is
    // 34, table 9. An age that no table covers, or an empty year, gives 1.
    EXPECT_EQ(KontrollzeitenKlasse(k, "2016", d), 1);
    EXPECT_EQ(KontrollzeitenKlasse(k, "2013", d), 3);
    EXPECT_EQ(KontrollzeitenKlasse(k, "1991", d), 9);
    EXPECT_EQ(KontrollzeitenKlasse(k, "1980", d), 1); // older than every class
    EXPECT_EQ(KontrollzeitenKlasse(k, "", d), 1);

    // The season's control times and persons.
    EXPECT_EQ(KontrollzeitenKlasse("2013", d), 1); // none loaded
    G().KontrollzeitenDaten = std::make_unique<KontrollzeitenTyp>(k);
    EXPECT_EQ(KontrollzeitenKlasse("2013", d), 3);
    G().Personentabelle.resize(5);
    G().Personentabelle[3] = std::make_unique<PersonenGesamtTyp>();
    G().Personentabelle[3]->Person.Jahrgang.setText("2011");
    // This overload takes an index into G().Personentabelle: born 2011 means age 14, table 4.
    // Index 0, an empty slot or an index past the end each give 1.
    EXPECT_EQ(KontrollzeitenKlasseDerPerson(3, d), 4);
    EXPECT_EQ(KontrollzeitenKlasseDerPerson(0, d), 1);
    EXPECT_EQ(KontrollzeitenKlasseDerPerson(2, d), 1);   // empty slot
    EXPECT_EQ(KontrollzeitenKlasseDerPerson(900, d), 1); // beyond the table
}

TEST_F(Startklassen, SportClassTexts)
{
    struct Fall {
        int wert;
        int art;
        bool nurZahl;
        const char* text;
    };
    // art 1, 2 and 3 give the prefixes S, SB and SM, and the text is padded to four characters.
    // Value 15 reads AB and 16 reads ?. With nurZahl only the number shows, and one-digit values
    // are right-aligned in two characters.
    const Fall faelle[] = {
        {9, 2, false, "SB9 "}, {5, 1, false, "S5  "}, {14, 3, false, "SM14"}, {15, 1, false, "AB  "},
        {16, 1, false, "?   "}, {9, 1, true, " 9  "}, {12, 3, true, "12  "},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(HandicapKlassenText(f.wert, f.art, f.nurZahl), QString::fromLatin1(f.text)) << f.wert << " " << f.art;

    const Byte klassen[3] = {5, 4, 5};
    // One class per art in order, the padding dropped, joined with slashes inside parentheses.
    EXPECT_EQ(HandicapKlassenListe(klassen), "(S5/SB4/SM5)");
    const Byte andere[3] = {15, 16, 0};
    EXPECT_EQ(HandicapKlassenListe(andere), "(AB/?/SM0)");

    // In LagenName's numbering, strokes 1, 2 and 4 (butterfly, backstroke, freestyle) map to art
    // 1. Stroke 3 (breaststroke) maps to art 2, stroke 5 (medley) to art 3, and 0 and 6 to none.
    const int arten[] = {0, 1, 1, 2, 1, 3, 0};
    for (int lage = 0; lage <= 6; ++lage)
        EXPECT_EQ(HandicapArtZuLage(lage), arten[lage]) << lage;

    const Byte person[3] = {5, 4, 3};
    // When the first argument is set, the result is person[art - 1], so art 2 gives 4. A false
    // flag, or an art outside 1 to 3, gives 0.
    EXPECT_EQ(HandicapKlasseFuerArt(true, 2, person), 4);
    EXPECT_EQ(HandicapKlasseFuerArt(false, 2, person), 0);
    EXPECT_EQ(HandicapKlasseFuerArt(true, 0, person), 0);
    EXPECT_EQ(HandicapKlasseFuerArt(true, 4, person), 0);
}

TEST_F(Startklassen, ClassTextWithSportClass)
{
    PDatenTyp daten{};
    daten.Von.setText("100");
    daten.Bis.setText("119");
    daten.Handicap = true;
    daten.Handicaps[0] = 5;
    // The second argument adds the sport class when daten.Handicap is set. The third switches
    // between the bracketed form with a leading space and the plain form.
    EXPECT_EQ(KlassenTextMitHandicap(daten, true, true), " (100 - 119) (5)");
    EXPECT_EQ(KlassenTextMitHandicap(daten, true, false), "100 - 119 5");
    EXPECT_EQ(KlassenTextMitHandicap(daten, false, true), " (100 - 119)");
    daten.Handicap = false;
    EXPECT_EQ(KlassenTextMitHandicap(daten, true, true), " (100 - 119)");
    daten.Von.setText("B");
    daten.Bis.clear();
    EXPECT_EQ(KlassenTextMitHandicap(daten, true, false), "100 - 119");
    EXPECT_EQ(daten.Von.text(), "B"); // the entry keeps its own bounds

    Byte klassen[3] = {5, 4, 3};
    Bool8 handicap = true;
    LoescheHandicaps(handicap, klassen);
    EXPECT_FALSE(handicap);
    EXPECT_EQ(klassen[0] + klassen[1] + klassen[2], 0);
}

TEST_F(Startklassen, SexValues)
{
    // Values 1 and 2 are always allowed; 3 is allowed only once AuchDivers is set.
    EXPECT_TRUE(IstGeschlechtErlaubt(1));
    EXPECT_TRUE(IstGeschlechtErlaubt(2));
    EXPECT_FALSE(IstGeschlechtErlaubt(3));
    G().Einstellungen->AuchDivers = true;
    EXPECT_TRUE(IstGeschlechtErlaubt(3));
    EXPECT_TRUE(IstGeschlechtErlaubt(1));

    EXPECT_FALSE(IstGueltigesStaffelGeschlecht(0));
    EXPECT_TRUE(IstGueltigesStaffelGeschlecht(1));
    EXPECT_TRUE(IstGueltigesStaffelGeschlecht(3));
    EXPECT_FALSE(IstGueltigesStaffelGeschlecht(4));

    EXPECT_EQ(LenexAlterAttribut(0), "agetotal");
    EXPECT_EQ(LenexAlterAttribut(1), "age");
}
