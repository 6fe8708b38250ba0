/*
 * Widget tests for the selection dialogs, the splash window, the info box and the small list and
 * form helpers. Most routines open a modal dialog and block in exec(), so a test first arms
 * BeimNaechstenDialog with a lambda that reads the shown dialog, changes its selection and clicks
 * a button. The test then calls the routine and checks its result together with what the lambda
 * recorded. The fixture resets the global state and installs a recording message sink. Most tests
 * also hold a WarnungsWaechter and require that, apart from one known platform message, no Qt
 * warning was raised.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

#include "core/Ausgabe.h"
#include "core/Global.h"
#include "core/IDListen.h"
#include "core/TabellenDateien.h"
#include "core/WeitereRecords.h"
#include "shell/ui/AuswahlDialoge.h"
#include "shell/ui/EinfachAuswahlDlg.h"
#include "shell/ui/InfoBox.h"
#include "shell/ui/SplashScreenDialog.h"
#include "shell/ui/TavoListen.h"
#include "shell/ui/TavoEinfacheControls.h"
#include "shell/ui/TavoSeiten.h"
#include "shell/ui/WettkampfSaisonDialog.h"
#include "WarnungsWaechter.h"

namespace {

// Runs the action on the next modal window once it is shown (the routines under test block in
// exec()).
void BeimNaechstenDialog(std::function<void(QWidget*)> aktion)
{
    // The timer polls every 5 ms because the dialog exists only after the routine has entered
    // exec(). It lives on the heap and is freed with deleteLater so that it outlives this
    // function.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, aktion] {
        QWidget* w = QApplication::activeModalWidget();
        // Ticks that come before the modal window is visible are skipped, and polling goes on.
        if (!w || !w->isVisible())
            return;
        // Stopping before the action runs keeps it from running again if the action opens another
        // event loop, for example a message box.
        timer->stop();
        timer->deleteLater();
        aktion(w);
    });
    timer->start();
}

// The offscreen platform reports that it cannot pass size limits on; no fault of a dialog.
QStringList EchteWarnungen(const WarnungsWaechter& waechter)
{
    QStringList w = waechter.meldungen();
    // Only this exact text is removed; any other warning fails the tests that compare against an
    // empty list.
    w.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    return w;
}

// Lookups go by object name and give null on a mismatch; the tests dereference the results
// directly.
QPushButton* Knopf(QWidget* dlg, const char* name) { return dlg->findChild<QPushButton*>(name); }
QTreeWidget* Liste(QWidget* dlg) { return dlg->findChild<QTreeWidget*>("AuswahlListe"); }

// Returns the first top-level row whose column text matches, or null.
QTreeWidgetItem* ZeileMit(QTreeWidget* liste, int spalte, const QString& text)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(spalte) == text)
            return liste->topLevelItem(i);
    return nullptr;
}

// Clearing first leaves exactly one selected row, which is also the current one, since the
// routines read the selection.
void Waehle(QTreeWidget* liste, QTreeWidgetItem* zeile)
{
    liste->clearSelection();
    liste->setCurrentItem(zeile);
    zeile->setSelected(true);
}

AdressTyp Adresse(const QString& strasse)
{
    AdressTyp a{};
    a.Strasse.setText(strasse);
    a.Land = Deutschland;
    a.PLZ.setText("12345");
    a.Wohnort.setText("Berlin");
    return a;
}

void SetzePerson(int nr, const QString& vorname, const QString& nachname, Byte geschlecht, bool aktiv,
                 const AdressTyp& adresse = {})
{
    auto& t = G().Personentabelle;
    // Grows the table so that index nr exists; gaps stay empty pointers.
    if (t.size() <= size_t(nr))
        t.resize(size_t(nr) + 1);
    auto p = std::make_unique<PersonenGesamtTyp>();
    p->Person.No = Word(nr);
    p->Person.Vorname.setText(vorname);
    p->Person.Nachname.setText(nachname);
    p->Person.Jahrgang.setText("2011");
    p->Person.Geschlecht = geschlecht;
    p->Person.Aktiv = aktiv;
    p->Person.Adresse = adresse;
    t[size_t(nr)] = std::move(p);
    // The routines appear to go only up to MaxPersonenNr, so it is raised to the highest number
    // added.
    G().MaxPersonenNr = std::max<Word>(G().MaxPersonenNr, Word(nr));
}

class AuswahlDialogeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NeuerGlobalerZustand();
        G().meldungen = std::make_unique<AufzeichnendeMeldungen>();
        // A table of size 1 holds slot 0, and persons are added from 1 on.
        G().Personentabelle.resize(1);
    }
    // The cast holds because SetUp installed an AufzeichnendeMeldungen.
    AufzeichnendeMeldungen& meldungen() { return static_cast<AufzeichnendeMeldungen&>(Meldungen()); }
};

} // namespace

// ---- Splash window and info box ---------------------------------------------------------------

TEST_F(AuswahlDialogeTest, StartbildZeigtInitialisierungVorDemErstenLadeschritt)
{
    WarnungsWaechter waechter;
    TSplashScreenDialog startbild;
    // With no pause, the test does not wait on the splash window.
    startbild.PauseMs = 0;
    EXPECT_EQ(startbild.Label1->objectName(), "Label1");
    EXPECT_EQ(startbild.Label1->text(), ProgrammVersion());
    EXPECT_EQ(startbild.BeschreibungLabel->text(), "Software für Schwimmvereine und Startgemeinschaften");
    EXPECT_EQ(startbild.DateiLabel->objectName(), "DateiLabel");
    startbild.show();
    // The label is driven through the loading interface, and each call replaces the previous text.
    ILadeAnzeige& anzeige = startbild;
    anzeige.zeige("Initialisierung");
    EXPECT_EQ(startbild.DateiLabel->text(), "Initialisierung");
    anzeige.zeige("Lade Personen");
    EXPECT_EQ(startbild.DateiLabel->text(), "Lade Personen");
    startbild.grab().save("/tmp/auswahl-startbild.png");
    EXPECT_EQ(EchteWarnungen(waechter), QStringList{});
}

TEST_F(AuswahlDialogeTest, InfoBoxOeffnetImmerAufVersionsinformationen)
{
    WarnungsWaechter waechter;
    {
        TAboutBox alt;
        alt.PageControl1->addTab(new QWidget, "Andere");
        alt.PageControl1->setCurrentIndex(1);
    }
    QString titel, produkt, version, beschreibung;
    QWidget* aktiveSeite = nullptr;
    BeimNaechstenDialog([&](QWidget* w) {
        auto* box = qobject_cast<TAboutBox*>(w);
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        produkt = box->ProduktLabel->text();
        version = box->VersionsLabel->text();
        beschreibung = box->BeschreibungLabel->text();
        aktiveSeite = box->PageControl1->currentWidget() == box->TabSheet1 ? box->TabSheet1 : nullptr;
        EXPECT_EQ(box->PageControl1->tabText(0).trimmed(), "Versionsinformationen");
        EXPECT_FALSE(box->PageControl1->ShowIsValid());
        box->grab().save("/tmp/auswahl-infobox.png");
        box->OkBtn->click();
    });
    ZeigeInfoBox(nullptr);
    EXPECT_EQ(titel, "Info ...");
    EXPECT_EQ(produkt, "Nautex");
    EXPECT_EQ(version, "Version " + ProgrammVersionsNummer() + " vom " + ProgrammVersionsDatum());
    EXPECT_EQ(beschreibung, "Software für Schwimmvereine und Startgemeinschaften");
    EXPECT_NE(aktiveSeite, nullptr);
    // The version text is "Version <number> vom <date>".
    EXPECT_EQ(InfoVersionsText("2.3.7", "07.09.2025"), "Version 2.3.7 vom 07.09.2025");
    EXPECT_EQ(EchteWarnungen(waechter), QStringList{});
}

// ---- Meet choice --------------------------------------------------------------------------------

TEST_F(AuswahlDialogeTest, VeranstaltungOhneEintraegeOhneDialog)
{
    bool dialogGezeigt = false;
    QTimer waechter;
    // This guard closes any modal window and records that one appeared; with no entries the
    // routine must return nothing without showing a dialog.
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            dialogGezeigt = true;
            w->close();
        }
    });
    waechter.start(5);
    MeldungsVerzeichnisArray liste{};
    EXPECT_FALSE(WaehleVeranstaltungAus(liste, 0).has_value());
    EXPECT_FALSE(dialogGezeigt);
}

TEST_F(AuswahlDialogeTest, VeranstaltungMitVorauswahlUndErgebnis)
{
    WarnungsWaechter waechter;
    MeldungsVerzeichnisArray liste{};
    // Slot 0 stays empty. Entries 1 to 3 get dates 11.06.2026, 12.06.2026 and 13.06.2026 from
    // "1%1", and folders WK1 to WK3.
    const char* namen[] = {"", "Sommerfest", "Bezirksmeisterschaft", "Adventsschwimmen"};
    for (int i = 1; i <= 3; ++i) {
        liste[size_t(i)].Wettkampf.setText(namen[i]);
        liste[size_t(i)].Datum.setText(QString("1%1.06.2026").arg(i));
        liste[size_t(i)].Verzeichnis.setText(QString("WK%1").arg(i));
    }
    // The current meet's folder WK1 makes entry 1, "Sommerfest", the preselected row.
    G().AktuellesMeldungsverzeichnis.Verzeichnis.setText("WK1");
    QStringList reihenfolge;
    QString vorausgewaehlt, titel, status;
    BeimNaechstenDialog([&](QWidget* w) {
        QTreeWidget* l = Liste(w);
        titel = w->windowTitle();
        EXPECT_EQ(l->headerItem()->text(0), "Bezeichnung");
        EXPECT_EQ(l->headerItem()->text(1), "Datum");
        EXPECT_EQ(l->columnWidth(0), 375);
        EXPECT_EQ(l->columnWidth(1), 125);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            reihenfolge << l->topLevelItem(i)->text(0);
        vorausgewaehlt = l->selectedItems().value(0) ? l->selectedItems()[0]->text(0) : QString();
        if (auto* s = w->findChild<QLabel*>("StatusLabel"))
            status = s->text();
        w->grab().save("/tmp/auswahl-veranstaltung.png");
        Waehle(l, ZeileMit(l, 0, "Bezirksmeisterschaft"));
        Knopf(w, "OkBtn")->click();
    });
    // Rows are sorted by name, so the chosen second row, "Bezirksmeisterschaft", maps back to
    // entry 2 and folder WK2, not to the second entry by position.
    const auto wk = WaehleVeranstaltungAus(liste, 3);
    EXPECT_EQ(titel, "Veranstaltung auswählen");
    EXPECT_EQ(reihenfolge, (QStringList{"Adventsschwimmen", "Bezirksmeisterschaft", "Sommerfest"}));
    EXPECT_EQ(vorausgewaehlt, "Sommerfest");
    EXPECT_EQ(status, "3 Veranstaltungen, 1 Veranstaltung ausgewählt");
    ASSERT_TRUE(wk.has_value());
    EXPECT_EQ(wk->Verzeichnis.text(), "WK2");

    BeimNaechstenDialog([&](QWidget* w) { Knopf(w, "AbbruchBtn")->click(); });
    // Cancelling gives no value.
    EXPECT_FALSE(WaehleVeranstaltungAus(liste, 3).has_value());
    EXPECT_EQ(EchteWarnungen(waechter), QStringList{});
}

// ---- Person choice ------------------------------------------------------------------------------

TEST_F(AuswahlDialogeTest, PersonOhneVorauswahlUndOhneAuswahlGibtNull)
{
    WarnungsWaechter waechter;
    SetzePerson(1, "Zoe", "Zander", 2, true);
    SetzePerson(2, "Anna", "Alt", 2, true);
    SetzePerson(3, "Bert", "Bach", 1, false);
    G().Einstellungen->SortierungNachname = true;
    int ausgewaehlt = -1;
    QStringList koepfe, namen;
    BeimNaechstenDialog([&](QWidget* w) {
        QTreeWidget* l = Liste(w);
        EXPECT_EQ(w->windowTitle(), "Person wählen");
        koepfe << l->headerItem()->text(1) << l->headerItem()->text(2) << l->headerItem()->text(3);
        EXPECT_TRUE(l->isColumnHidden(0));
        EXPECT_EQ(l->columnWidth(1), 200);
        EXPECT_EQ(l->columnWidth(3), 50);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            namen << l->topLevelItem(i)->text(1);
        ausgewaehlt = int(l->selectedItems().size());
        w->grab().save("/tmp/auswahl-person.png");
        Knopf(w, "AbbruchBtn")->click();
    });
    int index = 0;
    // Index 0 means no preselection, and cancelling leaves it at 0.
    WaehlePersonAus(G().Personentabelle, 3, 3, false, index);
    EXPECT_EQ(koepfe, (QStringList{"Nachname", "Vorname", "Jg."}));
    EXPECT_EQ(namen, (QStringList{"Alt", "Zander"})); // sorted by the first name column, inactive left out
    EXPECT_EQ(ausgewaehlt, 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(EchteWarnungen(waechter), QStringList{});
}

TEST_F(AuswahlDialogeTest, PersonVorauswahlUndErgebnisIndex)
{
    SetzePerson(1, "Zoe", "Zander", 2, true);
    SetzePerson(2, "Anna", "Alt", 2, true);
    SetzePerson(3, "Bert", "Bach", 1, false);
    QString vorausgewaehlt;
    BeimNaechstenDialog([&](QWidget* w) {
        QTreeWidget* l = Liste(w);
        vorausgewaehlt = l->selectedItems().value(0) ? l->selectedItems()[0]->text(2) : QString();
        Waehle(l, ZeileMit(l, 1, "Bert"));
        Knopf(w, "OkBtn")->click();
    });
    int index = 1;
    // With these arguments the inactive Bert is listed. Index 1 preselects Zander (person 1), and
    // the result is Bert's person number 3, returned with Accepted.
    EXPECT_EQ(WaehlePersonAus(G().Personentabelle, 3, 1 | 2, true, index), int(QDialog::Accepted));
    EXPECT_EQ(vorausgewaehlt, "Zander");
    EXPECT_EQ(index, 3);
}

// ---- Address choices ----------------------------------------------------------------------------

TEST_F(AuswahlDialogeTest, AdresseGemeinsamNurEinmalUndUebernommen)
{
    WarnungsWaechter waechter;
    // The person and the first trainer share Hauptstr. 1, so that address is listed once under the
    // first name found, Anna; the second trainer's address is a new row.
    SetzePerson(1, "Anna", "Alt", 2, true, Adresse("Hauptstr. 1"));
    TTrainerList trainer;
    TrainerTyp t{};
    t.Vorname.setText("Tom");
    t.Nachname.setText("Trainer");
    t.Adresse = Adresse("Hauptstr. 1");
    trainer.Add(t);
    t.Adresse = Adresse("Nebenweg 7");
    trainer.Add(t);
    TKampfrichterList kampfrichter;
    VereinsDatenTyp kontakt{};
    QStringList zeilen;
    QString status;
    BeimNaechstenDialog([&](QWidget* w) {
        QTreeWidget* l = Liste(w);
        EXPECT_EQ(w->windowTitle(), "Adress-Auswahl");
        EXPECT_EQ(l->headerItem()->text(3), "Straße");
        EXPECT_EQ(l->headerItem()->text(4), "PLZ");
        EXPECT_EQ(l->headerItem()->text(5), "Ort");
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            zeilen << l->topLevelItem(i)->text(1) + "|" + l->topLevelItem(i)->text(3) + "|" +
                          l->topLevelItem(i)->text(4);
        if (auto* s = w->findChild<QLabel*>("StatusLabel"))
            status = s->text();
        w->grab().save("/tmp/auswahl-adresse.png");
        Waehle(l, ZeileMit(l, 3, "Nebenweg 7"));
        Knopf(w, "OkBtn")->click();
    });
    AdressTyp gewaehlt{};
    // On OK the chosen row's address is copied into gewaehlt.
    EXPECT_TRUE(WaehleAdresseAus(trainer, kampfrichter, kontakt, gewaehlt, nullptr));
    EXPECT_EQ(zeilen, (QStringList{"Anna|Hauptstr. 1|D-12345", "Tom|Nebenweg 7|D-12345"}));
    EXPECT_EQ(status, "2 Adressen");
    EXPECT_EQ(gewaehlt.Strasse.text(), "Nebenweg 7");
    EXPECT_EQ(EchteWarnungen(waechter), QStringList{});
}

TEST_F(AuswahlDialogeTest, PersonFuerAdresseKopiertDieDatenDesGewaehltenTrainers)
{
    SetzePerson(1, "Anna", "Alt", 2, true, Adresse("Hauptstr. 1"));
    TTrainerList trainer;
    TrainerTyp t{};
    t.Vorname.setText("Tom");
    t.Nachname.setText("Trainer");
    // GebDatum is just a value to trace; it must come back in geb.
    t.GebDatum = 777;
    t.Adresse = Adresse("Nebenweg 7");
    t.TPrivat.setText("030 99");
    t.TMobil.setText("0170 99");
    t.EMail.setText("tom@verein.de");
    trainer.Add(t);
    TKampfrichterList kampfrichter;
    VereinsDatenTyp kontakt{};
    QString titel;
    int zeilen = 0;
    BeimNaechstenDialog([&](QWidget* w) {
        QTreeWidget* l = Liste(w);
        titel = w->windowTitle();
        zeilen = l->topLevelItemCount();
        QTreeWidgetItem* z = ZeileMit(l, 1, "Tom");
        // Each row keeps the kind of its source in the UserRole data of column 1.
        EXPECT_EQ(z->data(1, Qt::UserRole).toInt(), int(ArtTrainer));
        Waehle(l, z);
        Knopf(w, "OkBtn")->click();
    });
    QString email, mobil, telefon, nachname, vorname;
    AdressTyp adresse{};
    Word geb = 0;
    // Every contact field of the chosen trainer is copied into the output parameters.
    EXPECT_TRUE(WaehlePersonFuerAdresse(trainer, kampfrichter, kontakt, email, mobil, telefon, adresse, geb, nachname,
                                        vorname, nullptr));
    EXPECT_EQ(titel, "Personen-Auswahl");
    EXPECT_EQ(zeilen, 2); // the contact record without a last name is left out
    EXPECT_EQ(vorname, "Tom");
    EXPECT_EQ(nachname, "Trainer");
    EXPECT_EQ(geb, 777);
    EXPECT_EQ(adresse.Strasse.text(), "Nebenweg 7");
    EXPECT_EQ(telefon, "030 99");
    EXPECT_EQ(mobil, "0170 99");
    EXPECT_EQ(email, "tom@verein.de");
}

TEST_F(AuswahlDialogeTest, ZeilenFunktionenDerAdressliste)
{
    QTreeWidget l;
    l.setColumnCount(6);
    FuegeAdresseHinzu(&l, "Anna", "Alt", Adresse("Hauptstr. 1"));
    FuegeAdresseHinzu(&l, "Tom", "Trainer", Adresse("Hauptstr. 1"));
    FuegeAdresseHinzu(&l, "Ohne", "PLZ", AdressTyp{});
    // The repeated address adds no row and the empty address is not added, leaving one row.
    EXPECT_EQ(l.topLevelItemCount(), 1);
    EXPECT_TRUE(IstAdresseInListe(&l, Adresse("Hauptstr. 1")));
    EXPECT_FALSE(IstAdresseInListe(&l, Adresse("Hauptstr. 2")));

    QTreeWidget p;
    p.setColumnCount(6);
    PersonenKontaktDaten d;
    d.vorname = "Anna";
    d.nachname = "Alt";
    FuegePersonInAuswahlEin(&p, ArtAktiver, d);
    FuegePersonInAuswahlEin(&p, ArtTrainer, d);
    // The same first and last name is added once, whatever the kind.
    EXPECT_EQ(p.topLevelItemCount(), 1);
    EXPECT_TRUE(IstPersonInAuswahl(&p, "Anna", "Alt"));
    EXPECT_FALSE(IstPersonInAuswahl(&p, "Anna", "Neu"));
}

// ---- Result folders -----------------------------------------------------------------------------

TEST_F(AuswahlDialogeTest, AuswertungsVerzeichnisseErgebnisNurMitMarke)
{
    WarnungsWaechter waechter;
    // Slot 0 is unused, and the count 2 covers entries 1 and 2.
    SubDirArray liste(MaxAuswertungsverzeichnisse + 1, VerzeichnisEintragVorgabe());
    liste[1].Bezeichnung.setText("Saison 2025");
    liste[2].Bezeichnung.setText("Saison 2026");
    liste[2].Anzeigen = false;
    QString titel, status;
    bool radioSichtbar = true;
    BeimNaechstenDialog([&](QWidget* w) {
        auto* l = w->findChild<TLabeledCheckListe*>("SaisonListe");
        ASSERT_NE(l, nullptr);
        titel = w->windowTitle();
        status = l->StatusLabel()->text();
        radioSichtbar = w->findChild<QWidget*>("AusgabeRadio")->isVisible();
        l->SetMarkiert(0, false);
        l->SetMarkiert(1, true);
        // The click signal is raised by hand after the marks are set, as a user's click would do,
        // so the dialog updates.
        emit l->OnClickCheck();
        Knopf(w, "OkBtn")->click();
    });
    int ausgabe = -1;
    // The status is read before the changes: only entry 1 is shown at first, giving "1 von 2".
    EXPECT_TRUE(WaehleAuswertungsVerzeichnisseAus(liste, 2, ausgabe, true, false, true));
    EXPECT_EQ(titel, "Auswertungs-Verzeichnisse Vorbelegung");
    EXPECT_EQ(status, "1 von 2 Verzeichnissen ausgewählt");
    EXPECT_FALSE(radioSichtbar);
    EXPECT_EQ(ausgabe, 0);
    EXPECT_FALSE(liste[1].Anzeigen);
    EXPECT_TRUE(liste[2].Anzeigen);

    // Not changeable: an empty choice closes, but the result needs a mark.
    BeimNaechstenDialog([&](QWidget* w) {
        titel = w->windowTitle();
        auto* l = w->findChild<TLabeledCheckListe*>("SaisonListe");
        l->AlleLoschenClick();
        EXPECT_TRUE(Knopf(w, "OkBtn")->isEnabled());
        Knopf(w, "OkBtn")->click();
    });
    EXPECT_FALSE(WaehleAuswertungsVerzeichnisseAus(liste, 2, ausgabe, false, false, false));
    EXPECT_EQ(titel, "Wettkampf-Saisons");
    // Although the call returns false, the cleared marks are still written back, so entry 2 ends
    // hidden.
    EXPECT_FALSE(liste[2].Anzeigen);
    EXPECT_EQ(EchteWarnungen(waechter), QStringList{});
}

TEST_F(AuswahlDialogeTest, SaisonDialogPrueftMarkenUndMaximum)
{
    WarnungsWaechter waechter;
    G().Einstellungen->StandardAusgabe = "PDF";
    // Each entry holds a text, an object value and a mark; after OK the object values follow the
    // final marks: 0, 1, 1.
    CheckListe auswahl{{"Saison 2024", 1, true}, {"Saison 2025", 0, false}, {"Saison 2026", 1, true}};
    bool okOhneMarke = true;
    QStringList ausgaben;
    BeimNaechstenDialog([&](QWidget* w) {
        auto* l = w->findChild<TLabeledCheckListe*>("SaisonListe");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(w->windowTitle(), "Wettkampf-Saisons");
        auto* radio = w->findChild<TTavoRadioGroup*>("AusgabeRadio");
        EXPECT_TRUE(radio->isVisible());
        ausgaben = radio->Items();
        w->grab().save("/tmp/auswahl-saisons.png");
        l->AlleLoschenClick();
        okOhneMarke = Knopf(w, "OkBtn")->isEnabled();
        l->SetMarkiert(1, true);
        l->AlleMarkierenClick();
        Knopf(w, "OkBtn")->click(); // three marked, two allowed: stays open
        EXPECT_TRUE(w->isVisible());
        l->SetMarkiert(0, false);
        emit l->OnClickCheck();
        Knopf(w, "OkBtn")->click();
    });
    int ausgabe = -1;
    EXPECT_TRUE(ZeigeWettkampfSaisonDialog(nullptr, {}, auswahl, true, true, 2, ausgabe));
    EXPECT_EQ(ausgaben, (QStringList{"Monitor", "Drucker", "PDF", "TXT"}));
    EXPECT_FALSE(okOhneMarke);
    EXPECT_EQ(meldungen().eintraege, QStringList{"Fehler: Es dürfen max. 2 Einträge gewählt werden!"});
    EXPECT_EQ(auswahl[0].objekt, 0);
    EXPECT_EQ(auswahl[1].objekt, 1);
    EXPECT_EQ(auswahl[2].objekt, 1);
    // 2 is the position of "PDF", the standard output, in the radio items.
    EXPECT_EQ(ausgabe, 2);
    EXPECT_EQ(EchteWarnungen(waechter), QStringList{});
}

TEST_F(AuswahlDialogeTest, SaisonDialogAbbruchNachZuVielenMarkenLaesstDieListe)
{
    CheckListe auswahl{{"A", 1, true}, {"B", 0, false}};
    const CheckListe vorher = auswahl;
    bool geaendert = true;
    BeimNaechstenDialog([&](QWidget* w) {
        auto* dlg = qobject_cast<TWettkampfSaisonDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->SaisonListe->AlleMarkierenClick();
        dlg->OkBtn->click(); // refused: one allowed
        geaendert = dlg->Changed();
        dlg->AbbruchBtn->click();
    });
    int ausgabe = -1;
    EXPECT_FALSE(ZeigeWettkampfSaisonDialog(nullptr, {}, auswahl, true, false, 1, ausgabe));
    // A refused OK followed by Cancel leaves the list and the output index untouched and the
    // dialog unchanged.
    EXPECT_EQ(auswahl, vorher);
    EXPECT_EQ(ausgabe, -1);
    EXPECT_FALSE(geaendert);
}

TEST_F(AuswahlDialogeTest, VorbelegungSpeichertDieMarken)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    G().DatenVerzeichnis = dir.path() + "/";
    SubDirArray liste(MaxAuswertungsverzeichnisse + 1, VerzeichnisEintragVorgabe());
    for (int i = 1; i <= 2; ++i) {
        liste[size_t(i)].Verzeichnis.setText(QString("A%1").arg(i));
        liste[size_t(i)].Bezeichnung.setText(QString("Saison %1").arg(i));
    }
    // Writes both entries to the data folder, and the dialog then unmarks the first.
    ASSERT_TRUE(SpeichereAuswertungsVerzeichnisse(liste, 2));
    BeimNaechstenDialog([](QWidget* w) {
        auto* l = w->findChild<TLabeledCheckListe*>("SaisonListe");
        l->SetMarkiert(0, false);
        emit l->OnClickCheck();
        Knopf(w, "OkBtn")->click();
    });
    BearbeiteVerzeichnisVorbelegung();
    SubDirArray gelesen;
    Word hoechster = 0;
    // Reloading from the file shows that the dialog saved the marks: entry 1 hidden, entry 2
    // shown.
    ASSERT_TRUE(LadeAuswertungsVerzeichnisse(G().DatenVerzeichnis, gelesen, hoechster));
    EXPECT_EQ(hoechster, 2);
    EXPECT_FALSE(gelesen[1].Anzeigen);
    EXPECT_TRUE(gelesen[2].Anzeigen);

    auto* haupt = new QWidget;
    // The list is created as a hidden child of haupt, with two rows and one mark; deleting haupt
    // frees it.
    TCheckListe* versteckt = ErzeugeSaisonCheckListe(gelesen, 2, haupt);
    EXPECT_EQ(versteckt->parent(), haupt);
    EXPECT_FALSE(versteckt->isVisibleTo(haupt));
    EXPECT_EQ(versteckt->count(), 2);
    EXPECT_EQ(versteckt->AnzahlMarkiert(), 1);
    delete haupt;
}

// ---- Small routines -----------------------------------------------------------------------------

TEST_F(AuswahlDialogeTest, ListenEintragVerschieben)
{
    QTreeWidget l;
    for (const char* t : {"a", "b", "c"}) {
        auto* z = new QTreeWidgetItem(&l, QStringList{t});
        z->setCheckState(0, Qt::Unchecked);
    }
    l.topLevelItem(0)->setCheckState(0, Qt::Checked);
    const auto texte = [&] {
        QString s;
        for (int i = 0; i < l.topLevelItemCount(); ++i)
            s += l.topLevelItem(i)->text(0) + (l.topLevelItem(i)->checkState(0) == Qt::Checked ? "+" : "");
        return s;
    };
    // Moves do nothing without a current row, and nothing when the first row goes up.
    VerschiebeListenEintrag(&l, NachUnten); // no focused row
    EXPECT_EQ(texte(), "a+bc");
    l.setCurrentItem(l.topLevelItem(0));
    VerschiebeListenEintrag(&l, NachOben); // first row up
    EXPECT_EQ(texte(), "a+bc");
    // Moving down swaps "a" with "b". The check mark travels with the row, which stays current and
    // selected.
    VerschiebeListenEintrag(&l, NachUnten);
    EXPECT_EQ(texte(), "ba+c");
    EXPECT_EQ(l.currentItem()->text(0), "a");
    EXPECT_TRUE(l.currentItem()->isSelected());
    VerschiebeListenEintrag(&l, NachUnten);
    // At the last row, moving down does nothing, so "bca+" results.
    VerschiebeListenEintrag(&l, NachUnten); // last row down
    EXPECT_EQ(texte(), "bca+");
    VerschiebeListenEintrag(&l, NachOben);
    EXPECT_EQ(texte(), "ba+c");
}

TEST_F(AuswahlDialogeTest, VerzeichnisAuswahlNachDateiliste)
{
    WarnungsWaechter waechter;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("mit");
    QDir(dir.path()).mkpath("ohne");
    QFile f(dir.path() + "/mit/Personen.ntx");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    SelectDirTyp auswahl;
    auswahl.IstAnd = true; // no files named: every folder fits
    // With no required files any folder is accepted, so OK is enabled at once and the preset
    // folder is kept.
    auswahl.Directory = dir.path() + "/ohne/";
    bool okLeer = false;
    BeimNaechstenDialog([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Datenverzeichnis");
        okLeer = Knopf(w, "OkBtn")->isEnabled();
        w->grab().save("/tmp/auswahl-verzeichnis.png");
        Knopf(w, "OkBtn")->click();
    });
    EXPECT_TRUE(WaehleVerzeichnis(nullptr, "Datenverzeichnis", auswahl));
    EXPECT_TRUE(okLeer);
    EXPECT_EQ(auswahl.Directory, dir.path() + "/ohne/");

    auswahl.Dateinamen = QStringList{"Personen.ntx"};
    bool okOhne = true, okMit = false;
    BeimNaechstenDialog([&](QWidget* w) {
        auto* baum = w->findChild<QTreeView*>("VerzeichnisBaum");
        auto* modell = static_cast<QFileSystemModel*>(baum->model());
        okOhne = Knopf(w, "OkBtn")->isEnabled();
        // With a required file, OK is off for a folder without it and turns on once the current
        // folder has it; the result ends with a slash.
        baum->setCurrentIndex(modell->index(dir.path() + "/mit"));
        okMit = Knopf(w, "OkBtn")->isEnabled();
        Knopf(w, "OkBtn")->click();
    });
    EXPECT_TRUE(WaehleVerzeichnis(nullptr, "Datenverzeichnis", auswahl));
    EXPECT_FALSE(okOhne);
    EXPECT_TRUE(okMit);
    EXPECT_EQ(auswahl.Directory, dir.path() + "/mit/");

    BeimNaechstenDialog([&](QWidget* w) { Knopf(w, "AbbruchBtn")->click(); });
    // Cancelling returns false and keeps the last chosen folder.
    EXPECT_FALSE(WaehleVerzeichnis(nullptr, "Datenverzeichnis", auswahl));
    EXPECT_EQ(auswahl.Directory, dir.path() + "/mit/");
    EXPECT_EQ(EchteWarnungen(waechter), QStringList{});
}

TEST_F(AuswahlDialogeTest, MeldungMitEigenenSchaltflaechenTexten)
{
    QStringList texte;
    QString standard;
    BeimNaechstenDialog([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Datei ersetzen?");
        for (QAbstractButton* b : box->buttons())
            texte << b->text();
        standard = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->button(QMessageBox::No)->click();
    });
    const auto erg = MeldungMitSchaltflaechenTexten("Datei ersetzen?", QMessageBox::Question,
                                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                    QMessageBox::Cancel, {"Ersetzen", "Behalten", "Abbrechen"});
    EXPECT_EQ(erg, QMessageBox::No);
    // Button order in a message box depends on the platform layout, so the texts are compared
    // sorted.
    texte.sort();
    EXPECT_EQ(texte, (QStringList{"Abbrechen", "Behalten", "Ersetzen"}));
    // The texts follow the order of the standard buttons, so Cancel, the default, shows
    // "Abbrechen"; the clicked No is returned.
    EXPECT_EQ(standard, "Abbrechen");
}

TEST_F(AuswahlDialogeTest, KleineRoutinen)
{
    QComboBox combo;
    combo.addItem("eins", 10);
    combo.addItem("zwei", 20);
    combo.addItem("auch zwei", 20);
    // Returns the first row whose data matches (20 gives row 1), and 0 when none matches.
    EXPECT_EQ(ComboIndexZuObjekt(&combo, 20), 1);
    EXPECT_EQ(ComboIndexZuObjekt(&combo, 99), 0);

    QCheckBox box;
    QLineEdit a, b;
    box.setChecked(true);
    // A checked box shows every given field in clear text and an unchecked one hides them; the
    // second call passes only a, so b stays Normal.
    ZeigePasswortImKlartext(&box, &a, &b);
    EXPECT_EQ(a.echoMode(), QLineEdit::Normal);
    EXPECT_EQ(b.echoMode(), QLineEdit::Normal);
    box.setChecked(false);
    ZeigePasswortImKlartext(&box, &a);
    EXPECT_EQ(a.echoMode(), QLineEdit::Password);
    EXPECT_EQ(b.echoMode(), QLineEdit::Normal);

    // Only a plausible positive height is checked, as the value depends on the platform.
    EXPECT_GT(TitelleistenHoehe(), 2);
}
