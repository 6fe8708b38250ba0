/*
 * Checks that LadeVereinsKonfiguration reads the "[Verein]" section of an INI text into the global
 * club tables, and that SpeichereVereinsKonfiguration writes them back. Each test starts from
 * NeuerGlobalerZustand, so nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/IniDatei.h"
#include "core/VereinsKonfiguration.h"

TEST(VereinsKonfiguration, ReadsTheClubAndItsStartCommunityAndWritesThemBack)
{
    NeuerGlobalerZustand();
    TIniDatei ini;
    ini.setzeText("[Verein]\r\nName=SG Rhein-Main\r\nNummer=12345\r\nLandesverband=7\r\nAnzahl=2\r\n"
                  "Name2=SV Main\r\nKuerzel2=SVM\r\nMitDes2=1\r\n");
    LadeVereinsKonfiguration(ini);
    const auto& g = G();
    EXPECT_EQ(g.EigenerVerein.Name, "SG Rhein-Main");
    EXPECT_EQ(g.EigenerVerein.VereinsNummer, "1234"); // four characters
    EXPECT_EQ(g.Landesverband, 7);
    ASSERT_EQ(g.AnzahlStartrechte, 2);
    EXPECT_EQ(g.Startrechte[1].text(), "SG Rhein-Main"); // the first club defaults to the own club
    EXPECT_EQ(g.Startrechte[2].text(), "SV Main");
    EXPECT_EQ(g.StartrechtKuerzel[2].text(), "SVM");
    EXPECT_TRUE(g.StartrechtMitDes[2]);

    TIniDatei neu;
    // Saving into an empty file and loading it again must give back the same clubs and count.
    SpeichereVereinsKonfiguration(neu);
    LadeVereinsKonfiguration(neu);
    EXPECT_EQ(G().Startrechte[2].text(), "SV Main");
    EXPECT_EQ(G().AnzahlStartrechte, 2);
}

TEST(VereinsKonfiguration, OutOfRangeValuesFallBackToOneClub)
{
    NeuerGlobalerZustand();
    TIniDatei ini;
    ini.setzeText("[Verein]\r\nAnzahl=300\r\nLandesverband=99\r\n");
    LadeVereinsKonfiguration(ini);
    // A count of 300 is limited to 20 clubs, with 21 table slots because slot 0 is unused, and
    // Landesverband 99 falls back to 0.
    EXPECT_EQ(G().AnzahlStartrechte, 20);
    EXPECT_EQ(G().Startrechte.size(), 21u);
    EXPECT_EQ(G().Landesverband, 0);
    // A count that is not a number falls back to one club.
    ini.setzeText("[Verein]\r\nAnzahl=abc\r\n");
    LadeVereinsKonfiguration(ini);
    EXPECT_EQ(G().AnzahlStartrechte, 1);
}
