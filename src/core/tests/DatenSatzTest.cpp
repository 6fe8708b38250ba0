/*
 * Tests that load the whole data set from a temporary data directory: creating a new one, loading
 * it with a recording progress display, reacting to a missing record file, and reloading after
 * persons were saved. Each test starts from a fresh global state that records its messages, so the
 * exact error texts can be compared. The directory is set with InitialisiereDatenVerzeichnis
 * before any load. Progress texts are collected in order, which lets the tests check the fixed
 * sequence of load steps.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/DatenSatz.h"
#include "core/Global.h"
#include "core/PersonenDaten.h"

namespace {

// Progress display that keeps every shown text in order, so a test can compare the whole sequence
// of load steps afterwards.
class AufzeichnendeLadeAnzeige : public ILadeAnzeige {
public:
    QStringList texte;
    void zeige(const QString& t) override { texte << t; }
};

class DatenSatzTest : public ::testing::Test {
protected:
    // The global state takes ownership of the recorder, and the fixture keeps only a raw pointer
    // so it can read the entries later.
    void SetUp() override
    {
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        meldungen = m.get();
        g.meldungen = std::move(m);
        // The first test expects the stored directory to be this path with a trailing slash added.
        InitialisiereDatenVerzeichnis(dir.path());
    }
    QTemporaryDir dir;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

TEST_F(DatenSatzTest, AnEmptyDirectoryBecomesANewDataSetThatLoadsCompletely)
{
    EXPECT_EQ(G().DatenVerzeichnis, dir.path() + "/");
    // An empty directory counts as a new installation until LegeNeuenDatenbestandAn has written
    // the default record files checked below.
    ASSERT_TRUE(IstNeueInstallation());
    ASSERT_TRUE(LegeNeuenDatenbestandAn());
    EXPECT_FALSE(IstNeueInstallation());
    for (const char* datei : {"Vereinsrekorde.ntx", "Staffeln.ntx", "Altersklassenrekorde.ntx", "Jahre.ntx"})
        EXPECT_TRUE(QFile::exists(dir.filePath(datei))) << datei;

    AufzeichnendeLadeAnzeige anzeige;
    const LadeErgebnis erg = LadeAlleDaten(&anzeige);
    // On failure the recorded messages are printed, so the step that ended the program can be
    // seen.
    EXPECT_FALSE(erg.programmEnde) << meldungen->eintraege.join('\n').toStdString();
    EXPECT_FALSE(erg.hatAktive);
    // A new installation only misses the national points table, which has no defaults.
    EXPECT_EQ(meldungen->eintraege, QStringList{"Fehler: Ich kann die Datei \"" + G().DatenVerzeichnis +
                                                "Leistungstabelle.ntx\" nicht finden!"});
    // With no persons file, no person or place numbers are in use yet.
    EXPECT_EQ(G().MaxPersonenNr, 0);
    EXPECT_EQ(G().MaxOrtNr, 0);
    EXPECT_EQ(anzeige.texte,
              (QStringList{"Vereinsrekorde laden", "Staffeln laden", "Altersklassenrekorde laden", "Aktive laden",
                           "Ortsbezeichnungen laden", "Wettkampfbezeichnungen laden", "Aktuelle Zeiten laden",
                           "Ewige Bestzeiten laden", "Aktuelle Staffelzeiten laden", "DSV-Leistungstabelle laden",
                           "Aschaffenburger Tabelle laden", "DBS-Tabelle laden", "Rudolph-Tabelle laden",
                           "Rudolph-Masters-Tabelle laden", "Kontrollzeiten laden"}));
    // The vector holds AnzahlStartrechte + 1 tables and entry 1 must be filled, so the tables are
    // used from index 1.
    ASSERT_EQ(G().VereinsrekordTabellen.size(), size_t(G().AnzahlStartrechte) + 1);
    EXPECT_TRUE(G().VereinsrekordTabellen[1]);
    ASSERT_TRUE(G().StaffelDaten);
    // The default relay data gives its first class the upper bound "99".
    EXPECT_EQ(G().StaffelDaten->klasse(1).Bis.text(), "99");
}

TEST_F(DatenSatzTest, AMissingClubRecordFileEndsTheProgramAfterTheRemainingSteps)
{
    ASSERT_TRUE(LegeNeuenDatenbestandAn());
    ASSERT_TRUE(QFile::remove(dir.filePath("Vereinsrekorde.ntx")));
    EXPECT_FALSE(IstNeueInstallation());
    AufzeichnendeLadeAnzeige anzeige;
    const LadeErgebnis erg = LadeAlleDaten(&anzeige);
    // A missing club record file sets programmEnde, but loading does not stop there: its error is
    // the first message and all 15 progress steps still appear.
    EXPECT_TRUE(erg.programmEnde);
    EXPECT_EQ(meldungen->eintraege.value(0), "Fehler: Ich kann die Datei \"" + G().DatenVerzeichnis +
                                                 "Vereinsrekorde.ntx\" nicht finden!");
    EXPECT_EQ(anzeige.texte.size(), 15); // the sequence still ran to its end
}

TEST_F(DatenSatzTest, ReloadKeepsThePointsTablesAndFindsThePersons)
{
    ASSERT_TRUE(LegeNeuenDatenbestandAn());
    AufzeichnendeLadeAnzeige anzeige;
    LadeAlleDaten(&anzeige);
    const auto geladen = G().PunkteTabelleGeladen;

    auto& tabelle = G().Personentabelle;
    // Index 0 stays unused and only numbers 1 and 3 get a person, which leaves a gap at 2 that the
    // reload must keep as null.
    tabelle.resize(4);
    for (int nr : {1, 3}) {
        tabelle[size_t(nr)] = std::make_unique<PersonenGesamtTyp>();
        InitialisierePerson(tabelle[size_t(nr)]->Person, 0, 1);
        tabelle[size_t(nr)]->Person.No = Word(nr);
        tabelle[size_t(nr)]->Person.Nachname = QStringLiteral("Meier");
    }
    Word maxNr = 3;
    // The highest number, 3, is passed along, so the written file covers entries up to it.
    ASSERT_EQ(SpeicherePersonen(G().DatenVerzeichnis, tabelle, maxNr, ".ntx"), SpeicherErgebnis::Geschrieben);

    // The reload takes no progress display, and the points tables loaded before must stay as they
    // were.
    const LadeErgebnis erg = LadeAlleDatenNeu();
    EXPECT_FALSE(erg.programmEnde);
    EXPECT_TRUE(erg.hatAktive);
    EXPECT_EQ(G().MaxPersonenNr, 3);
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 2), nullptr);
    ASSERT_NE(PersonAusTabelle(G().Personentabelle, 3), nullptr);
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 3)->Person.Nachname.text(), "Meier");
    EXPECT_EQ(G().PunkteTabelleGeladen, geladen);

    // Freeing the season data resets the highest person number and drops the relay data.
    GibSaisonDatenFrei();
    EXPECT_EQ(G().MaxPersonenNr, 0);
    EXPECT_FALSE(G().StaffelDaten);
}

} // namespace
