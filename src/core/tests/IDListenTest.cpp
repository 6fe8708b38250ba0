/*
 * Tests the list classes that hold ID-numbered records (teams, coaches, judges, judge sessions,
 * exclusion intervals, memberships, training slots, mail log, own lists and their columns). They
 * cover ID allocation, lookup by ID and by text, and ownership operations. They also cover reading
 * and writing the list files, which includes rejecting invalid records, the backup rules and the
 * error messages, plus the text and comparison helpers built on top of the records. Every file
 * test writes bytes under the fixture's folder with schreib and pfad, then lets a list load or
 * save there. It checks the result with lies and with the messages collected in meldungsTexte.
 * Tests that use names or sessions also set shared state through G(), such as the person table,
 * the settings and the data folder.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "core/IDListen.h"
#include "core/tests/IDListenTestHilfe.h"

namespace {

// Adds nothing of its own: the folder, file and message helpers and the G() state come from
// ListenTest.
class IDListenTest : public ListenTest {};

// A bare list of teams whose numbers the tests set directly.
TMannschaftenList Teams(std::initializer_list<int> nummern)
{
    TMannschaftenList l;
    for (int nr : nummern) {
        MannschaftsTyp m = NullRecord<MannschaftsTyp>();
        // Nr is a Byte here, so a number above 255 would wrap. The tests pass only small numbers,
        // and the "Team N" label is what GetMannschaftsString is expected to return.
        m.Nr = static_cast<Byte>(nr);
        m.Bezeichnung.setText(QString("Team %1").arg(nr));
        l.Add(m);
    }
    return l;
}

// Builds coaches that carry only a Word number and are otherwise null records, for the ID and
// ownership tests.
TTrainerList Trainer(std::initializer_list<int> nummern)
{
    TTrainerList l;
    for (int nr : nummern) {
        TrainerTyp t = NullRecord<TrainerTyp>();
        t.Nr = static_cast<Word>(nr);
        l.Add(t);
    }
    return l;
}

// Only the names are set, so Nr keeps its null-record value. Name lookup and name comparison look
// at nothing else.
TrainerTyp TrainerMitNamen(const QString& vorname, const QString& nachname)
{
    TrainerTyp t = NullRecord<TrainerTyp>();
    t.Vorname.setText(vorname);
    t.Nachname.setText(nachname);
    return t;
}

// Day and index together form the slot's list ID. The TrainingSlots test shows this as day * 100 +
// index, for example day 4, index 1 gives 401.
TrainingszeitTyp Slot(Byte tag, Byte index, const char* beginn, const char* ende, Byte art)
{
    TrainingszeitTyp t = NullRecord<TrainingszeitTyp>();
    t.Wochentag = tag;
    t.Index = index;
    t.Beginn.setText(beginn);
    t.Ende.setText(ende);
    t.TrainingsArt = art;
    return t;
}

// Stores a person in the global table under its own number, replacing anything already there.
void PersonEintragen(Word nr, const char* vorname, const char* nachname, const char* jahrgang, Byte startrecht)
{
    auto& tabelle = G().Personentabelle;
    // Grows the table so that index nr exists. For nr 3 on an empty table, slots 0 to 2 stay
    // empty, and the interval tests rely on such empty slots naming nobody.
    if (tabelle.size() <= nr)
        tabelle.resize(nr + 1u);
    auto p = std::make_unique<PersonenGesamtTyp>();
    p->Person.No = nr;
    p->Person.Vorname.setText(vorname);
    p->Person.Nachname.setText(nachname);
    p->Person.Jahrgang.setText(jahrgang);
    p->Person.Startrecht = startrecht;
    tabelle[nr] = std::move(p);
    // Raises MaxPersonenNr so that the lookup treats nr as inside the table. Numbers above it are
    // expected to resolve to nobody.
    G().MaxPersonenNr = std::max<Word>(G().MaxPersonenNr, nr);
}

} // namespace

// ---- The base ---------------------------------------------------------------------------------

TEST_F(IDListenTest, NextIdOfBothListKinds)
{
    // One case: the IDs to insert, the NextID expected from a Word-numbered coach list, and the
    // NextID expected from a Byte-numbered team list.
    struct Fall {
        std::vector<int> ids;
        Word normal;
        Word beschraenkt;
    };
    // The coach list expects the highest ID plus one, with 65535 never counting, so {5, 65535, 2}
    // gives 6 and {65535} gives 1. The team list expects the lowest free number from 1, so {1, 3,
    // 7} gives 2, {3, 7} gives 1 and {2, 1, 3} gives 4.
    const Fall faelle[] = {
        {{}, 1, 1},
        {{3, 7}, 8, 1},
        {{1, 3, 7}, 8, 2},
        {{2, 1, 3}, 4, 4},
        {{65535}, 1, 1},        // the placeholder ID never counts as the highest
        {{65534}, 65535, 1},
        {{5, 65535, 2}, 6, 1},
    };
    for (const Fall& f : faelle) {
        TTrainerList normal;
        TMannschaftenList beschraenkt;
        for (int id : f.ids) {
            TrainerTyp t = NullRecord<TrainerTyp>();
            t.Nr = static_cast<Word>(id);
            normal.Add(t);
            MannschaftsTyp m = NullRecord<MannschaftsTyp>();
            m.Nr = static_cast<Byte>(id);
            // IDs above 255 are kept out of the team list because its Nr is a Byte and the cast
            // would wrap them into a different ID.
            if (id <= 255)
                beschraenkt.Add(m);
        }
        EXPECT_EQ(normal.NextID(), f.normal) << f.ids.size();
        // The team expectation is only checked when the first ID fits a byte. The cases starting
        // with 65534 or 65535 have no meaningful team list.
        if (f.ids.empty() || f.ids[0] <= 255) {
            EXPECT_EQ(beschraenkt.NextID(), f.beschraenkt) << f.ids.size();
        }
    }
}

TEST_F(IDListenTest, FindIdGivesTheFirstEntryInListOrder)
{
    // Two records share ID 4. FindID must return the one at position 0, and an absent ID yields
    // nullptr rather than any record.
    TTrainerList l = Trainer({4, 9, 4});
    l[2].Vorname.setText("zweiter");
    EXPECT_EQ(l.FindID(4), &l[0]);
    EXPECT_EQ(l.FindID(9), &l[1]);
    EXPECT_EQ(l.FindID(5), nullptr);
}

TEST_F(IDListenTest, FindDataIgnoresCaseUmlautsIncludedAndGivesTheFirst)
{
    TTrainerList l;
    l.Add(TrainerMitNamen(QString::fromUtf8("Jörg"), QString::fromUtf8("Müller")));
    l.Add(TrainerMitNamen("Anna", "Meier"));
    l.Add(TrainerMitNamen("anna", "MEIER"));
    // Data joins first and last name with a single space. FindData compares against that joined
    // text.
    EXPECT_EQ(l.Data(0), QString::fromUtf8("Jörg Müller"));
    // The comparison ignores case, umlauts included. Of the two matches for "ANNA meier" the
    // earlier one at position 1 is returned.
    EXPECT_EQ(l.FindData(QString::fromUtf8("JÖRG MÜLLER")), &l[0]);
    EXPECT_EQ(l.FindData("ANNA meier"), &l[1]);
    // A near miss finds nothing: matching is exact apart from case.
    EXPECT_EQ(l.FindData("Anna Meyer"), nullptr);

    TMannschaftenList teams = Teams({1, 2});
    // FindExtraData searches the abbreviation (Kuerzel) instead of the name text.
    teams[1].Kuerzel.setText(QString::fromUtf8("Bär"));
    EXPECT_EQ(teams.FindExtraData(QString::fromUtf8("BÄR")), &teams[1]);
}

TEST_F(IDListenTest, OwnsItsRecordsAndKeepsTheirOrder)
{
    // Traced: {1,2,3,4}, then Move(3,0) gives {4,1,2,3}, Delete(1) gives {4,2,3}, and Extract(0)
    // hands record 4 to the caller and leaves {2,3}. Insert(1) then gives {2,4,3}, and Remove of
    // ID 4 leaves {2,3}.
    TTrainerList l = Trainer({1, 2, 3, 4});
    l.Move(3, 0);
    l.Delete(1);
    auto herausgenommen = l.Extract(0);
    EXPECT_EQ(herausgenommen->Nr, 4);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0].Nr, 2);
    EXPECT_EQ(l[1].Nr, 3);
    l.Insert(1, *herausgenommen);
    EXPECT_EQ(l[1].Nr, 4);
    EXPECT_TRUE(l.Remove(l.FindID(4)));
    // Remove reports false for nullptr and leaves the count as it was.
    EXPECT_FALSE(l.Remove(nullptr));
    EXPECT_EQ(l.Count(), 2);
}

// ---- Files ------------------------------------------------------------------------------------

TEST_F(IDListenTest, EveryListFileRoundTripsByteForByte)
{
    // For each list file: write the bytes, load, check the count, save, and require the saved file
    // to be identical. The callbacks set only the fields that loading validates or that give each
    // record its ID. Everything else comes unchanged from JunkRecords, so the byte comparison
    // shows that load and save keep every byte of each record.
    auto rundreise = [&](const QString& datei, const QByteArray& bytes, int anzahl, auto laden, auto zaehlen,
                         auto speichern) {
        SCOPED_TRACE(datei.toStdString());
        schreib(pfad(datei), bytes);
        EXPECT_TRUE(laden());
        EXPECT_EQ(zaehlen(), anzahl);
        EXPECT_EQ(speichern(), SpeicherErgebnis::Geschrieben);
        EXPECT_EQ(lies(pfad(datei)), bytes);
    };
    // The lists differ in signature. Some take ending and folder to load, the training slots take
    // only the ending, and both own-list kinds take no arguments at all.
    const QString endung = ".ntx";

    TMannschaftenList teams;
    rundreise("Mannschaften.ntx", AlsBytes(JunkRecords<MannschaftsTyp>(3, [](auto& m, int i) {
                  m.Nr = static_cast<Byte>(i + 1);
                  m.Bezeichnung.setBytes("Team");
              })),
              3, [&] { return teams.Laden(endung, ordner()); }, [&] { return teams.Count(); },
              [&] { return teams.Speichern(endung); });

    TTrainerList trainer;
    rundreise("Trainer.ntx", AlsBytes(JunkRecords<TrainerTyp>(3, [](auto& t, int i) {
                  t.Nr = static_cast<Word>(i * 5 + 1);
                  t.Vorname.setBytes("Al");
              })),
              3, [&] { return trainer.Laden(endung, ordner()); }, [&] { return trainer.Count(); },
              [&] { return trainer.Speichern(endung); });

    TKampfrichterList kampfrichter;
    rundreise("Kampfrichter.ntx", AlsBytes(JunkRecords<KampfrichterTyp>(2, [](auto& k, int i) {
                  k.Nr = static_cast<Word>(i + 10);
                  k.Nachname.setBytes("X");
              })),
              2, [&] { return kampfrichter.Laden(endung, ordner()); }, [&] { return kampfrichter.Count(); },
              [&] { return kampfrichter.Speichern(endung); });

    TAusschlussIntervalleList intervalle;
    // The exclusion intervals are the one list whose save also takes a folder, see the lambda
    // below.
    rundreise("AusschlussIntervalle.ntx", AlsBytes(JunkRecords<AusschlussIntervallTyp>(4, [](auto& a, int i) {
                  a.AktivenID = static_cast<Word>(i + 3);
              })),
              4, [&] { return intervalle.Laden(endung, ordner()); }, [&] { return intervalle.Count(); },
              [&] { return intervalle.Speichern(endung, ordner()); });

    TMitgliedschaftenList mitgliedschaften;
    rundreise("Mitgliedschaften.ntx", AlsBytes(JunkRecords<MitgliedschaftsTyp>(3, [](auto& m, int i) {
                  m.ID = static_cast<Word>(i + 1);
                  m.Bezeichnung.setBytes("Voll");
              })),
              3, [&] { return mitgliedschaften.Laden(endung, ordner()); },
              [&] { return mitgliedschaften.Count(); }, [&] { return mitgliedschaften.Speichern(endung); });

    TTrainingszeitenList training;
    rundreise("Trainingszeiten.ntx", AlsBytes(JunkRecords<TrainingszeitTyp>(5, [](auto& t, int i) {
                  // Keeps Wochentag within 1..7 and Index within 1..10, the ranges loading accepts
                  // according to the validation test further down.
                  t.Wochentag = static_cast<Byte>(i % 7 + 1);
                  t.Index = static_cast<Byte>(i % 10 + 1);
                  t.Beginn.setBytes("18");
              })),
              5, [&] { return training.Laden(endung); }, [&] { return training.Count(); },
              [&] { return training.Speichern(endung); });

    TMailVersandList mails;
    rundreise("Mailversand.ntx", AlsBytes(JunkRecords<MailVersandTyp>(2, [](auto& m, int i) {
                  m.ID = static_cast<Word>(i + 1);
                  m.Betreff.setBytes("Hallo");
              })),
              2, [&] { return mails.Laden(endung, ordner()); }, [&] { return mails.Count(); },
              [&] { return mails.Speichern(endung); });

    TEigeneListenList eigene;
    rundreise("EigeneListen.ntx", AlsBytes(JunkRecords<EigeneListenTyp>(4, [](auto& e, int i) {
                  // Numbers each own list inside its type's block of 256, as OwnListNumbersPerType
                  // expects, e.g. type 2, i 2 gives 514.
                  e.Typ = static_cast<Byte>(i % 4);
                  e.Nr = static_cast<Word>(e.Typ * 256 + i);
              })),
              4, [&] { return eigene.Laden(); }, [&] { return eigene.Count(); }, [&] { return eigene.Speichern(); });

    TEigeneListenEintraegeList spalten;
    // The file name contains an umlaut, so the round trip also covers a non-ASCII file name.
    rundreise(QString::fromUtf8("EigeneListenEinträge.ntx"),
              AlsBytes(JunkRecords<EigeneListenEintragTyp>(3, [](auto& e, int i) {
                  e.ListenTyp = static_cast<Byte>(i % 4);
                  // Keeps Spalte within 1..20: for i = 0, 1, 2 this gives 1, 8 and 15.
                  e.Spalte = static_cast<Byte>(i * 7 % 20 + 1);
              })),
              3, [&] { return spalten.Laden(); }, [&] { return spalten.Count(); },
              [&] { return spalten.Speichern(); });
}

TEST_F(IDListenTest, ListFileNamesWithUmlautsAreUtf8AndFoundWhateverTheirCase)
{
    const auto records = JunkRecords<EigeneListenEintragTyp>(2, [](auto& e, int) {
        e.ListenTyp = 1;
        e.Spalte = 3;
    });
    // The file is written entirely in upper case, while the list looks for its own spelling of the
    // name.
    schreib(pfad(QString::fromUtf8("EIGENELISTENEINTRÄGE.NTX")), AlsBytes(records));
    TEigeneListenEintraegeList l;
    EXPECT_TRUE(l.Laden());
    EXPECT_EQ(l.Count(), 2);
    // Loading must not rename the file: the upper-case name is still the one on disk.
    EXPECT_TRUE(QDir(ordner()).entryList(QDir::Files).contains(QString::fromUtf8("EIGENELISTENEINTRÄGE.NTX")));
}

TEST_F(IDListenTest, LoadAppendsToTheListAndAMissingFileChangesNothingQuietly)
{
    TTrainerList l = Trainer({1});
    // A missing file makes Laden return false without touching the one existing record and without
    // any message.
    EXPECT_FALSE(l.Laden(".ntx", ordner()));
    EXPECT_EQ(l.Count(), 1);
    EXPECT_TRUE(meldungsTexte().isEmpty());

    // Two records numbered 7 and 8, which the next load must append after the existing coach 1.
    schreib(pfad("Trainer.ntx"), AlsBytes(JunkRecords<TrainerTyp>(2, [](auto& t, int i) { t.Nr = Word(i + 7); })));
    // The folder gets its trailing slash when it lacks one.
    QString ohneSchraegstrich = ordner();
    // Removes the trailing slash to show that Laden adds it back before building the path.
    ohneSchraegstrich.chop(1);
    EXPECT_TRUE(l.Laden(".ntx", ohneSchraegstrich));
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[1].Nr, 7);
    EXPECT_EQ(l[2].Nr, 8);
}

TEST_F(IDListenTest, TeamFileOneByteTooLongShowsInvalidFormatAndAddsNothing)
{
    QByteArray bytes = AlsBytes(JunkRecords<MannschaftsTyp>(2, [](auto& m, int i) { m.Nr = Byte(i + 1); }));
    // One extra byte makes the file length no multiple of the record size. The whole file is then
    // rejected, not just its tail.
    bytes.append('\0');
    schreib(pfad("Mannschaften.ntx"), bytes);
    TMannschaftenList l;
    EXPECT_FALSE(l.Laden(".ntx", ordner()));
    EXPECT_EQ(l.Count(), 0);
    // Exactly one format message names the file, and the list stays empty.
    EXPECT_EQ(meldungsTexte(), QStringList{formatFehler("Mannschaften.ntx")});
}

TEST_F(IDListenTest, RecordsWithValuesThatWouldIndexBeyondTheirArraysAreSkippedWithOneMessage)
{
    struct Fall {
        QString datei;
        QByteArray bytes;
        std::function<int()> laden; // count after the load
        int erwartet;
    };
    TTrainingszeitenList training;
    TAusschlussIntervalleList intervalle;
    TEigeneListenList eigene;
    TEigeneListenEintraegeList spalten;
    TMannschaftenList teams;
    // Of these seven day/index pairs only {1,1} and {7,10} lie within day 1..7 and index 1..10,
    // hence 2 kept records.
    const std::pair<Byte, Byte> tagUndIndex[] = {{1, 1}, {0, 1}, {8, 2}, {7, 10}, {3, 0}, {3, 11}, {255, 255}};
    // List type must be 0..3 and column 1..20: {0,1} and {3,20} pass, while {4,1} and {3,21} are
    // dropped.
    const std::pair<Byte, Byte> spaltenWerte[] = {{0, 1}, {4, 1}, {3, 20}, {3, 21}};
    const Fall faelle[] = {
        {"Trainingszeiten.ntx", AlsBytes(JunkRecords<TrainingszeitTyp>(7, [&](auto& t, int i) {
             t.Wochentag = tagUndIndex[i].first;
             t.Index = tagUndIndex[i].second;
         })),
         [&] {
             training.Laden(".ntx");
             return training.Count();
         },
         2},
        {"AusschlussIntervalle.ntx", AlsBytes(JunkRecords<AusschlussIntervallTyp>(3, [](auto& a, int i) {
             // Records whose swimmer ID is 0 are dropped: 2 of 3 stay.
             a.AktivenID = Word(i == 1 ? 0 : 4);
         })),
         [&] {
             intervalle.Laden(".ntx", ordner());
             return intervalle.Count();
         },
         2},
        {"EigeneListen.ntx", AlsBytes(JunkRecords<EigeneListenTyp>(3, [](auto& e, int i) { e.Typ = Byte(i * 3); })),
         [&] {
             eigene.Laden();
             return eigene.Count();
         },
         2},
        {QString::fromUtf8("EigeneListenEinträge.ntx"),
         AlsBytes(JunkRecords<EigeneListenEintragTyp>(4, [&](auto& e, int i) {
             e.ListenTyp = spaltenWerte[i].first;
             e.Spalte = spaltenWerte[i].second;
         })),
         [&] {
             spalten.Laden();
             return spalten.Count();
         },
         2},
        // Coaches and judges hold flags for 50 teams; a 51st team could never be assigned.
        {"Mannschaften.ntx", AlsBytes(JunkRecords<MannschaftsTyp>(52, [](auto& m, int i) { m.Nr = Byte(i + 1); })),
         [&] {
             teams.Laden(".ntx", ordner());
             return teams.Count();
         },
         50},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        // Cleared per case because each file must produce exactly one message, even when several
        // of its records are skipped, as with the five rejected training slots.
        meldungen->eintraege.clear();
        schreib(pfad(f.datei), f.bytes);
        EXPECT_EQ(f.laden(), f.erwartet);
        EXPECT_EQ(meldungsTexte(), QStringList{formatFehler(f.datei)});
    }
    // Only the kept records are written back.
    EXPECT_EQ(training.Speichern(".ntx"), SpeicherErgebnis::Geschrieben);
    // The saved file holds two records, so the skipped ones are gone from disk too.
    EXPECT_EQ(lies(pfad("Trainingszeiten.ntx")).size(), 2 * qsizetype(sizeof(TrainingszeitTyp)));
}

TEST_F(IDListenTest, SavingKeepsOneBakOfTheLiveSeasonOnly)
{
    TMannschaftenList l = Teams({1});
    // The first save has no earlier file, so this writes only the .ntx file.
    EXPECT_EQ(l.Speichern(".ntx"), SpeicherErgebnis::Geschrieben);
    const QByteArray erster = lies(pfad("Mannschaften.ntx"));
    // Duplicates the record so the second save differs from the first and the backup can be told
    // apart.
    l.Add(l[0]);
    EXPECT_EQ(l.Speichern(".ntx"), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("Mannschaften.bak")), erster);
    // The second save first keeps the previous file as Mannschaften.bak, then writes two records
    // of 159 bytes each.
    EXPECT_EQ(lies(pfad("Mannschaften.ntx")).size(), 2 * 159);

    // An archived season's file gets no ".bak".
    QFile::remove(pfad("Mannschaften.bak"));
    // With an ending other than .ntx, even a second save over an existing file leaves no backup.
    EXPECT_EQ(l.Speichern(".n23"), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(l.Speichern(".n23"), SpeicherErgebnis::Geschrieben);
    EXPECT_FALSE(existiert(pfad("Mannschaften.bak")));

    // Exclusion intervals saved into another folder get none either.
    QDir(ordner()).mkdir("wk");
    TAusschlussIntervalleList a;
    a.Add(AusschlussIntervallTyp{1, 2, 3, 4});
    // Saving into another folder works with and without a trailing slash. No backup appears there
    // or in the main folder.
    EXPECT_EQ(a.Speichern(".ntx", ordner() + "wk"), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(a.Speichern(".ntx", ordner() + "wk/"), SpeicherErgebnis::Geschrieben);
    EXPECT_TRUE(existiert(pfad("wk/AusschlussIntervalle.ntx")));
    EXPECT_FALSE(existiert(pfad("AusschlussIntervalle.bak")));
    EXPECT_FALSE(existiert(pfad("wk/AusschlussIntervalle.bak")));
}

TEST_F(IDListenTest, SavingAnEmptyListDeletesTheFileAndKeepsTheBak)
{
    TKampfrichterList l;
    // The placeholder judge only serves to make the list non-empty for the first save.
    l.Add(*TKampfrichterList::GetNNKampfrichter());
    ASSERT_EQ(l.Speichern(".ntx"), SpeicherErgebnis::Geschrieben);
    const QByteArray alt = lies(pfad("Kampfrichter.ntx"));
    l.Clear();
    // An empty list reports Leer and deletes the file, but the backup still holds the last written
    // contents.
    EXPECT_EQ(l.Speichern(".ntx"), SpeicherErgebnis::Leer);
    EXPECT_FALSE(existiert(pfad("Kampfrichter.ntx")));
    EXPECT_EQ(lies(pfad("Kampfrichter.bak")), alt);
}

TEST_F(IDListenTest, AFailedSaveShowsTheIoMessageAndReportsFailure)
{
    // Points the data folder at a folder that does not exist, so the save has to fail.
    G().DatenVerzeichnis = ordner() + "fehlt/";
    TMannschaftenList l = Teams({1});
    EXPECT_EQ(l.Speichern(".ntx"), SpeicherErgebnis::Fehler);
    ASSERT_EQ(meldungsTexte().size(), 1);
    // The message names the missing folder without its trailing slash.
    EXPECT_EQ(meldungsTexte()[0], "Fehler: Ich kann den Pfad \"" + dir.path() + "/fehlt\" nicht finden!");
}

TEST_F(IDListenTest, AnEndingThatIsNoSafeFileNameIsNeverUsedAsAPath)
{
    TMannschaftenList l = Teams({1});
    // An ending containing path separators is refused before any path is built. The message shows
    // the base name joined with the ending.
    EXPECT_EQ(l.Speichern("/../x"), SpeicherErgebnis::Fehler);
    EXPECT_EQ(meldungsTexte(), QStringList{QString::fromUtf8("Fehler: Ungültiger Dateiname Mannschaften/../x")});
    // Loading refuses the same ending, and no file appears outside the test folder.
    EXPECT_FALSE(l.Laden("/../x", ordner()));
    EXPECT_FALSE(existiert(dir.path() + "/x"));
}

TEST_F(IDListenTest, ExclusionIntervalLoadPutsTheCurrentFileNameBack)
{
    // Loading the intervals must leave this global file name exactly as it was.
    G().AktuellerDateiname = "Personen.ntx";
    // One record's worth of bytes (the count below is 1) with a nonzero swimmer ID, so the record
    // is kept.
    schreib(pfad("AusschlussIntervalle.n22"), QByteArray(8, '\1'));
    TAusschlussIntervalleList l;
    EXPECT_TRUE(l.Laden(".n22", ordner()));
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(G().AktuellerDateiname, "Personen.ntx");
}

// ---- Teams, coaches, judges, intervals --------------------------------------------------------

TEST_F(IDListenTest, TeamTexts)
{
    TMannschaftenList l = Teams({2, 1, 40});
    // Number 0 means "no team". Lookups go by team number, not position: team 1 sits at position 1
    // but is found by number 1.
    EXPECT_EQ(l.GetMannschaftsString(0), "ohne Zuordnung");
    EXPECT_EQ(l.GetMannschaftsString(1), "Team 1");
    EXPECT_EQ(l.GetMannschaftsString(2), "Team 2");
    // A number held by no team gives "?".
    EXPECT_EQ(l.GetMannschaftsString(4), "?");
    // A number above the number of teams is "?" even when a team holds it.
    EXPECT_EQ(l.GetMannschaftsString(40), "?");
}

TEST_F(IDListenTest, TeamPropertiesByPositionFalseBeyondTheList)
{
    TMannschaftenList l = Teams({1, 2, 3});
    l[0].Melden = true;
    l[2].Melden = true;
    l[1].Anzeigen = true;
    MannschaftsArray flags;
    // The array starts all true so the test can see that GetEigenschaft writes every entry,
    // including those past the last team.
    flags.fill(true);
    l.GetEigenschaft(TMannschaftenList::EigenschaftMelden, flags);
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    EXPECT_TRUE(flags[2]);
    // Entries beyond the three teams must be false.
    for (size_t i = 3; i < flags.size(); ++i)
        EXPECT_FALSE(flags[i]);
    l.GetEigenschaft(TMannschaftenList::EigenschaftAnzeigen, flags);
    EXPECT_TRUE(flags[1]);
    EXPECT_FALSE(flags[0]);
}

TEST_F(IDListenTest, PlaceholderJudgeAndQrCodeRule)
{
    // GetNNKampfrichter returns a fresh owned record: the placeholder judge with ID 65535, group
    // 1, no licence number and start right 0.
    auto nn = TKampfrichterList::GetNNKampfrichter();
    EXPECT_EQ(nn->Vorname.text(), "N.");
    EXPECT_EQ(nn->Nachname.text(), "N.");
    EXPECT_EQ(nn->Nr, 65535);
    EXPECT_EQ(nn->Gruppe, 1);
    EXPECT_EQ(nn->LizenzNr.length(), 0);
    EXPECT_EQ(nn->Startrecht, 0);
    // Without a licence number no QR code is possible. With one it is, until the group or the
    // number becomes 0.
    EXPECT_FALSE(IstQRCodeErzeugbar(*nn));
    nn->LizenzNr.setText("123");
    EXPECT_TRUE(IstQRCodeErzeugbar(*nn));
    nn->Gruppe = 0;
    EXPECT_FALSE(IstQRCodeErzeugbar(*nn));
    nn->Gruppe = 2;
    nn->Nr = 0;
    EXPECT_FALSE(IstQRCodeErzeugbar(*nn));
}

TEST_F(IDListenTest, JudgeSessions)
{
    // Each session entry is {present, wish code}. Sessions 0 and 3 are present, session 7 has a
    // code but is absent.
    KampfrichterAbschnitteTyp k = NullRecord<KampfrichterAbschnitteTyp>();
    k.Abschnitte[0] = {true, 13}; // ZRO
    k.Abschnitte[3] = {true, 12}; // ZR
    k.Abschnitte[7] = {false, 13};
    k.Abschnitte[9].Einsatzwunsch = 19;  // beyond the table
    k.Abschnitte[19].Einsatzwunsch = 255;
    // Only present sessions contribute their codes, joined by commas in session order. The count
    // below agrees with 2.
    EXPECT_EQ(EinsatzwunschText(k), "ZRO,ZR");
    EXPECT_EQ(AnzahlAnwesendeAbschnitte(k), 2);
    EXPECT_EQ(EinsatzwunschCode(1), "AUS");
    EXPECT_EQ(EinsatzwunschCode(18), "VER");
    EXPECT_EQ(EinsatzwunschCode(0), "");

    TKampfrichterAbschnitteList l;
    // Both records share ID 65535. FindID still returns the first, and this record type gives
    // empty Data.
    k.ID = 65535;
    l.Add(k);
    l.Add(k);
    EXPECT_EQ(l.FindID(65535), &l[0]);
    EXPECT_EQ(l.Data(0), "");
}

TEST_F(IDListenTest, ExclusionIntervals)
{
    TAusschlussIntervalleList l;
    // Fields in order: ID, swimmer, first day and last day of the exclusion.
    l.Add(AusschlussIntervallTyp{1, 5, 100, 110});
    l.Add(AusschlussIntervallTyp{2, 6, 100, 110});
    l.Add(AusschlussIntervallTyp{3, 5, 200, 200});
    // Both bounds are inclusive: days 100 and 110 count, while 99 and 111 do not, and a one-day
    // interval matches its own day.
    EXPECT_TRUE(l.IstAktiverAmDatumAusgeschlossen(5, 100));
    EXPECT_TRUE(l.IstAktiverAmDatumAusgeschlossen(5, 110));
    EXPECT_TRUE(l.IstAktiverAmDatumAusgeschlossen(5, 200));
    EXPECT_FALSE(l.IstAktiverAmDatumAusgeschlossen(5, 99));
    EXPECT_FALSE(l.IstAktiverAmDatumAusgeschlossen(5, 111));
    EXPECT_FALSE(l.IstAktiverAmDatumAusgeschlossen(7, 105));

    // Removes every interval of swimmer 5 (here two of three) and returns true. A second call
    // finds none and returns false.
    EXPECT_TRUE(l.PersonLoeschen(5));
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0].ID, 2);
    EXPECT_FALSE(l.PersonLoeschen(5));
    // Only ID 2 remains, and the highest-plus-one rule gives 3.
    EXPECT_EQ(l.NextID(), 3);
}

TEST_F(IDListenTest, SwimmerOfAnIntervalComesFromThePersonTable)
{
    // Start right 2 differs from the default of 1 that the name helpers return for unknown
    // swimmers.
    PersonEintragen(3, "Hans", "Meier", "2010", 2);
    G().Einstellungen->SortierungNachname = true;
    G().Einstellungen->MitKomma = true;
    const AusschlussIntervallTyp bekannt{1, 3, 0, 0};
    EXPECT_EQ(AktivenNameZuAusschluss(bekannt), "Meier, Hans (2010)");
    EXPECT_EQ(NachnameZuAusschluss(bekannt), "Meier");
    EXPECT_EQ(VornameZuAusschluss(bekannt), "Hans");
    EXPECT_EQ(StartrechtZuAusschluss(bekannt), 2);

    TAusschlussIntervalleList l;
    l.Add(bekannt);
    // The intervals' FindData matches the generated swimmer text, ignoring case.
    EXPECT_EQ(l.FindData("MEIER, HANS (2010)"), &l[0]);

    // Empty slots, slot 0 and numbers beyond the table name nobody.
    for (Word nr : {Word(0), Word(2), Word(4), Word(65535)}) {
        // Number 0, the empty slot 2, number 4 above MaxPersonenNr and 65535 all give empty names
        // and start right 1.
        const AusschlussIntervallTyp a{1, nr, 0, 0};
        EXPECT_EQ(AktivenNameZuAusschluss(a), "") << nr;
        EXPECT_EQ(NachnameZuAusschluss(a), "") << nr;
        EXPECT_EQ(VornameZuAusschluss(a), "") << nr;
        EXPECT_EQ(StartrechtZuAusschluss(a), 1) << nr;
    }
}

TEST_F(IDListenTest, SwimmerOfAnIntervalFollowsTheNameOrder)
{
    PersonEintragen(3, "Hans", "Meier", "2010", 1);
    const AusschlussIntervallTyp a{1, 3, 0, 0};
    // With default settings the first name comes first, with no comma.
    EXPECT_EQ(AktivenNameZuAusschluss(a), "Hans Meier (2010)");
    G().Einstellungen->SortierungNachname = true;
    G().Einstellungen->Grossbuchstaben = true;
    // Last name first and in capitals. MitKomma is not set in this test, so no comma follows.
    EXPECT_EQ(AktivenNameZuAusschluss(a), "MEIER Hans (2010)");
}

TEST_F(IDListenTest, CoachAndJudgeSortOrders)
{
    // Differently written spellings of the same name compare equal: ü counts as ue and case is
    // ignored. Ä counts as Ae, which sorts after Abel.
    const TrainerTyp mueller = TrainerMitNamen("Hans", QString::fromUtf8("Müller"));
    const TrainerTyp mueller2 = TrainerMitNamen("hans", "mueller");
    const TrainerTyp abel = TrainerMitNamen("Zoe", "Abel");
    const TrainerTyp aermel = TrainerMitNamen("Ute", QString::fromUtf8("Ärmel"));
    EXPECT_EQ(VergleicheTrainerNamen(mueller, mueller2), 0);
    EXPECT_GT(VergleicheTrainerNamen(mueller, abel), 0);
    EXPECT_GT(VergleicheTrainerNamen(aermel, abel), 0); // "Aermel" after "Abel"
    EXPECT_LT(VergleicheTrainerNamen(abel, aermel), 0);

    TTrainerList l;
    // Licences 2, 8 and 1 are sorted with VergleicheTrainerLizenz. The expectations below require
    // descending order: 8 first, 1 last.
    for (Word lizenz : {Word(2), Word(8), Word(1)}) {
        TrainerTyp t = NullRecord<TrainerTyp>();
        t.Lizenz = lizenz;
        l.Add(t);
    }
    l.Sort(VergleicheTrainerLizenz);
    EXPECT_EQ(Word(l[0].Lizenz), 8);
    EXPECT_EQ(Word(l[2].Lizenz), 1);

    KampfrichterTyp a = NullRecord<KampfrichterTyp>();
    KampfrichterTyp b = NullRecord<KampfrichterTyp>();
    a.LizenzNr.setText("ab12");
    b.LizenzNr.setText("AB12");
    // Licence numbers compare without regard to case, while group and licence date compare
    // ascending.
    EXPECT_EQ(VergleicheKampfrichterLizenzNr(a, b), 0);
    a.Gruppe = 3;
    b.Gruppe = 1;
    EXPECT_GT(VergleicheKampfrichterGruppe(a, b), 0);
    a.LizenzDatum = 100;
    b.LizenzDatum = 200;
    EXPECT_LT(VergleicheKampfrichterLizenzDatum(a, b), 0);
}

// ---- Memberships, training, mail log, own lists ------------------------------------------------

TEST_F(IDListenTest, MembershipTextsAndIds)
{
    TMitgliedschaftenList l;
    for (Word id : {Word(1), Word(2), Word(3)}) {
        MitgliedschaftsTyp m = NullRecord<MitgliedschaftsTyp>();
        m.ID = id;
        m.Bezeichnung.setText(QString("Art %1").arg(id));
        // The fee is stored in cents: ID 1 has 1250, shown as "12,50" with a decimal comma.
        m.Beitrag = 1250 * id;
        l.Add(m);
    }
    EXPECT_EQ(l.GetMitgliedschaftString(0), "ohne Zuordnung");
    EXPECT_EQ(l.GetMitgliedschaftString(2), "Art 2");
    EXPECT_EQ(l.GetMitgliedschaftString(9), "?");
    // Both texts look up by ID. 0 gives the "no assignment" text or "0,00", and an unknown ID
    // gives "?".
    EXPECT_EQ(l.GetBeitrag(0), "0,00");
    EXPECT_EQ(l.GetBeitrag(1), "12,50");
    EXPECT_EQ(l.GetBeitrag(9), "?");
    // After deleting the kind with ID 2 the next new kind gets 2 again.
    l.Remove(l.FindID(2));
    // Membership IDs use the lowest free number, so the gap left by ID 2 is filled again.
    EXPECT_EQ(l.NextID(), 2);
}

TEST_F(IDListenTest, TrainingSlotsKeysTextsAndIndexes)
{
    TTrainingszeitenList l;
    l.Add(Slot(1, 1, "18:00", "19:30", 1));
    l.Add(Slot(1, 2, "19:30", "20:00", 2));
    l.Add(Slot(4, 1, "17:00", "18:00", 3));
    // The ID is day * 100 + index: Monday (1) slot 1 gives 101.
    EXPECT_EQ(l.ID(0), 101);
    // Data is the day digit followed directly by the begin time.
    EXPECT_EQ(l.Data(0), "118:00");
    EXPECT_EQ(l.FindID(401), &l[2]);

    // The flag for day d and slot s sits at (d - 1) * 10 + (s - 1): Thursday slot 1 is 30 and
    // Sunday slot 10 is 69.
    Bool8 flags[AnzahlTrainingsFlags] = {};
    flags[0] = true;  // Monday slot 1
    flags[1] = true;  // Monday slot 2
    flags[30] = true; // Thursday slot 1
    flags[69] = true; // Sunday slot 10: no such slot
    // A day is listed only if a flagged slot exists in the list, so the flag at 69 adds nothing.
    EXPECT_EQ(l.GetTrainingstage(flags), "Mo.,Do.");
    // Per day: the abbreviation, then each flagged slot as begin-end plus its kind letter (1 W, 2
    // K, 3 T), with slots separated by "; ".
    EXPECT_EQ(l.GetTrainingszeiten(flags), "Mo.,18:00-19:30W; 19:30-20:00K; Do.,17:00-18:00T");
    flags[0] = false;
    EXPECT_EQ(l.GetTrainingszeiten(flags), "Mo.,19:30-20:00K; Do.,17:00-18:00T");
    // The flags of a coach record work the same.
    TrainerTyp trainer = NullRecord<TrainerTyp>();
    trainer.HatTraining[30] = true;
    EXPECT_EQ(l.GetTrainingstage(trainer.HatTraining), "Do.");

    TTrainingszeitenList montag;
    montag.Add(Slot(1, 1, "08:00", "09:00", 1));
    montag.Add(Slot(1, 2, "10:00", "11:00", 1));
    montag.Add(Slot(1, 3, "12:00", "13:00", 1));
    // The new slot's begin time decides its index: 09:00 falls after 08:00, so it becomes 2, and
    // 07:00 comes before all, so it becomes 1.
    EXPECT_EQ(montag.SucheNeuenIndex(Slot(1, 0, "09:00", "", 1)), 2);
    EXPECT_EQ(montag.SucheNeuenIndex(Slot(1, 0, "07:00", "", 1)), 1);
    // A begin equal to an existing one (12:00) is placed after it, so it becomes 4.
    EXPECT_EQ(montag.SucheNeuenIndex(Slot(1, 0, "12:00", "", 1)), 4);
    // Adds +1 to every index from 1 upward except the given slot's: indexes 1, 2, 3 become 1, 3,
    // 4.
    montag.UpdateIndex(&montag[0], +1, 1);
    EXPECT_EQ(montag[0].Index, 1); // the given slot itself is left alone
    EXPECT_EQ(montag[1].Index, 3);
    EXPECT_EQ(montag[2].Index, 4);
    // With nullptr no slot is skipped, and only index 4 is at or above 4, so it drops to 3.
    montag.UpdateIndex(nullptr, -1, 4);
    EXPECT_EQ(montag[2].Index, 3);

    EXPECT_EQ(TrainingsArtText(1), "Wassertraining");
    EXPECT_EQ(TrainingsArtText(3), "Trockentraining");
    // Kinds without a text, such as 4, give an empty string.
    EXPECT_EQ(TrainingsArtText(4), "");
}

TEST_F(IDListenTest, MailLogAppendsWithTheNextIdAndCutsTexts)
{
    TMailVersandList l;
    // The 120-character subject is stored cut to 100 characters.
    const QString betreff = QString(120, 'b');
    EXPECT_EQ(l.NeuenMailVersandEinfuegen("Hans Meier", "h@example.org", "a.pdf", betreff, 45000.5, 1),
              SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(l.NeuenMailVersandEinfuegen("Anna", "a@example.org", "", "Kurz", 45001.25, 3),
              SpeicherErgebnis::Geschrieben);
    // Each call appends the record and writes the file at once, with 320 bytes per record.
    EXPECT_EQ(lies(pfad("Mailversand.ntx")).size(), 2 * 320);

    TMailVersandList geladen;
    ASSERT_TRUE(geladen.Laden(".ntx", ordner()));
    ASSERT_EQ(geladen.Count(), 2);
    EXPECT_EQ(geladen[0].ID, 1);
    EXPECT_EQ(geladen[1].ID, 2);
    // The loaded entries carry IDs 1 and 2, assigned on insert, and the shortened subject.
    EXPECT_EQ(geladen[0].Betreff.text(), QString(100, 'b'));
    EXPECT_EQ(geladen[0].VersandtAm, 45000.5);
    EXPECT_EQ(geladen[1].Typ, 3);
    // Mail entries are found by recipient name, ignoring case.
    EXPECT_EQ(geladen.FindData("anna"), &geladen[1]);
}

TEST_F(IDListenTest, OwnListNumbersPerType)
{
    TEigeneListenList l;
    // Type t owns the numbers t * 256 up to t * 256 + 255, so an empty type starts at 0 or 256.
    EXPECT_EQ(l.NextID(0), 0);
    EXPECT_EQ(l.NextID(1), 256);
    for (Word nr : {Word(256), Word(257), Word(259)}) {
        EigeneListenTyp e = NullRecord<EigeneListenTyp>();
        e.Nr = nr;
        e.Typ = 1;
        l.Add(e);
    }
    // The lowest free number in the block is chosen: 256, 257 and 259 are taken, so 258.
    EXPECT_EQ(l.NextID(1), 258);
    EXPECT_EQ(l.NextID(2), 512);
    EXPECT_TRUE(l.EigeneListenVorhanden(1));
    EXPECT_FALSE(l.EigeneListenVorhanden(0));

    TEigeneListenList voll;
    // Fills numbers 768 to 1022 of type 3, which leaves only the block's last number free.
    for (int n = 0; n < 255; ++n) {
        EigeneListenTyp e = NullRecord<EigeneListenTyp>();
        e.Nr = Word(3 * 256 + n);
        e.Typ = 3;
        voll.Add(e);
    }
    // The next number is 3 * 256 + 255 = 1023, the last one of the block.
    EXPECT_EQ(voll.NextID(3), 3 * 256 + 255);
}

TEST_F(IDListenTest, OwnListColumnsTakenOutInFileOrderAndPutBack)
{
    TEigeneListenEintraegeList l;
    auto spalte = [](Word nr, Byte typ, Byte pos) {
        EigeneListenEintragTyp e = NullRecord<EigeneListenEintragTyp>();
        e.Nr = nr;
        e.ListenTyp = typ;
        e.Position = pos;
        e.Spalte = 1;
        return e;
    };
    l.Add(spalte(256, 1, 1));
    l.Add(spalte(0, 0, 1));
    l.Add(spalte(256, 1, 2));
    l.Add(spalte(256, 2, 1)); // same number, other type: another list

    // With false the matching columns (type 1, number 256) are copied and the source list keeps
    // all four.
    auto kopie = l.GetListe(1, 256, false);
    ASSERT_EQ(kopie->Count(), 2);
    EXPECT_EQ(l.Count(), 4);
    // With true they are taken out in their list order, so positions 1 then 2.
    auto heraus = l.GetListe(1, 256, true);
    ASSERT_EQ(heraus->Count(), 2);
    EXPECT_EQ((*heraus)[0].Position, 1);
    EXPECT_EQ((*heraus)[1].Position, 2);
    ASSERT_EQ(l.Count(), 2);
    // The column of type 2 with number 256 stays, since both type and number must match.
    EXPECT_EQ(l[1].ListenTyp, 2);
    l.AddList(*heraus);
    ASSERT_EQ(l.Count(), 4);
    // AddList appends at the end, so the column with position 2 is last again.
    EXPECT_EQ(l[3].Position, 2);
}
