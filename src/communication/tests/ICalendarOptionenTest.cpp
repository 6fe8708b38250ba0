/*
 * Checks that the reminder code packs a count index and a unit index and unpacks to the same pair,
 * and which inputs ErinnerungsZeileAktiv enables.
 */
#include <gtest/gtest.h>

#include "communication/ICalendarOptionen.h"

namespace {

TEST(ICalendarOptionen, ErinnerungsCodeHinUndZurueck)
{
    EXPECT_EQ(ErinnerungsAnzahlen().size(), 9);
    EXPECT_EQ(ErinnerungsEinheiten(), QStringList({"Tag(e)", "Woche(n)", "Monat(e)"}));
    for (int einheit = 0; einheit < 3; ++einheit)
        for (int anzahl = 0; anzahl < 9; ++anzahl) {
            const int code = ErinnerungsCode(anzahl, einheit);
            EXPECT_EQ(ErinnerungsIndizes(code), std::make_pair(anzahl, einheit)) << code;
        }
    EXPECT_EQ(ErinnerungsIndizes(21), std::make_pair(1, 2)); // "2" "Monat(e)"
    EXPECT_EQ(ErinnerungsIndizes(29), std::make_pair(0, 0)); // beyond the lists
    EXPECT_EQ(ErinnerungsIndizes(19), std::make_pair(0, 0)); // a units digit of 9 names no count
    EXPECT_EQ(ErinnerungsIndizes(255), std::make_pair(0, 0));
}

TEST(ICalendarOptionen, ZeileAktiv)
{
    // Without the reminder switch nothing is active; the inputs need both flags.
    EXPECT_FALSE(ErinnerungsZeileAktiv(false, true).erinnerung);
    EXPECT_FALSE(ErinnerungsZeileAktiv(false, true).eingaben);
    EXPECT_TRUE(ErinnerungsZeileAktiv(true, false).erinnerung);
    EXPECT_FALSE(ErinnerungsZeileAktiv(true, false).eingaben);
    EXPECT_TRUE(ErinnerungsZeileAktiv(true, true).eingaben);
}

} // namespace
