/*
 * Checks the set-up of DMS competitions by running the set-up functions against a temporary data
 * directory, then checking the written record files by their size and by loading them back. The
 * fixture resets global state, installs a recording message sink and a fixed clock, and stores
 * master data for a one-session competition folder "DMS" before each test. The tests cover the
 * DMS, Masters DMS and youth DMS paths. For the youth path they also cover building events from
 * class definitions and the event map kept in the master data. SetUp must reset global state and
 * set the data directory before it creates the folder and saves the master data, because the save
 * resolves its target through that directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/DMSEinrichtung.h"
#include "core/Datum.h"
#include "core/Global.h"

namespace {

class DMSEinrichtungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The returned reference is the fresh global state that every later call in the test
        // reads.
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        // The raw pointer is taken before ownership moves into the global state. It stays valid as
        // long as g.meldungen keeps the object, which is the whole test.
        meldungen = m.get();
        g.meldungen = std::move(m);
        // A fixed clock keeps every time-dependent default the same on each run.
        g.uhr = std::make_unique<FesteUhr>(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
        // The trailing slash matters because folder and file names are joined by plain
        // concatenation, as in ordner + datei.
        g.DatenVerzeichnis = dir.path() + "/";
        // Blank line-up entries copy this start right; the first test expects 2 on every entry.
        g.AktuellesMeldungsverzeichnis.Startrecht = 2;
        // The competition folder has to exist before the master data can be saved into it.
        ASSERT_TRUE(QDir(dir.path()).mkdir("DMS"));
        ordner = WettkampfOrdner("DMS");
        StammDatenTyp stamm{};
        stamm.Verzeichnis.setText("DMS");
        stamm.AnzahlAbschnitte = 1;
        stamm.ErsterAbschnitt = TagesNummer(QDate(2026, 5, 1));
        stamm.Manuell = true;
        // Nonzero, so the later expectations of 0 after the DMS set-up and 5 after the youth
        // set-up show that the value was rewritten.
        stamm.MaximumStaffel = 255;
        QString name = "DMS";
        ASSERT_EQ(SpeichereStammdaten(stamm, name, 0, false), SpeicherErgebnis::Geschrieben);
    }
    // Gives the size in bytes. Record counts follow from the fixed record sizes used below: 24 for
    // events, 146 for entries, 13 for year lists.
    qint64 groesse(const QString& datei) const { return QFileInfo(ordner + datei).size(); }
    QString text(const StreckenTyp& s) const
    {
        // Formats an event as "number distance stroke/sex/session"; event 1 of a new DMS gives "1
        // 100 5/2/1".
        return QString("%1 %2 %3/%4/%5").arg(s.Nr).arg(s.Strecke.text()).arg(s.Bezeichnung).arg(s.Geschlecht).arg(
            s.Abschnitt);
    }
    StammDatenTyp stammdaten() const
    {
        StammDatenTyp s;
        // EXPECT rather than ASSERT, since an ASSERT cannot return a value here. A failed load is
        // recorded and the unfilled record is still returned.
        EXPECT_TRUE(LadeStammdaten(s, ordner, 0, false));
        return s;
    }

    QTemporaryDir dir;
    QString ordner;
    AufzeichnendeMeldungen* meldungen = nullptr;
};

TEST_F(DMSEinrichtungTest, NewDMSHas68EventsAndABlankLineUp)
{
    ASSERT_TRUE(LegeDMSWettkampfAn("DMS", true));
    // 68 event records of 24 bytes each, 1632 bytes in total.
    EXPECT_EQ(groesse("Strecken.ntx"), 68 * 24);
    EXPECT_EQ(groesse("Meldungen.ntx"), 68 * 146);
    EXPECT_EQ(groesse("Jahrgang.ntx"), 68 * 13);
    // The DMS set-up writes no starts file.
    EXPECT_FALSE(QFileInfo::exists(ordner + "Starts.ntx"));

    StreckenArrayTyp s;
    StartanzahlArray st;
    Byte n = 0;
    ASSERT_TRUE(LadeStrecken(s, st, n, false, ordner));
    ASSERT_EQ(n, 68);
    // Number, distance, stroke/sex/session.
    EXPECT_EQ(text(s[1]), "1 100 5/2/1");
    // Each stroke comes as a pair: odd numbers carry sex 2 and even numbers sex 1, matching the
    // entry check below.
    EXPECT_EQ(text(s[2]), "2 100 5/1/1");
    EXPECT_EQ(text(s[15]), "15 800 4/2/1");
    EXPECT_EQ(text(s[16]), "16 1500 4/1/1");
    EXPECT_EQ(text(s[34]), "34 100 4/1/1");
    // Session 2 starts at event 35 and repeats the session 1 order, except that 800 and 1500 swap
    // sexes, as events 49 and 50 show.
    EXPECT_EQ(text(s[35]), "35 100 5/2/2");
    EXPECT_EQ(text(s[49]), "49 1500 4/2/2");
    EXPECT_EQ(text(s[50]), "50 800 4/1/2");
    EXPECT_EQ(text(s[68]), "68 100 4/1/2");
    for (int i = 1; i <= 68; ++i) {
        EXPECT_EQ(s[i].WKArt, 'E');
        EXPECT_EQ(s[i].Counter, 1);
        EXPECT_EQ(s[i].Maximum, 1);
        EXPECT_EQ(s[i].Typ, 0);
    }

    MeldungsArrayTyp l;
    ASSERT_TRUE(LadeMeldungen(l, s, n, WKArtenTyp::DMS, false, ordner));
    for (int i = 1; i <= 68; ++i) {
        ASSERT_EQ(l[i].size(), 1u) << i;
        const MeldungsTyp& m = l[i].front();
        EXPECT_EQ(m.Daten.Nr, i);
        // Only the long freestyle events 15, 16, 49 and 50 get a two-digit minute field; every
        // other blank time has a padded single digit.
        EXPECT_EQ(m.Daten.Zeit.text(), (i == 15 || i == 16 || i == 49 || i == 50) ? "00:00,00" : " 0:00,00");
        // The entry's sex follows the event's: odd events 2, even events 1.
        EXPECT_EQ(m.Daten.Daten.Geschlecht, i % 2 ? 2 : 1);
        EXPECT_EQ(m.Daten.Daten.Staatsangehoerigkeit[0], 1);
        EXPECT_EQ(m.Daten.Daten.StartRecht, 2);
        EXPECT_TRUE(m.Daten.Daten.Vorname.isEmpty());
    }

    // Loading the master data again shows what LegeDMSWettkampfAn rewrote in it, including
    // MaximumStaffel reset from 255 to 0.
    const StammDatenTyp stamm = stammdaten();
    EXPECT_TRUE(stamm.IstKomplett);
    EXPECT_FALSE(stamm.MitPflichtZeiten);
    EXPECT_EQ(stamm.MaximumAktive, 5);
    EXPECT_EQ(stamm.MaximumStaffel, 0);
    EXPECT_TRUE(meldungen->eintraege.isEmpty());
}

TEST_F(DMSEinrichtungTest, DMSWithoutLineUpWritesNoEntries)
{
    ASSERT_TRUE(LegeDMSWettkampfAn("DMS", false));
    // Without a line-up no entry file is created at all.
    EXPECT_FALSE(QFileInfo::exists(ordner + "Meldungen.ntx"));
    // A name with a path part is refused with an error message, and nothing is set up for it.
    EXPECT_FALSE(LegeDMSWettkampfAn("../DMS", false));
    EXPECT_EQ(meldungen->eintraege, QStringList{QString::fromUtf8("Fehler: Ungültiger Dateiname ../DMS")});
}

TEST_F(DMSEinrichtungTest, NewMastersDMSHas24MixedEventsAndAlwaysALineUp)
{
    // Both passes use the same folder, so the second overwrites the files of the first.
    for (bool mitAufstellung : {false, true}) {
        MeldungsVerzeichnisTyp wk = StandardMeldungsVerzeichnis();
        wk.Verzeichnis.setText("DMS");
        // Team[0] is set beforehand so the result shows the call clears it only when a line-up is
        // requested.
        wk.Team[0] = true;
        ASSERT_TRUE(LegeMastersDMSWettkampfAn(wk, mitAufstellung));
        EXPECT_EQ(wk.WKArt, WKArtenTyp::DMSM);
        EXPECT_EQ(wk.MaxAbschnitt, 2);
        EXPECT_EQ(bool(wk.Team[0]), !mitAufstellung);
        // The entry file is written even when no line-up is asked for.
        EXPECT_EQ(groesse("Meldungen.ntx"), 24 * 146);

        StreckenArrayTyp s;
        StartanzahlArray st;
        Byte n = 0;
        ASSERT_TRUE(LadeStrecken(s, st, n, false, ordner));
        ASSERT_EQ(n, 24);
        // Every Masters event shown carries sex 3.
        EXPECT_EQ(text(s[1]), "1 200 4/3/1");
        EXPECT_EQ(text(s[6]), "6 800 4/3/1");
        EXPECT_EQ(text(s[13]), "13 200 4/3/2");
        EXPECT_EQ(text(s[22]), "22 400 5/3/2");
        EXPECT_EQ(s[24].Typ, 1);

        MeldungsArrayTyp l;
        ASSERT_TRUE(LadeMeldungen(l, s, n, WKArtenTyp::DMSM, false, ordner));
        EXPECT_EQ(l[6].front().Daten.Zeit.text(), "00:00,00");
        EXPECT_EQ(l[22].front().Daten.Zeit.text(), " 0:00,00");
        // The entry of event 22 has sex 0 even though its event carries sex 3.
        EXPECT_EQ(l[22].front().Daten.Daten.Geschlecht, 0);

        JahrgangsArray j;
        ASSERT_TRUE(LadeJahrgaenge(ordner, j, s, false, n));
        // The year list of event 24, the one with type 1, spans "0000" to "2006".
        EXPECT_EQ(j[24].front().Von.text(), "0000");
        EXPECT_EQ(j[24].front().Bis.text(), "2006");

        const StammDatenTyp stamm = stammdaten();
        EXPECT_EQ(stamm.AnzahlAbschnitte, 2);
        EXPECT_EQ(stamm.MaximumAktive, 3);
    }
}

// --- Youth DMS -----------------------------------------------------------------------------------

DMSJKlassenTyp Klasse(const char* von, const char* bis, Byte position, Word geschlechter, bool schmetterling = true)
{
    // Value-initialised so the fields not set here start at zero. ReihenfolgeGeschlechter is read
    // as decimal digits, for example 210 meaning sex 2, then sex 1.
    DMSJKlassenTyp k{};
    k.Jahrgaenge[0].setText(von);
    k.Jahrgaenge[1].setText(bis);
    k.ReihenfolgeAltersklassen = position;
    k.ReihenfolgeGeschlechter = geschlechter;
    k.Teilnahme = DMSJTyp::Einzeln;
    k.Startabschnitt = 1;
    k.MitSchmetterling = schmetterling;
    return k;
}

TEST_F(DMSEinrichtungTest, YouthClassWithoutButterflySkipsThatBlock)
{
    DMSJKlassenArray klassen{};
    klassen[0] = Klasse("2017", "2018", 1, 210, false);
    StammDatenTyp stamm = stammdaten();
    StreckenArrayTyp s;
    // The event array and the year lists are reset before generating, since the generator fills
    // them from slot 1 on.
    NeueStreckenArray(s);
    JahrgangsArray l;
    NeueJahrgangslisten(l);
    Byte n = 0;
    // Fills the events, their count, the year lists and the block/class/sex event map kept in
    // stamm.
    ErzeugeDMSJStrecken(s, n, stamm, klassen, StandardDMSJBloecke(1), l);
    // Five strokes less butterfly, times two sexes, gives 8.
    ASSERT_EQ(n, 8); // four strokes, women then men
    EXPECT_EQ(text(s[1]), "1 50 4/2/1");
    EXPECT_EQ(text(s[2]), "2 50 4/1/1");
    EXPECT_EQ(text(s[7]), "7 50 5/2/1");
    for (int i = 1; i <= 8; ++i) {
        // Stroke code 1 is the stroke dropped with the butterfly block.
        EXPECT_NE(s[i].Bezeichnung, 1);
        EXPECT_EQ(s[i].Counter, 4);
        EXPECT_EQ(s[i].Maximum, 255);
        ASSERT_EQ(l[i].size(), 1u);
        EXPECT_EQ(l[i][0].Von.text(), "2017");
    }
    // The arguments are block, 1-based class (klassen[0] is class 1) and sex, and the result is
    // the event number. Block 1, sex 2 is event 1.
    EXPECT_EQ(DMSJAbbildungWert(stamm, 1, 1, 2), 1);
    // 0 marks a block with no event.
    EXPECT_EQ(DMSJAbbildungWert(stamm, 4, 1, 2), 0); // the butterfly block
    // Block 5 for sex 1 is the last event, 8.
    EXPECT_EQ(DMSJAbbildungWert(stamm, 5, 1, 1), 8);
}

TEST_F(DMSEinrichtungTest, CombinedYouthClassesShareEvents)
{
    DMSJKlassenArray klassen{};
    klassen[2] = Klasse("2013", "2014", 1, 210);
    klassen[3] = Klasse("2011", "2012", 2, 210);
    klassen[2].Kombiniert = true;
    klassen[3].Kombiniert = true;
    StammDatenTyp stamm = stammdaten();
    StreckenArrayTyp s;
    NeueStreckenArray(s);
    JahrgangsArray l;
    NeueJahrgangslisten(l);
    Byte n = 0;
    ErzeugeDMSJStrecken(s, n, stamm, klassen, StandardDMSJBloecke(1), l);
    // Both classes share one set of 5 strokes × 2 sexes.
    ASSERT_EQ(n, 10); // five strokes × two sexes, shared
    for (int i = 1; i <= 10; ++i) {
        ASSERT_EQ(l[i].size(), 2u) << i;
        // Each shared event lists both year ranges in class order, klassen[2] before klassen[3].
        EXPECT_EQ(l[i][0].Von.text() + l[i][1].Von.text(), "20132011");
        EXPECT_EQ(Word(l[i][1].Nr), i); // a copy: the field of the packed record is unaligned
    }
    // Classes 3 and 4 map to the same event for the same block and sex.
    EXPECT_EQ(DMSJAbbildungWert(stamm, 2, 3, 1), DMSJAbbildungWert(stamm, 2, 4, 1));

    // Without the combined flag each class gets its own events.
    klassen[3].Kombiniert = false;
    // n is a running count, so it is reset along with both arrays before the second generation.
    NeueStreckenArray(s);
    NeueJahrgangslisten(l);
    n = 0;
    ErzeugeDMSJStrecken(s, n, stamm, klassen, StandardDMSJBloecke(1), l);
    // Two separate classes, 10 events each.
    EXPECT_EQ(n, 20);
}

TEST_F(DMSEinrichtungTest, ShiftedYouthClassIsSortedBySession)
{
    DMSJKlassenArray klassen{};
    klassen[1] = Klasse("2015", "2016", 1, 2);
    klassen[2] = Klasse("2013", "2014", 2, 1);
    klassen[1].Startabschnitt = 2;
    StammDatenTyp stamm = stammdaten();
    // Three sessions, so the shifted class has room for its second session.
    stamm.AnzahlAbschnitte = 3;
    stamm.Manuell = true;
    StreckenArrayTyp s;
    NeueStreckenArray(s);
    JahrgangsArray l;
    NeueJahrgangslisten(l);
    Byte n = 0;
    ErzeugeDMSJStrecken(s, n, stamm, klassen, StandardDMSJBloecke(3), l);
    ASSERT_EQ(n, 10);
    // Class 3 (men, not shifted) swims blocks 1..3 in session 1 and 4..5 in session 2; class 2
    // (women) is shifted by one session: blocks 1..3 in session 2, 4..5 in session 3.
    QStringList folge;
    for (int i = 1; i <= n; ++i) {
        folge << text(s[i]);
        // Each event's first year entry carries the event's own number.
        EXPECT_EQ(Word(l[i].front().Nr), i);
    }
    EXPECT_EQ(folge, QStringList({"1 100 4/1/1", "2 100 3/1/1", "3 100 2/1/1", "4 100 4/2/2", "5 100 3/2/2",
                                  "6 100 2/2/2", "7 100 1/1/2", "8 100 5/1/2", "9 50 1/2/3", "10 100 5/2/3"}));
    // Event 4 is the first one of the shifted class 2, hence its years.
    EXPECT_EQ(l[4].front().Von.text(), "2015");
    // Block 1 of class 2, women, lands on event 4 in session 2.
    EXPECT_EQ(DMSJAbbildungWert(stamm, 1, 2, 2), 4);
    EXPECT_EQ(DMSJAbbildungWert(stamm, 4, 3, 1), 7);
    EXPECT_EQ(DMSJAbbildungWert(stamm, 5, 2, 2), 10);
}

TEST_F(DMSEinrichtungTest, HostileClassValuesIndexNothing)
{
    DMSJKlassenArray klassen{};
    klassen[0] = Klasse("2017", "2018", 1, 945); // digits above 3 are no sex
    // A position of 200 matches no place in the age order, so this class yields no events.
    klassen[1] = Klasse("2015", "2016", 200, 210); // no such position
    // Digits 3, 4, 0, 0, 0: only the leading 3 names a sex. Start session 255 and the count of 255
    // below test the session range.
    klassen[2] = Klasse("2013", "2014", 2, 34000);
    klassen[2].Startabschnitt = 255;
    StammDatenTyp stamm = stammdaten();
    stamm.AnzahlAbschnitte = 255;
    StreckenArrayTyp s;
    NeueStreckenArray(s);
    JahrgangsArray l;
    NeueJahrgangslisten(l);
    Byte n = 0;
    ErzeugeDMSJStrecken(s, n, stamm, klassen, StandardDMSJBloecke(2), l);
    EXPECT_EQ(n, 5); // class 3 with sex 3 only
    for (int i = 1; i <= n; ++i)
        EXPECT_LE(s[i].Abschnitt, 20);
}

TEST_F(DMSEinrichtungTest, YouthSetUpRunsTheSettingsAndBuildsTheProgramme)
{
    MeldungsVerzeichnisTyp wk = StandardMeldungsVerzeichnis();
    wk.Verzeichnis.setText("DMS");
    int gezeigt = 0;
    bool editorGeoeffnet = false;
    DMSJOberflaeche ui;
    // Stands in for the settings dialog. It checks the defaults passed in, saves the classes so
    // the programme build can find them, and returns 2 on the first call and 1 on every later one.
    ui.EinstellungenBearbeiten = [&](StammDatenTyp&, DMSJAbschnittArray& bloecke, DMSJKlassenArray& klassen,
                                     const QString& name, bool mitAenderung, Byte abschnitte) {
        ++gezeigt;
        EXPECT_EQ(name, "DMS");
        EXPECT_TRUE(mitAenderung);
        EXPECT_EQ(abschnitte, 1);
        EXPECT_EQ(bloecke[3].Bezeichnung, 1);
        EXPECT_EQ(bloecke[3].Abschnitt, 1);
        EXPECT_EQ(klassen[1].Jahrgaenge[0].text(), "2015"); // Jugend D from the first session's year
        SpeichereKlassen(klassen, WettkampfOrdner(name));
        return gezeigt == 1 ? 2 : 1;
    };
    // Stands in for the event editor and only records that it was opened.
    ui.StreckenEingeben = [&](StammDatenTyp&) { editorGeoeffnet = true; };

    // Return 2 stops the set-up after the settings. By then the kind and both team flags are
    // already set, but no events have been written.
    EXPECT_EQ(RichteDMSJWettkampfEin(wk, ui), 2); // cancelled
    EXPECT_EQ(wk.WKArt, WKArtenTyp::DMSJ);
    EXPECT_TRUE(wk.Team[0] && wk.Team[1]);
    EXPECT_FALSE(QFileInfo::exists(ordner + "Strecken.ntx"));

    // The second run gets 1 from the settings, builds the programme and opens the editor.
    EXPECT_EQ(RichteDMSJWettkampfEin(wk, ui), 1);
    EXPECT_TRUE(editorGeoeffnet);
    // Jugend D..A, women and men, five strokes each.
    EXPECT_EQ(groesse("Strecken.ntx"), 40 * 24);
    EXPECT_EQ(groesse("Jahrgang.ntx"), 40 * 13);
    const StammDatenTyp stamm = stammdaten();
    // The youth set-up rewrites the 255 stored by SetUp to 5.
    EXPECT_EQ(stamm.MaximumStaffel, 5);
    // Block 1 of class 2 (Jugend D), women, is event 1.
    EXPECT_EQ(DMSJAbbildungWert(stamm, 1, 2, 2), 1);
    EXPECT_EQ(wk.MaxAbschnitt, 1);

    wk.WKArt = WKArtenTyp::DMS;
    // A competition already marked DMS goes through the settings again, as the second dialog call
    // shows.
    EXPECT_EQ(RichteDMSJWettkampfEin(wk, ui), 1);
    EXPECT_EQ(gezeigt, 2);
    // A normal competition that already has events is left alone.
    wk.WKArt = WKArtenTyp::Normal;
    EXPECT_EQ(RichteDMSJWettkampfEin(wk, ui), 1);
    EXPECT_EQ(wk.WKArt, WKArtenTyp::Normal);
    // No run of the set-up may leave any message.
    EXPECT_TRUE(meldungen->eintraege.isEmpty()) << meldungen->eintraege.join('\n').toStdString();
}

TEST_F(DMSEinrichtungTest, ProgrammeNeedsTheClassesFile)
{
    StammDatenTyp stamm = stammdaten();
    StreckenArrayTyp s;
    Byte n = 0;
    // Without a definition table the classes file is read. It does not exist here, so the call
    // fails with a message naming the path.
    EXPECT_FALSE(ErzeugeDMSJWettkampfProgramm(s, n, stamm, nullptr, StandardDMSJBloecke(1)));
    EXPECT_EQ(meldungen->eintraege,
              QStringList{QString("Fehler: Ich kann die Datei \"%1Klassen.ntx\" nicht finden!").arg(ordner)});
}

TEST_F(DMSEinrichtungTest, DefinitionTableGivesNumbersAndAsksOnOtherCounts)
{
    DMSJKlassenArray klassen{};
    // Sex digits 200 give women only, and without butterfly that leaves 4 events.
    klassen[0] = Klasse("2017", "2018", 1, 200, false);
    ASSERT_EQ(SpeichereKlassen(klassen, ordner), SpeicherErgebnis::Geschrieben);
    DMSJKlassenAnalyseArray definition{};
    definition[0].Klasse = klassen[0];
    definition[0].Staffeln[3][1].WKNr = 17; // freestyle, women
    definition[0].Staffeln[3][1].Strecke.setText("25");

    StammDatenTyp stamm = stammdaten();
    StreckenArrayTyp s;
    // The count passed in is compared with the events the definition yields; 9 against 4 raises
    // the question.
    Byte n = 9;
    EXPECT_FALSE(ErzeugeDMSJWettkampfProgramm(s, n, stamm, &definition, StandardDMSJBloecke(1)));
    EXPECT_EQ(meldungen->eintraege,
              QStringList{QString::fromUtf8("Frage: Die Anzahl der Strecken stimmt nicht mit der der "
                                            "Definitions-Datei überein.\r\rTrotzdem ok?")});
    // After the refusal nothing is written.
    EXPECT_FALSE(QFileInfo::exists(ordner + "Jahrgang.ntx"));

    n = 4;
    EXPECT_TRUE(ErzeugeDMSJWettkampfProgramm(s, n, stamm, &definition, StandardDMSJBloecke(1)));
    EXPECT_EQ(n, 4);
    // The defined number 17 and distance 25 replace the generated values of event 1; event 2 keeps
    // its generated number and distance.
    EXPECT_EQ(text(s[1]), "17 25 4/2/1");
    EXPECT_EQ(text(s[2]), "2 50 3/2/1");
    EXPECT_EQ(groesse("Jahrgang.ntx"), 4 * 13);
}

TEST(ZifferAnStelle, DigitsOfTheDecimalText)
{
    // Positions count from 1 at the leftmost digit of the decimal text.
    EXPECT_EQ(ZifferAnStelle(210, 1), 2);
    EXPECT_EQ(ZifferAnStelle(210, 2), 1);
    EXPECT_EQ(ZifferAnStelle(210, 3), 0);
    // 30 has only two digits, so position 3 gives 0.
    EXPECT_EQ(ZifferAnStelle(30, 3), 0);
    EXPECT_EQ(ZifferAnStelle(0, 1), 0);
    EXPECT_EQ(ZifferAnStelle(213, 4), 0);
    // Position 0 and positions past the last digit both give 0.
    EXPECT_EQ(ZifferAnStelle(213, 0), 0);
}

} // namespace
