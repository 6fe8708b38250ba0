/*
 * Tests the two mailing files: TMailingList holds the lists and TMailingEintraegeList their
 * entries. They cover loading and saving both files, lookups, taking out and putting back the
 * entries of one list, and EintraegeAnpassen. As the calls show, its arguments are the new first
 * and last name, whether to reset the stored answers, the answers object, the old and new address,
 * and the old last and first name. Questions go through the fixture's recorded messages:
 * meldungen->antworten scripts the answers in order, and meldungsTexte returns the texts shown. A
 * MailingAnpassungsFragen object keeps answers between calls unless it is reset.
 */
#include <gtest/gtest.h>

#include "core/MailingListen.h"
#include "core/tests/IDListenTestHilfe.h"

namespace {

class MailingListenTest : public ListenTest {
protected:
    // Starts from a zeroed record, so every field not set here is zero.
    static MailingEintragTyp Eintrag(Word liste, const QString& vorname, const QString& nachname,
                                     const QString& mail, Byte art = 0)
    {
        MailingEintragTyp e = NullRecord<MailingEintragTyp>();
        e.ListenID = liste;
        e.Vorname.setText(vorname);
        e.Nachname.setText(nachname);
        e.EMail.setText(mail);
        e.AdressArt = art;
        return e;
    }

    // Built with fromUtf8 because the name holds an umlaut.
    const QString eintraegeDatei = QString::fromUtf8("MailinglistenEinträge.ntx");
    // Lines inside the message text are separated by \r.
    const QString umbenennenFrage = QString::fromUtf8(
        "Frage: Der Name bzw. die E-Mail-Adressen haben sich geändert!\rDie Person ist min. in eine "
        "Mailingliste eingetragen!\r\rSoll die Mailingliste ebenfalls geändert werden?");
};

} // namespace

// The records are junk bytes except for the fields the list checks look at. A byte-equal file
// after Laden and Speichern therefore shows that unused bytes and padding survive. Saving the
// entries also leaves a .bak file with the same bytes.
TEST_F(MailingListenTest, BothFilesRoundTripByteForByte)
{
    const QByteArray listen = AlsBytes(JunkRecords<MailingListeTyp>(3, [](auto& m, int i) {
        m.ID = Word(i + 1);
        m.Bezeichnung.setBytes("Eltern");
    }));
    const QByteArray eintraege = AlsBytes(JunkRecords<MailingEintragTyp>(4, [](auto& e, int i) {
        e.ListenID = Word(i % 2 + 1);
        e.EMail.setBytes("a@b.de");
    }));
    schreib(pfad("Mailinglisten.ntx"), listen);
    schreib(pfad(eintraegeDatei), eintraege);

    TMailingList l;
    TMailingEintraegeList e;
    EXPECT_TRUE(l.Laden());
    EXPECT_TRUE(e.Laden());
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(e.Count(), 4);
    EXPECT_EQ(l.Speichern(), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(e.Speichern(), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(lies(pfad("Mailinglisten.ntx")), listen);
    EXPECT_EQ(lies(pfad(eintraegeDatei)), eintraege);
    EXPECT_EQ(lies(pfad(QString::fromUtf8("MailinglistenEinträge.bak"))), eintraege);
    EXPECT_TRUE(meldungsTexte().isEmpty());
}

// A missing file makes Laden return false without a message. A file of 2*98+3 bytes has a wrong
// size: Laden returns false, the list stays empty and exactly one format message is shown.
TEST_F(MailingListenTest, WrongSizeGivesAnEmptyListAndMissingFileStaysQuiet)
{
    TMailingEintraegeList e;
    EXPECT_FALSE(e.Laden());
    EXPECT_TRUE(meldungsTexte().isEmpty());
    schreib(pfad(eintraegeDatei), QByteArray(98 * 2 + 3, 'x'));
    EXPECT_FALSE(e.Laden());
    EXPECT_EQ(e.Count(), 0);
    EXPECT_EQ(meldungsTexte(), QStringList{formatFehler(eintraegeDatei)});
}

// Saving an empty list returns Leer and removes the existing file instead of writing an empty one.
TEST_F(MailingListenTest, AnEmptyEntriesListDeletesItsFile)
{
    TMailingEintraegeList e;
    e.Add(Eintrag(1, "Hans", "Meier", "h@x.de"));
    ASSERT_EQ(e.Speichern(), SpeicherErgebnis::Geschrieben);
    ASSERT_TRUE(existiert(pfad(eintraegeDatei)));
    e.Clear();
    EXPECT_EQ(e.Speichern(), SpeicherErgebnis::Leer);
    EXPECT_FALSE(existiert(pfad(eintraegeDatei)));
}

// With one list of ID 4, NextID gives 5. FindData matches the Bezeichnung of a list, or the
// address of an entry, both ignoring case. FindID on entries looks up the ListenID.
TEST_F(MailingListenTest, ListIdsNamesAndAddressesIgnoringCase)
{
    TMailingList l;
    MailingListeTyp m = NullRecord<MailingListeTyp>();
    m.ID = 4;
    m.Bezeichnung.setText("Trainer");
    l.Add(m);
    EXPECT_EQ(l.NextID(), 5);
    EXPECT_EQ(l.FindData("TRAINER"), &l[0]);

    TMailingEintraegeList e;
    e.Add(Eintrag(4, "Hans", "Meier", "Hans@Example.org"));
    EXPECT_EQ(e.FindData("hans@example.ORG"), &e[0]);
    EXPECT_EQ(e.FindID(4), &e[0]);
}

// GetListe with false returns a copy and leaves the source alone. Matching entries come last
// first, so C comes before A. With true they are removed from the source. AddList appends them in
// the copy's order, putting C at index 1 and A at index 2. An unknown ID gives an empty result
// even when removing.
TEST_F(MailingListenTest, EntriesOfOneListTakenOutFromTheLastAndPutBack)
{
    TMailingEintraegeList e;
    e.Add(Eintrag(1, "A", "A", "a@x.de"));
    e.Add(Eintrag(2, "B", "B", "b@x.de"));
    e.Add(Eintrag(1, "C", "C", "c@x.de"));

    auto kopie = e.GetListe(1, false);
    ASSERT_EQ(kopie->Count(), 2);
    EXPECT_EQ(e.Count(), 3);
    EXPECT_EQ((*kopie)[0].EMail.text(), "c@x.de");
    EXPECT_EQ((*kopie)[1].EMail.text(), "a@x.de");

    auto heraus = e.GetListe(1, true);
    ASSERT_EQ(e.Count(), 1);
    EXPECT_EQ(e[0].ListenID, 2);
    e.AddList(*heraus);
    ASSERT_EQ(e.Count(), 3);
    EXPECT_EQ(e[1].EMail.text(), "c@x.de");
    EXPECT_EQ(e[2].EMail.text(), "a@x.de");
    EXPECT_EQ(e.GetListe(9, true)->Count(), 0);
}

// Unchanged names and address return false and ask nothing.
TEST_F(MailingListenTest, NothingHappensWithoutAChange)
{
    TMailingEintraegeList e;
    e.Add(Eintrag(1, "Hans", "Meier", "h@x.de"));
    MailingAnpassungsFragen fragen;
    EXPECT_FALSE(e.EintraegeAnpassen("Hans", "Meier", true, fragen, "h@x.de", "h@x.de", "Meier", "Hans"));
    // An old address that was empty counts as no change of address.
    EXPECT_FALSE(e.EintraegeAnpassen("Hans", "Meier", true, fragen, "", "neu@x.de", "Meier", "Hans"));
    EXPECT_TRUE(meldungsTexte().isEmpty());
}

// The second entry matches the old name only ignoring case. The single Yes renames both matching
// entries, and the first name is rewritten to the new spelling too. The entry with another first
// name stays as it is. The later call passes false for the reset, so it reuses the stored Yes: no
// new message appears, and the added entry gets the new address and the new name.
TEST_F(MailingListenTest, RenameAsksOnceForAllEntriesOfThePerson)
{
    TMailingEintraegeList e;
    e.Add(Eintrag(1, "Hans", "Meier", "h@x.de"));
    e.Add(Eintrag(2, "hans", "MEIER", "h2@x.de", 1)); // the name matches ignoring case
    e.Add(Eintrag(2, "Anna", "Meier", "a@x.de"));
    meldungen->antworten = {true};
    MailingAnpassungsFragen fragen;
    EXPECT_TRUE(e.EintraegeAnpassen("Hans", "Schulze", true, fragen, "h@x.de", "h@x.de", "Meier", "Hans"));
    EXPECT_EQ(meldungsTexte(), QStringList{umbenennenFrage});
    EXPECT_EQ(e[0].Nachname.text(), "Schulze");
    EXPECT_EQ(e[1].Nachname.text(), "Schulze");
    EXPECT_EQ(e[1].Vorname.text(), "Hans");
    EXPECT_EQ(e[2].Nachname.text(), "Meier");

    // A further call of the same OK, without reset, asks nothing and applies the answer.
    e.Add(Eintrag(3, "Hans", "Meier", "alt@x.de"));
    EXPECT_TRUE(e.EintraegeAnpassen("Hans", "Schulze", false, fragen, "alt@x.de", "neu@x.de", "Meier", "Hans"));
    EXPECT_EQ(meldungsTexte().size(), 1);
    EXPECT_EQ(e[3].EMail.text(), "neu@x.de");
    EXPECT_EQ(e[3].Nachname.text(), "Schulze");
}

// A No changes no entry, and the call returns false after its one question.
TEST_F(MailingListenTest, RenameDeclinedChangesNothing)
{
    TMailingEintraegeList e;
    e.Add(Eintrag(1, "Hans", "Meier", "h@x.de"));
    meldungen->antworten = {false};
    MailingAnpassungsFragen fragen;
    EXPECT_FALSE(e.EintraegeAnpassen("Hans", "Schulze", true, fragen, "h@x.de", "h@x.de", "Meier", "Hans"));
    EXPECT_EQ(e[0].Nachname.text(), "Meier");
    EXPECT_EQ(meldungsTexte().size(), 1);
}

// An empty new address offers to delete the entries holding the old address. In the first part the
// No keeps all three entries, including the person's own. In the second part the one delete
// question is answered Yes, and both entries with the old address go, the person's own among them,
// although only the other person was asked about.
TEST_F(MailingListenTest, EmptiedAddressOffersToDeleteItsEntries)
{
    TMailingEintraegeList e;
    e.Add(Eintrag(1, "Hans", "Meier", "h@x.de"));
    e.Add(Eintrag(2, "Kurt", "Anders", "h@x.de")); // matched by address only
    e.Add(Eintrag(2, "Hans", "Meier", "x@x.de"));  // matched by name only: the rename case
    meldungen->antworten = {true, false};
    MailingAnpassungsFragen fragen;
    EXPECT_TRUE(e.EintraegeAnpassen("Hans", "Meier", true, fragen, "h@x.de", "", "Meier", "Hans"));
    // The walk runs from the last entry: the rename question comes first (answered Yes), then the
    // delete question for "Kurt Anders" (answered No).
    ASSERT_EQ(meldungsTexte().size(), 2);
    EXPECT_EQ(meldungsTexte()[0], umbenennenFrage);
    EXPECT_EQ(meldungsTexte()[1],
              QString::fromUtf8("Frage: \"Kurt Anders\" ist mit der Mailadresse \"h@x.de\" in min. einer "
                                "Mailingsliste enthalten.\rSoll der Eintrag gelöscht werden?"));
    EXPECT_EQ(e.Count(), 3);

    // Clearing eintraege empties what meldungsTexte reports, so the second part counts only its
    // own questions.
    meldungen->eintraege.clear();
    meldungen->antworten = {true};
    MailingAnpassungsFragen neu;
    TMailingEintraegeList f;
    f.Add(Eintrag(1, "Hans", "Meier", "h@x.de"));
    f.Add(Eintrag(2, "Kurt", "Anders", "h@x.de"));
    EXPECT_TRUE(f.EintraegeAnpassen("Hans", "Meier", true, neu, "h@x.de", "", "Meier", "Hans"));
    EXPECT_EQ(meldungsTexte().size(), 1);
    EXPECT_EQ(f.Count(), 0);
}
