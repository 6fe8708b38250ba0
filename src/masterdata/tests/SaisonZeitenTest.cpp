/*
 * Tests the season-time tools: marking stored times as proofs over a date range, deleting times of
 * a range and course set for chosen swimmers together with the rebuild of season bests and
 * all-time bests, deleting relay times with the refill of the relay class best, and the texts and
 * checks of the dialogs. Times are written with SpeichereZeiten, changed by the function under
 * test, and read back either from the files or from the global tables.
 */
#include "StammdatenTestHilfe.h"
#include "core/Alter.h"
#include "core/Rekorddaten.h"
#include "core/Zeitdateien.h"
#include "masterdata/NachweiseUeberarbeiten.h"
#include "masterdata/SaisonZeitenLoeschen.h"

namespace {

class SaisonZeitenTest : public StammdatenTest {
protected:
    // Rereads the time file, so the checks see what was written rather than what is in memory.
    std::vector<PIDEintragTyp> GespeicherteZeiten()
    {
        std::vector<PIDEintragTyp> z;
        LadeZeiten(G().DatenVerzeichnis, ".ntx", z);
        return z;
    }
};

TEST_F(SaisonZeitenTest, ProofsAreSetByDateRangeCountingSimplifiedCompetitionsButNeverEnablingThem)
{
    const Word tag = Tag(2026, 2, 1);
    std::vector<PIDEintragTyp> zeiten {
        Zeit(1, true, 4, " 1:10,00", tag), Zeit(1, false, 4, " 1:11,00", tag),
        Zeit(2, true, 4, " 1:12,00", tag), // simplified competition
        Zeit(2, true, 3, " 0:40,00", tag), // split time after the split-time day
        Zeit(2, true, 5, " 2:40,00", Tag(2026, 2, 2)), // outside the range
    };
    // Index 2 is the simplified-competition time and index 3 the split time; index 4 lies one day
    // after the range.
    zeiten[2].Daten.IstVereinfachterWettkampf = true;
    zeiten[3].IstZwischenZeit = true;
    ASSERT_EQ(SpeichereZeiten(G().DatenVerzeichnis, ".ntx", zeiten), SpeicherErgebnis::Geschrieben);

    NachweisAuswahl a;
    a.von = a.bis = tag;
    a.moeglich = true;
    // Three times count: the two plain ones, which are enabled, and the simplified one, which is
    // counted but left off; the split time is skipped while split times are not allowed as proofs,
    // and index 4 is outside the range.
    EXPECT_EQ(SetzeNachweise(a), 3);
    // A backup of the time file is written before it is changed.
    EXPECT_TRUE(Existiert("Zeiten.bak"));
    const auto z = GespeicherteZeiten();
    ASSERT_EQ(z.size(), 5u);
    EXPECT_TRUE(z[0].NachweisMoeglich && z[1].NachweisMoeglich);
    EXPECT_FALSE(z[2].NachweisMoeglich || z[3].NachweisMoeglich || z[4].NachweisMoeglich);

    // With split times allowed and no date filter, competition 0 selects all five times, so
    // clearing them reports 5.
    G().Einstellungen->ZwischenzeitenAlsNachweis = true;
    a.moeglich = false;
    a.nachDatum = false;
    a.wettkampf = 0; // every time here has competition 0
    EXPECT_EQ(SetzeNachweise(a), 5);
    for (const auto& e : GespeicherteZeiten())
        EXPECT_FALSE(e.NachweisMoeglich);

    // The noun and verb switch between singular and plural with the count, and the second argument
    // chooses between allowed and deleted.
    EXPECT_EQ(NachweisMeldung(3, true), "Es wurden 3 Zeiten als Nachweis zugelassen!");
    EXPECT_EQ(NachweisMeldung(0, true), "Es wurden 0 Zeiten als Nachweis zugelassen!");
    EXPECT_EQ(NachweisMeldung(1, false), "Es wurde 1 Zeit als Nachweis gelöscht!");
}

TEST_F(SaisonZeitenTest, DeletingOneDayOnTheShortCourseRebuildsSeasonAndAllTimeBests)
{
    const Word geb = Tag(2012, 4, 1);
    auto& anna = Person(1, "Anna", "Meier", geb);
    G().AktuelleSaison.AnfangsDatum = Tag(2025, 9, 1);
    G().AktuelleSaison.EndDatum = Tag(2026, 8, 31);
    const Word tag = Tag(2026, 2, 1);
    const Word frueher = Tag(2026, 1, 10); // same age class (years only)
    const Word vorjahr = Tag(2025, 3, 1); // another age class
    ASSERT_EQ(SpeichereZeiten(G().DatenVerzeichnis, ".ntx",
                  {Zeit(1, true, 4, " 1:05,00", tag), Zeit(1, true, 4, " 1:09,00", frueher),
                      Zeit(1, false, 4, " 1:06,00", tag), Zeit(1, false, 23, " 0:20:00,00", tag),
                      Zeit(1, true, 5, " 2:30,00", tag), Zeit(1, true, 5, " 2:20,00", vorjahr)}),
        SpeicherErgebnis::Geschrieben);
    auto ewig = [&](bool kurz, Byte strecke, const char* zeit, Word datum) {
        EwigeBestzeitenTyp e = NullRecord<EwigeBestzeitenTyp>();
        e.Daten.Zeit.setText(zeit);
        e.Daten.Datum = datum;
        e.ID = 1;
        // Each all-time best stores the age class at its own date, which decides which remaining
        // times can replace it.
        e.AK = Byte(AltersklasseAmDatum(geb, datum));
        e.IstKurzBahn = kurz;
        e.Strecke = strecke;
        return e;
    };
    ASSERT_NE(AltersklasseAmDatum(geb, tag), AltersklasseAmDatum(geb, vorjahr));
    ASSERT_EQ(SpeichereEwigeBestzeiten(G().DatenVerzeichnis, ".ntx",
                  {ewig(true, 4, " 1:05,00", tag), ewig(true, 5, " 2:30,00", tag), ewig(false, 4, " 1:06,00", tag)}),
        SpeicherErgebnis::Geschrieben);
    // The person's season bests match times that are about to be deleted, so they must be
    // recomputed.
    anna.bestzeit(true, 0, 4).Zeit.setText(" 1:05,00");
    anna.bestzeit(true, 0, 4).Datum = tag;
    anna.bestzeit(true, 0, 5).Zeit.setText(" 2:30,00");
    anna.bestzeit(true, 0, 5).Datum = tag;
    anna.bestzeit(false, 0, 4).Zeit.setText(" 1:06,00");
    anna.bestzeit(false, 0, 4).Datum = tag;

    // For all persons (empty list), removes the short-course times of that one day, 1:05 over
    // event 4 and 2:30 over event 5; the long-course times of the same day stay.
    LoescheSaisonZeiten({}, tag, tag, BahnKurz);

    QStringList rest;
    for (const auto& z : GespeicherteZeiten())
        rest << QString("%1 %2 %3").arg(z.IstKurzBahn ? "K" : "L").arg(z.Strecke).arg(z.Daten.Zeit.text());
    // The remaining times keep their file order, minus the deleted rows.
    EXPECT_EQ(rest, (QStringList {"K 4  1:09,00", "L 4  1:06,00", "L 23  0:20:00,00", "K 5  2:20,00"}));

    std::vector<EwigeBestzeitenTyp> ewige;
    LadeEwigeBestzeiten(G().DatenVerzeichnis, ".ntx", ewige);
    ASSERT_EQ(ewige.size(), 2u); // 25 m 200: only a time of another age class remains, so it goes
    // Short-course event 4 is refilled from the earlier 1:09 in the same age class, with its date.
    EXPECT_EQ(ewige[0].Daten.Zeit.text(), " 1:09,00");
    EXPECT_EQ(+ewige[0].Daten.Datum, frueher);
    EXPECT_EQ(ewige[1].Daten.Zeit.text(), " 1:06,00"); // 50 m untouched

    const auto& p = PersonAusTabelle(G().Personentabelle, 1)->Person;
    EXPECT_EQ(p.bestzeit(true, 0, 4).Zeit.text(), " 1:09,00");
    EXPECT_EQ(+p.bestzeit(true, 0, 4).Datum, frueher);
    EXPECT_EQ(+p.bestzeit(true, 0, 5).Datum, 0); // the remaining time lies before the season
    EXPECT_EQ(p.bestzeit(false, 0, 4).Zeit.text(), " 1:06,00");
    // The changed person table is written back to the person file.
    EXPECT_TRUE(Existiert("Personen.ntx"));
}

TEST_F(SaisonZeitenTest, ASeasonBestDatedOutsideTheSeasonIsKept)
{
    auto& anna = Person(1, "Anna", "Meier", Tag(2012, 4, 1));
    G().AktuelleSaison.AnfangsDatum = Tag(2025, 9, 1);
    G().AktuelleSaison.EndDatum = Tag(2026, 8, 31);
    anna.bestzeit(true, 0, 4).Zeit.setText(" 1:05,00");
    // This best is dated before the season start, so deleting the widest day range on all courses
    // still keeps it.
    anna.bestzeit(true, 0, 4).Datum = Tag(2025, 6, 1);
    LoescheSaisonZeiten({}, 0, 65535, AlleBahnen);
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 1)->Person.bestzeit(true, 0, 4).Zeit.text(), " 1:05,00");
}

TEST_F(SaisonZeitenTest, RelayTimesOfTheRangeGoAndTheClassBestIsRefilled)
{
    G().StaffelDaten = std::make_unique<StaffelTabelle>();
    Staffelklasse& offen = G().StaffelDaten->klasse(1);
    offen.Name.setText("offen");
    // best is a reference into the global relay table, so the checks below see the refill done by
    // the deletion.
    StaffelTyp& best = offen.eintrag(0, 0, 1, 28);
    best.Zeit.setText(" 4:00,00");
    const Word tag = Tag(2026, 2, 1);
    best.Datum = tag;
    auto staffel = [](const char* zeit, Word datum) {
        PStaffelEintragTyp s = NullRecord<PStaffelEintragTyp>();
        s.Daten.Zeit.setText(zeit);
        s.Daten.Datum = datum;
        s.Geschlecht = 1;
        s.IstKurzBahn = true;
        s.Strecke = 28;
        s.Teilnehmer[0].Vorname.setText("Tom");
        return s;
    };
    ASSERT_EQ(SpeichereStaffelzeiten(
                  G().DatenVerzeichnis, ".ntx", {staffel(" 4:00,00", tag), staffel(" 4:10,00", Tag(2026, 1, 1))}),
        SpeicherErgebnis::Geschrieben);
    // Only the relay on tag is in the range; the earlier 4:10 remains and becomes the class best
    // together with its team.
    LoescheStaffelzeitenImZeitraum(tag, tag, BahnKurz | BahnLang);
    std::vector<PStaffelEintragTyp> rest;
    LadeStaffelzeiten(G().DatenVerzeichnis, ".ntx", rest);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(best.Zeit.text(), " 4:10,00");
    EXPECT_EQ(best.Teilnehmer[0].Vorname.text(), "Tom");
    // The rebuilt relay table is written to Staffeln.ntx.
    EXPECT_TRUE(Existiert("Staffeln.ntx"));
}

TEST_F(SaisonZeitenTest, TheProofDialogOffersTheCompetitionsByNameAndChecksTheRange)
{
    // The names go in unsorted; the list comes back sorted by name, each with its number.
    for (auto [nr, name] : {std::pair {3, "zeller Cup"}, {1, "Bezirk"}, {2, "Advent"}}) {
        BezeichnungsEintrag e {};
        e.Nr = Word(nr);
        e.Bezeichnung.setText(name);
        G().WettkampfbezeichnungenTabelle.setze(e);
    }
    G().MaxWettkampfNr = 3;
    const TextListe liste = NachweisWettkaempfe();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0], (TextListenEintrag {"Advent", 2}));
    EXPECT_EQ(liste[2], (TextListenEintrag {"zeller Cup", 3}));
    EXPECT_EQ(NachweisDialogTitel(1), "Staffel-Nachweise überarbeiten");
    EXPECT_EQ(ZeitenLoeschenTitel(false), "\"alte\" Saison-Zeiten löschen (Aktive)");
    const Word tag = Tag(2026, 2, 1);
    // The first flag off rejects; with the second flag on, an end before the start rejects, but
    // not with it off; an invalid start date is accepted.
    EXPECT_FALSE(IstNachweisAuswahlGueltig(false, true, tag, tag));
    EXPECT_TRUE(IstNachweisAuswahlGueltig(true, true, tag, tag));
    EXPECT_FALSE(IstNachweisAuswahlGueltig(true, true, tag, tag - 1));
    EXPECT_TRUE(IstNachweisAuswahlGueltig(true, false, tag, tag - 1));
    EXPECT_TRUE(IstNachweisAuswahlGueltig(true, true, UngueltigesDatum, tag));
}

TEST(SaisonZeitenRegeln, CourseSetsAndTheQuestion)
{
    struct Fall {
        int strecke;
        bool kurz;
        Byte bahnen;
        bool erwartet;
    };
    // Each case pairs an event and a course with a course set; event 4 on the short course counts
    // under BahnKurz, but the same event on the long course does not.
    const Fall faelle[] = {{4, true, BahnKurz, true}, {4, false, BahnKurz, false}, {22, false, BahnLang, true},
        {23, false, 3, false}, {23, false, 4, true}, {27, true, AlleBahnen, true}, {43, true, BahnKurz, true},
        {44, true, 3, false}, {44, false, 5, true}};
    for (const Fall& f : faelle)
        EXPECT_EQ(IstStreckeInBahnen(f.strecke, f.kurz, f.bahnen), f.erwartet) << f.strecke << ' ' << int(f.bahnen);
    // An empty list means every person; otherwise the number must appear in the list as text.
    EXPECT_TRUE(IstPersonInListe({}, 5));
    EXPECT_TRUE(IstPersonInListe({"3", "5"}, 5));
    EXPECT_FALSE(IstPersonInListe({"3"}, 5));
    const Word tag = TagesNummer(QDate(2026, 2, 1));
    EXPECT_EQ(ZeitenLoeschFrage(true, tag, tag),
        "Wollen Sie wirklich alle Zeiten für die ausgewählten Aktiven im Zeitraum (01.02.2026 - 01.02.2026) "
        "löschen?");
    // A day of 0 prints as 00.00.0000, and without the first flag the question leaves out the
    // selected swimmers.
    EXPECT_EQ(ZeitenLoeschFrage(false, 0, tag),
        "Wollen Sie wirklich alle Zeiten im Zeitraum (00.00.0000 - 01.02.2026) löschen?");
}

} // namespace
