/*
 * Tests MeldungenUeberarbeiten, which carries a corrected swimmer record into the entries, start
 * counts and relay members of the active competition. Each test builds one competition on disk
 * with LegeWettkampfAn, passes a single old/new correction for Tom through Korrigiere, and then
 * reads the files back with Meldungen, Starts and Teilnehmer. Meldungen must run before Starts,
 * because only the load inside Meldungen refills the member starts array. The day given to
 * LegeWettkampfAn, compared with the season start set in SetUp, decides whether the competition is
 * touched at all.
 */
#include <QDir>

#include "StammdatenTestHilfe.h"
#include "core/WettkampfDateien.h"
#include "masterdata/MeldungenUeberarbeiten.h"

namespace {

// Builds a swimmer from an empty record with a fixed pass number and StartRecht, so swimmers
// differ only in name, year and sex; by the fixture's event comment, sex 1 is men and 2 is women.
PDatenTyp Schwimmer(const QString& vorname, const QString& nachname, const QString& jahrgang, Byte geschlecht)
{
    PDatenTyp d = NullRecord<PDatenTyp>();
    d.Vorname.setText(vorname);
    d.Nachname.setText(nachname);
    d.Jahrgang.setText(jahrgang);
    d.PassNr.setText("123456");
    d.Geschlecht = geschlecht;
    d.StartRecht = 1;
    return d;
}

class MeldungenUeberarbeitenTest : public StammdatenTest {
protected:
    void SetUp() override
    {
        StammdatenTest::SetUp();
        // Competitions dated before this season start are left alone, as
        // ACompetitionBeforeTheSeasonIsLeftUntouched shows, so most tests date theirs after it.
        G().AktuelleSaison.AnfangsDatum = Tag(2025, 9, 1);
        // Marks WK1 as the active entry directory; clearing this text makes the correction do
        // nothing, as the last test checks.
        G().AktuellesMeldungsverzeichnis.Verzeichnis.setText("WK1");
        tom = Schwimmer("Tom", "Kurz", "2012", 1);
    }

    // Events: 1 men 100 freestyle, 2 women 100 freestyle, 3 men 50 breast (no women's), 4 mixed 200
    // medley; classes 2010..2014. Tom is entered in 1, 3 and 4, Max in 1; Tom swims a relay leg.
    void LegeWettkampfAn(Word ersterAbschnitt)
    {
        // Start and end section get the same day, so the whole competition lies on one side of the
        // season start.
        StammDatenTyp stamm = NullRecord<StammDatenTyp>();
        stamm.ErsterAbschnitt = ersterAbschnitt;
        stamm.LetzterAbschnitt = ersterAbschnitt;
        QString name = "WK1";
        // Writing the master data creates the competition, and WettkampfOrdner then gives the
        // folder used for every later file.
        ASSERT_EQ(SpeichereStammdaten(stamm, name, 0, true), SpeicherErgebnis::Geschrieben);
        ordner = WettkampfOrdner(name);

        StreckenArrayTyp strecken;
        NeueStreckenArray(strecken);
        // Fills slot i of the event array as a single event ('E') with the given stroke and sex
        // codes; slot 0 is not filled here.
        auto strecke = [&](int i, const char* text, Byte lage, Byte sex) {
            StreckenTyp& s = strecken[size_t(i)];
            s.Nr = Word(i);
            s.Strecke.setText(text);
            s.WKArt = 'E';
            s.Bezeichnung = lage;
            s.Geschlecht = sex;
            s.Counter = 1;
        };
        strecke(1, "100", 4, 1);
        strecke(2, "100", 4, 2);
        strecke(3, "50", 3, 1);
        strecke(4, "200", 5, 3);
        // Slot 0 holds the total and slot i the count of event i: 4 = 2 (event 1) + 0 + 1 + 1, and
        // later tests check both after each correction.
        StartanzahlArray starts;
        NeueStartAnzahlen(starts);
        starts[0] = 4;
        starts[1] = 2;
        starts[3] = 1;
        starts[4] = 1;
        ASSERT_EQ(SpeichereStrecken(strecken, starts, 4, true, ordner), SpeicherErgebnis::Geschrieben);

        JahrgangsArray klassen;
        NeueJahrgangslisten(klassen);
        // Every event gets one age class with the event's sex and the same year range, so a birth
        // year outside that range matches no class.
        for (int i = 1; i <= 4; ++i) {
            JahrgangsTyp k = NeuerJahrgangsEintrag(Word(i), strecken[size_t(i)].Geschlecht);
            k.Von.setText("2010");
            k.Bis.setText("2014");
            klassen[size_t(i)].push_back(k);
        }
        ASSERT_EQ(SpeichereJahrgaenge(ordner, klassen, 4), SpeicherErgebnis::Geschrieben);

        MeldungsArrayTyp listen;
        NeueMeldungslisten(listen);
        // Each entry stores a copy of the swimmer record, so Tom's three entries hold the same
        // record that Korrigiere later passes as the old side.
        auto melde = [&](int i, const PDatenTyp& d) {
            MeldungsTyp m;
            m.Daten.Nr = Word(i);
            m.Daten.Zeit.setText(" 1:10,00");
            m.Daten.Daten = d;
            listen[size_t(i)].push_back(m);
        };
        melde(1, tom);
        melde(1, Schwimmer("Max", "Lang", "2011", 1));
        melde(3, tom);
        melde(4, tom);
        ASSERT_EQ(SpeichereMeldungen(listen, 4, ordner), SpeicherErgebnis::Geschrieben);

        // The relay member's own Von value must survive a correction that changes only the name.
        StaffelTeilnehmerTyp t = NullRecord<StaffelTeilnehmerTyp>();
        t.PDaten = tom;
        t.PDaten.Von.setText("2010");
        t.WK = 9;
        t.Position = 2;
        ASSERT_EQ(SpeichereStaffelTeilnehmer(ordner, {t}), SpeicherErgebnis::Geschrieben);

        MeldungsVerzeichnisArray index {};
        index[0] = StandardMeldungsVerzeichnis();
        index[0].Verzeichnis.setText("WK1");
        index[1] = index[0];
        ASSERT_EQ(SpeichereMeldungsVerzeichnisse(G().DatenVerzeichnis, index, 1), SpeicherErgebnis::Geschrieben);
    }

    // Sends exactly one correction: the old side is tom as it currently stands, the new side is
    // neu plus an optional birth name and the last day it is valid.
    void Korrigiere(const PDatenTyp& neu, const QString& geburtsname = {}, Word geburtsnameBis = 0)
    {
        PDatenKorrekturTyp a = NullRecord<PDatenKorrekturTyp>();
        PDatenKorrekturTyp n = NullRecord<PDatenKorrekturTyp>();
        a.PDaten = tom;
        n.PDaten = neu;
        n.Geburtsname.setText(geburtsname);
        n.GeburtsnameGueltigBis = geburtsnameBis;
        TMeldungsKorrekturListe liste;
        liste.push_back(std::make_unique<TMeldungsKorrektur>(a, n));
        MeldungenUeberarbeiten(liste);
    }

    // "event: first name" per entry, and the start counts 0..4.
    QStringList Meldungen()
    {
        // This load also refreshes the member starts, which is why Starts() only means something
        // after Meldungen().
        StammDatenTyp stamm {};
        StreckenArrayTyp strecken;
        MeldungsArrayTyp listen;
        Byte anzahl = 0;
        LadeWettkampfMitMeldungen(
            stamm, strecken, starts, false, WKArtenTyp::Normal, false, false, ordner, anzahl, listen);
        QStringList r;
        for (int i = 1; i <= anzahl; ++i)
            for (const MeldungsTyp& m : listen[size_t(i)])
                r << QString("%1: %2 %3")
                         .arg(m.Daten.Nr)
                         .arg(m.Daten.Daten.Vorname.text())
                         .arg(m.Daten.Daten.Geschlecht);
        // Sorted so the comparison ignores list order; the third field is the sex code, which
        // makes a sex change visible.
        r.sort();
        return r;
    }
    QList<int> Starts() const { return {starts[0], starts[1], starts[2], starts[3], starts[4]}; }
    StaffelTeilnehmerListe Teilnehmer()
    {
        StaffelTeilnehmerListe t;
        LadeStaffelTeilnehmer(ordner, t);
        return t;
    }

    PDatenTyp tom {};
    QString ordner;
    StartanzahlArray starts;
};

TEST_F(MeldungenUeberarbeitenTest, ASexChangeMovesToTheEqualEventOrDeletesAndTheStartCountsFollow)
{
    LegeWettkampfAn(Tag(2026, 5, 1));
    PDatenTyp neu = tom;
    neu.Vorname.setText("Toni");
    neu.Geschlecht = 2;
    Korrigiere(neu);
    // Event 1 moves to the women's event 2, event 3 has no women's counterpart and is deleted, and
    // the mixed event 4 keeps the entry.
    EXPECT_EQ(Meldungen(), (QStringList {"1: Max 1", "2: Toni 2", "4: Toni 2"}));
    // Total 3 = 1 (Max in event 1) + 1 + 0 + 1.
    EXPECT_EQ(Starts(), (QList<int> {3, 1, 1, 0, 1}));
    EXPECT_TRUE(Teilnehmer().empty()); // a sex change leaves every relay
}

TEST_F(MeldungenUeberarbeitenTest, ABirthYearOutsideEveryClassDeletesTheEntries)
{
    LegeWettkampfAn(Tag(2026, 5, 1));
    PDatenTyp neu = tom;
    neu.Jahrgang.setText("2016");
    Korrigiere(neu);
    // Tom's three entries go; only Max in event 1 remains, so the total drops from 4 to 1.
    EXPECT_EQ(Meldungen(), QStringList {"1: Max 1"});
    EXPECT_EQ(Starts(), (QList<int> {1, 1, 0, 0, 0}));
}

TEST_F(MeldungenUeberarbeitenTest, ANameChangeRenamesEntriesAndRelayMembersWithoutWritingTheStartCounts)
{
    LegeWettkampfAn(Tag(2026, 5, 1));
    // The start-count file is removed first, so its absence afterwards proves that a name-only
    // change never rewrites it.
    QFile::remove(ordner + "Starts.ntx");
    PDatenTyp neu = tom;
    neu.Nachname.setText("Lang-Kurz");
    Korrigiere(neu);
    EXPECT_EQ(Meldungen(), (QStringList {"1: Max 1", "1: Tom 1", "3: Tom 1", "4: Tom 1"}));
    EXPECT_FALSE(QFile::exists(ordner + "Starts.ntx"));
    const auto t = Teilnehmer();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].PDaten.Nachname.text(), "Lang-Kurz");
    EXPECT_EQ(t[0].PDaten.Von.text(), "2010"); // the relay's own bounds stay
}

// Today is 15.03.2026: a competition of last year keeps the entry's licence, one that has begun keeps
// its team; a birth name valid up to the competition is the entry's last name there.
TEST_F(MeldungenUeberarbeitenTest, OlderCompetitionsKeepLicenceAndTeamAndUseTheBirthName)
{
    struct Fall {
        Word ersterAbschnitt;
        const char* lizenz;
        Byte mannschaft;
        const char* nachname;
    };
    // The first case lies before both the birth name's last valid day and the year change, so it
    // keeps licence 2025, team 1 and the birth name; the second lies after both and takes licence
    // 2026, team 3 and the current last name.
    const Fall faelle[] = {{Tag(2025, 12, 1), "2025", 1, "Alt"}, {Tag(2026, 5, 1), "2026", 3, "Kurz"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(DatumAlsText(f.ersterAbschnitt).toStdString());
        // Clears the previous case's competition folder, so each case starts from freshly written
        // files.
        QDir(dir.filePath("WK1")).removeRecursively();
        // Tom is reset before LegeWettkampfAn, so both the stored entries and Korrigiere's old
        // side carry the old licence and team.
        tom.JahresLizenz.setText("2025");
        tom.Mannschaft = 1;
        LegeWettkampfAn(f.ersterAbschnitt);
        PDatenTyp neu = tom;
        neu.JahresLizenz.setText("2026");
        neu.Mannschaft = 3;
        Korrigiere(neu, "Alt", Tag(2026, 1, 31));
        StammDatenTyp stamm {};
        StreckenArrayTyp strecken;
        MeldungsArrayTyp listen;
        Byte anzahl = 0;
        ASSERT_TRUE(LadeWettkampfMitMeldungen(
            stamm, strecken, starts, false, WKArtenTyp::Normal, false, false, ordner, anzahl, listen));
        // Event 3 holds only Tom, so its single entry is his.
        ASSERT_EQ(listen[3].size(), 1u);
        const PDatenTyp& d = listen[3].front().Daten.Daten;
        EXPECT_EQ(d.JahresLizenz.text(), f.lizenz);
        EXPECT_EQ(d.Mannschaft, f.mannschaft);
        EXPECT_EQ(d.Nachname.text(), f.nachname);
    }
}

TEST_F(MeldungenUeberarbeitenTest, ACompetitionBeforeTheSeasonIsLeftUntouched)
{
    // Dated before the season start, so even a sex change leaves entries and counts exactly as
    // they were set up.
    LegeWettkampfAn(Tag(2025, 5, 1));
    PDatenTyp neu = tom;
    neu.Geschlecht = 2;
    Korrigiere(neu);
    EXPECT_EQ(Meldungen(), (QStringList {"1: Max 1", "1: Tom 1", "3: Tom 1", "4: Tom 1"}));
    EXPECT_EQ(Starts(), (QList<int> {4, 2, 0, 1, 1}));
}

TEST_F(MeldungenUeberarbeitenTest, WithoutAnActiveCompetitionNothingHappens)
{
    LegeWettkampfAn(Tag(2026, 5, 1));
    // WK1 still exists on disk, but with no active directory named no competition is corrected.
    G().AktuellesMeldungsverzeichnis.Verzeichnis.clear();
    PDatenTyp neu = tom;
    neu.Geschlecht = 2;
    Korrigiere(neu);
    EXPECT_EQ(Meldungen(), (QStringList {"1: Max 1", "1: Tom 1", "3: Tom 1", "4: Tom 1"}));
    EXPECT_EQ(Starts(), (QList<int> {4, 2, 0, 1, 1}));
}

} // namespace
