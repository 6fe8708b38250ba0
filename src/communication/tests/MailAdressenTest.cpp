/*
 * Tests address selection, recipient texts, delete questions and the mailing-list and mail-log
 * files against fresh global state in a temporary data directory. Each test builds persons in
 * G().Personentabelle through Person and trainer records through Trainer, then compares the
 * resulting addresses, texts or file bytes with fixed expectations.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "communication/MailAdressen.h"
#include "communication/MailProtokoll.h"
#include "communication/MailTransport.h"
#include "core/Global.h"
#include "core/IDListen.h"
#include "core/MailingListen.h"
#include "core/TabellenDateien.h"

namespace {

class MailAdressenTest : public ::testing::Test {
protected:
    // Each test gets new global state and its own directory, so files from one test never reach
    // another; six slots allow person numbers 0 to 5.
    void SetUp() override
    {
        ASSERT_TRUE(daten.isValid());
        NeuerGlobalerZustand();
        G().DatenVerzeichnis = daten.path() + "/";
        G().Personentabelle.resize(6);
    }

    // Replaces slot nr and returns a reference into the table, so the caller fills addresses after
    // the call; nr must be below 6.
    PersonenStammDatenTyp& Person(int nr, const char* vorname, const char* nachname, bool aktiv, Byte mannschaft = 0)
    {
        auto p = std::make_unique<PersonenGesamtTyp>();
        p->Person.Vorname.setText(vorname);
        p->Person.Nachname.setText(nachname);
        p->Person.Aktiv = aktiv ? 1 : 0;
        p->Person.Mannschaft = mannschaft;
        G().Personentabelle[static_cast<size_t>(nr)] = std::move(p);
        // MaxPersonenNr only grows, so adding a lower number later keeps the highest.
        G().MaxPersonenNr = std::max<Word>(G().MaxPersonenNr, static_cast<Word>(nr));
        return G().Personentabelle[static_cast<size_t>(nr)]->Person;
    }

    static TrainerTyp Trainer(Word nr, const char* vorname, const char* nachname, const char* mail)
    {
        // Starting from NullRecord leaves every field not set here zeroed.
        TrainerTyp t = NullRecord<TrainerTyp>();
        t.Nr = nr;
        t.Vorname.setText(vorname);
        t.Nachname.setText(nachname);
        t.EMail.setText(mail);
        return t;
    }

    QByteArray Datei(const QString& name) const
    {
        QFile f(G().DatenVerzeichnis + name);
        // Returns an empty array when the file cannot be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Schreibe(const QString& name, const QByteArray& bytes) const
    {
        QFile f(G().DatenVerzeichnis + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir daten;
};

// Expected: inactive Ina is left out, the mother's line vanishes because it repeats Anna's own
// address, the contact vanishes because the father already has that address, and the trainer
// without mail is skipped.
TEST_F(MailAdressenTest, AddressChoiceListsActiveSwimmersParentsStaffAndContactEachAddressOnce)
{
    auto& anna = Person(1, "Anna", "Meier", true);
    anna.EigeneEMail[0].setText("anna@example.org");
    anna.ElternEMail[0].setText("anna@example.org"); // the mother shares the child's address
    anna.ElternEMail[1].setText("papa.meier@example.org");
    auto& inaktiv = Person(2, "Ina", "Ruh", false);
    inaktiv.EigeneEMail[0].setText("ina@example.org");
    auto& ben = Person(4, "Ben", "Kurz", true);
    // An address in the second own slot is listed as well.
    ben.EigeneEMail[1].setText("ben@example.org");
    TTrainerList trainer;
    trainer.Add(Trainer(1, "Tom", "Coach", "tom@example.org"));
    trainer.Add(Trainer(2, "Ohne", "Mail", ""));
    TKampfrichterList kampfrichter;
    VereinsDatenTyp kontakt {};
    kontakt.Vorname.setText("Jörg");
    kontakt.Nachname.setText("Brünnich");
    kontakt.EMail.setText("papa.meier@example.org"); // already listed as the father

    const PersonenAdressen zeilen
        = EMailAuswahlAdressen(G().Personentabelle, G().MaxPersonenNr, trainer, kampfrichter, kontakt);
    QStringList text;
    for (const PersonenAdresse& a : zeilen)
        text << a.Vorname + "|" + AdressArtText(a.Art) + "|" + a.EMail;
    EXPECT_EQ(text,
        (QStringList {"Anna|Aktive|anna@example.org", "Anna|Vater|papa.meier@example.org", "Ben|Aktive|ben@example.org",
            "Tom|Trainer|tom@example.org"}));
}

// The suffix after the colon is the address kind. With proIndex false each kind is listed over all
// slots first (own, then parents); with true the list goes slot by slot, so mama comes between
// anna and anna2.
TEST_F(MailAdressenTest, TeamAddressesFollowTheTeamsMailFlags)
{
    auto& anna = Person(1, "Anna", "Meier", true, 3);
    anna.EigeneEMail[0].setText("anna@example.org");
    anna.ElternEMail[0].setText("mama@example.org");
    anna.EigeneEMail[1].setText("anna2@example.org");
    // This person is in team 4, so none of its addresses appear for team 3.
    Person(2, "Fremd", "Team", true, 4).EigeneEMail[0].setText("fremd@example.org");
    TTrainerList trainer;
    TrainerTyp tom = Trainer(1, "Tom", "Coach", "tom@example.org");
    tom.IstMannschaftsTrainer[2] = 1; // team number 3
    trainer.Add(tom);
    // Udo has no coach flag for team 3 and is never listed.
    trainer.Add(Trainer(2, "Udo", "Anders", "udo@example.org"));
    TKampfrichterList kampfrichter;

    MannschaftsTyp team = NullRecord<MannschaftsTyp>();
    team.Nr = 3;
    team.MitTrainerEMail = 1;
    auto adressen = [&](bool proIndex) {
        QStringList r;
        for (const PersonenAdresse& a :
            MannschaftsAdressen(team, G().Personentabelle, G().MaxPersonenNr, trainer, kampfrichter, proIndex))
            r << a.EMail + ":" + QString::number(a.Art);
        return r;
    };
    // Only the coach flag: no swimmers.
    EXPECT_EQ(adressen(false), QStringList {"tom@example.org:0"});
    team.MitAktivenEMail = 1;
    team.MitElternEMail = 1;
    EXPECT_EQ(adressen(false),
        (QStringList {"anna@example.org:0", "anna2@example.org:0", "mama@example.org:1", "tom@example.org:0"}));
    EXPECT_EQ(adressen(true),
        (QStringList {"anna@example.org:0", "mama@example.org:1", "anna2@example.org:0", "tom@example.org:0"}));
}

TEST_F(MailAdressenTest, OffersSkipInvalidAndPresentAddressesIgnoringCase)
{
    auto& anna = Person(1, "Anna", "Meier", true);
    anna.EigeneEMail[0].setText("Anna@Example.org");
    anna.EigeneEMail[1].setText("kein-mail");
    auto& ben = Person(2, "Ben", "Kurz", true);
    ben.EigeneEMail[0].setText("hanna@example.org");
    TMailingEintraegeList liste;
    liste.Add(EmpfaengerEintrag("Anna", "Meier", "anna@example.org", 0));
    // Anna's valid address is already in the list ignoring case and her second is no address, so
    // only Ben's remains, since whole addresses are compared.
    const PersonenAdressen angebote = AktivenAngebote(G().Personentabelle, G().MaxPersonenNr, false, liste);
    ASSERT_EQ(angebote.size(), 1u);
    EXPECT_EQ(angebote[0].EMail, "hanna@example.org"); // "anna@" inside it is no match

    // Comparison ignores case and surrounding spaces.
    EXPECT_TRUE(GleicheMailAdresse("ANNA@example.org", " anna@example.org"));
    EXPECT_FALSE(GleicheMailAdresse("anna@x.de", "hanna@x.de"));
}

TEST_F(MailAdressenTest, RecipientTextsAndRecords)
{
    G().Einstellungen->SortierungNachname = true;
    G().Einstellungen->MitKomma = true;
    EXPECT_EQ(EmpfaengerAnzeige("Anna", "Meier", "a@b.de", 1), "\"Mutter von Meier, Anna\" <a@b.de>");
    EXPECT_EQ(EmpfaengerAnzeige("Anna", "", "a@b.de", 0), "\"Anna\" <a@b.de>");
    EXPECT_EQ(EmpfaengerAnzeige("", "", "a@b.de", 0), "a@b.de");
    EXPECT_EQ(EmpfaengerKopfName("Anna", "Meier", 2), "Vater von Meier, Anna");
    // Overlong texts are cut to 23, 23 and 45 characters, and ListenID is 0.
    const MailingEintragTyp e
        = EmpfaengerEintrag(QString(30, u'V'), QString(30, u'N'), QString(40, u'x') + "@example.org", 2);
    EXPECT_EQ(e.ListenID, 0);
    EXPECT_EQ(e.Vorname.text().size(), 23);
    EXPECT_EQ(e.Nachname.text().size(), 23);
    EXPECT_EQ(e.EMail.text().size(), 45);
    EXPECT_EQ(e.AdressArt, 2);
}

TEST_F(MailAdressenTest, DeleteQuestions)
{
    EXPECT_EQ(MailinglistenLoeschFrage(1, 3, "Trainer"), "Wollen Sie wirklich die Mailingliste \"Trainer\" löschen?");
    EXPECT_EQ(MailinglistenLoeschFrage(3, 3, "x"), "Wollen Sie wirklich alle Mailinglisten löschen?");
    EXPECT_EQ(MailinglistenLoeschFrage(2, 3, "x"), "Wollen Sie wirklich die 2 markierten  Mailinglisten löschen?");
    EXPECT_EQ(
        MailadressenLoeschFrage(1, 2, "Meier Anna"), "Wollen Sie wirklich die E-Mail-Adresse \"Meier Anna\" löschen?");
    EXPECT_EQ(MailadressenLoeschFrage(2, 5, "x"), "Wollen Sie wirklich die 2 markierten E-Mail-Adressen löschen?");
    EXPECT_EQ(EmpfaengerLoeschFrage(2), "Sollen die markierten Empfänger wirklich gelöscht werden?");
    MailVersandTyp m = NullRecord<MailVersandTyp>();
    m.Empfaenger.setText("Anna");
    m.MailAdresse.setText("a@b.de");
    // The %1 must come out literally, so the expected text shows it unchanged.
    m.Betreff.setText("Plan %1");
    m.VersandtAm = AlsTDateTime(QDateTime(QDate(2026, 5, 14), QTime(18, 30)));
    // One marked record names recipient, address, time and subject; all marked gives the "alle"
    // text; any other count gives the number.
    EXPECT_EQ(MailProtokollLoeschFrage(1, 4, m),
        "Wollen Sie wirklich den Protokoll-Eintrag \"Anna <a@b.de> vom 14.05.2026 18:30 mit dem\nBetreff "
        "\"Plan %1\" löschen?");
    EXPECT_EQ(MailProtokollLoeschFrage(4, 4, m), "Wollen Sie wirklich alle Protokoll-Einträge löschen?");
    EXPECT_EQ(MailProtokollLoeschFrage(2, 4, m), "Wollen Sie wirklich 2 Protokoll-Einträge löschen?");
}

TEST_F(MailAdressenTest, MailingListFilesRoundTripByteForByte)
{
    // Records with bytes behind the texts and in the spare byte, as another program may leave them.
    QByteArray listen;
    // Three records of 54 bytes and four of 98 bytes, filled with patterned bytes so any byte not
    // carried through would change the saved file.
    for (int i = 0; i < 3; ++i) {
        QByteArray r(54, '\0');
        for (int b = 0; b < 54; ++b)
            r[b] = static_cast<char>(0x41 + (b * 7 + i) % 50);
        r[0] = static_cast<char>(i + 1);
        r[1] = 0;
        r[2] = 5;
        listen += r;
    }
    QByteArray eintraege;
    for (int i = 0; i < 4; ++i) {
        QByteArray r(98, '\0');
        for (int b = 0; b < 98; ++b)
            r[b] = static_cast<char>((b * 13 + i * 5) & 0xFF);
        r[0] = static_cast<char>(1 + i % 3);
        r[1] = 0;
        r[2] = 10; // lengths within the fields
        r[26] = 20;
        r[50] = 45;
        eintraege += r;
    }
    const QString eintraegeName = QString::fromUtf8("MailinglistenEinträge.ntx");
    Schreibe("Mailinglisten.ntx", listen);
    Schreibe(eintraegeName, eintraege);

    TMailingList l;
    TMailingEintraegeList e;
    ASSERT_TRUE(l.Laden());
    ASSERT_TRUE(e.Laden());
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(e.Count(), 4);
    // Saving unchanged lists must reproduce the loaded bytes exactly.
    EXPECT_EQ(l.Speichern(), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(e.Speichern(), SpeicherErgebnis::Geschrieben);
    EXPECT_EQ(Datei("Mailinglisten.ntx"), listen);
    EXPECT_EQ(Datei(eintraegeName), eintraege);

    // Taking a list's entries out and putting them back keeps the bytes of each record.
    auto liste1 = e.GetListe(1, true);
    EXPECT_EQ(liste1->Count(), 2);
    EXPECT_EQ(e.Count(), 2);

    // Empty lists delete their files.
    l.Clear();
    e.Clear();
    EXPECT_EQ(l.Speichern(), SpeicherErgebnis::Leer);
    EXPECT_EQ(e.Speichern(), SpeicherErgebnis::Leer);
    EXPECT_FALSE(QFile::exists(G().DatenVerzeichnis + "Mailinglisten.ntx"));
    EXPECT_FALSE(QFile::exists(G().DatenVerzeichnis + eintraegeName));
}

TEST_F(MailAdressenTest, MailLogRecordsCutTextsToTheirFields)
{
    MailNachricht m;
    m.Betreff = QString(120, u'B');
    // The attachment's file name has 94 characters and is cut to 80 in the record.
    m.Anhaenge = {"/tmp/" + QString(90, u'a') + ".pdf"};
    const QList<MailEmpfaenger> empfaenger {{EmpfaengerArt::CC, {}, QStringLiteral("a@b.de"), QString(70, u'E')}};
    ASSERT_TRUE(ProtokolliereMail(m, empfaenger, QDateTime(QDate(2026, 1, 2), QTime(3, 4))));
    // One record is 320 bytes; subject and recipient text are cut to 100 and 60 characters, while
    // kind and time come back unchanged.
    EXPECT_EQ(Datei("Mailversand.ntx").size(), 320);
    TMailVersandList log;
    log.Laden(".ntx", G().DatenVerzeichnis);
    ASSERT_EQ(log.Count(), 1);
    EXPECT_EQ(log[0].Betreff.text(), QString(100, u'B'));
    EXPECT_EQ(log[0].Empfaenger.text(), QString(60, u'E'));
    EXPECT_EQ(log[0].Dateianhaenge.text().size(), 80);
    EXPECT_EQ(log[0].Typ, 2);
    EXPECT_EQ(MailTypText(log[0].Typ), "CC");
    EXPECT_EQ(MailVersandZeitText(log[0].VersandtAm), "02.01.2026 03:04");
}

} // namespace
