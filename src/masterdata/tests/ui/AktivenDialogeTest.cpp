// The swimmer dialogs offscreen: the editor's validity rules, the buttons of the list dialogs, the
// option dialogs' settings, and every dialog shown once without a Qt warning.
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>

#include "AktivenTestDaten.h"
#include "communication/ui/EMailDialog.h"
#include "core/MailingListen.h"
#include "core/PersonenRoutinen.h"
#include "core/TabellenDateien.h"
#include "masterdata/MitgliedschaftenDaten.h"
#include "masterdata/TrainingszeitenDaten.h"
#include "masterdata/ui/ICalendarKampfrichterBasisDialog.h"
#include "masterdata/ui/ICalendarPersonenBasisDialog.h"
#include "masterdata/ui/KampfrichterVCardGeneratorBasisDialog.h"
#include "masterdata/ui/MitgliedschaftDialog.h"
#include "masterdata/ui/MitgliedschaftenDialog.h"
#include "masterdata/ui/NachweiseUeberarbeitenDialog.h"
#include "masterdata/ui/PersonenDialog.h"
#include "masterdata/ui/PersonenEingabeDlg.h"
#include "masterdata/ui/PersonenVCardGeneratorBasisDialog.h"
#include "masterdata/ui/StammdatenAnpassenDialog.h"
#include "masterdata/ui/StammdatenLoeschenDialog.h"
#include "masterdata/ui/TrainingDialog.h"
#include "masterdata/ui/TrainingszeitenDialog.h"
#include "masterdata/ui/ZeitenLoeschenDialog.h"
#include "shell/tests/ui/WarnungsWaechter.h"
#include "shell/ui/TavoControls.h"
#include "shell/ui/TavoListen.h"

using aktiventest::Verein;

namespace {

// Shows the dialog, waits until it is exposed and processes pending events, so that slots
// connected to showing have run before the assertions.
void Zeige(QDialog& dlg)
{
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QApplication::processEvents();
}

// The editor with the lists a caller hands it.
struct EditorUmgebung {
    TMannschaftenList mannschaften;
    TMitgliedschaftenList mitgliedschaften;
    TMailingEintraegeList mailing;
    VereinsDatenTyp kontakt {}, geschaeftsstelle {};
    TKampfrichterList kampfrichter;
    TTrainerList trainer;
    TTrainingszeitenList training;
    bool mailingGeaendert = false;
    TMeldungsKorrekturListe korrekturen;

    // Loads the team, membership and training lists of the current season from the data directory
    // that the club test data prepared.
    EditorUmgebung()
    {
        mannschaften.Laden(QStringLiteral(".ntx"), G().DatenVerzeichnis);
        mitgliedschaften.Laden(QStringLiteral(".ntx"), G().DatenVerzeichnis);
        training.Laden(QStringLiteral(".ntx"));
    }
    void Gib(TPersonenEingabeDlg& dlg, PersonenStammDatenTyp& person)
    {
        // The correction list is set before SetDaten, so that the dialog can collect entries in
        // it.
        dlg.FGeaendertePersonen = &korrekturen;
        dlg.SetDaten(person, mannschaften, mailingGeaendert, true, true, mitgliedschaften, mailing, geschaeftsstelle,
            kontakt, kampfrichter, trainer, training);
    }
};

class AktivenDialogeTest : public ::testing::Test {
protected:
    // Runs before each test and before any dialog is built.
    void SetUp() override { G().Einstellungen->EingabeShowValid = true; }
    // Holds the club test data for the persons selected below by number, and records the messages
    // through meldungen().
    Verein verein;
};

TEST_F(AktivenDialogeTest, EditorMarkiertUngueltigeIBANUndMailUndSperrtOk)
{
    // The dialog edits a copy of person 1, so the global table stays unchanged.
    PersonenStammDatenTyp anna = G().Personentabelle[1]->Person;
    EditorUmgebung u;
    TPersonenEingabeDlg dlg;
    u.Gib(dlg, anna);
    Zeige(dlg);
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // nothing changed yet

    dlg.BemerkungEdit->setText(QStringLiteral("Kaderathletin"));
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    // The asterisk in the title marks unsaved changes.
    EXPECT_TRUE(dlg.windowTitle().endsWith(QStringLiteral(" *")));

    const struct {
        QString iban;
        bool gueltig;
    } ibans[] = {{QStringLiteral("DE89370400440532013000"), true}, {QStringLiteral("DE89370400440532013001"), false},
        {QStringLiteral("DE8937040044"), false}, {QString(), true}};
    for (const auto& fall : ibans) {
        dlg.IBANEdit->setText(fall.iban);
        EXPECT_EQ(dlg.OkBtn->isEnabled(), fall.gueltig) << fall.iban.toStdString();
        EXPECT_EQ(IstRotGefaerbt(dlg.IBANEdit), !fall.gueltig) << fall.iban.toStdString();
    }

    const struct {
        QString mail;
        bool gueltig;
    } mails[] = {{QStringLiteral("anna.schmidt@example.org"), true},
        {QStringLiteral("anna.schmidt.example.org"), false}, {QStringLiteral("anna@"), false}, {QString(), true}};
    // Each edit is checked separately and then restored, so the next one starts from a valid
    // state.
    for (TMailEdit* edit : {dlg.EigeneMailEdits[0], dlg.ElternMailEdits[1]}) {
        const QString vorher = edit->text();
        for (const auto& fall : mails) {
            edit->setText(fall.mail);
            EXPECT_EQ(dlg.OkBtn->isEnabled(), fall.gueltig) << fall.mail.toStdString();
            EXPECT_EQ(IstRotGefaerbt(edit), !fall.gueltig) << fall.mail.toStdString();
        }
        edit->setText(vorher);
    }
    // The invalid tab is marked: the membership page holds the IBAN.
    dlg.IBANEdit->setText(QStringLiteral("DE00123"));
    // The page index is looked up at run time because the order of the tabs is not fixed by the
    // test.
    const int seite = dlg.PageControl->indexOf(dlg.MitgliedsdatenSheet);
    ASSERT_GE(seite, 0);
    EXPECT_FALSE(dlg.IstZulaessig[static_cast<size_t>(seite)]);
    dlg.reject();
}

TEST_F(AktivenDialogeTest, EditorRegelnDerDatenUndAdresse)
{
    PersonenStammDatenTyp anna = G().Personentabelle[1]->Person;
    EditorUmgebung u;
    TPersonenEingabeDlg dlg;
    u.Gib(dlg, anna);
    Zeige(dlg);
    dlg.BemerkungEdit->setText(QStringLiteral("x"));
    ASSERT_TRUE(dlg.OkBtn->isEnabled());

    // Each pair first breaks one rule, which must disable OK, and then repairs it, which must
    // enable OK again. The repair of the second case clears the birth name instead of changing the
    // date.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> faelle = {
        // birth name without "gültig bis", then a date less than 18 years after the birth
        {[&] { dlg.GeburtsnameEdit->setText(QStringLiteral("Meier")); }, [&] { dlg.GeburtsnameEdit->clear(); }},
        {[&] {
             dlg.GeburtsnameEdit->setText(QStringLiteral("Meier"));
             dlg.GeburtsnameGueltigBisEdit->setText(QStringLiteral("01.01.2024"));
         },
            [&] { dlg.GeburtsnameEdit->clear(); }},
        // sports health today is no longer valid
        {[&] { dlg.SportgesundheitEdit->setText(QStringLiteral("15.06.2024")); },
            [&] { dlg.SportgesundheitEdit->setText(QStringLiteral("16.06.2024")); }},
        // a street without a place
        {[&] { dlg.OrtCombo->setEditText(QString()); }, [&] { dlg.OrtCombo->setEditText(QStringLiteral("Münster")); }},
        // an ID of five digits
        {[&] { dlg.IDEdit->setText(QStringLiteral("12345")); }, [&] { dlg.IDEdit->setText(QStringLiteral("012345")); }},
        // leaving on the day of entry
        {[&] { dlg.AustrittsdatumEdit->setText(QStringLiteral("01.09.2016")); },
            [&] { dlg.AustrittsdatumEdit->setText(QStringLiteral("02.09.2016")); }},
    };
    // Counts the cases so a failure names its index.
    int i = 0;
    for (const auto& [falsch, richtig] : faelle) {
        falsch();
        EXPECT_FALSE(dlg.OkBtn->isEnabled()) << "Fall " << i;
        richtig();
        EXPECT_TRUE(dlg.OkBtn->isEnabled()) << "Fall " << i;
        ++i;
    }
    // Clearing the birth name clears and disables its date.
    dlg.GeburtsnameEdit->setText(QStringLiteral("Meier"));
    dlg.GeburtsnameGueltigBisEdit->setText(QStringLiteral("01.01.2030"));
    dlg.GeburtsnameEdit->clear();
    EXPECT_FALSE(dlg.GeburtsnameGueltigBisEdit->isEnabled());
    // The date field is emptied, not just disabled.
    EXPECT_EQ(DatumAusText(dlg.GeburtsnameGueltigBisEdit->text()), KeinDatum);
    dlg.reject();
}

TEST_F(AktivenDialogeTest, EditorSchreibtErstBeiOkUndMeldetDoppelteID)
{
    PersonenStammDatenTyp anna = G().Personentabelle[1]->Person;
    const PersonenStammDatenTyp vorher = anna;
    EditorUmgebung u;
    {
        TPersonenEingabeDlg dlg;
        u.Gib(dlg, anna);
        Zeige(dlg);
        dlg.HandicapCheck->click(); // on
        dlg.HandicapCheck->click(); // off again clears the classes
        dlg.NachnameEdit->setText(QStringLiteral("Schmitt"));
        dlg.reject();
    }
    EXPECT_EQ(std::memcmp(&anna, &vorher, sizeof anna), 0);

    TPersonenEingabeDlg dlg;
    u.Gib(dlg, anna);
    Zeige(dlg);
    // OK stays enabled, so the duplicate-ID check runs only on click. The dialog then stays open
    // and writes nothing.
    dlg.IDEdit->setText(QStringLiteral("123456")); // Ben's ID
    ASSERT_TRUE(dlg.OkBtn->isEnabled());
    dlg.OkBtn->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_FALSE(verein.meldungen().eintraege.isEmpty());
    EXPECT_EQ(verein.meldungen().eintraege.back(),
        QStringLiteral("Fehler: Die ID \"123456\" ist schon bei \"Müller, Ben (2008)\" eingetragen!"));
    EXPECT_EQ(anna.PassNr.text(), QString());

    dlg.IDEdit->setText(QStringLiteral("654321"));
    // The year of birth is derived from the new date: 12.03.2009 gives "2009".
    dlg.GebDatumEdit->setText(QStringLiteral("12.03.2009"));
    dlg.OkBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(anna.PassNr.text(), QStringLiteral("654321"));
    EXPECT_EQ(anna.Jahrgang.text(), QStringLiteral("2009"));
    EXPECT_EQ(u.korrekturen.size(), 1u); // year of birth and ID touch the entries
    EXPECT_TRUE(anna.HatTraining[0]); // the Monday slot stays ticked
}

TEST_F(AktivenDialogeTest, StartklassenFolgenDerSKlasse)
{
    PersonenStammDatenTyp anna = G().Personentabelle[1]->Person;
    EditorUmgebung u;
    TPersonenEingabeDlg dlg;
    u.Gib(dlg, anna);
    Zeige(dlg);
    // The S class stays disabled until the handicap box is ticked.
    EXPECT_FALSE(dlg.SCombo->isEnabled());
    dlg.HandicapCheck->click();
    EXPECT_TRUE(dlg.SBCombo->isEnabled());
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // "Ausnahmen" must be filled
    dlg.AusnahmenEdit->setText(QStringLiteral("abe"));
    // The exceptions field turns its input to upper case.
    EXPECT_EQ(dlg.AusnahmenEdit->text(), QStringLiteral("ABE"));
    EXPECT_TRUE(dlg.OkBtn->isEnabled());

    dlg.SCombo->setCurrentIndex(10);
    // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand to run the
    // dialog's handler.
    emit dlg.SCombo->activated(10);
    // S index 10 sets SB to 9 and SM to 10 and leaves SM editable. Index 12 locks both at 12.
    EXPECT_EQ(dlg.SBCombo->currentIndex(), 9);
    EXPECT_EQ(dlg.SMCombo->currentIndex(), 10);
    EXPECT_TRUE(dlg.SMCombo->isEnabled());
    dlg.SCombo->setCurrentIndex(12);
    emit dlg.SCombo->activated(12);
    EXPECT_EQ(dlg.SBCombo->currentIndex(), 12);
    EXPECT_EQ(dlg.SMCombo->currentIndex(), 12);
    EXPECT_FALSE(dlg.SBCombo->isEnabled());
    EXPECT_FALSE(dlg.SMCombo->isEnabled());
    dlg.reject();
}

TEST_F(AktivenDialogeTest, StaatsangehoerigkeitenSchliessenEinanderAus)
{
    PersonenStammDatenTyp anna = G().Personentabelle[1]->Person;
    EditorUmgebung u;
    TPersonenEingabeDlg dlg;
    u.Gib(dlg, anna);
    Zeige(dlg);
    auto& c = dlg.StaatsangehoerigkeitCombo;
    // The first nationality starts as GER and has no "---" entry, so it can never be empty.
    EXPECT_EQ(c[0]->currentText(), QStringLiteral("GER"));
    EXPECT_LT(c[1]->findText(QStringLiteral("GER")), 0); // withdrawn from the others
    EXPECT_EQ(c[0]->findText(QStringLiteral("---")), -1);
    EXPECT_TRUE(c[1]->isEnabled());
    // The third combo stays disabled until the second holds a nation.
    EXPECT_FALSE(c[2]->isEnabled());

    const int aut = c[1]->findText(QStringLiteral("AUT"));
    ASSERT_GE(aut, 0);
    c[1]->setCurrentIndex(aut);
    // Choosing AUT in the second combo withdraws AUT from the other two and enables the third.
    emit c[1]->activated(aut);
    EXPECT_TRUE(c[2]->isEnabled());
    EXPECT_LT(c[0]->findText(QStringLiteral("AUT")), 0);
    EXPECT_LT(c[2]->findText(QStringLiteral("AUT")), 0);

    const int keine = c[1]->findText(QStringLiteral("---"));
    c[1]->setCurrentIndex(keine);
    // Setting the second combo back to "---" disables the third combo, resets it to "---" and
    // returns AUT to the first.
    emit c[1]->activated(keine);
    EXPECT_FALSE(c[2]->isEnabled());
    EXPECT_EQ(c[2]->currentText(), QStringLiteral("---"));
    EXPECT_GE(c[0]->findText(QStringLiteral("AUT")), 0); // given back
    int striche = 0;
    for (int i = 0; i < c[2]->count(); ++i)
        striche += c[2]->itemText(i) == QStringLiteral("---");
    EXPECT_EQ(striche, 1); // never doubled
    EXPECT_EQ(c[0]->findText(QStringLiteral("---")), -1);

    c[1]->setCurrentIndex(c[1]->findText(QStringLiteral("FRA")));
    emit c[1]->activated(c[1]->currentIndex());
    dlg.OkBtn->click();
    // Nationalities are stored as nation indices. The unused third one is stored as 0.
    EXPECT_EQ(anna.Staatsangehoerigkeit[0], NationIndex(QStringLiteral("GER")));
    EXPECT_EQ(anna.Staatsangehoerigkeit[1], NationIndex(QStringLiteral("FRA")));
    EXPECT_EQ(anna.Staatsangehoerigkeit[2], 0);
}

TEST_F(AktivenDialogeTest, OhneTrainingUndMitgliederKeineSeiten)
{
    G().Einstellungen->MitgliederVerwaltung = false;
    // Removing the training file together with switching off member management leaves the editor
    // with no extra pages.
    QFile::remove(G().DatenVerzeichnis + QStringLiteral("Trainingszeiten.ntx"));
    PersonenStammDatenTyp anna = G().Personentabelle[1]->Person;
    EditorUmgebung u;
    TPersonenEingabeDlg dlg;
    u.Gib(dlg, anna);
    Zeige(dlg);
    EXPECT_FALSE(dlg.PageControl->isVisible());
    // The entry-date field is not created at all in this case.
    EXPECT_EQ(dlg.EintrittsdatumEdit, nullptr);
    dlg.BemerkungEdit->setText(QStringLiteral("x"));
    EXPECT_TRUE(dlg.OkBtn->isEnabled()); // no hidden required field blocks OK
    dlg.reject();
}

// Mail settings and a complete contact person, so that mail can be sent.
void RichteMailEin()
{
    // Server settings and a contact person with an e-mail address are both set here, because the
    // mail buttons below expect them.
    auto& e = *G().Einstellungen;
    e.Servername = QStringLiteral("smtp.example.org");
    e.Serverport = QStringLiteral("587");
    e.Username = QStringLiteral("verein");
    e.Passwort = QStringLiteral("geheim");
    VereinsDatenTyp kontakt {};
    kontakt.Vorname.setText(QStringLiteral("Karla"));
    kontakt.Nachname.setText(QStringLiteral("Kontakt"));
    kontakt.EMail.setText(QStringLiteral("karla@example.org"));
    ASSERT_TRUE(SpeichereVereinsKontakt(kontakt, true));
}

void WaehleNummern(QTreeWidget* liste, std::initializer_list<int> nummern)
{
    // Clears the selection first, then selects every row whose DatenRolle value is in the list.
    liste->clearSelection();
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        for (int nr : nummern)
            if (liste->topLevelItem(i)->data(0, DatenRolle).toInt() == nr)
                liste->topLevelItem(i)->setSelected(true);
}

TEST_F(AktivenDialogeTest, EMailElternGibtBeideElternAlsEmpfaenger)
{
    RichteMailEin();
    TPersonenDialog dlg;
    Zeige(dlg);
    WaehleNummern(dlg.StammdatenList, {1});
    ASSERT_TRUE(dlg.EMailElternBtn->isEnabled());
    int anzahl = -1;
    // The zero-delay timer runs inside the modal mail dialog's event loop. It reads the recipient
    // count and then rejects the dialog, which lets the click return.
    QTimer::singleShot(0, [&] {
        if (auto* mail = qobject_cast<TEMailDialog*>(QApplication::activeModalWidget())) {
            anzahl = mail->AnzahlEmpfaenger();
            mail->done(QDialog::Rejected);
        }
    });
    dlg.EMailElternBtn->click();
    // Both parents' addresses become recipients.
    EXPECT_EQ(anzahl, 2);
    dlg.reject();
}

TEST_F(AktivenDialogeTest, AktivenlisteKnoepfeFolgenAuswahlUndSaison)
{
    RichteMailEin();
    auto& e = *G().Einstellungen;
    AktivenListenDienste& dienste = AktivenDienste();
    // The services are saved, then replaced with lambdas that do nothing, so their buttons can be
    // enabled without side effects. The scope guard restores them even if an ASSERT ends the test
    // early.
    const AktivenListenDienste vorher = dienste;
    dienste.Formulare = [](Word) {};
    dienste.VCards = [](const QList<Word>&) {};
    dienste.ICalendar = [](const QList<Word>&) {};
    const auto zurueck = qScopeGuard([&] { dienste = vorher; });

    auto dialog = std::make_unique<TPersonenDialog>();
    TPersonenDialog& dlg = *dialog;
    Zeige(dlg);
    QTreeWidget* liste = dlg.StammdatenList;
    // The club test data lists five swimmers. Only the first 40 characters of the status line are
    // compared.
    ASSERT_EQ(liste->topLevelItemCount(), 5);
    EXPECT_EQ(
        dlg.StammdatenList->StatusLabel()->text().left(40), QStringLiteral("5 Aktive [2 männlich, 3 weiblich / 4 akt"));
    auto waehle = [&](std::initializer_list<Word> nummern) {
        liste->clearSelection();
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            for (Word nr : nummern)
                if (liste->topLevelItem(i)->data(0, DatenRolle).toInt() == nr)
                    liste->topLevelItem(i)->setSelected(true);
    };
    EXPECT_TRUE(dlg.NeuBtn->isEnabled());
    EXPECT_FALSE(dlg.AendernBtn->isEnabled());
    EXPECT_FALSE(dlg.VCardBtn->isEnabled());

    // Person 1 has both parents' addresses but no own e-mail, so only the parents' button is
    // enabled.
    waehle({1}); // Anna: both parents' addresses
    EXPECT_TRUE(dlg.AendernBtn->isEnabled());
    EXPECT_TRUE(dlg.LoeschenBtn->isEnabled());
    EXPECT_TRUE(dlg.FormulareBtn->isEnabled());
    EXPECT_FALSE(dlg.EMailBtn->isEnabled());
    EXPECT_TRUE(dlg.EMailElternBtn->isEnabled());
    // With two rows selected, editing and forms are disabled. The father and mother buttons need
    // the address in only some of the selection, but the parents' button needs both addresses for
    // everyone.
    waehle({1, 2}); // Ben lacks the father's address
    EXPECT_FALSE(dlg.AendernBtn->isEnabled());
    EXPECT_FALSE(dlg.FormulareBtn->isEnabled());
    EXPECT_TRUE(dlg.EMailMutterBtn->isEnabled());
    EXPECT_TRUE(dlg.EMailVaterBtn->isEnabled());
    EXPECT_FALSE(dlg.EMailElternBtn->isEnabled());
    waehle({4});
    EXPECT_TRUE(dlg.EMailBtn->isEnabled());

    // The delete question names the rows.
    waehle({1, 2, 3});
    // Three selected rows are named by their count. Selecting all rows switches to "allen".
    EXPECT_EQ(dlg.LoeschAbfrageString(), QStringLiteral("Wollen Sie wirklich die Daten von 3 Aktiven löschen?"));
    waehle({1, 2, 3, 4, 5});
    EXPECT_EQ(dlg.LoeschAbfrageString(), QStringLiteral("Wollen Sie wirklich die Daten von allen Aktiven löschen?"));

    // Filter: only the inactive.
    dlg.AnzeigenGroup->SetValue(2);
    emit dlg.AnzeigenGroup->OnClick();
    EXPECT_EQ(liste->topLevelItemCount(), 1);

    // An archived season: the swimmers are listed, but nothing can be changed.
    G().IstAktuelleSaison = false;
    waehle({4});
    dlg.AktualisiereButtons();
    EXPECT_FALSE(dlg.NeuBtn->isEnabled());
    EXPECT_FALSE(dlg.AendernBtn->isEnabled());
    EXPECT_FALSE(dlg.LoeschenBtn->isEnabled());
    EXPECT_TRUE(dlg.VCardBtn->isEnabled());
    // Without installed services the forms, vCard and iCalendar buttons stay off.
    dienste = vorher;
    dlg.AktualisiereButtons();
    EXPECT_FALSE(dlg.VCardBtn->isEnabled());
    EXPECT_FALSE(dlg.ICalendarBtn->isEnabled());
    EXPECT_FALSE(dlg.FormulareBtn->isEnabled());
    dlg.reject();
    // Destroying the dialog writes the filter choice to the settings.
    dialog.reset(); // the filters are kept when the dialog goes
    EXPECT_EQ(e.AktivendatenAnzeigen, 2);
}

TEST_F(AktivenDialogeTest, AktivenlisteLoeschtNachRueckfrage)
{
    TPersonenDialog dlg;
    Zeige(dlg);
    QTreeWidget* liste = dlg.StammdatenList;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        liste->topLevelItem(i)->setSelected(liste->topLevelItem(i)->data(0, DatenRolle).toInt() == 5);
    // The first answer is no, so the list keeps all five rows. The question names the person as
    // "Nachname, Vorname (Jahrgang)".
    verein.meldungen().antworten = {false};
    dlg.LoeschenBtn->click();
    EXPECT_EQ(liste->topLevelItemCount(), 5);
    EXPECT_EQ(verein.meldungen().eintraege.value(0),
        QStringLiteral("Frage: Wollen Sie wirklich die Daten von \"Wagner, Emma (2011)\" löschen?"));
    // The yes deletes person 5. The queued no answers a later question.
    verein.meldungen().antworten = {true, false};
    dlg.LoeschenBtn->click();
    EXPECT_EQ(liste->topLevelItemCount(), 4);
    EXPECT_TRUE(dlg.HasChanged());
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    EXPECT_TRUE(dlg.windowTitle().endsWith(QStringLiteral(" *")));
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 5), nullptr);
    // OK writes the person file into the data directory.
    dlg.OkBtn->click(); // saves the person file
    EXPECT_TRUE(QFile::exists(G().DatenVerzeichnis + QStringLiteral("Personen.ntx")));
}

TEST_F(AktivenDialogeTest, MitgliedschaftenKnoepfe)
{
    TMitgliedschaftenDialog dlg;
    Zeige(dlg);
    QTreeWidget* liste = dlg.StammdatenList;
    ASSERT_EQ(liste->topLevelItemCount(), 2);
    // Amounts are shown with a comma decimal and the euro sign. Column 4 counts the holders of
    // each kind.
    EXPECT_EQ(liste->topLevelItem(0)->text(2), QStringLiteral("120,00 €"));
    EXPECT_EQ(liste->topLevelItem(1)->text(4), QStringLiteral("4"));
    EXPECT_TRUE(dlg.NeuBtn->isEnabled());
    // The first kind has a holder, so it cannot be deleted, and as the top row it cannot move up.
    liste->topLevelItem(0)->setSelected(true); // held by David
    EXPECT_TRUE(dlg.AendernBtn->isEnabled());
    EXPECT_FALSE(dlg.LoeschenBtn->isEnabled());
    EXPECT_FALSE(dlg.NachObenBtn->isEnabled());
    EXPECT_TRUE(dlg.NachUntenBtn->isEnabled());

    // A kind nobody holds can be deleted; a full list takes no new kind.
    G().Personentabelle[4].reset();
    dlg.Daten().ZaehleNutzung();
    dlg.AktualisiereButtons();
    EXPECT_TRUE(dlg.LoeschenBtn->isEnabled());
    // Filling the list up to MaxMitgliedschaften disables Neu.
    while (dlg.Daten().Liste.Count() < MaxMitgliedschaften)
        dlg.Daten().Hinzufuegen(dlg.Daten().NeueMitgliedschaft());
    dlg.AktualisiereButtons();
    EXPECT_FALSE(dlg.NeuBtn->isEnabled());
    dlg.reject();
}

TEST_F(AktivenDialogeTest, MitgliedschaftLeererBetragIstNull)
{
    MitgliedschaftsTyp kind = NullRecord<MitgliedschaftsTyp>();
    kind.ID = 3;
    TMitgliedschaftDialog dlg(kind);
    Zeige(dlg);
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    dlg.BezeichnungEdit->setText(QStringLiteral("Fördermitglied"));
    // Leading spaces are accepted. Amounts are kept in cents, so 36,50 becomes 3650, and an empty
    // fee becomes 0.
    dlg.BeitragEdit->setText(QStringLiteral("    36,50"));
    dlg.AufnahmeGebuehrEdit->clear();
    ASSERT_TRUE(dlg.OkBtn->isEnabled());
    dlg.OkBtn->click();
    EXPECT_EQ(kind.Bezeichnung.text(), QStringLiteral("Fördermitglied"));
    EXPECT_EQ(kind.Beitrag, 3650);
    EXPECT_EQ(kind.Aufnahmegebuehr, 0);
}

TEST_F(AktivenDialogeTest, TrainingszeitenNeuNurBisZehnJeTag)
{
    TTrainingszeitenDialog dlg;
    Zeige(dlg);
    // Index 0 of the day combo is Monday, which starts with two slots.
    EXPECT_EQ(dlg.StammdatenList->topLevelItemCount(), 2); // Monday
    EXPECT_TRUE(dlg.NeuBtn->isEnabled());
    for (int i = 0; i < 8; ++i) {
        TrainingszeitTyp t = NullRecord<TrainingszeitTyp>();
        t.Wochentag = 1;
        t.TrainingsArt = 2;
        t.Beginn.setText(QStringLiteral("0%1:00").arg(i));
        t.Ende.setText(QStringLiteral("0%1:30").arg(i));
        // Inserting through the dialog's data brings Monday to 10 slots.
        ASSERT_TRUE(dlg.Daten().NeuEinfuegen(t));
    }
    dlg.TagCombo->setCurrentIndex(1);
    // The Neu button follows the shown day. Tuesday still has room, while Monday does not.
    EXPECT_TRUE(dlg.NeuBtn->isEnabled());
    dlg.TagCombo->setCurrentIndex(0);
    EXPECT_EQ(dlg.StammdatenList->topLevelItemCount(), 10);
    EXPECT_FALSE(dlg.NeuBtn->isEnabled());
    dlg.StammdatenList->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(dlg.AendernBtn->isEnabled());
    EXPECT_TRUE(dlg.LoeschenBtn->isEnabled());
    dlg.reject();
}

TEST_F(AktivenDialogeTest, TrainingOkNurMitGueltigenZeiten)
{
    TrainingszeitTyp t = NullRecord<TrainingszeitTyp>();
    t.Wochentag = 2;
    t.TrainingsArt = 1;
    TTrainingDialog dlg(t, {QStringLiteral("Hallenbad Nord")}, {});
    Zeige(dlg);
    dlg.OrtCombo->setEditText(QStringLiteral("Hallenbad Nord"));
    dlg.BeginnEdit->setText(QStringLiteral("18:00"));
    dlg.EndeEdit->setText(QStringLiteral("17:30"));
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // end before begin
    dlg.EndeEdit->setText(QStringLiteral("19:30"));
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    // The departure field stays disabled until a meeting point is entered.
    EXPECT_FALSE(dlg.AbfahrtEdit->isEnabled());
    dlg.TreffpunktCombo->setEditText(QStringLiteral("Vereinsheim"));
    EXPECT_TRUE(dlg.AbfahrtEdit->isEnabled());
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // a meeting point needs a departure
    dlg.AbfahrtEdit->setText(QStringLiteral("18:15"));
    // A departure equal to or after the begin is rejected, and 18:15 is after the 18:00 begin.
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // not before the begin
    dlg.AbfahrtEdit->setText(QStringLiteral("17:30"));
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    dlg.OkBtn->click();
    // OK writes the values back into the slot that was passed in.
    EXPECT_EQ(t.Treffpunkt.text(), QStringLiteral("Vereinsheim"));
    EXPECT_EQ(t.Abfahrt.text(), QStringLiteral("17:30"));
    EXPECT_EQ(t.Beginn.text(), QStringLiteral("18:00"));
}

TEST_F(AktivenDialogeTest, ICalendarOptionenWerdenAuchBeimAbbruchGespeichert)
{
    auto& e = *G().Einstellungen;
    e.PersonenICalendarGeburtsdatumAnzeigen = true;
    e.PersonenICalendarGeburtsdatumMitErinnerung = true;
    e.PersonenICalendarGeburtsdatumErinnerung = 21;
    e.PersonenICalendarSportgesundheitErinnerung = 29;
    TICalendarPersonenBasisDialog dlg;
    Zeige(dlg);
    const auto& r = dlg.Reihen();
    ASSERT_EQ(r.size(), 2);
    // The stored reminder values appear as these count and unit choices in the two rows.
    EXPECT_EQ(r[0].Anzahl->currentText(), QStringLiteral("2"));
    EXPECT_EQ(r[0].Einheit->currentText(), QStringLiteral("Monat(e)"));
    EXPECT_EQ(r[1].Anzahl->currentText(), QStringLiteral("1"));
    EXPECT_EQ(r[1].Einheit->currentText(), QStringLiteral("Tag(e)"));
    EXPECT_TRUE(dlg.OkBtn->isEnabled()); // OK without a change
    EXPECT_FALSE(r[1].Erinnerung->isEnabled());
    EXPECT_TRUE(r[0].Anzahl->isEnabled());

    // With neither kind ticked, OK is disabled and the first row's controls turn off.
    dlg.GeburtsdatumCheck->click(); // off: no kind left
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    EXPECT_FALSE(r[0].Erinnerung->isEnabled());
    EXPECT_FALSE(r[0].Anzahl->isEnabled());
    dlg.SportgesundheitCheck->click();
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    r[1].Erinnerung->click();
    r[1].Anzahl->setCurrentIndex(2);
    r[1].Einheit->setCurrentIndex(1);
    // Cancel still stores the settings, so the sports-health reminder change is saved.
    dlg.AbbruchBtn->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(e.PersonenICalendarGeburtsdatumAnzeigen);
    EXPECT_TRUE(e.PersonenICalendarSportgesundheitAnzeigen);
    EXPECT_TRUE(e.PersonenICalendarSportgesundheitMitErinnerung);
    EXPECT_EQ(e.PersonenICalendarSportgesundheitErinnerung, 12);
}

TEST_F(AktivenDialogeTest, VCardStammvereinNurMitMehrerenVereinen)
{
    auto& e = *G().Einstellungen;
    // All twelve entry bits are set, including bit 11.
    e.PersonenVCardEintraege = 0x0FFF;
    {
        TPersonenVCardGeneratorBasisDialog dlg;
        Zeige(dlg);
        // The home-club entry, button 11, is expected to be disabled and unchecked, with this club
        // data.
        EXPECT_FALSE(dlg.EintraegeGroup->GetButtons(11)->isEnabled());
        EXPECT_FALSE(dlg.EintraegeGroup->GetButtons(11)->isChecked());
        EXPECT_TRUE(dlg.OkBtn->isEnabled());
        dlg.EintraegeGroup->SetValue(0);
        // OnStandardChange is called directly after SetValue so that the dialog re-evaluates OK.
        // An empty selection disables OK.
        dlg.OnStandardChange(dlg.EintraegeGroup);
        EXPECT_FALSE(dlg.OkBtn->isEnabled());
        dlg.EintraegeGroup->SetValue(0x07FF);
        dlg.OnStandardChange(dlg.EintraegeGroup);
        dlg.EinzelneDateienCheck->setChecked(true);
        // Rejecting still stores the selection and the single-files flag.
        dlg.reject();
    }
    EXPECT_EQ(e.PersonenVCardEintraege, 0x07FF);
    EXPECT_TRUE(e.PersonenVCardEinzelneDateien);
}

// Every dialog of the swimmer area opens and closes without a Qt warning.
TEST_F(AktivenDialogeTest, AlleDialogeOhneWarnungen)
{
    // Collects Qt messages for the whole test. Each dialog is checked only against the messages
    // added while it was open.
    WarnungsWaechter waechter;
    EditorUmgebung u;
    PersonenStammDatenTyp anna = G().Personentabelle[1]->Person;
    MitgliedschaftsTyp kind = NullRecord<MitgliedschaftsTyp>();
    TrainingszeitTyp slot = NullRecord<TrainingszeitTyp>();
    TrainerTyp trainer = NullRecord<TrainerTyp>();
    // The merge row points into the local coach, with all four cells offered, so the merge dialog
    // has content to show.
    TAnpassungsListen anpassen;
    anpassen.zeilen[AbgleichTrainer] = AnpassungsZeile {
        {&trainer.Adresse, &trainer.TPrivat, &trainer.TMobil, &trainer.EMail}, {true, true, true, true}};
    TLoeschListe loeschen;
    loeschen.trainer = &trainer;
    // Factories build each dialog only when its turn comes, so only one is open at a time. The
    // name must equal the dialog's objectName.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QDialog>()>>> fenster = {
        {"TPersonenEingabeDlg",
            [&] {
                auto d = std::make_unique<TPersonenEingabeDlg>();
                u.Gib(*d, anna);
                return d;
            }},
        {"TPersonenDialog", [] { return std::make_unique<TPersonenDialog>(); }},
        {"TMitgliedschaftenDialog", [] { return std::make_unique<TMitgliedschaftenDialog>(); }},
        {"TMitgliedschaftDialog", [&] { return std::make_unique<TMitgliedschaftDialog>(kind); }},
        {"TTrainingszeitenDialog", [] { return std::make_unique<TTrainingszeitenDialog>(); }},
        {"TTrainingDialog", [&] { return std::make_unique<TTrainingDialog>(slot, QStringList {}, QStringList {}); }},
        {"TICalendarPersonenBasisDialog", [] { return std::make_unique<TICalendarPersonenBasisDialog>(); }},
        {"TICalendarKampfrichterBasisDialog", [] { return std::make_unique<TICalendarKampfrichterBasisDialog>(); }},
        {"TPersonenVCardGeneratorBasisDialog", [] { return std::make_unique<TPersonenVCardGeneratorBasisDialog>(); }},
        {"TKampfrichterVCardGeneratorBasisDialog",
            [] { return std::make_unique<TKampfrichterVCardGeneratorBasisDialog>(); }},
        {"TStammdatenAnpassenDialog",
            [&] { return std::make_unique<TStammdatenAnpassenDialog>(anpassen, QStringLiteral("Anna Schmidt")); }},
        {"TStammdatenLoeschenDialog", [&] { return std::make_unique<TStammdatenLoeschenDialog>(loeschen); }},
        {"TNachweiseUeberarbeitenDialog", [] { return std::make_unique<TNachweiseUeberarbeitenDialog>(1); }},
        {"TZeitenLoeschenDialog", [] { return std::make_unique<TZeitenLoeschenDialog>(false); }},
    };
    for (const auto& [name, erzeuge] : fenster) {
        // The message count before this dialog marks where its own messages start.
        const auto vorher = waechter.meldungen().size();
        auto w = erzeuge();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
        Zeige(*w);
        EXPECT_FALSE(w->windowTitle().isEmpty()) << name;
        const QPixmap bild = w->grab();
        EXPECT_FALSE(bild.isNull()) << name;
        // Saves a picture only when NAUTEX_BILDER names a folder.
        if (const QString ordner = qEnvironmentVariable("NAUTEX_BILDER"); !ordner.isEmpty())
            bild.save(QDir(ordner).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        // Nothing is cut: the window is at least as large as its layout asks.
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << name;
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << name;
        w->reject();
        QStringList echte = waechter.meldungen().mid(vorher);
        echte.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()")); // offscreen only
        EXPECT_TRUE(echte.isEmpty()) << name << ": " << echte.join(u'\n').toStdString();
    }
}

// Pictures of the editor and the list for the documentation, written when NAUTEX_BILDER names a folder.
TEST_F(AktivenDialogeTest, Bildschirmfotos)
{
    // When NAUTEX_BILDER is unset the pictures are still taken and checked, but not saved.
    const QString ziel = qEnvironmentVariable("NAUTEX_BILDER");
    EditorUmgebung u;
    PersonenStammDatenTyp anna = G().Personentabelle[1]->Person;
    TPersonenEingabeDlg editor;
    u.Gib(editor, anna);
    Zeige(editor);
    const QPixmap bildEditor = editor.grab();
    TPersonenDialog liste;
    Zeige(liste);
    // Selecting row 1 makes the picture show the list buttons enabled. Processing events lets the
    // selection repaint before the grab.
    liste.StammdatenList->topLevelItem(1)->setSelected(true);
    QApplication::processEvents();
    const QPixmap bildListe = liste.grab();
    EXPECT_FALSE(bildEditor.isNull());
    EXPECT_FALSE(bildListe.isNull());
    if (!ziel.isEmpty()) {
        EXPECT_TRUE(bildEditor.save(QDir(ziel).filePath(QStringLiteral("aktiveneditor.png"))));
        EXPECT_TRUE(bildListe.save(QDir(ziel).filePath(QStringLiteral("aktivenliste.png"))));
    }
    editor.reject();
    liste.reject();
}

} // namespace
