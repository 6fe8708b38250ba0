/*
 * Tests the time text helpers against tables of cases. The helpers parse "M:SS,hh" and
 * "H:MM:SS,hh" texts into hundredths and back, build differences, check validity, build edit masks
 * and compare times. The ZeitPlausibilitaet fixture builds a fresh global state for each test,
 * with a message sink that records every question and replies from a queue of answers. It also
 * holds a points table and control-time tables, so that PruefeZeitPlausibilitaet can be driven
 * through each of its branches.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/Datum.h"
#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/TabellenDateien.h"
#include "core/Zeiten.h"

namespace {

struct TextZahl {
    const char* text;
    int zahl;
};

struct TextJaNein {
    const char* text;
    bool ja;
};

} // namespace

TEST(Zeiten, HundertstelAusZeitTabelle)
{
    // Hundredths are minutes × 6000 + seconds × 100 + hundredths, plus hours × 360000; "
    // 1:02:03,45" gives 360000 + 12000 + 300 + 45 = 372345.
    const TextZahl faelle[] = {
        {" 1:05,23", 6523},
        {"10:00,00", 60000},
        {" 1:00:00,00", 360000},
        {" 1:02:03,45", 372345},
        {"10:00:00,00", 3600000},
        {" 0:00,00", 0},
        {"00:00,00", 0},
        {" 1:05,2", 6520},  // one hundredths digit
        {" 1:05,2 ", 6520}, // one hundredths digit and a blank
        {"", 0},
        {"59:59,99", 359999},
        {" 1:00:00,00xyz", 360000}, // only the first 11 characters count
        // the unpadded form that ZeitAusHundertstel and ZeitDifferenz produce
        {"5:23,45", 32345},
        {"0:31,27", 3127},
        // a control time with tenths only
        {" 1:10,5", 7050},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(HundertstelAusZeit(f.text), f.zahl) << '"' << f.text << '"';
}

TEST(Zeiten, HundertstelTeilTabelle)
{
    const TextZahl faelle[] = {
        {" 1:05,23", 23}, {"1:05,2", 20}, {" 1:05,2 ", 20}, {" 1:05,", 0}, {"", 0}, {"1234", 34},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(HundertstelTeil(f.text), f.zahl) << '"' << f.text << '"';
}

// Times under an hour come out without a leading pad, times with hours keep a leading blank, and a
// negative count comes out as zero.
TEST(Zeiten, ZeitAusHundertstelTabelle)
{
    const struct {
        int hundertstel;
        const char* text;
    } faelle[] = {
        {6523, "1:05,23"},
        {0, "0:00,00"},
        {17 * 6000 + 45 * 100 + 23, "17:45,23"},
        {360000 + 2 * 6000 + 3 * 100 + 45, " 1:02:03,45"},
        {360000, " 1:00:00,00"},
        {3600000, "10:00:00,00"},
        {99, "0:00,99"},
        {-5, "0:00,00"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZeitAusHundertstel(f.hundertstel), QString(f.text)) << f.hundertstel;
}

TEST(Zeiten, RundreiseUeberHundertstel)
{
    // The values cover each boundary where the layout changes: a minute, ten minutes, an hour and
    // ten hours.
    for (int h : {0, 1, 99, 100, 5999, 6000, 6523, 359999, 360000, 372345, 3599999})
        EXPECT_EQ(HundertstelAusZeit(ZeitAusHundertstel(h)), h) << h;
}

TEST(Zeiten, ZeitDifferenz)
{
    // With a sign the difference is first minus second; without one it is the absolute value, so
    // both orders give "0:00,77" (6600 − 6523 = 77).
    EXPECT_EQ(ZeitDifferenz(" 1:05,23", " 1:06,00", true), "-0:00,77");
    EXPECT_EQ(ZeitDifferenz(" 1:06,00", " 1:05,23", true), "+0:00,77");
    EXPECT_EQ(ZeitDifferenz(" 1:05,23", " 1:05,23", true), "+0:00,00");
    EXPECT_EQ(ZeitDifferenz(" 1:06,00", " 1:05,23", false), "0:00,77");
    EXPECT_EQ(ZeitDifferenz(" 1:05,23", " 1:06,00", false), "0:00,77");
    // An empty second time gives eight blanks; an unentered first time gives a zero difference.
    EXPECT_EQ(ZeitDifferenz(" 1:05,23", "", true), "        ");
    EXPECT_EQ(ZeitDifferenz(" 0:00,00", " 1:05,23", false), "0:00,00");
    // layouts mixed: with and without hours
    EXPECT_EQ(ZeitDifferenz(" 1:00:00,00", "59:59,99", true), "+0:00,01");
    EXPECT_EQ(ZeitDifferenz(" 1:01:00,00", " 0:00,01", false), " 1:00:59,99");
    // The signed form " +1:00:59,99" would need 12 characters, so the result is cut to the 11 a
    // Str11 holds.
    EXPECT_EQ(ZeitDifferenz(" 1:01:00,00", " 0:00,01", true).size(), 11); // the field's capacity
}

TEST(Zeiten, BerechneDifferenzzeiten)
{
    Str11 zeiten[16]{};
    Str11 differenz[16]{};
    const char* zwischen[] = {" 0:31,27", " 1:05,23", " 1:40,00"};
    for (int i = 0; i < 3; ++i)
        zeiten[i].setText(zwischen[i]);
    differenz[2].setText("unberührt");

    // Each entry i is zeiten[i+1] − zeiten[i], so 6523 − 3127 = 3396 and 10000 − 6523 = 3477. Only
    // count − 1 entries are written, which leaves differenz[2] as it was.
    BerechneDifferenzzeiten(zeiten, 3, differenz);
    EXPECT_EQ(differenz[0].text(), "0:33,96");
    EXPECT_EQ(differenz[1].text(), "0:34,77");
    EXPECT_EQ(differenz[2].text(), "unberührt");
}

TEST(Zeiten, BerechneDifferenzzeitenWenigerAlsZweiUndZuViele)
{
    Str11 zeiten[16]{};
    Str11 differenz[16]{};
    for (auto& z : zeiten)
        z.setText(" 1:00,00");

    // A single split has no neighbour, so nothing is written.
    BerechneDifferenzzeiten(zeiten, 1, differenz);
    EXPECT_EQ(differenz[0].length(), 0);

    // a count read from a damaged file stays within the 16 slots
    BerechneDifferenzzeiten(zeiten, 255, differenz);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(differenz[i].text(), "0:00,00") << i;
    EXPECT_EQ(differenz[15].length(), 0);
}

TEST(Zeiten, BerechneDifferenzzeitenEinesErgebnisses)
{
    PErgebnisTyp ergebnis;
    ergebnis.Daten.Anzahl = 2;
    ergebnis.Daten.Zeiten[0].setText(" 0:30,00");
    ergebnis.Daten.Zeiten[1].setText(" 1:01,50");
    // This overload reads Daten.Anzahl and Daten.Zeiten and writes Differenz: 6150 − 3000 = 3150.
    BerechneDifferenzzeiten(ergebnis);
    EXPECT_EQ(ergebnis.Differenz[0].text(), "0:31,50");
    EXPECT_EQ(ergebnis.Differenz[1].length(), 0);
}

TEST(Zeiten, IstZeitEingetragenTabelle)
{
    // A text counts as entered when it holds a digit 1 to 9, "-" or "_". Zeros, separators, blanks
    // and the empty text do not count.
    const TextJaNein faelle[] = {
        {" 0:00,00", false}, {"00:00,00", false}, {"00.00.0000", false}, {"0000", false}, {"", false},
        {"        ", false},  {"0:00,01", true},   {"-", true},           {"_", true},     {"1999", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(IstZeitEingetragen(f.text), f.ja) << '"' << f.text << '"';
}

TEST(Zeiten, HatZeitStunden)
{
    EXPECT_FALSE(HatZeitStunden(" 1:05,23"));
    // Only the layout with two colons counts as having hours.
    EXPECT_TRUE(HatZeitStunden(" 1:05:23,45"));
    EXPECT_FALSE(HatZeitStunden(""));
}

TEST(Zeiten, ZeitMitNullenUndZeitOderNullen)
{
    // The zero time keeps the leading blank or zero of the input. The third case shows that the
    // result is eight characters long even for an input with hours.
    EXPECT_EQ(ZeitMitNullen(" 1:05,23"), " 0:00,00");
    EXPECT_EQ(ZeitMitNullen("17:45,23"), "00:00,00");
    EXPECT_EQ(ZeitMitNullen(" 1:05:23,45"), " 0:00:00");

    // With true an all-zero text becomes "0". With false an empty text becomes six zeros and a
    // longer one is cut to six characters.
    EXPECT_EQ(ZeitOderNullen("123,45", true), "123,45");
    EXPECT_EQ(ZeitOderNullen("000,00", true), "0");
    EXPECT_EQ(ZeitOderNullen("", false), "000000");
    EXPECT_EQ(ZeitOderNullen("1234567", false), "123456");
}

TEST(Zeiten, FreiwasserZeitText)
{
    // Only open-water times ('O') are widened to the layout with hours, and a time that already
    // has hours stays as it is.
    EXPECT_EQ(FreiwasserZeitText(" 9:59,00", u'O'), " 0:09:59,00");
    EXPECT_EQ(FreiwasserZeitText("12:34,56", u'O'), " 0:12:34,56");
    EXPECT_EQ(FreiwasserZeitText(" 9:59,00", u'L'), " 9:59,00");
    EXPECT_EQ(FreiwasserZeitText(" 1:05:23,45", u'O'), " 1:05:23,45");
}

TEST(Zeiten, MinutenSekundenText)
{
    // The input is seconds: 245 = 4 × 60 + 5. 65535 = 1092 × 60 + 15, so the minutes are not
    // limited to two digits.
    EXPECT_EQ(MinutenSekundenText(245, true), "4:05");
    EXPECT_EQ(MinutenSekundenText(245, false), "4 Min. 05 Sek.");
    EXPECT_EQ(MinutenSekundenText(0, true), "0:00");
    EXPECT_EQ(MinutenSekundenText(65535, true), "1092:15");
    // The long form is cut at 15 characters, which drops the final period.
    EXPECT_EQ(MinutenSekundenText(6000, false), "100 Min. 00 Sek"); // cut at 15 characters
}

TEST(Zeiten, ZeitAlsDateTime)
{
    // Hundredths become tenfold milliseconds, and a single hundredths digit followed by a blank
    // reads as 20, so it gives 200 ms.
    EXPECT_EQ(ZeitAlsDateTime(" 1:05,23"), QTime(0, 1, 5, 230));
    EXPECT_EQ(ZeitAlsDateTime("17:45,2 "), QTime(0, 17, 45, 200));
    EXPECT_EQ(ZeitAlsDateTime(" 1:02:03,45"), QTime(1, 2, 3, 450));
    EXPECT_EQ(ZeitAlsDateTime("5:23,45"), QTime(0, 5, 23, 450));
    // A non-digit, an empty text or an hour of 24 gives an invalid QTime.
    EXPECT_FALSE(ZeitAlsDateTime(" 1:0x,23").isValid());
    EXPECT_FALSE(ZeitAlsDateTime("").isValid());
    EXPECT_FALSE(ZeitAlsDateTime("24:00:00,00").isValid());
}

TEST(Zeiten, IstZeitGueltigTabelle)
{
    // Minutes and seconds must stay below 60, and hours below 24, in both layouts.
    const TextJaNein faelle[] = {
        {" 1:60,00", false},    {"60:00,00", false},    {"59:59,99", true},     {" 0:00,00", true},
        {" 1:05,99", true},     {"24:00:00,00", false}, {"23:59:59,99", true},  {"19:59:59,99", true},
        {" 9:60:00,00", false}, {"29:00:00,00", false}, {" 1:05:23,45", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(IstZeitGueltig(f.text), f.ja) << '"' << f.text << '"';
}

TEST(Zeiten, IstUhrzeitGueltigTabelle)
{
    // A wall-clock time must have an hour below 24 and a minute below 60; the blank mask "  :  "
    // is accepted as no time.
    const TextJaNein faelle[] = {
        {"23:59", true}, {"24:00", false}, {"00:00", true}, {"19:30", true},
        {"12:60", false}, {"30:00", false}, {"  :  ", true},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(IstUhrzeitGueltig(f.text), f.ja) << '"' << f.text << '"';
}

TEST(Zeiten, ZeitdifferenzGueltigTabelle)
{
    // A difference is valid only with a leading sign, and its minutes and seconds must stay below
    // 60 as in a plain time.
    const TextJaNein faelle[] = {
        {" 0:01,00", false}, {"+0:01,00", true}, {"-12:00,00", true}, {"-0:60,00", false},
        {"+10:00,00", true}, {"+60:00,00", false}, {"", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(IstZeitdifferenzGueltig(f.text), f.ja) << '"' << f.text << '"';
    // Any leading '+' or '-' counts as a sign; the empty text has none.
    EXPECT_TRUE(HatVorzeichen("-"));
    EXPECT_FALSE(HatVorzeichen(""));
}

TEST(Zeiten, ZeitEditMaskeUndBreite)
{
    // With true the first digit can be edited ("99"), otherwise the leading blank stays fixed. The
    // mask suffix ";0;0" is the same in every case.
    EXPECT_EQ(ZeitEditMaske(" 0:00,00", true), "99:99,99;0;0");
    EXPECT_EQ(ZeitEditMaske(" 0:00,00", false), " 9:99,99;0;0");
    EXPECT_EQ(ZeitEditMaske(" 0:00:00,00", true), "99:99:99,99;0;0");
    EXPECT_EQ(ZeitEditMaske(" 0:00:00,00", false), " 9:99:99,99;0;0");
    // The layout with hours, three characters longer, gets 16 more.
    EXPECT_EQ(ZeitEditBreite(" 0:00:00,00"), 68);
    EXPECT_EQ(ZeitEditBreite(" 0:00,00"), 52);
}

TEST(Zeiten, EntferneFuehrendeNull)
{
    EXPECT_EQ(EntferneFuehrendeNull("05:00,00"), " 5:00,00");
    EXPECT_EQ(EntferneFuehrendeNull("15:00,00"), "15:00,00");
    EXPECT_EQ(EntferneFuehrendeNull(""), "");
}

TEST(Zeiten, TexteGleichenLayoutsOrdnenWieHundertstel)
{
    // Within one layout, text order matches time order, because a leading blank sorts below every
    // digit.
    const char* zeiten[] = {" 0:59,99", " 1:00,00", " 9:59,99", "10:00,00", "59:59,99"};
    for (size_t i = 0; i + 1 < std::size(zeiten); ++i) {
        EXPECT_LT(QString(zeiten[i]), QString(zeiten[i + 1]));
        EXPECT_LT(HundertstelAusZeit(zeiten[i]), HundertstelAusZeit(zeiten[i + 1]));
    }
}

// The check of a typed time against the points table and the control times.
class ZeitPlausibilitaet : public ::testing::Test {
protected:
    // Index into the tables is this number − 1.
    static constexpr int Freistil100 = 15;
    AufzeichnendeMeldungen* meldungen = nullptr;
    Word datum = 0;

    void SetUp() override
    {
        // Each test starts from a new global state; the sink's ownership goes to G(), and the raw
        // pointer stays valid as long as that state lives.
        NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        G().meldungen = std::move(m);
        // Against this event date a swimmer born in 2010 falls into control table index 1 (11 to
        // 18), and one born in 2000 into index 2 (19 to 30).
        datum = DatumAusText("01.06.2024");
        G().Einstellungen->Logik = true;

        auto tabelle = std::make_unique<LeistungstabellenTyp>();
        std::memset(tabelle.get(), 0, sizeof(LeistungstabellenTyp));
        // Geschlecht[0] is male for geschlecht = 1; Zeiten[0] and Zeiten[1] hold the 50 m and 25 m
        // base times.
        tabelle->Geschlecht[0].Zeiten[0][Freistil100 - 1].setText(" 0:47,00"); // male, 50 m course
        tabelle->Geschlecht[0].Zeiten[1][Freistil100 - 1].setText(" 0:45,00"); // male, 25 m course
        G().DSVLeistungstabelle = std::move(tabelle);

        auto kontrolle = std::make_unique<KontrollzeitenTyp>();
        std::memset(kontrolle.get(), 0, sizeof(KontrollzeitenTyp));
        kontrolle->Tabellen[1].Von.setText("11");
        kontrolle->Tabellen[1].Bis.setText("18");
        // Written with tenths only, and compared as hundredths, so it equals " 1:10,00".
        kontrolle->Tabellen[1].Zeiten[Freistil100 - 1][0].setText(" 1:10,0");
        kontrolle->Tabellen[2].Von.setText("19");
        kontrolle->Tabellen[2].Bis.setText("30");
        kontrolle->Tabellen[2].Zeiten[Freistil100 - 1][0].setText(" 0:00,0"); // never set
        G().KontrollzeitenDaten = std::move(kontrolle);
    }

    bool pruefe(const char* zeit, char bahn = 'L', const char* jahrgang = "2010", int nr = Freistil100,
                int geschlecht = 1)
    {
        // Returns true when the time is accepted; false means the user chose to change it.
        return PruefeZeitPlausibilitaet(zeit, QChar(bahn), jahrgang, datum, nr, geschlecht);
    }
};

TEST_F(ZeitPlausibilitaet, SchnellerAlsBasiszeitFragtNach)
{
    // Answers are used in order: Yes makes the check return false, No keeps the time.
    meldungen->antworten = {true, false};
    EXPECT_FALSE(pruefe(" 0:46,00")); // Yes: the user changes the time
    EXPECT_TRUE(pruefe(" 0:46,00"));  // No: the time stays
    const QString frage =
        "Frage: Die Zeit von  0:46,00 über 100m Freistil überprüfen!\r\rSoll die Zeit verändert werden?";
    EXPECT_EQ(meldungen->eintraege, QStringList({frage, frage}));
}

TEST_F(ZeitPlausibilitaet, KurzbahnNimmtIhreBasiszeit)
{
    // On the 25 m course the base time is 0:45,00, so 0:46,00 is not faster and nothing is asked.
    EXPECT_TRUE(pruefe(" 0:46,00", 'K'));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ZeitPlausibilitaet, Kontrollzeit)
{
    // Times between the base time and the control time, the control time included, pass without a
    // question.
    EXPECT_TRUE(pruefe(" 0:55,00"));
    EXPECT_TRUE(pruefe(" 1:10,00")); // equal to " 1:10,0"
    EXPECT_TRUE(meldungen->eintraege.isEmpty());

    EXPECT_TRUE(pruefe(" 1:10,01")); // slower: asked, answered No
    EXPECT_EQ(meldungen->eintraege.size(), 1);
    EXPECT_TRUE(meldungen->eintraege[0].startsWith("Frage: Die Zeit von  1:10,01 über 100m Freistil"));

    // With Logik switched off even a time far over the control time is accepted without a
    // question.
    G().Einstellungen->Logik = false;
    EXPECT_TRUE(pruefe(" 1:30,00"));
    EXPECT_EQ(meldungen->eintraege.size(), 1);
}

TEST_F(ZeitPlausibilitaet, NichtGesetzteKontrollzeitGrenztNichtEin)
{
    EXPECT_TRUE(pruefe(" 1:30,00", 'L', "2000")); // 24 years: table 3, time never set
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ZeitPlausibilitaet, OhneFrageAngenommen)
{
    const struct {
        const char* zeit;
        char bahn;
        int nr;
        int geschlecht;
    } faelle[] = {
        {" 0:20,00", 'O', Freistil100, 1}, // open water
        {" 0:20,00", 'L', Freistil100, 3}, // mixed
        {" 0:20,00", 'L', Freistil100, 0}, // no sex
        {" 0:20,00", 'L', 0, 1},
        {" 0:20,00", 'L', 23, 1},
        {" 0:00,00", 'L', Freistil100, 1}, // not entered
    };
    // None of these cases asks a question.
    for (const auto& f : faelle)
        EXPECT_TRUE(pruefe(f.zeit, f.bahn, "2010", f.nr, f.geschlecht)) << f.nr << ' ' << f.geschlecht;
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(ZeitPlausibilitaet, OhneGeladeneTabellen)
{
    // Without either table loaded the check accepts any time.
    G().DSVLeistungstabelle.reset();
    G().KontrollzeitenDaten.reset();
    EXPECT_TRUE(pruefe(" 0:20,00"));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST(Zeiten, VergleicheZeiten)
{
    // The result is −1, 0 or 1 and comes from the hundredths. So layouts with and without hours,
    // tenths against hundredths, and padded against unpadded texts all compare by value.
    EXPECT_EQ(VergleicheZeiten(" 1:05,23", " 1:05,24"), -1);
    EXPECT_EQ(VergleicheZeiten("10:00,00", " 9:59,99"), 1);
    EXPECT_EQ(VergleicheZeiten(" 1:05,23", " 1:05,23"), 0);
    EXPECT_EQ(VergleicheZeiten(" 1:00:00,00", "59:59,99"), 1); // text order would say faster
    EXPECT_EQ(VergleicheZeiten(" 1:10,00", " 1:10,0"), 0);
    EXPECT_EQ(VergleicheZeiten("1:05,23", " 1:05,23"), 0);
}
