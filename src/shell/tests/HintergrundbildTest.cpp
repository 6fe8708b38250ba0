/*
 * Tests loading a background image and scaling it to an area. Valid files load at their own size.
 * An empty path gives a null image silently. A bad extension, a missing file and content that is
 * not an image each give a null image and one error message.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/Global.h"
#include "shell/Hintergrundbild.h"

namespace {

TEST(Hintergrundbild, LoadsAndReportsErrors)
{
    auto& g = NeuerGlobalerZustand();
    auto m = std::make_unique<AufzeichnendeMeldungen>();
    AufzeichnendeMeldungen* meldungen = m.get();
    g.meldungen = std::move(m);
    QTemporaryDir dir;
    const QString png = dir.filePath("bild.png");
    QImage(40, 20, QImage::Format_RGB32).save(png);
    const QString kaputt = dir.filePath("kaputt.png");
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
    f.close();

    EXPECT_TRUE(LadeHintergrundbild("").isNull());
    EXPECT_EQ(LadeHintergrundbild(png).size(), QSize(40, 20));
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
    EXPECT_TRUE(LadeHintergrundbild(dir.filePath("bild.xyz")).isNull());
    EXPECT_TRUE(LadeHintergrundbild(dir.filePath("fehlt.png")).isNull());
    EXPECT_TRUE(LadeHintergrundbild(kaputt).isNull());
    // The messages appear in call order, one per failed load: extension, missing file, unreadable
    // content.
    EXPECT_EQ(meldungen->eintraege,
        (QStringList {QString::fromUtf8("Fehler: Ungültige Dateiendung der Datei ") + dir.filePath("bild.xyz"),
            "Fehler: Datei " + dir.filePath("fehlt.png") + QString::fromUtf8(" könnte nicht gefunden werden!"),
            "Fehler: Die Datei " + kaputt + QString::fromUtf8(" enthält kein lesbares Bild!")}));

    const QImage bild(40, 20, QImage::Format_RGB32);
    // With the flag set, 40x20 is scaled into 100x100 keeping its aspect ratio: factor 2.5 gives
    // 100x50. Without the flag the size stays 40x20.
    EXPECT_EQ(HintergrundbildFuerFlaeche(bild, QSize(100, 100), true).size(), QSize(100, 50));
    EXPECT_EQ(HintergrundbildFuerFlaeche(bild, QSize(100, 100), false).size(), QSize(40, 20));
}

} // namespace
