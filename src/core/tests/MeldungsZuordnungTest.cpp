/*
 * Tests the helpers that match entries. IstMeldungDerPerson decides whether an entry belongs to a
 * swimmer, and IstGleicheStrecke whether two events count as the same.
 * FindeJahrgangsklasseZuPerson picks the fitting year class for a person or a relay team from a
 * list. Daten and Klasse build zeroed records with only the fields these checks read.
 */
#include <gtest/gtest.h>

#include "core/Datum.h"
#include "core/IDListen.h"
#include "core/MeldungsZuordnung.h"

namespace {

PDatenTyp Daten(const QString& vorname, const QString& nachname, const QString& jahrgang, Byte geschlecht,
    const QString& passNr = "123456")
{
    PDatenTyp d = NullRecord<PDatenTyp>();
    d.Vorname.setText(vorname);
    d.Nachname.setText(nachname);
    d.Jahrgang.setText(jahrgang);
    d.Geschlecht = geschlecht;
    d.PassNr.setText(passNr);
    return d;
}

JahrgangsTyp Klasse(const char* von, const char* bis, Byte geschlecht)
{
    JahrgangsTyp k = NullRecord<JahrgangsTyp>();
    k.Von.setText(von);
    k.Bis.setText(bis);
    k.Geschlecht = geschlecht;
    return k;
}

// Names are compared upper-cased, and year and sex must be equal. A different pass number rejects
// the match. Once the entry's PassNr is "12/34", the different number no longer stands in the way.
TEST(MeldungsZuordnung, AnEntryBelongsToTheSwimmerByNamesInCapitalsSexYearAndID)
{
    MeldungsTyp m;
    m.Daten.Daten = Daten("Anna", "Meier", "2012", 2);
    EXPECT_TRUE(IstMeldungDerPerson(m, Daten("ANNA", "meier", "2012", 2)));
    EXPECT_FALSE(IstMeldungDerPerson(m, Daten("Anna", "Meier", "2011", 2)));
    EXPECT_FALSE(IstMeldungDerPerson(m, Daten("Anna", "Meier", "2012", 1)));
    EXPECT_FALSE(IstMeldungDerPerson(m, Daten("Anna", "Meier", "2012", 2, "654321")));
    m.Daten.Daten.PassNr.setText("12/34");
    EXPECT_TRUE(IstMeldungDerPerson(m, Daten("Anna", "Meier", "2012", 2, "654321")));
}

// A different Nr keeps the events equal, and so do WKArt 'E' and 'V'. 'S', or a different sex,
// makes them differ.
TEST(MeldungsZuordnung, EqualEventsDifferOnlyByNothingThatCounts)
{
    StreckenTyp a = NullRecord<StreckenTyp>();
    a.Strecke.setText("100");
    a.Bezeichnung = 4;
    a.Counter = 1;
    a.Geschlecht = 1;
    a.WKArt = 'E';
    StreckenTyp b = a;
    b.Nr = 7;
    b.WKArt = 'V'; // both enterable
    EXPECT_TRUE(IstGleicheStrecke(a, b));
    b.WKArt = 'S';
    EXPECT_FALSE(IstGleicheStrecke(a, b));
    b = a;
    b.Geschlecht = 2;
    EXPECT_FALSE(IstGleicheStrecke(a, b));
}

// The open class 0000–9999 comes first in the list, yet the 2012 girl gets class [1], so a bounded
// class wins over the open one. The 2014 boy fits only the mixed class [2], which has sex 3. A
// 2016 girl fits no bounded class and falls back to [0]. A 2016 boy finds none, because [0] is for
// sex 2 only.
TEST(MeldungsZuordnung, YearClassesWithALowerBoundComeFirstAndMixedClassesTakeEitherSex)
{
    const JahrgangsListe klassen {Klasse("0000", "9999", 2), Klasse("2010", "2013", 2), Klasse("2010", "2014", 3)};
    const PDatenTyp anna = Daten("Anna", "Meier", "2012", 2);
    EXPECT_EQ(FindeJahrgangsklasseZuPerson(klassen, anna, BerechnungsartAlterTyp::Alter_Year, 0), &klassen[1]);
    EXPECT_EQ(
        FindeJahrgangsklasseZuPerson(klassen, Daten("Tom", "Kurz", "2014", 1), BerechnungsartAlterTyp::Alter_Year, 0),
        &klassen[2]);
    EXPECT_EQ(
        FindeJahrgangsklasseZuPerson(klassen, Daten("Anna", "Meier", "2016", 2), BerechnungsartAlterTyp::Alter_Year, 0),
        &klassen[0]);
    EXPECT_EQ(
        FindeJahrgangsklasseZuPerson(klassen, Daten("Tom", "Kurz", "2016", 1), BerechnungsartAlterTyp::Alter_Year, 0),
        nullptr);
    // The age rule shifts the year: 2013 counts as 2014 up to 31 August.
    const JahrgangsListe eng {Klasse("2014", "2014", 1)};
    // TagesNummer turns the reference date into the day number the age rule uses.
    const Word stichtag = TagesNummer(QDate(2026, 6, 1));
    EXPECT_NE(FindeJahrgangsklasseZuPerson(
                  eng, Daten("Tom", "Kurz", "2013", 1), BerechnungsartAlterTyp::Alter_CanFNQ, stichtag),
        nullptr);
}

// A team whose Von and Bis equal a class's bounds gets that class. Once its bounds are cleared, it
// falls back to the open class.
TEST(MeldungsZuordnung, ARelayTeamNeedsExactlyItsBounds)
{
    const JahrgangsListe klassen {Klasse("0000", "9999", 1), Klasse("0100", "0119", 1)};
    PDatenTyp team = Daten("1. Mannschaft", "", "", 1);
    team.Von.setText("0100");
    team.Bis.setText("0119");
    EXPECT_EQ(FindeJahrgangsklasseZuPerson(klassen, team, BerechnungsartAlterTyp::Alter_Year, 0), &klassen[1]);
    team.Von.clear();
    team.Bis.clear();
    EXPECT_EQ(FindeJahrgangsklasseZuPerson(klassen, team, BerechnungsartAlterTyp::Alter_Year, 0), &klassen[0]);
}

} // namespace
