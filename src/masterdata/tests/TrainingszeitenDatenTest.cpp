/*
 * Tests TTrainingszeitenDaten, which keeps training slots per weekday, sorted by begin time, with
 * at most 10 per day. Persons, teams and coaches flag their slots in HatTraining, at index
 * (day-1)*10 + slot-1. Inserting, moving or deleting a slot must shift these flags in all three
 * kinds of record and set the matching Changed flags. The fixture starts with a Monday plan of
 * 08:00, 10:00 and 12:00, plus one swimmer, one team and one coach.
 */
#include "masterdata/TrainingszeitenDaten.h"
#include "StammdatenTestHilfe.h"

namespace {

// NeuesTraining(tag) sets the weekday. The place "Hallenbad" is what Orte later reports.
TrainingszeitTyp Slot(Byte tag, const QString& beginn, const QString& ende)
{
    TrainingszeitTyp t = NeuesTraining(tag);
    t.Beginn.setText(beginn);
    t.Ende.setText(ende);
    t.Ort.setText("Hallenbad");
    return t;
}

class TrainingszeitenDatenTest : public StammdatenTest {
protected:
    void SetUp() override
    {
        StammdatenTest::SetUp();
        // The pointer points into person 1's entry in the global table. It stays valid because the
        // tests do not replace that entry.
        schwimmer = &Person(1, "Anna", "Meier", Tag(2012, 4, 1)).HatTraining[0];
        MannschaftsTyp m = NullRecord<MannschaftsTyp>();
        m.Nr = 1;
        daten.Mannschaften.Add(m);
        TrainerTyp t = NullRecord<TrainerTyp>();
        t.Nr = 1;
        daten.Trainer.Add(t);
        for (const char* b : {"08:00", "10:00", "12:00"})
            ASSERT_TRUE(daten.NeuEinfuegen(Slot(1, b, "13:00")));
        // Clearing the flags after setup lets each test see only the changes it makes itself.
        daten.PersonenChanged = daten.MannschaftenChanged = daten.TrainerChanged = false;
    }
    // The slots of a day as "Index=Beginn".
    QStringList Tagesplan(int tag) const
    {
        QStringList r;
        for (const auto& t : daten.Tag(tag).Eintraege())
            r << QString::number(t->Index) + '=' + t->Beginn.text();
        return r;
    }
    // The flagged slot numbers of a day in a flag array.
    static QList<int> Markiert(const Bool8* flags, int tag)
    {
        QList<int> r;
        for (int s = 1; s <= 10; ++s)
            if (flags[(tag - 1) * 10 + s - 1])
                r << s;
        return r;
    }
    const Bool8* team() { return daten.Mannschaften[0].HatTraining; }
    const Bool8* coach() { return daten.Trainer[0].HatTraining; }
    // Marks the same slot in the swimmer, the team and the coach, so all three shifts can be
    // compared.
    void Markiere(int tag, int slot)
    {
        const size_t i = size_t((tag - 1) * 10 + slot - 1);
        schwimmer[i] = true;
        daten.Mannschaften[0].HatTraining[i] = true;
        daten.Trainer[0].HatTraining[i] = true;
    }

    TTrainingszeitenDaten daten;
    Bool8* schwimmer = nullptr;
};

TEST_F(TrainingszeitenDatenTest, InsertingNineOClockMovesTheAttendeesOfTenAndLaterOneSlotUp)
{
    Markiere(1, 2); // 10:00
    Markiere(1, 3); // 12:00
    // 09:00 sorts into slot 2, so the flags at slots 2 and 3 must move to 3 and 4.
    ASSERT_TRUE(daten.NeuEinfuegen(Slot(1, "09:00", "09:45")));
    EXPECT_EQ(Tagesplan(1), (QStringList {"1=08:00", "2=09:00", "3=10:00", "4=12:00"}));
    for (const Bool8* f : {static_cast<const Bool8*>(schwimmer), team(), coach()})
        EXPECT_EQ(Markiert(f, 1), (QList<int> {3, 4}));
    EXPECT_TRUE(daten.PersonenChanged && daten.MannschaftenChanged && daten.TrainerChanged);
}

TEST_F(TrainingszeitenDatenTest, MovingEightToElevenReordersTheDayAndTheFlags)
{
    Markiere(1, 2); // 10:00
    // The second argument is the 0-based position within the day. The 08:00 slot becomes 11:00 and
    // sorts between 10:00 and 12:00, so the 10:00 flag moves from slot 2 to slot 1.
    ASSERT_TRUE(daten.Aendern(1, 0, Slot(1, "11:00", "11:30")));
    EXPECT_EQ(Tagesplan(1), (QStringList {"1=10:00", "2=11:00", "3=12:00"}));
    EXPECT_EQ(Markiert(schwimmer, 1), QList<int> {1});
}

TEST_F(TrainingszeitenDatenTest, DeletingTenOClockDropsItsFlagsAndShiftsTheLaterOnesDown)
{
    Markiere(1, 2);
    Markiere(1, 3);
    // A single position names the time range and the weekday. Naming every position of the day
    // switches to the "alle" wording.
    EXPECT_EQ(daten.LoeschAbfrageString(1, {1}), "Wollen Sie wirklich das Training (10:00 - 13:00) am Mo. löschen?");
    EXPECT_EQ(daten.LoeschAbfrageString(1, {0, 1, 2}), "Wollen Sie wirklich alle Trainingszeiten am Mo. löschen?");
    // Position 1 is 10:00. Its flag is dropped, and the 12:00 flag moves from slot 3 to slot 2.
    daten.Loeschen(1, {1});
    EXPECT_EQ(Tagesplan(1), (QStringList {"1=08:00", "2=12:00"}));
    EXPECT_EQ(Markiert(team(), 1), QList<int> {2});
}

TEST_F(TrainingszeitenDatenTest, AFullDayTakesNoMoreSlotsAlsoWhenAnotherDaysSlotMovesThere)
{
    // Seven more slots bring Monday to 10.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(daten.NeuEinfuegen(Slot(1, QString("%1:00").arg(14 + i), "23:00")));
    EXPECT_FALSE(daten.IstNeuMoeglich(1));
    EXPECT_FALSE(daten.NeuEinfuegen(Slot(1, "23:00", "23:30")));
    ASSERT_TRUE(daten.NeuEinfuegen(Slot(2, "18:00", "19:00")));
    // A move that would add an eleventh Monday slot fails, and Tuesday keeps its slot. Each failed
    // attempt records the same error once.
    EXPECT_FALSE(daten.Aendern(2, 0, Slot(1, "18:00", "19:00")));
    EXPECT_EQ(daten.Tag(1).Count(), 10);
    EXPECT_EQ(daten.Tag(2).Count(), 1);
    EXPECT_EQ(meldungen->eintraege,
        (QStringList {"Fehler: Am Mo. sind schon 10 Trainingszeiten eingetragen!",
            "Fehler: Am Mo. sind schon 10 Trainingszeiten eingetragen!"}));
}

TEST_F(TrainingszeitenDatenTest, ChangingTheWeekdayMovesTheSlotWithItsFlags)
{
    ASSERT_TRUE(daten.NeuEinfuegen(Slot(3, "07:00", "08:00")));
    Markiere(1, 2); // Monday 10:00
    Markiere(1, 3); // Monday 12:00
    Markiere(3, 1); // Wednesday 07:00
    // Monday position 1 (10:00) moves to Wednesday, where it sorts after 07:00 into slot 2. Its
    // flags go with it, and the Monday 12:00 flag moves down to slot 2.
    ASSERT_TRUE(daten.Aendern(1, 1, Slot(3, "10:00", "11:00")));
    EXPECT_EQ(Tagesplan(1), (QStringList {"1=08:00", "2=12:00"}));
    EXPECT_EQ(Tagesplan(3), (QStringList {"1=07:00", "2=10:00"}));
    for (const Bool8* f : {static_cast<const Bool8*>(schwimmer), team(), coach()}) {
        EXPECT_EQ(Markiert(f, 1), QList<int> {2});
        EXPECT_EQ(Markiert(f, 3), (QList<int> {1, 2}));
    }
}

TEST_F(TrainingszeitenDatenTest, SavingWritesTheDaysInOrderAndLoadingDistributesThemAgain)
{
    ASSERT_TRUE(daten.NeuEinfuegen(Slot(2, "17:00", "18:00")));
    Markiere(1, 3);
    ASSERT_TRUE(daten.NeuEinfuegen(Slot(1, "09:00", "09:30")));
    // The file keys are weekday*100 + slot, so Monday's four slots are 101 to 104 and Tuesday's
    // slot is 201. Slot 3 was marked before 09:00 was inserted, so the team's flag ends at slot 4.
    ASSERT_TRUE(daten.Speichern());
    TTrainingszeitenList datei;
    datei.Laden(".ntx");
    QStringList schluessel;
    for (int i = 0; i < datei.Count(); ++i)
        schluessel << QString::number(datei.ID(i));
    EXPECT_EQ(schluessel, (QStringList {"101", "102", "103", "104", "201"}));
    TMannschaftenList teams;
    teams.Laden(".ntx", G().DatenVerzeichnis);
    ASSERT_EQ(teams.Count(), 1);
    EXPECT_EQ(Markiert(teams[0].HatTraining, 1), QList<int> {4});
    TTrainingszeitenDaten neu;
    // Loading splits the keyed file back into days and collects the distinct places.
    neu.Laden();
    EXPECT_EQ(neu.Tag(1).Count(), 4);
    EXPECT_EQ(neu.Tag(2).Count(), 1);
    EXPECT_EQ(neu.Orte(), QStringList {"Hallenbad"});
}

TEST_F(TrainingszeitenDatenTest, DiscardingReloadsTheFlagsOfThePersonsFromTheFile)
{
    // The person file must exist so that Verwerfen can reload the flags from it.
    ASSERT_EQ(SpeicherePersonen(G().DatenVerzeichnis, G().Personentabelle, G().MaxPersonenNr, ".ntx"),
        SpeicherErgebnis::Geschrieben);
    Markiere(1, 1);
    ASSERT_TRUE(daten.NeuEinfuegen(Slot(1, "07:00", "07:30")));
    ASSERT_TRUE(daten.PersonenChanged);
    // Discarding after the insert restores the saved flags, so the Monday slot 1 mark set by
    // Markiere is gone.
    daten.Verwerfen();
    const PersonenGesamtTyp* p = PersonAusTabelle(G().Personentabelle, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Markiert(p->Person.HatTraining, 1).isEmpty());
}

TEST(TrainingsFlags, InsertRemoveAndMoveKeepTheOtherDaysUntouched)
{
    // Index 9 is Monday slot 10 and index 10 is Tuesday slot 1.
    std::array<Bool8, AnzahlTrainingsFlags> f {};
    f[9] = true; // Monday slot 10
    f[10] = true; // Tuesday slot 1
    // Inserting at Monday slot 1 pushes slot 10 off the end of the day. Tuesday's flag does not
    // move.
    FuegeTrainingsFlagEin(f, 1, 1);
    EXPECT_FALSE(f[9]); // dropped at position 10
    EXPECT_TRUE(f[10]);
    f[0] = true;
    f[4] = true;
    VerschiebeTrainingsFlag(f, 1, 1, 5); // 1 goes to 5, 2..5 close up
    EXPECT_TRUE(f[3] && f[4] && !f[0]);
    // Removing slot 4 (index 3) moves slot 5 down to slot 4, which leaves index 3 set and index 4
    // clear.
    EntferneTrainingsFlag(f, 1, 4);
    EXPECT_TRUE(f[3] && !f[4]);
    EXPECT_TRUE(f[10]);
}

TEST(TrainingsRegeln, BeginEndAndDeparture)
{
    EXPECT_TRUE(IstTrainingsZeitraumGueltig("18:00", "19:30"));
    EXPECT_FALSE(IstTrainingsZeitraumGueltig("19:30", "18:00"));
    // An end hour above 24 is accepted, so training may run past midnight.
    EXPECT_TRUE(IstTrainingsZeitraumGueltig("19:30", "25:00"));
    EXPECT_TRUE(IstAbfahrtGueltig("17:15", "18:00"));
    // The departure must lie strictly before the begin, and "00:00" counts as no departure.
    EXPECT_FALSE(IstAbfahrtGueltig("18:00", "18:00"));
    EXPECT_FALSE(IstAbfahrtGueltig("00:00", "18:00"));
}

} // namespace
