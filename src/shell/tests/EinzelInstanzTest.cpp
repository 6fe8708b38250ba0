/*
 * Checks that a lock in a folder lets only one instance run at a time and is freed when the holder
 * is destroyed. It also checks that a lock file left by a process that no longer runs is taken
 * over, and what text a second instance shows.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include "core/Ausgabe.h"
#include "shell/EinzelInstanz.h"

TEST(EinzelInstanzTest, NurDieErsteInstanzLaeuft)
{
    QTemporaryDir ordner;
    auto erste = std::make_unique<EinzelInstanz>(ordner.path());
    ASSERT_TRUE(erste->sichern());
    EinzelInstanz zweite(ordner.path());
    EXPECT_FALSE(zweite.sichern());
    // Destroying the first instance gives up its lock, so the second instance's retry succeeds.
    erste.reset();
    EXPECT_TRUE(zweite.sichern());
}

TEST(EinzelInstanzTest, SperreEinesBeendetenProgrammsWirdUebernommen)
{
    QTemporaryDir ordner;
    EinzelInstanz instanz(ordner.path());
    // The test writes the lock file itself at the path the instance reports: a process number, the
    // program name and this host's name, one per line.
    QFile sperre(instanz.sperrDatei());
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    // A process number that no running process has.
    sperre.write("2147483000\nNautex\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    sperre.close();
    EXPECT_TRUE(instanz.sichern());
}

TEST(EinzelInstanzTest, MeldungDerZweitenInstanz)
{
    // The two sentences of the message are joined by a carriage return, not a newline.
    EXPECT_EQ(ZweiteInstanzMeldung(),
        ProgrammVersion() + " ist bereits gestartet!\rDas Programm kann nur einmal gestartet werden!");
    EXPECT_TRUE(ProgrammVersion().startsWith("Nautex "));
}
