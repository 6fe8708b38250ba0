/*
 * Tests the file store for secrets. Values survive a round trip through the file and through later
 * runs, and the file is readable by its owner only. Deleting a key lasts, and one warning is
 * recorded when the file is first created. A folder that is missing makes writing fail without a
 * message, and the factory puts the file in the data folder. The fixture points the data folder at
 * a temporary directory and installs a recording message sink, so tests can compare warnings
 * exactly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/Global.h"
#include "shell/GeheimnisSpeicher.h"

namespace {

class GeheimnisSpeicherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& g = NeuerGlobalerZustand();
        // The raw pointer is taken before ownership moves into the global state, which keeps the
        // recorder alive for the whole test.
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
        // The factory test relies on this folder: it expects the file name that datei() builds
        // from it.
        g.DatenVerzeichnis = dir.path() + "/";
    }
    // The file only: a test must never reach the real user's secret store.
    TGeheimnisSpeicher speicher() const { return TGeheimnisSpeicher("NautexTest", datei(), false); }
    QString datei() const { return dir.path() + "/Nautex-Geheimnisse.ini"; }
    QString warnung() const
    {
        return QString::fromUtf8("Warnung: Es ist kein Passwortspeicher des Desktops erreichbar. Passwörter werden "
                                 "deshalb in der Datei \"%1\" gespeichert, die nur Sie lesen können.")
            .arg(datei());
    }

    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

TEST_F(GeheimnisSpeicherTest, FileKeepsSecretsForTheUserOnly)
{
    // The value mixes umlauts, '$', '=', CJK, a newline and ';' to show that characters an ini
    // format treats specially come back unchanged.
    const QString wert = QString::fromUtf8("pä$s=wört 漢\n;x");
    {
        auto s = speicher();
        EXPECT_EQ(s.lese("E-Mail/Passwort"), "");
        EXPECT_TRUE(s.schreibe("E-Mail/Passwort", wert));
        EXPECT_TRUE(s.schreibe("Online/DSV", "zwei"));
        EXPECT_EQ(s.lese("E-Mail/Passwort"), wert);
    }
    // The user flags describe the running user, who owns the file, so they equal the owner flags;
    // group and others get nothing.
    EXPECT_EQ(QFile::permissions(datei()),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    // The next run reads the file.
    auto s = speicher();
    EXPECT_EQ(s.lese("E-Mail/Passwort"), wert);
    EXPECT_EQ(s.lese("Online/DSV"), "zwei");
    s.loesche("E-Mail/Passwort");
    EXPECT_EQ(s.lese("E-Mail/Passwort"), "");
    // Fresh stores read the file again, which shows that the deletion reached the file and left
    // the other key in place.
    EXPECT_EQ(speicher().lese("E-Mail/Passwort"), "");
    EXPECT_EQ(speicher().lese("Online/DSV"), "zwei");
}

TEST_F(GeheimnisSpeicherTest, WarnsOnceWhenTheFileIsCreated)
{
    auto s = speicher();
    s.loesche("Nichts"); // deleting creates no file and no warning
    EXPECT_FALSE(QFile::exists(datei()));
    EXPECT_TRUE(s.schreibe("a", "1"));
    EXPECT_TRUE(s.schreibe("a", "2"));
    EXPECT_TRUE(speicher().schreibe("b", "3"));
    // Three writes through two stores give one warning, so it is tied to creating the file, not to
    // each write or each store.
    EXPECT_EQ(meldungen->eintraege, QStringList {warnung()});
}

TEST_F(GeheimnisSpeicherTest, UnwritableFolderFails)
{
    // The folder "fehlt" does not exist, so writing fails. No file is created, so reading gives
    // empty text and no warning is recorded.
    TGeheimnisSpeicher s("NautexTest", dir.path() + "/fehlt/Nautex-Geheimnisse.ini", false);
    EXPECT_FALSE(s.schreibe("a", "1"));
    EXPECT_EQ(s.lese("a"), "");
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(GeheimnisSpeicherTest, FactoryPutsTheFileBesideTheSettings)
{
    auto s = ErstelleGeheimnisSpeicher();
    auto* t = dynamic_cast<TGeheimnisSpeicher*>(s.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ersatzDatei(), datei());
}

} // namespace
