/*
 * Checks that resetting a best-time entry or a relay time writes the empty time of the given
 * distance, in the layout with or without hours and with a leading blank or zero, and zeroes the
 * other fields.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/ZeiteintragZuruecksetzen.h"

TEST(ZeiteintragZuruecksetzen, BestTimeEntryGetsTheEmptyTimeOfItsDistance)
{
    const std::vector<std::pair<int, QString>> faelle{
        {1, " 0:00,00"}, {18, "00:00,00"}, {19, "00:00,00"}, {22, " 0:00,00"},
        {23, " 0:00:00,00"}, {27, "00:00:00,00"}, {40, "00:00:00,00"}, {44, " 0:00:00,00"}};
    for (const auto& [strecke, zeit] : faelle) {
        PEintragTyp e;
        // Filling with 0x37 bytes first means any field the reset leaves alone shows up as
        // non-zero.
        std::memset(&e, 0x37, sizeof e);
        SetzeBestzeiteintragZurueck(e, strecke);
        EXPECT_EQ(e.Zeit.text(), zeit) << strecke;
        EXPECT_EQ(e.Datum, 0);
        EXPECT_EQ(e.Ort, 0);
        EXPECT_EQ(e.Wettkampf, 0);
        EXPECT_FALSE(e.IstVereinfachterWettkampf);
    }
}

TEST(ZeiteintragZuruecksetzen, RelayTimeIsClearedWhole)
{
    const std::vector<std::pair<int, QString>> faelle{
        {28, " 0:00,00"}, {40, "00:00,00"}, {43, " 0:00,00"}, {44, " 0:00:00,00"}};
    for (const auto& [strecke, zeit] : faelle) {
        StaffelTyp s;
        std::memset(&s, 0x37, sizeof s);
        SetzeStaffelzeitZurueck(s, strecke);
        EXPECT_EQ(s.Zeit.text(), zeit) << strecke;
        EXPECT_EQ(s.Datum, 0);
        EXPECT_EQ(s.Ort, 0);
        EXPECT_TRUE(s.Teilnehmer[3].Jahrgang.isEmpty());
        const auto* b = reinterpret_cast<const unsigned char*>(&s);
        // The bytes after the first 1 + text length must all be zero, so the relay reset clears
        // the whole struct, not only the named fields.
        for (size_t i = 1 + size_t(zeit.size()); i < sizeof s; ++i)
            ASSERT_EQ(b[i], 0) << i;
    }
}
