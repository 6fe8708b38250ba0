#include <gtest/gtest.h>

#include <QImage>

#include "core/Global.h"
#include "shell/LaufTabellenKopf.h"
#include "shell/TavoPrintPreview.h"

namespace {

bool IstDunkel(const QImage& bild, int x, int y)
{
    return qGray(bild.pixel(x, y)) < 128;
}

// Whether a dark pixel lies in rows y-1..y+1 of column x (the rule may fall between two rows).
bool LinieBei(const QImage& bild, int x, int y)
{
    return IstDunkel(bild, x, y - 1) || IstDunkel(bild, x, y) || IstDunkel(bild, x, y + 1);
}

TEST(LaufTabellenKopf, KoepfeFettZentriertUndLinieDarunter)
{
    NeuerGlobalerZustand();
    TTavoPrintPreview p;
    p.StarteAuftrag(QStringLiteral("Startkarten"), TPrinterOrientation::poPortrait, false);
    p.Canvas().TextAlign = TTextAusrichtung::Rechts;
    int y = 300;
    DruckeLaufTabellenKopf(p, y, 41);
    EXPECT_EQ(y, 300 + 62 + 20); // 1.5 × 41 = 61.5 goes to the even 62, half of 41 to the even 20
    EXPECT_EQ(p.Canvas().TextAlign, TTextAusrichtung::Rechts);
    EXPECT_FALSE(p.Canvas().Font.Fett);
    EXPECT_EQ(p.TextSpurZeilen(1),
        (QStringList {
            "S1 (200,300) M Times New Roman 10 F: WK",
            "S1 (400,300) M Times New Roman 10 F: Strecke",
            "S1 (600,300) M Times New Roman 10 F: Lauf",
            "S1 (800,300) M Times New Roman 10 F: Bahn",
            "S1 (1000,300) M Times New Roman 10 F: Name",
            "S1 (1900,300) M Times New Roman 10 F: Uhrzeit",
        }));
    p.EndDoc();

    // One pixel per page unit: the rule runs from x = 100 to 2000 at y = 362.
    const QImage bild = p.SeitenBild(1, 2100);
    ASSERT_EQ(bild.width(), 2100);
    EXPECT_TRUE(LinieBei(bild, 150, 362));
    EXPECT_TRUE(LinieBei(bild, 1950, 362));
    EXPECT_FALSE(LinieBei(bild, 60, 362));
    EXPECT_FALSE(LinieBei(bild, 2050, 362));
}

} // namespace
