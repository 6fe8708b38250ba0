/*
 * Tests for the day-number date helpers. A Word counts days so that 1 is 31.12.1899 and 65534 is
 * 03.06.2079; 0 means no date and refused text gives 65535. The fixture fixes the global clock at
 * 15.06.2025 through a FesteUhr, so today and the century of two-digit years are known. TearDown
 * resets the state so no clock is left for other tests. Text parsing is checked against a table of
 * accepted and refused inputs and by a round trip over every valid day number.
 */
#include <gtest/gtest.h>

#include "core/Datum.h"
#include "core/Global.h"

namespace {

class Datum : public ::testing::Test {
protected:
    // Every test starts on 15.06.2025; a test that needs another day calls stelleUhr again.
    void SetUp() override { stelleUhr(QDate(2025, 6, 15)); }
    void TearDown() override { NeuerGlobalerZustand(); }
    static void stelleUhr(QDate tag)
    {
        // The clock is placed in a freshly reset global state, so anything set earlier in the test
        // is gone.
        NeuerGlobalerZustand().uhr = std::make_unique<FesteUhr>(QDateTime(tag, QTime(23, 59, 59)));
    }
};

} // namespace

TEST_F(Datum, DayNumbersAndTheirText)
{
    // Day 0 prints as the all-zero date and day 2 is 01.01.1900; counting on from there, day 41640
    // is 01.01.2014.
    EXPECT_EQ(DatumAlsText(0), "00.00.0000");
    EXPECT_EQ(DatumAlsText(1), "31.12.1899");
    EXPECT_EQ(DatumAlsText(2), "01.01.1900");
    EXPECT_EQ(DatumAlsText(41640), "01.01.2014");
    EXPECT_EQ(DatumAlsText(65534), "03.06.2079");

    // Only 1 to 65534 are valid day numbers; both ends of the Word range are excluded.
    EXPECT_FALSE(IstDatumGueltig(0));
    EXPECT_FALSE(IstDatumGueltig(65535));
    EXPECT_TRUE(IstDatumGueltig(1));
    EXPECT_TRUE(IstDatumGueltig(65534));

    EXPECT_EQ(TagesNummer(QDate(2014, 1, 1)), 41640);
    // A null QDate gives KeinDatum, while dates before day 1 or after day 65534 give
    // UngueltigesDatum.
    EXPECT_EQ(TagesNummer(QDate()), KeinDatum);
    EXPECT_EQ(TagesNummer(QDate(1899, 12, 29)), UngueltigesDatum);
    EXPECT_EQ(TagesNummer(QDate(2079, 6, 4)), UngueltigesDatum);
    EXPECT_EQ(DatumAlsDateTime(41640), QDate(2014, 1, 1));
    EXPECT_TRUE(DatumAlsDateTime(0).isNull());
}

TEST_F(Datum, DatumAusText)
{
    // Each text is paired with the day number DatumAusText must return: empty, all-zero and
    // blank-filled dates give 0, and anything refused gives 65535.
    const struct {
        const char* text;
        Word tag;
    } faelle[] = {
        {"", 0},
        {"00.00.0000", 0},
        {"  .  .    ", 0},
        {"01.01.1900", 2},
        {"01.01.2014", 41640},
        {"1.1.2014", 41640},
        {" 1. 1.2014", 41640},
        {"29.02.2024", TagesNummer(QDate(2024, 2, 29))},
        {"03.06.2079", 65534},
        {"01.01.2014xyz", 41640}, // only the first 10 characters count
        {"31.12.1899", 65535}, // year before 1900
        {"31.02.2020", 65535},
        {"29.02.2023", 65535},
        {"01.13.2020", 65535},
        {"04.06.2079", 65535}, // no day number left: refused, not wrapped
        {"31.12.2099", 65535},
        {"01.01.20a4", 65535},
        {"1.1.2014x", 65535},
        {"1.1.2014 ", 65535},
        {"01-05-2025", 65535},
        {"1.1.19999", 65535},
        {"01.05.", 65535},
        {"__.__.____", 65535},
        {"-", 65535},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DatumAusText(f.text), f.tag) << f.text;
}

TEST_F(Datum, EveryDayNumberSurvivesItsText)
{
    // Round trip over every day from 2 to 65534; ASSERT stops at the first mismatch instead of
    // reporting thousands.
    for (int tag = 2; tag <= 65534; ++tag) // day 1 is in 1899
        ASSERT_EQ(DatumAusText(DatumAlsText(static_cast<Word>(tag))), tag) << tag;
}

TEST_F(Datum, TwoDigitYearsFollowTheCurrentYear)
{
    // With the clock in 2025, two-digit years up to 25 go into the 2000s and higher ones into the
    // 1900s. With the clock moved to 2009, "09" gives 2009 and "10" gives 1910, so the limit
    // follows the current year.
    EXPECT_EQ(VierstelligesJahr("25"), "2025");
    EXPECT_EQ(VierstelligesJahr("26"), "1926");
    EXPECT_EQ(VierstelligesJahr("00"), "2000");
    EXPECT_EQ(VierstelligesJahr(""), "");
    EXPECT_EQ(DatumAusText("01.02.25"), TagesNummer(QDate(2025, 2, 1)));
    EXPECT_EQ(DatumAusText("01.02.26"), TagesNummer(QDate(1926, 2, 1)));

    stelleUhr(QDate(2009, 12, 31));
    EXPECT_EQ(VierstelligesJahr("09"), "2009");
    EXPECT_EQ(VierstelligesJahr("10"), "1910");
    EXPECT_EQ(DatumAusText("31.12.09"), TagesNummer(QDate(2009, 12, 31)));

    // With the clock in 2009, "25" is completed to 1925. "1.2.25" is left alone, so only the form
    // with two-digit day and month gets a century.
    QString t = "01.02.25";
    ErgaenzeJahrhundert(t);
    EXPECT_EQ(t, "01.02.1925");
    t = "1.2.25";
    ErgaenzeJahrhundert(t);
    EXPECT_EQ(t, "1.2.25");
    // Eight characters, but already a four-digit year.
    t = "1.5.2025";
    ErgaenzeJahrhundert(t);
    EXPECT_EQ(t, "1.5.2025");
    EXPECT_EQ(DatumAusText("1.5.2025"), TagesNummer(QDate(2025, 5, 1)));
}

TEST_F(Datum, YearsAndMonths)
{
    // Day 0 gives year 0 and the text "0000". JahrAusDatumText returns a short text unchanged.
    // MonatJahrText keeps two year digits, so 05.03.2025 gives "03/25".
    EXPECT_EQ(JahrAusDatum(0), 0);
    EXPECT_EQ(JahrTextAusDatum(0), "0000");
    EXPECT_EQ(JahrAusDatum(41640), 2014);
    EXPECT_EQ(JahrTextAusDatum(41640), "2014");
    EXPECT_EQ(JahrAusDatumText("05.03.2025"), "2025");
    EXPECT_EQ(JahrAusDatumText("25"), "25");
    EXPECT_EQ(MonatJahrText(DatumAusText("05.03.2025")), "03/25");
    EXPECT_EQ(MonatJahrText(0), "00/00");
}

TEST_F(Datum, WochentagAusDatum)
{
    const char* namen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    // 16.06.2025 is a Monday, so the seven days from it map to the names in order.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(WochentagAusDatum(DatumAlsText(TagesNummer(QDate(2025, 6, 16 + i)))), namen[i]);
    EXPECT_EQ(WochentagAusDatum("01.01.1900"), "Montag");
    // Weekdays are worked out for any real calendar date, even past the last day number, and
    // impossible or empty dates give an empty text.
    EXPECT_EQ(WochentagAusDatum("01.01.2100"), "Freitag"); // beyond the day numbers, still a date
    EXPECT_EQ(WochentagAusDatum("31.02.2020"), "");
    EXPECT_EQ(WochentagAusDatum(""), "");
}

TEST_F(Datum, DatumsBereichText)
{
    // Within one month the month and year are shared, so 10. to 12.05.2025 gives "10.-12.05.2025",
    // and two consecutive days are joined by "/" instead. Across months only the last year is
    // shown. One day gives a single date, while a reversed range or a missing date gives an empty
    // text.
    const struct {
        const char* von;
        const char* bis;
        const char* text;
    } faelle[] = {
        {"01.05.2025", "02.05.2025", "01./02.05.2025"},
        {"10.05.2025", "12.05.2025", "10.-12.05.2025"},
        {"30.04.2025", "02.05.2025", "30.04.-02.05.2025"},
        {"30.04.2025", "01.05.2025", "30.04./01.05.2025"},
        {"30.12.2024", "02.01.2025", "30.12.-02.01.2025"}, // the first year is never shown
        {"10.05.2025", "10.05.2025", "10.05.2025"},
        {"12.05.2025", "10.05.2025", ""},
        {"01.05.0000", "02.05.2025", ""},
        {"01.05.2025", "00.00.0000", ""},
        {"", "", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DatumsBereichText(f.von, f.bis), f.text) << f.von << " " << f.bis;
}

TEST_F(Datum, TodayComesFromTheClock)
{
    // Today's day number and the "Stand" text come from the global clock, not the system time.
    stelleUhr(QDate(2014, 1, 1));
    EXPECT_EQ(HeuteTagesNummer(), 41640);
    EXPECT_EQ(StandText(), "Stand: 01.01.2014");
}

TEST_F(Datum, IstImZeitraum)
{
    // A local type with just the two fields is accepted, so IstImZeitraum works on any type that
    // has these members.
    struct Kopf {
        Word ErsterAbschnitt;
        Word LetzterAbschnitt;
    };
    const Kopf wk {100, 102};
    // The event counts only when both its first and last section lie inside the range, bounds
    // included: 100–102 fits 100–102 and 90–110, but not 101–110 or 90–101.
    EXPECT_TRUE(IstImZeitraum(wk, 100, 102));
    EXPECT_TRUE(IstImZeitraum(wk, 90, 110));
    EXPECT_FALSE(IstImZeitraum(wk, 101, 110));
    EXPECT_FALSE(IstImZeitraum(wk, 90, 101));
}
