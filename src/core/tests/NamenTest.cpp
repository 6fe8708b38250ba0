/*
 * Tests the name formatting functions. They cover the order of first and last name, capitals and
 * commas, additions such as year, club, licences and group, and relay team names and numbers. They
 * also cover splitting and shortening names, mail addresses with a display name, and sort keys.
 * Many of these read G().Einstellungen, so the fixture builds a new global state before and after
 * each test. Reihenfolge sets the three order flags in between.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/Global.h"
#include "core/IDListen.h"
#include "core/Namen.h"
#include "core/PersonenDaten.h"
#include "core/WettkampfDateien.h"

namespace {

class NamenTest : public ::testing::Test {
protected:
    // The reset in TearDown also keeps settings made by Reihenfolge or ZweiVereine from reaching
    // later tests.
    void SetUp() override { NeuerGlobalerZustand(); }
    void TearDown() override { NeuerGlobalerZustand(); }

    static void Reihenfolge(bool nachnameZuerst, bool komma, bool gross)
    {
        G().Einstellungen->SortierungNachname = nachnameZuerst;
        G().Einstellungen->MitKomma = komma;
        G().Einstellungen->Grossbuchstaben = gross;
    }

    // Index 0 of StartrechtKuerzel stays empty, so Startrecht 1 and 2 pick the two abbreviations.
    static void ZweiVereine()
    {
        G().AnzahlStartrechte = 2;
        G().StartrechtKuerzel = {Str7 {}, MakeStr<7>("SGW"), MakeStr<7>("TSV")};
    }
};

// Needed for literals with umlauts.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

PDatenTyp PDaten(const char* vorname, const char* nachname, const char* jahrgang = "")
{
    PDatenTyp d = NullRecord<PDatenTyp>();
    d.Vorname.setText(U(vorname));
    d.Nachname.setText(U(nachname));
    d.Jahrgang.setText(jahrgang);
    return d;
}

// The flags are capitals, then comma, and capitals touch only the last name. Upper-casing turns ß
// into SS, so the upper-cased last name gets one character longer.
TEST_F(NamenTest, TheFourFormsOfLastNameFirst)
{
    EXPECT_EQ(NameNachnameZuerst("Hans", "Meier", false, true), "Meier, Hans");
    EXPECT_EQ(NameNachnameZuerst("Hans", "Meier", true, false), "MEIER Hans");
    EXPECT_EQ(NameNachnameZuerst("Hans", "Meier", true, true), "MEIER, Hans");
    EXPECT_EQ(NameNachnameZuerst("Hans", "Meier", false, false), "Meier Hans");
    EXPECT_EQ(NameNachnameZuerst(U("Jörg"), U("Müller-Weiß"), true, true), U("MÜLLER-WEISS, Jörg"));
    EXPECT_EQ(NameVornameZuerst(U("Jörg"), U("Öztürk"), true), U("Jörg ÖZTÜRK"));
    EXPECT_EQ(NameVornameZuerst(U("Jörg"), U("Öztürk"), false), U("Jörg Öztürk"));
}

// The display name follows the settings as they are when the name is built.
TEST_F(NamenTest, DisplayNameUnderEveryNameOrder)
{
    // The expected texts for both names under one setting.
    struct Fall {
        bool nachnameZuerst, komma, gross;
        const char* meier;
        const char* umlaut;
    };
    const Fall faelle[] = {
        {false, false, false, "Hans Meier (2010)", "Ärne Übel (2011)"},
        {false, true, false, "Hans Meier (2010)", "Ärne Übel (2011)"}, // the comma needs last name first
        {false, false, true, "Hans MEIER (2010)", "Ärne ÜBEL (2011)"},
        {true, true, false, "Meier, Hans (2010)", "Übel, Ärne (2011)"},
        {true, false, true, "MEIER Hans (2010)", "ÜBEL Ärne (2011)"},
        {true, true, true, "MEIER, Hans (2010)", "ÜBEL, Ärne (2011)"},
        {true, false, false, "Meier Hans (2010)", "Übel Ärne (2011)"},
    };
    // chopped(7) removes " (2010)", the seven characters the addition adds.
    for (const Fall& f : faelle) {
        Reihenfolge(f.nachnameZuerst, f.komma, f.gross);
        EXPECT_EQ(AnzeigeName("Hans", "Meier", "2010"), U(f.meier));
        EXPECT_EQ(AnzeigeName(U("Ärne"), U("Übel"), "2011"), U(f.umlaut));
        // Without an addition nothing follows the name.
        EXPECT_EQ(AnzeigeName("Hans", "Meier"), U(f.meier).chopped(7));
    }
}

// A first name of blanks gives an empty name, yet the addition is still appended with its leading
// blank. An empty last name leaves just the first name.
TEST_F(NamenTest, BlankAndMissingNames)
{
    for (bool nachnameZuerst : {false, true}) {
        Reihenfolge(nachnameZuerst, true, true);
        EXPECT_EQ(AnzeigeName("   ", "Meier"), "");
        EXPECT_EQ(AnzeigeName("   ", "Meier", "2010"), " (2010)");
        EXPECT_EQ(AnzeigeName("Hans", ""), "Hans");
        EXPECT_EQ(AnzeigeName("Hans", "", "2010"), "Hans (2010)");
    }
    // An empty first name shows nothing at all with last name first, the addition with first name first.
    Reihenfolge(true, false, false);
    EXPECT_EQ(AnzeigeName("", "Meier", "2010"), "");
    Reihenfolge(false, false, false);
    EXPECT_EQ(AnzeigeName("", "Meier", "2010"), " (2010)");
    EXPECT_EQ(NameMitZusatz("", "Meier", "2010", true, true), "");
}

// The joined name is cut to 50 characters. Its start shows the 49-character last name comes first.
// With a 100-character addition the whole display name comes out at 140 characters.
TEST_F(NamenTest, LengthsAreCut)
{
    const QString lang(23, u'x');
    const QString name = NameNachnameZuerst(lang, lang + lang + "abc", false, true);
    EXPECT_EQ(name.size(), 50);
    EXPECT_TRUE(name.startsWith(lang + lang + "ab"));
    const QString zusatz(100, u'z');
    EXPECT_EQ(AnzeigeName(lang, lang + lang + lang, zusatz).size(), 140);
}

// With two clubs the abbreviation follows in square brackets when the flag is true. An empty
// abbreviation, or a Startrecht with no club, adds no bracket. Lizenz 0b1010 sets bits 1 and 3,
// which name two licences. Licence 0 leaves out the parenthesis altogether.
TEST_F(NamenTest, PersonsCoachesAndJudgesWithTheirAdditions)
{
    Reihenfolge(true, true, false);
    PersonenStammDatenTyp p = NullRecord<PersonenStammDatenTyp>();
    p.Vorname.setText("Hans");
    p.Nachname.setText("Meier");
    p.Jahrgang.setText("2010");
    p.Startrecht = 1;
    // One club only: no bracket, whatever the flag says.
    EXPECT_EQ(PersonenAnzeigeName(p, true), "Meier, Hans (2010)");
    ZweiVereine();
    EXPECT_EQ(PersonenAnzeigeName(p, true), "Meier, Hans (2010) [SGW]");
    EXPECT_EQ(PersonenAnzeigeName(p, false), "Meier, Hans (2010)");
    G().StartrechtKuerzel[1].clear();
    EXPECT_EQ(PersonenAnzeigeName(p, true), "Meier, Hans (2010)");
    p.Startrecht = 200; // no such club
    EXPECT_EQ(PersonenAnzeigeName(p, true), "Meier, Hans (2010)");

    TrainerTyp t = NullRecord<TrainerTyp>();
    t.Vorname.setText("Eva");
    t.Nachname.setText("Kurz");
    t.Lizenz = 0b1010;
    t.Startrecht = 2;
    EXPECT_EQ(TrainerAnzeigeName(t, true), "Kurz, Eva (Sporthelfer, Schwimmtrainer) [TSV]");
    t.Lizenz = 0;
    EXPECT_EQ(TrainerAnzeigeName(t, false), "Kurz, Eva");

    KampfrichterTyp k = NullRecord<KampfrichterTyp>();
    k.Vorname.setText("Uwe");
    k.Nachname.setText("Lang");
    k.Gruppe = 2;
    k.Startrecht = 2;
    EXPECT_EQ(KampfrichterAnzeigeName(k, true), "Lang, Uwe (Gruppe 2) [TSV]");
    EXPECT_EQ(GruppenText(255), "Gruppe 255");
}

// 0 gives no text, while bit 0 alone gives "keine". 10 sets bits 1 and 3. 0x3FF sets all ten
// meaningful bits, giving ten texts joined by nine separators.
TEST_F(NamenTest, LicenceTexts)
{
    EXPECT_EQ(TrainerLizenzenText(0), "");
    EXPECT_EQ(TrainerLizenzenText(1), "keine");
    EXPECT_EQ(TrainerLizenzenText(10), "Sporthelfer, Schwimmtrainer");
    EXPECT_EQ(TrainerLizenzenText(0xFC00), ""); // bits above 9 mean nothing
    EXPECT_EQ(TrainerLizenzenText(0x0200 | 0x0010), "Basismodul C-Lizenzen, Trainer A Leistungssport");
    EXPECT_EQ(TrainerLizenzenText(0x3FF).count(", "), 9);
}

// GeburtsnameGueltigBis is exclusive: day 44999 still shows the birth name, and day 45000 already
// shows the current one. An empty birth name always gives the current name.
TEST_F(NamenTest, BirthNameUpToItsLastDay)
{
    PersonenStammDatenTyp p = NullRecord<PersonenStammDatenTyp>();
    p.Nachname.setText("Schulz");
    p.Geburtsname.setText("Meier");
    p.GeburtsnameGueltigBis = 45000;
    EXPECT_EQ(NachnameAmDatum(p, 44999), "Meier");
    EXPECT_EQ(NachnameAmDatum(p, 45000), "Schulz");
    p.Geburtsname.clear();
    EXPECT_EQ(NachnameAmDatum(p, 100), "Schulz");
}

// Counter 1 makes a single event and 4 a relay.
TEST_F(NamenTest, EntryNamesOfSwimmersAndRelayTeams)
{
    Reihenfolge(true, true, true);
    StreckenTyp einzel {};
    einzel.Counter = 1;
    StreckenTyp staffel {};
    staffel.Counter = 4;

    MeldungsTyp m;
    m.Daten.Daten = PDaten("Hans", "Meier", "2010");
    EXPECT_EQ(MeldungsNameText(m, einzel, false, true, false, false), "MEIER, Hans (2010)");
    EXPECT_EQ(MeldungsNameText(m, einzel, false, false, false, false), "MEIER, Hans");

    MeldungsTyp team;
    team.Daten.Daten = PDaten("1. Mannschaft", "");
    team.Daten.Daten.Von.setText("100");
    team.Daten.Daten.Bis.setText("119");
    team.Daten.Daten.Geschlecht = 3;
    // For a team, the last flag adds the bounds, the sex letter (G for 3) and four trailing
    // blanks. Without it, only the team name is shown.
    EXPECT_EQ(MeldungsNameText(team, staffel, false, false, true, true), "1. Mannschaft (100 - 119) (G)    ");
    EXPECT_EQ(MeldungsNameText(team, staffel, false, false, true, false), "1. Mannschaft");
    // A swimmer in a relay event is named first name first, without capitals.
    EXPECT_EQ(MeldungsNameText(m, staffel, false, true, false, false), "Hans Meier");
}

// The sex letters are W for 2, M for 1 and G for 3. With the handicap flag set and Handicap true,
// the first Handicaps value follows in brackets. A 23-character team name cuts the whole result to
// 40 characters.
TEST_F(NamenTest, RelayTeamNames)
{
    PDatenTyp d = PDaten("2. Mannschaft", "");
    d.Von.setText("80");
    d.Bis.setText("99");
    d.Geschlecht = 2;
    EXPECT_EQ(StaffelMannschaftsName(d, false, true), "2. Mannschaft (80 - 99) (W)    ");
    EXPECT_EQ(StaffelMannschaftsName(d, false, false), "2. Mannschaft (80 - 99)    ");
    d.Handicap = true;
    d.Handicaps[0] = 9;
    EXPECT_EQ(StaffelMannschaftsName(d, true, false), "2. Mannschaft (80 - 99) (9)    ");
    d.Vorname.setText(QString(23, u'T'));
    EXPECT_EQ(StaffelMannschaftsName(d, false, true).size(), 40);

    // StaffelNameMitKlasse replaces a bracketed part already in the name with the new bounds and
    // sex letter. Equal bounds show a single number. A name that is only a bracket leaves nothing
    // before " (20)".
    EXPECT_EQ(StaffelNameMitKlasse("Team (80-99) (M)", "100", "119", 1), "Team (100 - 119) (M)");
    EXPECT_EQ(StaffelNameMitKlasse("Team", "100", "119", 3), "Team (100 - 119) (G)");
    EXPECT_EQ(StaffelNameMitKlasse("(x)", "20", "20", 2), " (20) (W)");
}

TEST_F(NamenTest, TeamNamesAndNumbers)
{
    // "mannschaft" is found ignoring case, but only within the first 35 characters.
    EXPECT_TRUE(IstMannschaftsName("2. Mannschaft"));
    EXPECT_TRUE(IstMannschaftsName("mannschaft"));
    EXPECT_FALSE(IstMannschaftsName("Hans"));
    EXPECT_FALSE(IstMannschaftsName(QString(30, u' ') + "Mannschaft")); // beyond the 35 characters looked at

    // Only leading digits count. A name without them, the empty one included, gives "1", and a
    // later number such as the "2" in "3.Mannschaft 2" is ignored.
    const std::pair<const char*, const char*> faelle[] = {
        {"2. Mannschaft", "2"},
        {"Mannschaft", "1"},
        {"A. Team", "1"},
        {"12 Herren", "12"},
        {"3.Mannschaft 2", "3"},
        {"", "1"},
    };
    for (const auto& [name, nummer] : faelle)
        EXPECT_EQ(MannschaftsNummerText(name), nummer) << name;
    EXPECT_EQ(MannschaftsNummer("12 Herren"), 12);
    EXPECT_EQ(MannschaftsNummer("A. Team"), 1);
}

TEST_F(NamenTest, SplittingAndShortening)
{
    // With a comma, the first name is the part after it; otherwise it is the first word. The last
    // name is the rest after the first word, inner blanks kept and the ends trimmed. NameOhneKomma
    // puts the first name before the last and cuts a 30-character first name to 24. Only the first
    // of several first names is shortened to its initial.
    EXPECT_EQ(VornameAusName("Meier, Hans"), "Hans");
    EXPECT_EQ(VornameAusName("Hans Meier"), "Hans");
    EXPECT_EQ(VornameAusName("Hans"), "Hans");
    EXPECT_EQ(NachnameAusName("Meier, Hans"), "Meier");
    EXPECT_EQ(NachnameAusName("Hans Meier"), "Meier");
    EXPECT_EQ(NachnameAusName("Hans  von Meier "), "von Meier");
    EXPECT_EQ(NameOhneKomma("Meier, Hans"), "Hans Meier");
    EXPECT_EQ(NameOhneKomma("  Hans Meier "), "Hans Meier");
    EXPECT_EQ(NameOhneKomma("Meier, " + QString(30, u'x')), QString(24, u'x') + " Meier");
    EXPECT_EQ(GekuerzterVorname("Hans Peter"), "H. Peter");
    EXPECT_EQ(GekuerzterVorname("Hans"), "Hans");
    EXPECT_EQ(InitialeMitNachname("Hans", "Meier"), "H. Meier");
    EXPECT_EQ(InitialeMitNachname("", "Meier"), "Meier");
}

// Records what SetzeNamensSpalten writes into each column, which needs nothing but setText(int,
// QString).
struct TestEintrag {
    std::map<int, QString> spalten;
    void setText(int spalte, const QString& text) { spalten[spalte] = text; }
};

// With the fresh default settings and start column 0, column 0 gets both names joined and columns
// 1 and 2 get first and last name. With last name first and capitals, start column 3 stays unset.
// Column 4 gets the upper-cased last name and column 5 the first name.
TEST_F(NamenTest, NameColumnsOfListItems)
{
    TestEintrag e;
    SetzeNamensSpalten(e, U("Jörg"), U("Müller"), 0);
    EXPECT_EQ(e.spalten, (std::map<int, QString> {{0, U("JörgMüller")}, {1, U("Jörg")}, {2, U("Müller")}}));

    Reihenfolge(true, false, true);
    TestEintrag f;
    SetzeNamensSpalten(f, U("Jörg"), U("Müller"), 3);
    EXPECT_EQ(f.spalten, (std::map<int, QString> {{4, U("MÜLLER")}, {5, U("Jörg")}}));
}

TEST_F(NamenTest, MailAddressesWithNames)
{
    // The third argument picks the prefix: 0 none, 1 "Mutter von", 2 "Vater von". An empty name
    // gives the bare address. The quoted name is cut to 62 characters, the 11 of "Mutter von "
    // plus 51.
    EXPECT_EQ(MailAdresseMitName("", "a@b.de", 1), "a@b.de");
    EXPECT_EQ(MailAdresseMitName("Hans Meier", "a@b.de", 0), "\"Hans Meier\" <a@b.de>");
    EXPECT_EQ(MailAdresseMitName("Hans Meier", "a@b.de", 1), "\"Mutter von Hans Meier\" <a@b.de>");
    EXPECT_EQ(MailAdresseMitName("Hans Meier", "a@b.de", 2), "\"Vater von Hans Meier\" <a@b.de>");
    EXPECT_EQ(MailAdresseMitName("Mutter von " + QString(60, u'x'), "a@b.de", 0),
        "\"Mutter von " + QString(51, u'x') + "\" <a@b.de>");
    // A name from the data cannot end the quoted string or start a new header line.
    EXPECT_EQ(
        MailAdresseMitName("Hans \"Hacker\"\r\nBcc: x@y", "a@b.de", 0), "\"Hans \\\"Hacker\\\"Bcc: x@y\" <a@b.de>");

    // MailAdresseDerPerson builds the name from the current settings, last name first with comma
    // here.
    Reihenfolge(true, true, false);
    EXPECT_EQ(MailAdresseDerPerson("Hans", "Meier", "a@b.de", 1), "\"Mutter von Meier, Hans\" <a@b.de>");
}

// Printed lists compare the display names with umlauts spelled out, code unit by code unit.
TEST_F(NamenTest, SortKeySpellsOutUmlautsAndKeepsCase)
{
    // Umlauts are spelled out as two letters. Keys compare by code unit, so upper case sorts
    // before lower and "Zander" comes before "abel". Upper-casing happens before the spelling out,
    // which leaves the added e in lower case, as in "MUeLLER". With capitals on, both last names
    // are upper-cased, so the order of "abel" and "Zander" flips.
    Reihenfolge(true, true, false);
    EXPECT_EQ(NamensSortierSchluessel(U("Jörg"), U("Müller")), "Mueller, Joerg");
    EXPECT_LT(NamensSortierSchluessel("Hans", U("Müller")), NamensSortierSchluessel("Hans", "Muff"));
    EXPECT_LT(NamensSortierSchluessel("Hans", "Zander"), NamensSortierSchluessel("Hans", "abel"));
    Reihenfolge(true, true, true);
    EXPECT_EQ(NamensSortierSchluessel(U("Jörg"), U("Müller")), "MUeLLER, Joerg");
    EXPECT_LT(NamensSortierSchluessel("Hans", "abel"), NamensSortierSchluessel("Hans", "Zander"));
}

TEST_F(NamenTest, ComboListsSortWithoutRegardToCase)
{
    // Case is ignored while sorting, and "MEIER" and "meier" keep their original order.
    // VergleicheOhneGrossKlein returns 0 when strings differ only in case, and a negative value
    // when the first sorts lower.
    TextListe l {{"Zander", 1}, {"abel", 2}, {"MEIER", 3}, {"Bauer", 4}, {"meier", 5}};
    SortiereOhneGrossKlein(l);
    EXPECT_EQ(l, (TextListe {{"abel", 2}, {"Bauer", 4}, {"MEIER", 3}, {"meier", 5}, {"Zander", 1}}));
    EXPECT_EQ(VergleicheOhneGrossKlein("abc", "ABC"), 0);
    EXPECT_LT(VergleicheOhneGrossKlein("abc", "ABD"), 0);
}

} // namespace
