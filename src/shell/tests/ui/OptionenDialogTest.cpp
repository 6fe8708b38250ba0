// The settings dialog and the contact-person dialog: construction without Qt warnings, the way a
// changed value reaches the settings file, the handling of stored passwords and the test-mail hook,
// and the contact person and office saved by their entry procedure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "WarnungsWaechter.h"
#include "core/DatenSatz.h"
#include "core/Einstellungen.h"
#include "core/Global.h"
#include "core/StartPasswort.h"
#include "shell/DialogZustand.h"
#include "shell/ui/AnsprechpartnerDialog.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/OptionenDialog.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/TavoEdits.h"
#include "shell/ui/TavoEinfacheControls.h"
#include "shell/ui/TavoSeiten.h"

namespace {

// Each test starts from a fresh global state with a recording message sink, a new dataset in a
// temporary data folder and the settings read from an empty settings file. TearDown clears the
// static test-mail hook, because a hook left set would keep capturing a finished test's locals.
class OptionenDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // NeuerGlobalerZustand returns the new global state. Its message sink is replaced so that
        // questions and errors are recorded instead of shown, and so that answers can be given in
        // advance through antworten.
        auto& g = NeuerGlobalerZustand();
        auto m = std::make_unique<AufzeichnendeMeldungen>();
        // The raw pointer is taken before ownership moves into g.meldungen. It stays valid while
        // the global state keeps the sink, which is the whole test.
        meldungen = m.get();
        g.meldungen = std::move(m);
        // The data folder is set before the dataset and the settings are created, so every file
        // the tests write lands in dir and is removed with it.
        InitialisiereDatenVerzeichnis(dir.path());
        LegeNeuenDatenbestandAn();
        LadeEinstellungen(); // the defaults of an empty settings file
        // Anything recorded during setup is dropped, so each test compares only the messages that
        // its own steps produce.
        meldungen->eintraege.clear();
    }
    void TearDown() override { TOptionenDialog::SetzeTestMailFunktion({}); }

    // The record as the next run reads it from the file and the secret store.
    EinstellungsTyp Gelesen()
    {
        // The in-memory record is saved, reset to defaults, reloaded from storage and then put
        // back. The returned copy therefore shows only what was really stored: a field changed in
        // memory but never written comes back at its default.
        const EinstellungsTyp jetzt = *G().Einstellungen;
        *G().Einstellungen = EinstellungsTyp {};
        LadeEinstellungen();
        EinstellungsTyp gelesen = *G().Einstellungen;
        *G().Einstellungen = jetzt;
        return gelesen;
    }

    // A failing ASSERT_TRUE here returns only from this helper, not from the calling test.
    // processEvents then runs the events queued by showing the dialog before the test reads any
    // state.
    static void Zeige(QWidget& w)
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
    }

    // Removed with all its files when the fixture is destroyed after each test.
    QTemporaryDir dir;
    // Not owning: the global state owns the sink.
    AufzeichnendeMeldungen* meldungen = nullptr;
};

// The guard collects Qt warnings for as long as it lives. Both kinds of dialog are built, shown
// and closed within that time, and every settings page is grabbed once so that each one is really
// laid out and painted.
TEST_F(OptionenDialogTest, DialogsShowWithoutWarnings)
{
    WarnungsWaechter waechter;
    {
        TOptionenDialog d;
        Zeige(d);
        EXPECT_EQ(d.windowTitle(), "Einstellungen");
        ASSERT_EQ(d.PageControl1->count(), 7);
        const QStringList seiten {"Allgemein", "Drucker", "Kalender", "E-Mail", "Backup", "Meldungen", "Sonstiges"};
        for (int i = 0; i < 7; ++i) {
            d.PageControl1->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_EQ(d.PageControl1->tabText(i).trimmed(), seiten[i]);
            EXPECT_FALSE(d.grab().isNull());
        }
        EXPECT_TRUE(d.AuchDiversCheck->isHidden());
        // The caption follows the stored period: a season gives "Saison…", a calendar year gives
        // "Jahres…".
        EXPECT_EQ(d.JBZAusweisenCheck->text(),
            G().Einstellungen->ZeitraumIstSaison ? "Saisonbestzeiten ausweisen" : "Jahresbestzeiten ausweisen");
        d.close();
    }
    // The last constructor argument picks the form: true edits the contact person
    // ("Ansprechpartner"), false edits the office ("Geschäftsstelle").
    for (int art : {0, 1}) {
        TTrainerList trainer;
        TKampfrichterList kampfrichter;
        VereinsDatenTyp kontakt {}, buero {};
        TAnsprechpartnerDialog d(trainer, kampfrichter, kontakt, buero, art == 1);
        Zeige(d);
        EXPECT_EQ(d.windowTitle(), art == 1 ? "Ansprechpartner" : QString::fromUtf8("Geschäftsstelle"));
        d.close();
    }
    QStringList warnungen = waechter.meldungen();
    // This warning comes from the offscreen platform plugin, not from the dialogs, so it is
    // removed before the check.
    warnungen.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()")); // offscreen only
    EXPECT_TRUE(warnungen.isEmpty()) << warnungen.join(u'\n').toStdString();
}

// OK stays off until some control differs from the stored settings. After OK,
// UebernehmeEinstellungen writes the record, and Gelesen proves the values survive a reload.
TEST_F(OptionenDialogTest, ChangedValuesReachTheSettingsFile)
{
    TOptionenDialog d;
    Zeige(d);
    EXPECT_FALSE(d.OkBtn->isEnabled()); // nothing changed yet
    d.StatistikPlatzEdit->setText("25");
    d.DateifilterCombo->setCurrentIndex(2);
    d.BackupCheck->setChecked(true);
    d.BackupPfadEdit->setText(dir.path());
    d.BackupIntervallEdit->setText("7");
    // The box is inverted rather than set, so this counts as a change whatever the default is.
    d.NamenListenRahmenCheck->setChecked(!G().Einstellungen->NamenListenRahmen);
    // Index 1 is the calendar year ("Jahr"), so the stored ZeitraumIstSaison must turn false.
    d.ZeitraumRadio->SetItemIndex(1);
    ASSERT_TRUE(d.OkBtn->isEnabled());
    QTest::mouseClick(d.OkBtn, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_TRUE(d.HasChanged());
    ASSERT_TRUE(d.UebernehmeEinstellungen());

    const EinstellungsTyp e = Gelesen();
    EXPECT_EQ(e.StatistikPlatz, 25);
    EXPECT_EQ(e.DateiFilter, 2);
    EXPECT_TRUE(e.Backup);
    EXPECT_EQ(e.BackupPfad, dir.path());
    EXPECT_EQ(e.BackupIntervall, 7);
    // The memory after the takeover and the reloaded file must agree on the inverted value.
    EXPECT_EQ(e.NamenListenRahmen, G().Einstellungen->NamenListenRahmen);
    EXPECT_FALSE(e.ZeitraumIstSaison);
}

TEST_F(OptionenDialogTest, UntouchedDialogTakesEveryFieldBackUnchanged)
{
    auto& s = *G().Einstellungen;
    s.BerechnungWertung = 3;
    s.MastersTabelleBahn = 2;
    s.ListenEintraege = 20;
    s.StandardAusgabe = "PDF";
    s.Mailliste = {"a@verein.de", "B@Verein.de"};
    s.Meldungsdateien = 5;
    s.KontrolleVorDemMailversand = 2;
    s.AuchDivers = true;
    s.KalenderTageVorher = 14;
    const EinstellungsTyp vorher = s;
    TOptionenDialog d;
    EinstellungsTyp e = vorher;
    d.ControlsInFelder(e);
    EXPECT_TRUE(e == vorher);
    EXPECT_EQ(d.Grossliste, (QStringList {"A@VEREIN.DE", "B@VEREIN.DE"}));
}

TEST_F(OptionenDialogTest, StartPasswordIsNeverShownAndKeptUnlessRemoved)
{
    TOptionenDialog d;
    Zeige(d);
    d.AbfrageStartenCheck->setChecked(true);
    d.LoginEdit->setText("12345");
    d.WiederholungEdit->setText("12345");
    // Five digits keep OK off and six matching digits turn it on.
    EXPECT_FALSE(d.OkBtn->isEnabled());
    d.LoginEdit->setText("123456");
    d.WiederholungEdit->setText("123456");
    EXPECT_TRUE(d.OkBtn->isEnabled());
    // The settings are written straight into the global record, so the second dialog opens with a
    // password already stored.
    d.ControlsInFelder(*G().Einstellungen);
    const QString hash = G().Einstellungen->Login;
    // The record holds a hash, which is checked against the plain text. It never holds the digits
    // themselves.
    EXPECT_TRUE(PruefeStartPasswortHash(hash, "123456"));
    d.close();

    // Opened again: the edits stay empty; another change keeps the stored hash.
    TOptionenDialog d2;
    Zeige(d2);
    EXPECT_TRUE(d2.AbfrageStartenCheck->isChecked());
    EXPECT_TRUE(d2.LoginEdit->text().isEmpty());
    // A placeholder only hints that a password is stored; the edit itself stays empty.
    EXPECT_FALSE(d2.LoginEdit->placeholderText().isEmpty());
    // Inverting an unrelated box makes a change, so OK turns on without the password being typed
    // again.
    d2.LogikCheck->setChecked(!d2.LogikCheck->isChecked());
    EXPECT_TRUE(d2.OkBtn->isEnabled());
    EinstellungsTyp e = *G().Einstellungen;
    d2.ControlsInFelder(e);
    EXPECT_EQ(e.Login, hash);
    // Unticking "Starten des Programms" removes it.
    d2.AbfrageStartenCheck->click();
    EXPECT_FALSE(d2.LoginEdit->isEnabled());
    d2.ControlsInFelder(e);
    EXPECT_TRUE(e.Login.isEmpty());
}

// The stored mail password must appear in no line edit. The removal button is on because a
// password is present.
TEST_F(OptionenDialogTest, MailPasswordIsNeverShownAndRemovedOnlyOnRequest)
{
    auto& s = *G().Einstellungen;
    s.Servername = "smtp.verein.de";
    s.Serverport = "587";
    s.Username = "meldewart";
    s.Passwort = "streng geheim";
    TOptionenDialog d;
    Zeige(d);
    for (QLineEdit* e : d.findChildren<QLineEdit*>())
        EXPECT_NE(e->text(), "streng geheim") << e->objectName().toStdString();
    EXPECT_TRUE(d.PasswortEdit->text().isEmpty());
    EXPECT_TRUE(d.PasswortEntfernenBtn->isEnabled());

    // An unrelated change is made so that the record can be taken back while the password edit
    // stays empty.
    d.TLSVerwendenCheck->setChecked(!s.TLS);
    ASSERT_TRUE(d.OkBtn->isEnabled());
    EinstellungsTyp e = s;
    d.ControlsInFelder(e);
    // An empty password edit keeps the stored password.
    EXPECT_EQ(e.Passwort, "streng geheim");

    // Removing it alone leaves server, port and user without a password: not allowed.
    QTest::mouseClick(d.PasswortEntfernenBtn, Qt::LeftButton);
    EXPECT_FALSE(d.OkBtn->isEnabled());
    d.ServernameEdit->clear();
    d.ServerportEdit->clear();
    d.UsernameEdit->clear();
    EXPECT_TRUE(d.OkBtn->isEnabled());
    QTest::mouseClick(d.OkBtn, Qt::LeftButton);
    ASSERT_TRUE(d.UebernehmeEinstellungen());
    EXPECT_TRUE(s.Passwort.isEmpty());
    // Removal also reaches the secret store, not only the record.
    EXPECT_TRUE(G().geheimnisse->lese(MailPasswortSchluessel).isEmpty());
}

// The saved contact person supplies the recipient of the test mail. AbfrageAbbrechen makes Abbruch
// ask before it discards anything.
TEST_F(OptionenDialogTest, TestMailButtonNeedsTheHookAndTheFieldsAndAbbruchUndoesIt)
{
    VereinsDatenTyp kontakt {};
    kontakt.Vorname.setText("Erika");
    kontakt.Nachname.setText("Muster");
    kontakt.EMail.setText("erika@verein.de");
    ASSERT_TRUE(SpeichereVereinsKontakt(kontakt, true));
    G().Einstellungen->AbfrageAbbrechen = true;

    {
        // Without a hook the button stays off even when all four fields are filled.
        TOptionenDialog ohne;
        Zeige(ohne);
        ohne.ServernameEdit->setText("smtp.verein.de");
        ohne.ServerportEdit->setText("587");
        ohne.UsernameEdit->setText("meldewart");
        ohne.PasswortEdit->setText("pw");
        EXPECT_FALSE(ohne.EMailTestenBtn->isEnabled());
        ohne.close();
        // Closing the changed dialog may record messages; they are dropped so that the later check
        // sees only the Abbruch question.
        meldungen->eintraege.clear();
    }

    QString gesehenerServer, gesehenerEmpfaenger;
    // The lambda captures locals by reference; TearDown clears it before they go out of scope.
    TOptionenDialog::SetzeTestMailFunktion([&](QWidget*, const VereinsDatenTyp& an) {
        gesehenerServer = G().Einstellungen->Servername;
        gesehenerEmpfaenger = an.EMail.text();
    });
    TOptionenDialog d;
    Zeige(d);
    EXPECT_FALSE(d.EMailTestenBtn->isEnabled());
    d.ServernameEdit->setText("smtp.verein.de");
    d.ServerportEdit->setText("587");
    d.UsernameEdit->setText("meldewart");
    EXPECT_FALSE(d.EMailTestenBtn->isEnabled());
    d.PasswortEdit->setText("pw");
    // The password is the last of the four fields, so the button turns on only now.
    ASSERT_TRUE(d.EMailTestenBtn->isEnabled());
    QTest::mouseClick(d.EMailTestenBtn, Qt::LeftButton);
    // The hook reads the global settings, so the button has already written the edited fields
    // there before calling it. The stored "pw" shows the same.
    EXPECT_EQ(gesehenerServer, "smtp.verein.de");
    EXPECT_EQ(gesehenerEmpfaenger, "erika@verein.de");
    EXPECT_EQ(G().Einstellungen->Passwort, "pw");

    // The question is answered yes, so Abbruch throws away what the test-mail button wrote and
    // restores the empty defaults.
    meldungen->antworten = {true};
    QTest::mouseClick(d.AbbruchBtn, Qt::LeftButton);
    EXPECT_EQ(meldungen->eintraege, QStringList {"Frage: " + VerwerfenFrage()});
    EXPECT_TRUE(G().Einstellungen->Servername.isEmpty());
    EXPECT_TRUE(G().Einstellungen->Passwort.isEmpty());
}

TEST_F(OptionenDialogTest, RulesBetweenControls)
{
    // Stored as true, so ticking "verwalten" later must bring this value back.
    G().Einstellungen->ZwischenzeitenInBestzeiten = true;
    TOptionenDialog d;
    Zeige(d);

    // Backup: path and interval only with the box; then the folder must exist and the interval be 1 or more.
    d.BackupCheck->setChecked(false);
    EXPECT_FALSE(d.BackupPfadEdit->isEnabled());
    d.BackupPfadEdit->clear();
    d.BackupIntervallEdit->setText("0");
    // Inverting an unrelated box makes a change, so OK could turn on at all.
    d.LogikCheck->setChecked(!d.LogikCheck->isChecked());
    EXPECT_TRUE(d.OkBtn->isEnabled());
    d.BackupCheck->setChecked(true);
    EXPECT_FALSE(d.OkBtn->isEnabled());
    d.BackupPfadEdit->setText(dir.path());
    d.BackupIntervallEdit->setText("1");
    EXPECT_TRUE(d.OkBtn->isEnabled());

    // Only best times: all four split-time boxes off; unticking frees "als Saisonzeiten verwalten" only.
    d.ZwischenzeitenVerwaltenCheck->setChecked(true);
    // Ensures the box starts unticked, so that the next click ticks it whatever the default is.
    if (d.NurBestzeitenCheck->isChecked())
        d.NurBestzeitenCheck->click();
    d.NurBestzeitenCheck->click();
    for (QCheckBox* b : {d.ZwischenzeitenVerwaltenCheck, d.ZwischenzeitenInBestzeitenCheck,
             d.ZwischenzeitenInRekordenCheck, d.ZwischenzeitenAlsNachweisCheck}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->isChecked());
    }
    d.NurBestzeitenCheck->click();
    EXPECT_TRUE(d.ZwischenzeitenVerwaltenCheck->isEnabled());
    EXPECT_FALSE(d.ZwischenzeitenInBestzeitenCheck->isEnabled());
    // Ticking "verwalten" brings the stored value of "in Bestzeiten", which frees "in Rekorde".
    d.ZwischenzeitenVerwaltenCheck->click();
    EXPECT_TRUE(d.ZwischenzeitenInBestzeitenCheck->isChecked());
    EXPECT_TRUE(d.ZwischenzeitenInRekordenCheck->isEnabled());
    // After the restore the user's own click wins and takes "in Rekorde" back out of use.
    d.ZwischenzeitenInBestzeitenCheck->click();
    EXPECT_FALSE(d.ZwischenzeitenInBestzeitenCheck->isChecked()); // the user's click stays
    EXPECT_FALSE(d.ZwischenzeitenInRekordenCheck->isEnabled());

    // "Jahr" changes the record caption at once.
    d.ZeitraumRadio->Button(1)->click();
    EXPECT_EQ(d.JBZAusweisenCheck->text(), "Jahresbestzeiten ausweisen");
    d.ZeitraumRadio->Button(0)->click();
    EXPECT_EQ(d.JBZAusweisenCheck->text(), "Saisonbestzeiten ausweisen");

    // Mail server: all four or none.
    d.ServernameEdit->setText("smtp.verein.de");
    EXPECT_FALSE(d.OkBtn->isEnabled());
    d.ServernameEdit->clear();
    EXPECT_TRUE(d.OkBtn->isEnabled());
}

TEST_F(OptionenDialogTest, DaysAboveThirtyOneAreRefusedOnLeaving)
{
    // The length check runs only when the edit loses focus. Qt delivers focus changes only to the
    // active window, so the dialog is activated, the calendar page (index 2) is shown, and focus
    // then moves to the next edit.
    TOptionenDialog d;
    Zeige(d);
    QApplication::setActiveWindow(&d);
    d.PageControl1->setCurrentIndex(2);
    d.AnzahlTageVorherEdit->setFocus();
    QApplication::processEvents();
    d.AnzahlTageVorherEdit->setText("45");
    // OK turns off while 45 is still being typed; the message appears only when focus leaves.
    EXPECT_FALSE(d.OkBtn->isEnabled());
    d.AnzahlTageNachherEdit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(meldungen->eintraege, QStringList {"Fehler: Es sind max. 31 Tage erlaubt!"});
    // Focus is sent back to the invalid edit, so the user cannot leave it with 45.
    EXPECT_EQ(QApplication::focusWidget(), d.AnzahlTageVorherEdit);
}

// Fills the contact dialog once it is open and presses OK.
void FuelleUndBestaetige(const QString& nachname, const QString& mail)
{
    // A zero-delay timer fires once the event loop runs, which is inside the modal loop of the
    // dialog opened next. The caller must therefore call this before BearbeiteAnsprechpartner. A
    // failing ASSERT here leaves only the lambda.
    QTimer::singleShot(0, [nachname, mail] {
        auto* d = qobject_cast<TAnsprechpartnerDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->VornameEdit->setText("Erika");
        d->NachnameEdit->setText(nachname);
        d->StrasseEdit->setText("Hauptstr. 1");
        d->LandCombo->setCurrentIndex(1);
        // The change handler is called directly, so the postcode edit is in use before it is
        // filled.
        d->LandComboChange();
        d->PLZEdit->setText("12345");
        d->OrtCombo->setEditText("Berlin");
        d->GeschaeftEdit->setText("030 1234");
        d->MailEdit->clear();
        EXPECT_FALSE(d->OkBtn->isEnabled()); // an empty e-mail keeps OK off
        d->MailEdit->setText(mail);
        EXPECT_TRUE(d->OkBtn->isEnabled());
        QTest::mouseClick(d->OkBtn, Qt::LeftButton);
    });
}

// 1 edits the contact person and 0 edits the office, read back with true and false. The contact
// file's bytes are captured first, so that saving the office can be shown to leave that file
// untouched.
TEST_F(OptionenDialogTest, ContactPersonAndOfficeAreSavedByTheirEntry)
{
    FuelleUndBestaetige("Muster", "erika@verein.de");
    ASSERT_TRUE(BearbeiteAnsprechpartner(1));
    VereinsDatenTyp kontakt {};
    ASSERT_TRUE(LadeVereinsKontakt(kontakt, true));
    EXPECT_EQ(kontakt.Vorname.text(), "Erika");
    EXPECT_EQ(kontakt.Nachname.text(), "Muster");
    EXPECT_EQ(kontakt.Adresse.Strasse.text(), "Hauptstr. 1");
    EXPECT_EQ(kontakt.Adresse.Land, 1);
    EXPECT_EQ(kontakt.Adresse.PLZ.text(), "12345");
    EXPECT_EQ(kontakt.Adresse.Wohnort.text(), "Berlin");
    EXPECT_EQ(kontakt.TGeschaeft.text(), "030 1234");
    EXPECT_EQ(kontakt.EMail.text(), "erika@verein.de");
    const QByteArray kontaktDatei = [&] {
        QFile f(dir.filePath("Ansprechpartner.ntx"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // The office: its own file; the contact person's stays as it is.
    FuelleUndBestaetige("Buero", "buero@verein.de");
    ASSERT_TRUE(BearbeiteAnsprechpartner(0));
    VereinsDatenTyp buero {};
    ASSERT_TRUE(LadeVereinsKontakt(buero, false));
    EXPECT_EQ(buero.Nachname.text(), "Buero");
    EXPECT_EQ(buero.EMail.text(), "buero@verein.de");
    QFile f(dir.filePath("Ansprechpartner.ntx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kontaktDatei);
}

// The address hook runs after a confirmed save only while the live season is open. Each call
// receives the record just entered.
TEST_F(OptionenDialogTest, AddressPropagationRunsOnlyInTheLiveSeason)
{
    int aufrufe = 0;
    QString gesehen;
    SetzeAdressAbgleichFunktion([&](QWidget*, const VereinsDatenTyp& d, TTrainerList&, TKampfrichterList&) {
        ++aufrufe;
        gesehen = d.Nachname.text();
        return AdressAbgleichErgebnis{};
    });
    FuelleUndBestaetige("Muster", "erika@verein.de");
    ASSERT_TRUE(BearbeiteAnsprechpartner(1));
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(gesehen, "Muster");

    // In an archived season the record is still saved, but nothing else is adjusted.
    G().IstAktuelleSaison = false;
    FuelleUndBestaetige("Neu", "erika@verein.de");
    ASSERT_TRUE(BearbeiteAnsprechpartner(1));
    EXPECT_EQ(aufrufe, 1);
    VereinsDatenTyp kontakt{};
    ASSERT_TRUE(LadeVereinsKontakt(kontakt, true));
    EXPECT_EQ(kontakt.Nachname.text(), "Neu");

    // Abbruch saves nothing.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TAnsprechpartnerDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        d->NachnameEdit->setText("Verworfen");
        G().Einstellungen->AbfrageAbbrechen = false;
        QTest::mouseClick(d->AbbruchBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(BearbeiteAnsprechpartner(1));
    ASSERT_TRUE(LadeVereinsKontakt(kontakt, true));
    EXPECT_EQ(kontakt.Nachname.text(), "Neu");
    SetzeAdressAbgleichFunktion({});
}

// Country index 0 means no country. It takes the postcode out of use and keeps OK off.
TEST_F(OptionenDialogTest, NoCountryDisablesThePostcode)
{
    TTrainerList trainer;
    TKampfrichterList kampfrichter;
    VereinsDatenTyp kontakt {}, buero {};
    TAnsprechpartnerDialog d(trainer, kampfrichter, kontakt, buero, true);
    Zeige(d);
    d.LandCombo->setCurrentIndex(1);
    d.LandComboChange();
    EXPECT_TRUE(d.PLZEdit->isEnabled());
    d.LandCombo->setCurrentIndex(0);
    d.LandComboChange();
    EXPECT_FALSE(d.PLZEdit->isEnabled());
    EXPECT_FALSE(d.OkBtn->isEnabled());
}

// Not a check: writes pictures of the pages when NAUTEX_BILDER names a folder.
TEST_F(OptionenDialogTest, Bilder)
{
    // The test is skipped unless the variable is set. Pages are saved by index, then page 0 once
    // more under a fixed name, then the contact dialog.
    const QString ziel = qEnvironmentVariable("NAUTEX_BILDER");
    if (ziel.isEmpty())
        GTEST_SKIP();
    TOptionenDialog d;
    Zeige(d);
    for (int i = 0; i < d.PageControl1->count(); ++i) {
        d.PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        d.grab().save(QString("%1/einstellungen-%2.png").arg(ziel).arg(i));
    }
    d.PageControl1->setCurrentIndex(0);
    QApplication::processEvents();
    d.grab().save(ziel + "/einstellungen.png");
    TTrainerList trainer;
    TKampfrichterList kampfrichter;
    VereinsDatenTyp kontakt {}, buero {};
    TAnsprechpartnerDialog a(trainer, kampfrichter, kontakt, buero, true);
    Zeige(a);
    a.grab().save(ziel + "/ansprechpartner.png");
}

} // namespace
