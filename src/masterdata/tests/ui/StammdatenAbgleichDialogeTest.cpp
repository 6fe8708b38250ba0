// The choice dialogs of the address propagation and of the deletion of a person's other data, and
// the two maintenance dialogs of the kept season times, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "AktivenTestDaten.h"
#include "core/TabellenDateien.h"
#include "masterdata/PersonenDialogDaten.h"
#include "masterdata/PersonenProzeduren.h"
#include "masterdata/SaisonZeitenLoeschen.h"
#include "masterdata/ui/NachweiseUeberarbeitenDialog.h"
#include "masterdata/ui/PersonenDialog.h"
#include "masterdata/ui/StammdatenAbgleichDialoge.h"
#include "masterdata/ui/StammdatenAnpassenDialog.h"
#include "masterdata/ui/StammdatenLoeschenDialog.h"
#include "masterdata/ui/ZeitenLoeschenDialog.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/TavoControls.h"
#include "shell/ui/TavoListen.h"

using aktiventest::Verein;

namespace {

// Shows the dialog and waits until it is exposed, then drains pending events so that visibility
// and enabled states are settled before the checks. A failed ASSERT here returns only from Zeige,
// not from the calling test.
void Zeige(QDialog& dlg)
{
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QApplication::processEvents();
}

// Handles the next modal dialog of type T as soon as it shows; `gezeigt` tells whether one came. A
// watch still waiting from an earlier call is dropped.
template <class T> void BeimNaechstenDialog(std::function<void(T&)> handle, bool& gezeigt)
{
    // Tracks the watch that is still pending. QPointer turns null once the timer has been deleted
    // after a hit or a timeout, so deleting it then does nothing.
    static QPointer<QTimer> laufend;
    delete laufend.data();
    gezeigt = false;
    auto* uhr = new QTimer;
    laufend = uhr;
    // The timer polls every 5 ms. With the 400-try limit below, the watch gives up after about two
    // seconds.
    uhr->setInterval(5);
    auto versuche = std::make_shared<int>(0);
    // The timer ticks inside whatever event loop is running, including the modal dialog's own
    // loop, so the handler runs while exec() is blocking the test. gezeigt is captured by
    // reference and must outlive the watch.
    QObject::connect(uhr, &QTimer::timeout, [uhr, handle, versuche, &gezeigt] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()); d && d->isVisible()) {
            // The timer is stopped before the handler runs, so the handler fires once even if it
            // spins the event loop itself.
            uhr->stop();
            uhr->deleteLater();
            gezeigt = true;
            handle(*d);
        } else if (++*versuche > 400) {
            uhr->stop();
            uhr->deleteLater();
        }
    });
    uhr->start();
}

// Builds an address whose country is always Deutschland.
AdressTyp Adresse(const QString& strasse, const QString& plz, const QString& ort)
{
    AdressTyp a {};
    a.Strasse.setText(strasse);
    a.Land = Deutschland;
    a.PLZ.setText(plz);
    a.Wohnort.setText(ort);
    return a;
}

// Writes a one-coach list file. The coach's name is chosen per test to match a swimmer, and its
// old address (Altweg 1) and mobile number (0170 1) are the values the tests expect to be kept or
// replaced.
void SpeichereTrainer(const QString& vorname, const QString& nachname)
{
    TTrainerList trainer;
    TrainerTyp t = NullRecord<TrainerTyp>();
    t.Nr = 7;
    t.Vorname.setText(vorname);
    t.Nachname.setText(nachname);
    t.Adresse = Adresse(QStringLiteral("Altweg 1"), QStringLiteral("11111"), QStringLiteral("Altstadt"));
    t.TMobil.setText(QStringLiteral("0170 1"));
    trainer.Add(t);
    trainer.Speichern(QStringLiteral(".ntx"));
}

class StammdatenAbgleichDialogeTest : public ::testing::Test {
protected:
    // Runs after the fixture's Verein has reset the global state, so the setting lands in the
    // fresh settings.
    void SetUp() override { G().Einstellungen->EingabeShowValid = true; }
    void TearDown() override
    {
        // Empties the installed dialog and address hooks, so a test that registered them does not
        // hand them on to the next one.
        SetzeStandardAbgleichDialoge({}, {});
        SetzeAdressAbgleichFunktion({});
    }
    Verein verein;
};

TEST_F(StammdatenAbgleichDialogeTest, AnpassenZeigtNurAngeboteneFelderUndOkNurMitAuswahl)
{
    TrainerTyp trainer = NullRecord<TrainerTyp>();
    trainer.TMobil.setText(QStringLiteral("0170 1"));
    VereinsDatenTyp geschaeftsstelle {};
    TAnpassungsListen tabelle;
    // Each row pairs the four fields in order (address, phone, mobile, e-mail) with whether that
    // field is offered for overwriting.
    tabelle.zeilen[AbgleichTrainer] = AnpassungsZeile {
        {&trainer.Adresse, &trainer.TPrivat, &trainer.TMobil, &trainer.EMail}, {true, false, true, false}};
    tabelle.zeilen[AbgleichGeschaeftsstelle] = AnpassungsZeile {
        {&geschaeftsstelle.Adresse, &geschaeftsstelle.TPrivat, &geschaeftsstelle.TMobil, &geschaeftsstelle.EMail},
        {false, false, false, true}};

    TStammdatenAnpassenDialog dlg(tabelle, QStringLiteral("Anna Schmidt"));
    Zeige(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Stammdaten anpassen für \"Anna Schmidt\""));
    EXPECT_FALSE(dlg.AktiveGroup->isVisible());
    EXPECT_FALSE(dlg.KampfrichterGroup->isVisible());
    ASSERT_TRUE(dlg.TrainerGroup->isVisible());
    ASSERT_TRUE(dlg.GeschaeftsstelleGroup->isVisible());
    EXPECT_EQ(dlg.TrainerGroup->width(), dlg.GeschaeftsstelleGroup->width());
    // Ticked and enabled exactly where offered; the caption shows what would be overwritten.
    const struct {
        TCheckGroup* gruppe;
        int feld;
        bool angeboten;
        const char* text;
    } boxen[] = {
        {dlg.TrainerGroup, FeldAdresse, true, "Adresse: -"},
        {dlg.TrainerGroup, FeldTelefon, false, "Telefon: "},
        {dlg.TrainerGroup, FeldMobil, true, "Mobil: 0170 1"},
        {dlg.GeschaeftsstelleGroup, FeldEMail, true, "E-Mail: -"},
        {dlg.GeschaeftsstelleGroup, FeldAdresse, false, "Adresse: "},
    };
    for (const auto& b : boxen) {
        QCheckBox* box = b.gruppe->GetButtons(b.feld);
        EXPECT_EQ(box->isChecked(), b.angeboten) << b.text;
        EXPECT_EQ(box->isEnabled(), b.angeboten) << b.text;
        EXPECT_EQ(box->text(), QString::fromUtf8(b.text));
    }
    // With the offered boxes ticked from the start, OK is usable without any change.
    EXPECT_TRUE(dlg.OkBtn->isEnabled()); // OK without a change

    for (const auto& b : boxen)
        b.gruppe->GetButtons(b.feld)->setChecked(false);
    // Once every box is unticked, OK is disabled. Re-ticking a single box is enough to enable it
    // again.
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    dlg.TrainerGroup->GetButtons(FeldMobil)->setChecked(true);
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    dlg.OkBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // After OK, the row's cells hold the final ticks: only the coach's mobile number is left set.
    EXPECT_EQ(tabelle.zeilen[AbgleichTrainer]->zellen, (std::array<bool, 4> {false, false, true, false}));
    EXPECT_FALSE(tabelle.zeilen[AbgleichGeschaeftsstelle]->hatEintraege());
}

// Editing a swimmer in the list: No to the question leaves the namesake coach alone; Yes shows the
// dialog, and only the ticked fields are taken.
TEST_F(StammdatenAbgleichDialogeTest, AktivenlisteFragtUndUebernimmtNurGewaehlteFelder)
{
    SpeichereTrainer(QStringLiteral("Anna"), QStringLiteral("Schmidt"));
    TPersonenDialog liste;
    const AdressTyp neu = Adresse(QStringLiteral("Neuweg 2"), QStringLiteral("22222"), QStringLiteral("Neustadt"));
    // Replaces the interactive person editor. The edit changes the address and mobile number,
    // which triggers the question about the other data.
    liste.Daten().Kontext().Editor = [&](PersonenStammDatenTyp& p, const AktivenEditorOptionen&, AktivenKontext&) {
        p.Adresse = neu;
        p.Mobil[0].setText(QStringLiteral("0171 2"));
        return true;
    };
    // A reference into the list's loaded coaches, so it shows whatever the propagation writes.
    const TrainerTyp& trainer = liste.Daten().Trainer[0];

    bool gezeigt = false;
    BeimNaechstenDialog<TStammdatenAnpassenDialog>([](TStammdatenAnpassenDialog& d) { d.reject(); }, gezeigt);
    // Queues the answer No for the next question.
    verein.meldungen().antworten = {false};
    ASSERT_TRUE(liste.Daten().Aendern(1));
    // Lets a pending poll tick run, so gezeigt being false shows that no dialog appeared at all.
    QApplication::processEvents();
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(verein.meldungen().eintraege.value(0),
        QStringLiteral("Frage: Sollen die veränderten Adress-Daten von \"Schmidt, Anna\" auch in den anderen "
                       "Stammdaten geändert werden?"));
    EXPECT_EQ(trainer.Adresse.Strasse.text(), QStringLiteral("Altweg 1"));
    EXPECT_EQ(trainer.TMobil.text(), QStringLiteral("0170 1"));
    EXPECT_FALSE(liste.Daten().TrainerChanged);

    // Abbruch in the dialog: nothing either.
    BeimNaechstenDialog<TStammdatenAnpassenDialog>(
        [](TStammdatenAnpassenDialog& d) { d.AbbruchBtn->click(); }, gezeigt);
    verein.meldungen().antworten = {true};
    // This round changes only the address, to a street (Neuweg 3) that must not reach the coach.
    liste.Daten().Kontext().Editor = [&](PersonenStammDatenTyp& p, const AktivenEditorOptionen&, AktivenKontext&) {
        p.Adresse = Adresse(QStringLiteral("Neuweg 3"), QStringLiteral("22222"), QStringLiteral("Neustadt"));
        return true;
    };
    ASSERT_TRUE(liste.Daten().Aendern(1));
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(trainer.Adresse.Strasse.text(), QStringLiteral("Altweg 1"));
    EXPECT_FALSE(liste.Daten().TrainerChanged);

    // Yes and OK with the mobile number unticked: the address goes over, the mobile number stays.
    liste.Daten().Kontext().Editor = [&](PersonenStammDatenTyp& p, const AktivenEditorOptionen&, AktivenKontext&) {
        p.Adresse = neu;
        p.Mobil[0].setText(QStringLiteral("0171 2"));
        return true;
    };
    BeimNaechstenDialog<TStammdatenAnpassenDialog>(
        [](TStammdatenAnpassenDialog& d) {
            EXPECT_TRUE(d.TrainerGroup->isVisible());
            EXPECT_FALSE(d.AktiveGroup->isVisible());
            EXPECT_EQ(d.TrainerGroup->GetButtons(FeldMobil)->text(), QStringLiteral("Mobil: 0170 1"));
            // Unticks the mobile number, so only the address is taken over.
            d.TrainerGroup->GetButtons(FeldMobil)->setChecked(false);
            d.OkBtn->click();
        },
        gezeigt);
    verein.meldungen().antworten = {true};
    ASSERT_TRUE(liste.Daten().Aendern(1));
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(trainer.Adresse.Strasse.text(), QStringLiteral("Neuweg 2"));
    EXPECT_EQ(trainer.TMobil.text(), QStringLiteral("0170 1"));
    EXPECT_TRUE(liste.Daten().TrainerChanged);
    liste.reject();
}

TEST_F(StammdatenAbgleichDialogeTest, LoeschenZeigtBelegteSlotsUndLeertAbgewaehlte)
{
    TrainerTyp trainer = NullRecord<TrainerTyp>();
    // The returned list starts with no slot filled. Only the three slots set below count as
    // filled.
    auto tabelle = ErzeugeLoeschListe();
    tabelle->trainer = &trainer;
    tabelle->meldungsStatistik
        = LoeschPerson {QStringLiteral("Emma"), QStringLiteral("Wagner"), QStringLiteral("2011")};
    tabelle->auswertungen = tabelle->meldungsStatistik;

    TStammdatenLoeschenDialog dlg(*tabelle);
    Zeige(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("verwaltete Daten löschen"));
    const QStringList texte = LoeschSlotBeschriftungen();
    for (int slot = 0; slot < AnzahlLoeschSlots; ++slot) {
        // Exactly the filled slots are ticked and enabled. All the others are unticked and
        // disabled.
        const bool belegt = slot == SlotTrainer || slot == SlotMeldungsStatistiken || slot == SlotAuswertungen;
        EXPECT_EQ(dlg.StammdatenGroup->GetButtons(slot)->text(), texte[slot]);
        EXPECT_EQ(dlg.StammdatenGroup->GetButtons(slot)->isChecked(), belegt) << slot;
        EXPECT_EQ(dlg.StammdatenGroup->GetButtons(slot)->isEnabled(), belegt) << slot;
    }
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    for (int slot : {SlotTrainer, SlotMeldungsStatistiken, SlotAuswertungen})
        dlg.StammdatenGroup->GetButtons(slot)->setChecked(false);
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    dlg.StammdatenGroup->GetButtons(SlotMeldungsStatistiken)->setChecked(true);
    // On OK, slots whose boxes are unticked are emptied in the list. Only Meldungsstatistiken
    // keeps its entry.
    dlg.OkBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(tabelle->belegt(SlotTrainer));
    EXPECT_TRUE(tabelle->belegt(SlotMeldungsStatistiken));
    EXPECT_FALSE(tabelle->belegt(SlotAuswertungen));
}

TEST_F(StammdatenAbgleichDialogeTest, LoeschAbgleichNeinAendertNichts)
{
    TrainerTyp trainer = NullRecord<TrainerTyp>();
    auto tabelle = ErzeugeLoeschListe();
    tabelle->trainer = &trainer;
    bool gezeigt = false;
    BeimNaechstenDialog<TStammdatenLoeschenDialog>([](TStammdatenLoeschenDialog& d) { d.reject(); }, gezeigt);
    verein.meldungen().antworten = {false};
    // The answer No makes the call return false without showing the dialog, and the coach slot
    // stays filled.
    EXPECT_FALSE(FrageLoeschAbgleich(QStringLiteral("Emma"), QStringLiteral("Wagner"), *tabelle, LoeschenDialogFuer()));
    QApplication::processEvents();
    EXPECT_FALSE(gezeigt);
    EXPECT_TRUE(tabelle->belegt(SlotTrainer));
    // Exactly one message is recorded: the question itself.
    EXPECT_EQ(verein.meldungen().eintraege,
        QStringList {QStringLiteral("Frage: Sollen die Daten von \"Wagner, Emma\" auch aus den anderen verwalteten "
                                    "Daten gelöscht werden?")});
}

// Deleting a swimmer from the list: the namesake coach stays when its box is unticked.
TEST_F(StammdatenAbgleichDialogeTest, AktivenlisteLoeschtNurGewaehlteNamensvettern)
{
    SpeichereTrainer(QStringLiteral("Emma"), QStringLiteral("Wagner"));
    TPersonenDialog liste;
    Zeige(liste);
    QTreeWidget* zeilen = liste.StammdatenList;
    // Selects only the row whose stored person number is 5 (Emma Wagner).
    for (int i = 0; i < zeilen->topLevelItemCount(); ++i)
        zeilen->topLevelItem(i)->setSelected(zeilen->topLevelItem(i)->data(0, DatenRolle).toInt() == 5);
    bool gezeigt = false;
    BeimNaechstenDialog<TStammdatenLoeschenDialog>(
        [](TStammdatenLoeschenDialog& d) {
            EXPECT_TRUE(d.StammdatenGroup->GetButtons(SlotTrainer)->isChecked());
            EXPECT_TRUE(d.StammdatenGroup->GetButtons(SlotAuswertungen)->isChecked());
            d.StammdatenGroup->GetButtons(SlotTrainer)->setChecked(false);
            d.OkBtn->click();
        },
        gezeigt);
    // Two Yes answers are queued for the questions that the deletion asks.
    verein.meldungen().antworten = {true, true};
    liste.LoeschenBtn->click();
    EXPECT_TRUE(gezeigt);
    // The swimmer is gone from the table, while the namesake coach is still in the list and the
    // coach list is not marked as changed.
    EXPECT_EQ(PersonAusTabelle(G().Personentabelle, 5), nullptr);
    EXPECT_EQ(liste.Daten().Trainer.Count(), 1);
    EXPECT_FALSE(liste.Daten().TrainerChanged);
    liste.reject();
}

// The contact person's hook: installed by the registration, asks first and changes only after Yes
// and OK.
TEST_F(StammdatenAbgleichDialogeTest, AnsprechpartnerAbgleichFragtUndZeigtDenDialog)
{
    // Installs the address and deletion hooks that the calls below use. TearDown removes them
    // again.
    RegistriereStammdatenAbgleich();
    TTrainerList trainer;
    TKampfrichterList kampfrichter;
    TrainerTyp t = NullRecord<TrainerTyp>();
    t.Vorname.setText(QStringLiteral("Anna"));
    t.Nachname.setText(QStringLiteral("Schmidt"));
    trainer.Add(t);
    VereinsDatenTyp kontakt {};
    kontakt.Vorname.setText(QStringLiteral("Anna"));
    kontakt.Nachname.setText(QStringLiteral("Schmidt"));
    kontakt.EMail.setText(QStringLiteral("anna@example.org"));

    bool gezeigt = false;
    BeimNaechstenDialog<TStammdatenAnpassenDialog>([](TStammdatenAnpassenDialog& d) { d.reject(); }, gezeigt);
    verein.meldungen().antworten = {false};
    // No dialog is passed to this call. After the answer No, nothing is changed and the coach's
    // e-mail stays empty.
    AdressAbgleichErgebnis e = AdressAbgleichVereinsKontakt(nullptr, kontakt, trainer, kampfrichter);
    QApplication::processEvents();
    EXPECT_FALSE(gezeigt);
    EXPECT_FALSE(e.trainer);
    EXPECT_TRUE(trainer[0].EMail.text().isEmpty());

    BeimNaechstenDialog<TStammdatenAnpassenDialog>(
        [](TStammdatenAnpassenDialog& d) {
            // The swimmer group is shown because person 1 in the club is also named Anna Schmidt.
            EXPECT_TRUE(d.AktiveGroup->isVisible());
            EXPECT_TRUE(d.TrainerGroup->isVisible());
            EXPECT_FALSE(d.AnsprechpartnerGroup->isVisible());
            EXPECT_FALSE(d.GeschaeftsstelleGroup->isVisible());
            // OK with the default ticks copies the e-mail to both the coach and that swimmer.
            d.OkBtn->click();
        },
        gezeigt);
    verein.meldungen().antworten = {true};
    e = AdressAbgleichVereinsKontakt(nullptr, kontakt, trainer, kampfrichter);
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(e.trainer);
    EXPECT_TRUE(e.personen); // the swimmer of the same name
    EXPECT_FALSE(e.kampfrichter);
    EXPECT_EQ(trainer[0].EMail.text(), QStringLiteral("anna@example.org"));
    EXPECT_EQ(G().Personentabelle[1]->Person.EigeneEMail[0].text(), QStringLiteral("anna@example.org"));

    // A caller that passes no dialog gets the installed one.
    auto tabelle = ErzeugeLoeschListe();
    tabelle->trainer = &trainer[0];
    BeimNaechstenDialog<TStammdatenLoeschenDialog>(
        [](TStammdatenLoeschenDialog& d) { d.AbbruchBtn->click(); }, gezeigt);
    verein.meldungen().antworten = {true};
    // An empty dialog argument falls back to the installed deletion dialog. Abbruch there makes
    // the call return false.
    EXPECT_FALSE(FrageLoeschAbgleich(QStringLiteral("Anna"), QStringLiteral("Schmidt"), *tabelle, {}));
    EXPECT_TRUE(gezeigt);
}

TEST_F(StammdatenAbgleichDialogeTest, NachweiseOkErstMitWahlUndGueltigemZeitraum)
{
    // The dialog starts in the by-date mode with no proof kind chosen, so OK starts disabled.
    TNachweiseUeberarbeitenDialog dlg(0);
    Zeige(dlg);
    EXPECT_EQ(dlg.windowTitle(), NachweisDialogTitel(0));
    EXPECT_TRUE(dlg.NachDatumRadio->isChecked());
    EXPECT_TRUE(dlg.VonEdit->isEnabled());
    EXPECT_FALSE(dlg.WettkampfCombo->isEnabled());
    EXPECT_EQ(dlg.NachweisCombo->currentIndex(), -1);
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    dlg.NachweisCombo->setCurrentIndex(1);
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    // A start one day after the end makes the period invalid, which disables OK again even though
    // a proof kind is chosen.
    dlg.VonEdit->SetDatumValue(dlg.BisEdit->DatumValue() + 1);
    dlg.VonEdit->setText(dlg.VonEdit->text());
    dlg.AktualisiereOkButton();
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    // Switching to the by-competition mode enables only the competition choice. The club has no
    // competitions, so OK stays off.
    dlg.NachWettkampfRadio->setChecked(true);
    EXPECT_FALSE(dlg.VonEdit->isEnabled());
    EXPECT_TRUE(dlg.WettkampfCombo->isEnabled());
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // no competition to choose
    // The selection reports the competition mode and that a deletion is still possible.
    const NachweisAuswahl a = dlg.Auswahl();
    EXPECT_FALSE(a.nachDatum);
    EXPECT_TRUE(a.moeglich);
    dlg.reject();
}

TEST_F(StammdatenAbgleichDialogeTest, ZeitenLoeschenFragtUndNimmtNurGewaehlteAktive)
{
    TZeitenLoeschenDialog dlg(false);
    Zeige(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("\"alte\" Saison-Zeiten löschen (Aktive)"));
    // Short and long course are both preselected.
    EXPECT_EQ(dlg.Bahnen(), BahnKurz | BahnLang);
    EXPECT_EQ(dlg.AktiveRadio->ItemIndex(), 0);
    EXPECT_FALSE(dlg.PersonenList->isEnabled());
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    // No team is marked for display: only the swimmer without a team is listed.
    ASSERT_EQ(dlg.MannschaftenList->count(), 2);
    EXPECT_EQ(dlg.PersonenList->count(), 1);

    dlg.AktiveRadio->SetItemIndex(1);
    // Switching to the chosen-swimmers mode enables the list, but OK stays off until someone is
    // marked.
    emit dlg.AktiveRadio->OnClick();
    EXPECT_TRUE(dlg.PersonenList->isEnabled());
    EXPECT_FALSE(dlg.OkBtn->isEnabled()); // nobody chosen
    dlg.MannschaftenList->SetMarkiert(0, true);
    dlg.MannschaftenList->SetMarkiert(1, true);
    emit dlg.MannschaftenList->OnClickCheck();
    // With both teams marked, all five swimmers are listed.
    EXPECT_EQ(dlg.PersonenList->count(), 5);
    // Unticking the first status box hides the active swimmers, which leaves only David Becker.
    dlg.StatusGroup->GetButtons(0)->setChecked(false);
    emit dlg.StatusGroup->OnChange();
    EXPECT_EQ(dlg.PersonenList->count(), 1); // only the inactive David Becker
    dlg.StatusGroup->GetButtons(0)->setChecked(true);
    emit dlg.StatusGroup->OnChange();
    int emma = -1;
    // Looks Emma up by her stored person number, because the list order depends on the sort
    // setting.
    for (int i = 0; i < dlg.PersonenList->count(); ++i)
        if (dlg.PersonenList->item(i)->data(ObjektRolle).toInt() == 5)
            emma = i;
    ASSERT_GE(emma, 0);
    dlg.PersonenList->SetMarkiert(emma, true);
    dlg.AktualisiereOkButton();
    EXPECT_TRUE(dlg.OkBtn->isEnabled());

    verein.meldungen().antworten = {false};
    dlg.OkBtn->click();
    // The answer No keeps the dialog open and collects nothing. Both ends of the period in the
    // question are the fixed day.
    EXPECT_TRUE(dlg.isVisible()); // No keeps the dialog open
    EXPECT_TRUE(dlg.PersonenLoeschListe.isEmpty());
    EXPECT_EQ(verein.meldungen().eintraege.value(0),
        QStringLiteral("Frage: Wollen Sie wirklich alle Zeiten für die ausgewählten Aktiven im Zeitraum (15.06.2024 - "
                       "15.06.2024) löschen?"));
    verein.meldungen().antworten = {true};
    dlg.OkBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The answer Yes collects the marked swimmers by person number.
    EXPECT_EQ(dlg.PersonenLoeschListe, QStringList {QStringLiteral("5")});
}

TEST_F(StammdatenAbgleichDialogeTest, ZeitenLoeschenFuerStaffelnOhneAktivenauswahl)
{
    // With open water switched on, the course group shows a third button.
    G().Einstellungen->AuchOpenWater = true;
    TZeitenLoeschenDialog dlg(true);
    Zeige(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("\"alte\" Saison-Zeiten löschen (Staffeln)"));
    EXPECT_FALSE(dlg.AktiveRadio->isVisible());
    EXPECT_FALSE(dlg.PersonenList->isVisible());
    EXPECT_FALSE(dlg.GeschlechtGroup->isVisible());
    EXPECT_TRUE(dlg.BahnGroup->isVisible());
    EXPECT_EQ(dlg.BahnGroup->ButtonCount(), 3);
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    // Choosing no course at all disables OK. Choosing open water alone enables it again.
    dlg.BahnGroup->SetValue(0);
    dlg.AktualisiereOkButton();
    EXPECT_FALSE(dlg.OkBtn->isEnabled());
    dlg.BahnGroup->SetValue(BahnFreiwasser);
    dlg.AktualisiereOkButton();
    EXPECT_TRUE(dlg.OkBtn->isEnabled());
    verein.meldungen().antworten = {true};
    dlg.OkBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // For relays the question names only the period, and no swimmers are collected.
    EXPECT_EQ(verein.meldungen().eintraege.value(0),
        QStringLiteral("Frage: Wollen Sie wirklich alle Zeiten im Zeitraum (15.06.2024 - 15.06.2024) löschen?"));
    EXPECT_TRUE(dlg.PersonenLoeschListe.isEmpty());
    EXPECT_EQ(dlg.Bahnen(), BahnFreiwasser);
}

} // namespace
