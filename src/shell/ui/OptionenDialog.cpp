/*
 * Builds and runs the settings dialog, whose seven tab pages hold the controls for the fields of
 * EinstellungsTyp. The constructor copies the live settings into FEinstellungen, builds the pages
 * in a fixed order, registers the validity rules and then fills the controls with
 * FelderInControls. Boxes tied directly to a bool field are kept in m_boxen and copied in both
 * directions by one loop, while every other control is copied by hand. The Regel methods keep
 * enabled states consistent and refresh the OK button. On accept, ControlsInFelder writes the
 * controls into the live settings and the settings are saved; a test mail writes the mail fields
 * early, and AenderungenVerwerfen puts the snapshot back.
 */
#include "shell/ui/OptionenDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ErgebnisDateien.h"
#include "core/Global.h"
#include "core/Namen.h"
#include "core/StartPasswort.h"
#include "core/Strecken.h"
#include "core/Texte.h"
#include "core/Vereine.h"
#include "shell/Beschriftungen.h"
#include "shell/DialogZustand.h"
#include "shell/MailAdressListe.h"
#include "shell/ui/AnsprechpartnerDialog.h"
#include "shell/ui/AuswahlDialoge.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/EinfachAuswahlDlg.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/TavoEdits.h"
#include "shell/ui/TavoEinfacheControls.h"
#include "shell/ui/TavoListen.h"
#include "shell/ui/TavoSeiten.h"

namespace {

// One function for the test mail is shared by every dialog instance, because it lives in a
// function-local static; SetzeTestMailFunktion replaces it and EMailTestenBtnClick calls it.
TestMailFunktion& TestMail()
{
    // While this object tests false, RegelTestMail keeps the test button disabled and
    // EMailTestenBtnClick returns at once.
    static TestMailFunktion funktion;
    return funktion;
}

// Word i is used to build the object name of the calendar box in row i, so this order has to match
// KalenderTexte and every row of KalenderFelder. For example, word 4 with the prefix "Fehlende"
// gives "FehlendeErsteHilfeCheck".
const QStringList& KalenderWoerter()
{
    static const QStringList w {QStringLiteral("Sportgesundheit"), QStringLiteral("TrainerLizenzen"),
        QStringLiteral("Rettungsfaehigkeiten"), QStringLiteral("Fuehrungszeugnisse"), QStringLiteral("ErsteHilfe"),
        QStringLiteral("KampfrichterLizenzen")};
    return w;
}

// These are the visible captions of the six calendar rows, indexed exactly like KalenderWoerter
// and KalenderFelder.
const QStringList& KalenderTexte()
{
    static const QStringList t {QStringLiteral("Sportgesundheit"), QStringLiteral("Trainer-Lizenzen"),
        QStringLiteral("Rettungsfähigkeiten"), QStringLiteral("Führungszeugnisse"),
        QStringLiteral("\"Erste Hilfe\"-Nachweise"), QStringLiteral("Kampfrichter-Lizenzen")};
    return t;
}

using BoolFeld = bool EinstellungsTyp::*;
// The fields of the calendar boxes, columns "ablaufende", "abgelaufene" and "fehlende".
const BoolFeld KalenderFelder[3][6] = {
    {&EinstellungsTyp::KalenderSportgesundheit, &EinstellungsTyp::KalenderTrainerLizenzen,
        &EinstellungsTyp::KalenderRettungsfaehigkeiten, &EinstellungsTyp::KalenderFuehrungszeugnisse,
        &EinstellungsTyp::KalenderErsteHilfe, &EinstellungsTyp::KalenderKampfrichterLizenzen},
    {&EinstellungsTyp::KalenderAbgelaufeneSportgesundheit, &EinstellungsTyp::KalenderAbgelaufeneTrainerLizenzen,
        &EinstellungsTyp::KalenderAbgelaufeneRettungsfaehigkeiten,
        &EinstellungsTyp::KalenderAbgelaufeneFuehrungszeugnisse, &EinstellungsTyp::KalenderAbgelaufeneErsteHilfe,
        &EinstellungsTyp::KalenderAbgelaufeneKampfrichterLizenzen},
    {&EinstellungsTyp::KalenderFehlendeSportgesundheit, &EinstellungsTyp::KalenderFehlendeTrainerLizenzen,
        &EinstellungsTyp::KalenderFehlendeRettungsfaehigkeiten, &EinstellungsTyp::KalenderFehlendeFuehrungszeugnisse,
        &EinstellungsTyp::KalenderFehlendeErsteHilfe, &EinstellungsTyp::KalenderFehlendeKampfrichterLizenzen},
};

// There are four scoring methods, so FelderInControls caps stored values at index 3. A stored
// value of 7, for example, shows "Automatisch".
QStringList PunkteMethoden()
{
    return {QStringLiteral("WA-Tabelle"), QStringLiteral("Masters-Tabelle"), QStringLiteral("DBS-Tabelle"),
        QStringLiteral("Automatisch")};
}

// The buddy link lets the label's mnemonic move the focus to the given control.
QLabel* Beschriftung(QWidget* eltern, const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text, eltern);
    l->setBuddy(buddy);
    return l;
}

// A grid for a group box: labelled rows and boxes spanning both columns.
class Raster {
public:
    // Column 1 takes all the extra width, so edits and combos grow while the captions in column 0
    // keep their natural size.
    explicit Raster(QWidget* gruppe)
        : m_grid(new QGridLayout(gruppe))
    {
        m_grid->setColumnStretch(1, 1);
    }
    // A column span of -1 runs the widget to the grid's last column, which includes a third column
    // that is added later for a choice button.
    void box(QWidget* w) { m_grid->addWidget(w, m_zeile++, 0, 1, -1); }
    // The label gets the same parent as w, so w must already have a parent. The method adds one
    // row and returns the label so the caller can show or hide it together with the control.
    QLabel* zeile(const QString& text, QWidget* w)
    {
        QLabel* l = Beschriftung(w->parentWidget(), text, w);
        m_grid->addWidget(l, m_zeile, 0);
        m_grid->addWidget(w, m_zeile++, 1);
        return l;
    }
    // Same as above, for a label built by the caller, for example one whose buddy is an edit that
    // sits inside a layout.
    void zeile(QLabel* l, QWidget* w)
    {
        m_grid->addWidget(l, m_zeile, 0);
        m_grid->addWidget(w, m_zeile++, 1);
    }
    // The field is a whole layout, such as an edit together with its button from MitKnopf, placed
    // in column 1 of the new row.
    void zeile(QLabel* l, QLayout* feld)
    {
        m_grid->addWidget(l, m_zeile, 0);
        m_grid->addLayout(feld, m_zeile++, 1);
    }
    // The layout spans the two standard columns of a new row.
    void layout(QLayout* l) { m_grid->addLayout(l, m_zeile++, 0, 1, 2); }
    // Widgets added straight to the grid do not move the row counter, so callers place them in a
    // row that already exists, usually at column 2.
    QGridLayout* grid() const { return m_grid; }

private:
    QGridLayout* m_grid;
    // This is the next free row. Every box, zeile and layout call advances it by exactly one.
    int m_zeile = 0;
};

TTavoGroupbox* Gruppe(QWidget* eltern, const QString& titel)
{
    auto* g = new TTavoGroupbox(titel, eltern);
    return g;
}

// The object name is set from a Latin-1 literal, and the same holds for every control built by the
// helpers below.
TTavoEdit* Edit(QWidget* eltern, const char* name)
{
    auto* e = new TTavoEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// Number edits are limited to 60 pixels unless the caller asks for more, as the server port does
// with 80.
TZahlenEdit* Zahl(QWidget* eltern, const char* name, int breite = 60)
{
    auto* e = new TZahlenEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(breite);
    return e;
}

// With autoDefault off, pressing Return while one of these buttons has the focus does not make it
// the dialog's default button, so Return keeps going to the dialog's own buttons.
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// An edit with its choice button in one row.
QHBoxLayout* MitKnopf(QWidget* edit, QPushButton* knopf)
{
    // The edit takes all of the row's extra width, and the button keeps its size hint.
    auto* h = new QHBoxLayout;
    h->addWidget(edit, 1);
    h->addWidget(knopf);
    return h;
}

// The check group places its boxes itself: it needs room for one row per box and its title.
int CheckGroupHoehe(const QWidget* gruppe, int zeilen)
{
    // Each row is the font height plus 10 pixels, and the title adds one more font height plus 16.
    // With a font height of 13 and 3 rows this gives 3 * 23 + 13 + 16 = 98 pixels.
    const int zeile = gruppe->fontMetrics().height() + 10;
    return zeilen * zeile + gruppe->fontMetrics().height() + 16;
}

bool DateiGueltig(const QLineEdit* e)
{
    // An empty path counts as valid because it means no file was chosen. Any other path has to
    // name an existing file; a folder is not enough.
    return e->text().isEmpty() || QFileInfo(e->text()).isFile();
}

// "Bild-Dateien (*.jpg;*.png)|*.jpg;*.png" in the form of the platform's file dialog.
QString QtFilter(const QString& filter)
{
    // Only the description before '|' is kept, and its semicolons become spaces. "Bild-Dateien
    // (*.jpg;*.png)|*.jpg;*.png" becomes "Bild-Dateien (*.jpg *.png)", and "Alle Dateien
    // (*.*)|*.*" becomes "Alle Dateien (*.*)".
    QString beschreibung = filter.section('|', 0, 0);
    beschreibung.replace(';', ' ');
    return beschreibung;
}

} // namespace

// The test button's state is only worked out in RegelTestMail, so a dialog that is already open
// notices a new function on its next page change or the next edit of a mail field.
void TOptionenDialog::SetzeTestMailFunktion(TestMailFunktion funktion)
{
    TestMail() = std::move(funktion);
}

TOptionenDialog::TOptionenDialog(QWidget* parent)
    : TEingabeStandardDialog(parent)
{
    setObjectName(QStringLiteral("OptionenDialog"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    // This snapshot is what AenderungenVerwerfen restores, and it is also where
    // RegelZwischenzeiten takes the stored values of the dependent split-time boxes.
    FEinstellungen = *G().Einstellungen;
    // The club contact in Verein provides the sender address, and RegelTestMail checks it before
    // it enables the test button.
    LadeVereinsKontakt(Verein, true);
    // The address candidates come from the live season whichever season is chosen.
    Trainer.Laden(QString::fromLatin1(LiveSaisonEndung), G().DatenVerzeichnis);
    Kampfrichter.Laden(QString::fromLatin1(LiveSaisonEndung), G().DatenVerzeichnis);

    // The pages fill the content area of the base dialog with no margin of their own.
    auto* haupt = new QVBoxLayout(Inhalt);
    haupt->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new TTavoPageControl(Inhalt);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // With SetShowIsValid on, the page control can mark the tabs that hold invalid controls.
    PageControl1->SetShowIsValid(true);
    haupt->addWidget(PageControl1);
    // Pages are built in this order, and ErzeugeSonstiges connects DruckBildBtn, which
    // ErzeugeDrucker creates. If Drucker moved after Sonstiges, that connect would use a null
    // pointer.
    const std::pair<const char*, void (TOptionenDialog::*)(QWidget*)> seiten[]
        = {{"Allgemein", &TOptionenDialog::ErzeugeAllgemein}, {"Drucker", &TOptionenDialog::ErzeugeDrucker},
            {"Kalender", &TOptionenDialog::ErzeugeKalender}, {"E-Mail", &TOptionenDialog::ErzeugeEMail},
            {"Backup", &TOptionenDialog::ErzeugeBackup}, {"Meldungen", &TOptionenDialog::ErzeugeMeldungen},
            {"Sonstiges", &TOptionenDialog::ErzeugeSonstiges}};
    for (const auto& [titel, erzeuge] : seiten) {
        auto* seite = new QWidget(PageControl1);
        // Each page widget's object name is its title followed by "Seite", for example
        // "BackupSeite". The title table's member-function pointer then fills the page.
        seite->setObjectName(QString::fromLatin1(titel) + QStringLiteral("Seite"));
        (this->*erzeuge)(seite);
        PageControl1->addTab(seite, QString::fromUtf8(titel));
    }
    // Test-mail readiness is checked again whenever the user switches to another tab.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { RegelTestMail(); });

    // The validity rules refer to controls on several pages, so they can only be registered once
    // every page exists.
    RegistriereGueltigkeit();
    // The controls are filled last, after the rules exist, so the first validity check already
    // sees the stored values.
    FelderInControls(FEinstellungen);
}

TOptionenDialog::~TOptionenDialog() = default;

// A box with a field is registered in m_boxen, and both FelderInControls and ControlsInFelder then
// handle it in one loop. A box without a field (nullptr) has to be read and written by hand.
TTavoCheck* TOptionenDialog::Box(QWidget* eltern, const char* name, const QString& text, bool EinstellungsTyp::*feld)
{
    auto* b = new TTavoCheck(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    if (feld)
        m_boxen.emplace_back(b, feld);
    return b;
}

TTavoCombo* TOptionenDialog::Combo(QWidget* eltern, const char* name, const QStringList& eintraege)
{
    auto* c = new TTavoCombo(eltern);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(false);
    c->addItems(eintraege);
    // The dropdown shows as many rows as the current ListenEintraege setting, but never fewer than
    // 5, so a stored 0 still gives a usable list.
    c->setMaxVisibleItems(std::max<int>(G().Einstellungen->ListenEintraege, 5));
    return c;
}

// Code that changes a control itself, such as adding to or removing from the address list, calls
// this to report the change to the base dialog.
void TOptionenDialog::Geaendert(QWidget* sender)
{
    OnStandardChange(sender);
}

// ---- Pages ------------------------------------------------------------------------------------

void TOptionenDialog::ErzeugeAllgemein(QWidget* s)
{
    // The general page has three columns of equal width, and each column gets a stretch at the end
    // so its groups stay at the top.
    auto* spalten = new QHBoxLayout(s);
    QVBoxLayout* sp[3];
    for (auto*& v : sp) {
        v = new QVBoxLayout;
        spalten->addLayout(v, 1);
    }

    auto* strecken = Gruppe(s, QStringLiteral("Strecken anzeigen"));
    Raster r1(strecken);
    r1.box(Auch25erCheck
        = Box(strecken, "Auch25erCheck", QStringLiteral("auch 25m Strecken"), &EinstellungsTyp::Auch25er));
    r1.box(OpenWaterCheck
        = Box(strecken, "OpenWaterCheck", QStringLiteral("auch Open Water Strecken"), &EinstellungsTyp::AuchOpenWater));
    sp[0]->addWidget(strecken);

    auto* rekorde = Gruppe(s, QStringLiteral("Rekorde"));
    Raster r2(rekorde);
    // The caption is left empty on purpose, because RegelZeitraum writes it according to the
    // chosen period.
    r2.box(JBZAusweisenCheck = Box(rekorde, "JBZAusweisenCheck", QString(), &EinstellungsTyp::JBZDrucken));
    r2.box(AKRAusweisenCheck = Box(rekorde, "AKRAusweisenCheck", QStringLiteral("Altersklassenrekord ausweisen"),
               &EinstellungsTyp::AKRDrucken));
    // Index 1 stands for RekordeFuerSG. The combo and its label are hidden unless
    // HatMehrereVereine reports more than one club.
    RekordCombo = Combo(rekorde, "RekordCombo", {QStringLiteral("den Verein"), QStringLiteral("die SG")});
    RekordLabel = r2.zeile(QStringLiteral("Rekordvermerke für"), RekordCombo);
    r2.box(RekordeNurDurchDeutscheAktiveCheck = Box(rekorde, "RekordeNurDurchDeutscheAktiveCheck",
               QStringLiteral("Rekorde nur durch deutsche Aktive"), &EinstellungsTyp::RekordeNurDurchDeutscheAktive));
    sp[0]->addWidget(rekorde);

    auto* abfrage = Gruppe(s, QStringLiteral("Sicherheitsabfrage bei ..."));
    Raster r3(abfrage);
    r3.box(AbfrageBeendenCheck = Box(abfrage, "AbfrageBeendenCheck", QStringLiteral("Beenden des Programms"),
               &EinstellungsTyp::AbfrageSchliessen));
    r3.box(AbfrageLoeschenCheck
        = Box(abfrage, "AbfrageLoeschenCheck", QStringLiteral("Löschen von Daten"), &EinstellungsTyp::AbfrageLoeschen));
    r3.box(AbfrageVerwerfenCheck = Box(abfrage, "AbfrageVerwerfenCheck", QStringLiteral("Verwerfen von Änderungen"),
               &EinstellungsTyp::AbfrageAbbrechen));
    // This box has no field. It is ticked when a start password is stored, and ControlsInFelder
    // turns it into clearing or setting Login.
    r3.box(AbfrageStartenCheck = Box(abfrage, "AbfrageStartenCheck", QStringLiteral("Starten des Programms"), nullptr));
    LoginEdit = Edit(abfrage, "LoginEdit");
    WiederholungEdit = Edit(abfrage, "WiederholungEdit");
    // Both password edits keep leading and trailing spaces and hide what is typed.
    for (TTavoEdit* e : {LoginEdit, WiederholungEdit}) {
        e->Trimmen = false;
        e->setEchoMode(QLineEdit::Password);
    }
    LoginLabel = r3.zeile(QStringLiteral("Passwort"), LoginEdit);
    WiederholungLabel = r3.zeile(QStringLiteral("Wiederholung"), WiederholungEdit);
    // The show-password box has no field and is never stored, so its toggling is kept out of the
    // change display.
    r3.box(PasswortAnzeigenCheck = Box(abfrage, "PasswortAnzeigenCheck", QStringLiteral("Passwort anzeigen"), nullptr));
    PasswortAnzeigenCheck->SetAenderungAnzeigen(false);
    sp[0]->addWidget(abfrage);

    // This group is created here but added at the bottom of the third column, below the split-time
    // group.
    auto* vereinfacht = Gruppe(s, QStringLiteral("Vereinfachte Wettkämpfe"));
    Raster r11(vereinfacht);
    r11.box(VereinfachteWettkaempfeRanglistenCheck
        = Box(vereinfacht, "VereinfachteWettkaempfeRanglistenCheck", QStringLiteral("auch in Ranglisten zulässig"),
            &EinstellungsTyp::VereinfachteWettkaempfeRanglisteZulaessig));
    r11.box(
        VereinfachteWettkaempfeRekordeCheck = Box(vereinfacht, "VereinfachteWettkaempfeRekordeCheck",
            QStringLiteral("auch in Rekorden zulässig"), &EinstellungsTyp::VereinfachteWettkaempfeRekordeZulaessig));

    auto* auswertung = Gruppe(s, QStringLiteral("Auswertung"));
    Raster r4(auswertung);
    // The combo index is stored as BerechnungWertung, and the same list is used for the ranking
    // method.
    BerechnungWertungCombo = Combo(auswertung, "BerechnungWertungCombo", PunkteMethoden());
    r4.zeile(QStringLiteral("Berechnungsart"), BerechnungWertungCombo);
    StatistikPlatzEdit = Zahl(auswertung, "StatistikPlatzEdit");
    r4.zeile(QStringLiteral("Ausgabe Statistik bis Platz"), StatistikPlatzEdit);
    r4.box(MitReaktionszeitenCheck = Box(auswertung, "MitReaktionszeitenCheck", QStringLiteral("mit Reaktionszeiten"),
               &EinstellungsTyp::MitReaktionszeiten));
    // Indexes 0 to 2 give MastersTabelleBahn; FelderInControls caps larger stored values at 2.
    MastersTabelleCombo = Combo(auswertung, "MastersTabelleCombo",
        {BahnBezeichnung('K'), BahnBezeichnung('L'), QStringLiteral("bahnabhängig")});
    r4.zeile(QStringLiteral("Masterstabelle"), MastersTabelleCombo);
    r4.box(AuswertungUebernehmenCheck = Box(auswertung, "AuswertungUebernehmenCheck",
               QStringLiteral("Übernahme nach Auswertung starten"), &EinstellungsTyp::AuswertungUebernehmen));
    sp[1]->addWidget(auswertung);

    auto* rangliste = Gruppe(s, QStringLiteral("Ranglisten"));
    Raster r5(rangliste);
    r5.box(RanglisteMitPunktenCheck = Box(rangliste, "RanglisteMitPunktenCheck", QStringLiteral("Punkte berechnen"),
               &EinstellungsTyp::RanglisteMitPunkten));
    BerechnungRanglisteCombo = Combo(rangliste, "BerechnungRanglisteCombo", PunkteMethoden());
    r5.zeile(QStringLiteral("Berechnungsart"), BerechnungRanglisteCombo);
    RanglistePlatzEdit = Zahl(rangliste, "RanglistePlatzEdit");
    r5.zeile(QStringLiteral("Ausgabe bis Platz"), RanglistePlatzEdit);
    sp[1]->addWidget(rangliste);

    auto* eingabe = Gruppe(s, QStringLiteral("Eingabe-Optionen"));
    Raster r6(eingabe);
    r6.box(HaekchenCheck = Box(eingabe, "HaekchenCheck", QStringLiteral("Zeile markieren setzt Häkchen"),
               &EinstellungsTyp::HaekchenMarkieren));
    r6.box(DialogOffenCheck = Box(eingabe, "DialogOffenCheck", QStringLiteral("Eingabedialoge offen halten"),
               &EinstellungsTyp::DialogOffenLassen));
    r6.box(ReturnSpringtCheck = Box(eingabe, "ReturnSpringtCheck", QStringLiteral("Return springt zum nächsten Feld"),
               &EinstellungsTyp::MitReturn));
    // The chosen text is stored as a number. A stored value that is not in this list shows no
    // selection and is kept when the dialog saves.
    ListenEintraegeCombo = Combo(eingabe, "ListenEintraegeCombo", {"5", "10", "15", "20", "25", "30"});
    r6.zeile(QStringLiteral("Listeneinträge"), ListenEintraegeCombo);
    r6.box(ZeilenEinfaerbenCheck = Box(eingabe, "ZeilenEinfaerbenCheck", QStringLiteral("Listen-Zeilen einfärben"),
               &EinstellungsTyp::ZeilenEinfaerben));
    r6.box(FehlerMeldungenAnzeigenCheck = Box(eingabe, "FehlerMeldungenAnzeigenCheck",
               QStringLiteral("Menüeinträge-Fehlermeldungen anzeigen"), &EinstellungsTyp::FehlerMeldungenAnzeigen));
    sp[1]->addWidget(eingabe);

    auto* markieren = Gruppe(s, QStringLiteral("fehlerhafte Eingaben markieren in ..."));
    Raster r7(markieren);
    r7.box(EingabedialogeCheck
        = Box(markieren, "EingabedialogeCheck", QStringLiteral("Eingabedialogen"), &EinstellungsTyp::EingabeShowValid));
    r7.box(AusgabedialogeCheck
        = Box(markieren, "AusgabedialogeCheck", QStringLiteral("Ausgabedialogen"), &EinstellungsTyp::AusgabeShowValid));
    sp[2]->addWidget(markieren);

    auto* allgemein = Gruppe(s, QStringLiteral("allgemeine Einstellungen"));
    Raster r8(allgemein);
    r8.box(LogikCheck = Box(allgemein, "LogikCheck", QStringLiteral("mit Logiküberprüfung"), &EinstellungsTyp::Logik));
    r8.box(HandicapCheck
        = Box(allgemein, "HandicapCheck", QStringLiteral("mit Startklassen (DBS)"), &EinstellungsTyp::Handicapped));
    r8.box(TrainingszeitenAngleichenCheck = Box(allgemein, "TrainingszeitenAngleichenCheck",
               QStringLiteral("Trainingszeiten angleichen bei Mannschaftswechsel"),
               &EinstellungsTyp::TrainingszeitenAngleichen));
    r8.box(MitgliederverwaltungCheck = Box(allgemein, "MitgliederverwaltungCheck",
               QStringLiteral("Mitgliederverwaltung"), &EinstellungsTyp::MitgliederVerwaltung));
    r8.box(NurBestzeitenCheck = Box(allgemein, "NurBestzeitenCheck", QStringLiteral("nur Bestzeiten verwalten"),
               &EinstellungsTyp::NurBestzeiten));
    // This box is never added to a layout and stays hidden, but it is still registered in m_boxen,
    // so its field is copied unchanged in both directions.
    AuchDiversCheck
        = Box(allgemein, "AuchDiversCheck", QStringLiteral("Auch Divers anzeigen"), &EinstellungsTyp::AuchDivers);
    AuchDiversCheck->hide();
    sp[2]->addWidget(allgemein);

    // The split-time boxes take their values from the rules, not from the field table.
    auto* zwischen = Gruppe(s, QStringLiteral("Zwischenzeiten"));
    Raster r9(zwischen);
    // The four split-time boxes have no field. RegelZwischenzeiten and RegelNurBestzeiten set
    // their enabled and checked states, and ControlsInFelder writes them by hand.
    r9.box(ZwischenzeitenVerwaltenCheck
        = Box(zwischen, "ZwischenzeitenVerwaltenCheck", QStringLiteral("als Saisonzeiten verwalten"), nullptr));
    r9.box(ZwischenzeitenInBestzeitenCheck
        = Box(zwischen, "ZwischenzeitenInBestzeitenCheck", QStringLiteral("in Bestzeiten einarbeiten"), nullptr));
    r9.box(ZwischenzeitenInRekordenCheck
        = Box(zwischen, "ZwischenzeitenInRekordenCheck", QStringLiteral("in Rekorde einarbeiten"), nullptr));
    r9.box(ZwischenzeitenAlsNachweisCheck
        = Box(zwischen, "ZwischenzeitenAlsNachweisCheck", QStringLiteral("als Nachweismöglichkeit zulassen"), nullptr));
    sp[2]->addWidget(zwischen);
    sp[2]->addWidget(vereinfacht);
    // Each column gets a stretch at the end so its groups stay packed at the top.
    for (auto* v : sp)
        v->addStretch(1);

    // toggled fires both for the user and for setChecked from code, so this only updates the
    // enabled states and never clears anything.
    connect(AbfrageStartenCheck, &QCheckBox::toggled, this, [this] { RegelStarten(false); });
    // clicked fires only for the user, after toggled. An untick by the user therefore also clears
    // both password edits and the show-password box.
    connect(AbfrageStartenCheck, &QCheckBox::clicked, this, [this] { RegelStarten(true); });
    connect(PasswortAnzeigenCheck, &QCheckBox::toggled, this,
        [this] { ZeigePasswortImKlartext(PasswortAnzeigenCheck, LoginEdit, WiederholungEdit); });
    // Only a click by the user starts the cascade. FelderInControls runs RegelNurBestzeiten itself
    // after it has set the box.
    connect(NurBestzeitenCheck, &QCheckBox::clicked, this, [this] { RegelNurBestzeiten(); });
    // Only the two upper boxes of the cascade are connected, because the boxes for records and
    // proof depend on them and have no dependents of their own.
    connect(ZwischenzeitenVerwaltenCheck, &QCheckBox::clicked, this, [this] { RegelZwischenzeiten(false); });
    connect(ZwischenzeitenInBestzeitenCheck, &QCheckBox::clicked, this, [this] { RegelZwischenzeiten(false); });
    // Each edit's check depends on the other one.
    connect(LoginEdit, &QLineEdit::textChanged, this, [this] { AktualisiereOkButton(); });
    connect(WiederholungEdit, &QLineEdit::textChanged, this, [this] { AktualisiereOkButton(); });
}

void TOptionenDialog::ErzeugeDrucker(QWidget* s)
{
    auto* v = new QVBoxLayout(s);
    auto* drucker = Gruppe(s, QStringLiteral("aktueller Drucker"));
    Raster r1(drucker);
    // A missing printer list gives an empty combo. FelderInControls then selects nothing, and
    // ControlsInFelder keeps the stored driver.
    DruckerCombo = Combo(drucker, "DruckerCombo", G().drucker->namen().value_or(QStringList {}));
    r1.box(DruckerCombo);
    v->addWidget(drucker);

    auto* optionen = Gruppe(s, QStringLiteral("Optionen"));
    Raster r2(optionen);
    r2.box(NamenListenRahmenCheck = Box(optionen, "NamenListenRahmenCheck", QStringLiteral("Namenlisten mit Rahmen"),
               &EinstellungsTyp::NamenListenRahmen));
    v->addWidget(optionen);

    auto* bild = Gruppe(s, QStringLiteral("Hintergrundbild"));
    Raster r3(bild);
    DruckbildEdit = Edit(bild, "DruckbildEdit");
    // The click handler of this button is connected in ErzeugeSonstiges, together with the other
    // picture button.
    DruckBildBtn = Knopf(bild, "DruckBildBtn", QStringLiteral("Auswählen"));
    r3.zeile(Beschriftung(bild, QStringLiteral("Bild-Datei"), DruckbildEdit), DruckbildEdit);
    // The choice button sits in column 2 of row 0, next to the edit, outside the row counter.
    r3.grid()->addWidget(DruckBildBtn, 0, 2);
    DruckbildCombo = Combo(bild, "DruckbildCombo",
        {QStringLiteral("kein Hintergrundbild ausgeben"), QStringLiteral("Hintergrundbild in Originalgröße zentriert"),
            QStringLiteral("Hintergrundbild auf Papergröße strecken"),
            QStringLiteral("Hintergrundbild auf Papergröße (mit Rahmen) strecken")});
    r3.zeile(QStringLiteral("Ausgabeart"), DruckbildCombo);
    v->addWidget(bild);
    v->addStretch(1);
}

void TOptionenDialog::ErzeugeKalender(QWidget* s)
{
    auto* v = new QVBoxLayout(s);
    auto* ereignisse = Gruppe(s, QStringLiteral("Ereignisse anzeigen"));
    // Row 0 holds the four column headings. Column 0 has the five general events, and columns 1 to
    // 3 each have one box per KalenderWoerter entry.
    auto* grid = new QGridLayout(ereignisse);
    const char* spalten[]
        = {"allgemeine Ereignisse", "ablaufende Ereignisse", "abgelaufene Ereignisse", "fehlende Ereignisse"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(spalten[i]), ereignisse);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        grid->addWidget(l, 0, i);
    }
    GeburtstageCheck = Box(
        ereignisse, "GeburtstageCheck", QStringLiteral("Geburtstag Aktive"), &EinstellungsTyp::KalenderGeburtstage);
    MeldeschlussCheck
        = Box(ereignisse, "MeldeschlussCheck", QStringLiteral("Meldeschluss"), &EinstellungsTyp::KalenderMeldeschluss);
    VeranstaltungstagCheck = Box(ereignisse, "VeranstaltungstagCheck", QStringLiteral("Veranstaltungstag"),
        &EinstellungsTyp::KalenderVeranstaltungstag);
    KampfrichterCheck = Box(ereignisse, "KampfrichterCheck", QStringLiteral("Geburtstag Kampfrichter"),
        &EinstellungsTyp::KalenderKampfrichter);
    TrainerCheck
        = Box(ereignisse, "TrainerCheck", QStringLiteral("Geburtstag Trainer"), &EinstellungsTyp::KalenderTrainer);
    // The general events fill rows 1 to 5 of column 0.
    int zeile = 1;
    for (TTavoCheck* b : {GeburtstageCheck, MeldeschlussCheck, VeranstaltungstagCheck, KampfrichterCheck, TrainerCheck})
        grid->addWidget(b, zeile++, 0);
    // The prefix, the list and the row of KalenderFelder are all chosen by the same column index,
    // so the three arrays must stay aligned. Column 0 ("ablaufende") has no prefix in its object
    // names.
    const char* praefix[] = {"", "Abgelaufene", "Fehlende"};
    std::vector<TTavoCheck*>* listen[] = {&AblaufendeChecks, &AbgelaufeneChecks, &FehlendeChecks};
    for (int spalte = 0; spalte < 3; ++spalte)
        for (int i = 0; i < 6; ++i) {
            // For example, column 1 with word 0 gives the object name
            // "AbgelaufeneSportgesundheitCheck".
            const QByteArray name = QByteArray(praefix[spalte]) + KalenderWoerter()[i].toLatin1() + "Check";
            TTavoCheck* b = Box(ereignisse, name.constData(), KalenderTexte()[i], KalenderFelder[spalte][i]);
            listen[spalte]->push_back(b);
            grid->addWidget(b, i + 1, spalte + 1);
            // Every calendar box calls RegelStammvereine, which also refreshes the OK button, even
            // though the club group's enabled state only reads the birthday box and the first
            // "ablaufende" box.
            connect(b, &QCheckBox::toggled, this, [this] { RegelStammvereine(); });
        }
    connect(GeburtstageCheck, &QCheckBox::toggled, this, [this] { RegelStammvereine(); });
    v->addWidget(ereignisse);

    auto* unten = new QHBoxLayout;
    // The club group's items, value and visibility are filled in FelderInControls from the club
    // data. Its validity rule needs at least one club ticked.
    StammvereineGroup = new TCheckGroup(s);
    StammvereineGroup->setObjectName(QStringLiteral("StammvereineGroup"));
    StammvereineGroup->setTitle(QStringLiteral("Stammvereine"));
    unten->addWidget(StammvereineGroup);

    auto* optionen = Gruppe(s, QStringLiteral("Optionen"));
    Raster r(optionen);
    r.box(AuchInaktiveCheck = Box(optionen, "AuchInaktiveCheck", QStringLiteral("auch Inaktive anzeigen"),
              &EinstellungsTyp::KalenderInaktive));
    AnzahlTageVorherEdit = Zahl(optionen, "AnzahlTageVorherEdit");
    r.zeile(QStringLiteral("Tage vorher anzeigen"), AnzahlTageVorherEdit);
    AnzahlTageNachherEdit = Zahl(optionen, "AnzahlTageNachherEdit");
    r.zeile(QStringLiteral("Tage nachher anzeigen"), AnzahlTageNachherEdit);
    r.box(AlteErgebnisseLoeschenCheck = Box(optionen, "AlteErgebnisseLoeschenCheck",
              QStringLiteral("alte eigene Ereignisse löschen"), &EinstellungsTyp::KalenderAlteEintraegeLoeschen));
    r.box(MailsMitTextGenerierenCheck = Box(optionen, "MailsMitTextGenerierenCheck",
              QStringLiteral("Mails mit Text generieren"), &EinstellungsTyp::KalenderMailsMitTextGenerieren));
    unten->addWidget(optionen, 1);
    v->addLayout(unten);
    v->addStretch(1);
}

void TOptionenDialog::ErzeugeEMail(QWidget* s)
{
    auto* v = new QVBoxLayout(s);
    auto* server = Gruppe(s, QStringLiteral("SMTP-Server"));
    Raster r1(server);
    ServernameEdit = Edit(server, "ServernameEdit");
    r1.zeile(QStringLiteral("Servername"), ServernameEdit);
    // The port edit is given 80 pixels instead of the default 60.
    ServerportEdit = Zahl(server, "ServerportEdit", 80);
    r1.zeile(QStringLiteral("Serverport"), ServerportEdit);
    UsernameEdit = Edit(server, "UsernameEdit");
    r1.zeile(QStringLiteral("Username"), UsernameEdit);
    PasswortEdit = Edit(server, "PasswortEdit");
    // The mail password keeps its spaces, and the stored one is never shown: FelderInControls
    // leaves this edit empty and only sets a placeholder.
    PasswortEdit->Trimmen = false;
    PasswortEdit->setEchoMode(QLineEdit::Password);
    PasswortEntfernenBtn = Knopf(server, "PasswortEntfernenBtn", QStringLiteral("Passwort entfernen"));
    r1.zeile(
        Beschriftung(server, QStringLiteral("Passwort"), PasswortEdit), MitKnopf(PasswortEdit, PasswortEntfernenBtn));
    r1.box(PasswortMailCheck = Box(server, "PasswortMailCheck", QStringLiteral("Passwort anzeigen"), nullptr));
    PasswortMailCheck->SetAenderungAnzeigen(false);
    // The mail page's boxes have no field. SchreibeMailFelder writes them, so that a test mail can
    // write just this page.
    r1.box(TLSVerwendenCheck = Box(server, "TLSVerwendenCheck", QStringLiteral("TLS verwenden"), nullptr));
    v->addWidget(server);

    auto* vorgaben = Gruppe(s, QStringLiteral("Vorgaben"));
    Raster r2(vorgaben);
    r2.box(KopieCheck = Box(vorgaben, "KopieCheck", QStringLiteral("Kopie an die eigene E-Mail Adresse"), nullptr));
    r2.box(NurMailCheck = Box(vorgaben, "NurMailCheck", QStringLiteral("nur E-Mail in der Empfängerliste"), nullptr));
    SignaturdateiEdit = Edit(vorgaben, "SignaturdateiEdit");
    SignaturBtn = Knopf(vorgaben, "SignaturBtn", QStringLiteral("Signaturdatei"));
    r2.zeile(Beschriftung(vorgaben, QStringLiteral("Signaturdatei"), SignaturdateiEdit), SignaturdateiEdit);
    // rowCount() - 1 is the row that zeile has just added, so the button lands next to the
    // signature edit.
    r2.grid()->addWidget(SignaturBtn, r2.grid()->rowCount() - 1, 2);
    r2.box(EmpfangsbestaetigungCheck
        = Box(vorgaben, "EmpfangsbestaetigungCheck", QStringLiteral("Empfangsbestätigung anfordern"), nullptr));
    r2.box(BCCEmpfaengerCheck
        = Box(vorgaben, "BCCEmpfaengerCheck", QStringLiteral("BCC bei mehreren Empfängern"), nullptr));
    v->addWidget(vorgaben);

    auto* absender = Gruppe(s, QStringLiteral("Absender"));
    auto* h = new QHBoxLayout(absender);
    // There are no sender fields on this page. The sender comes from the contact, which
    // AnsprechpartnerBtn edits and which Verein reloads.
    AbsenderLabel = new QLabel(QStringLiteral("Name und E-Mail-Adresse des Absenders werden vom Ansprechpartner "
                                              "übernommen."),
        absender);
    AbsenderLabel->setObjectName(QStringLiteral("AbsenderLabel"));
    AbsenderLabel->setWordWrap(true);
    h->addWidget(AbsenderLabel, 1);
    AnsprechpartnerBtn = Knopf(absender, "AnsprechpartnerBtn", QStringLiteral("Ansprechpartner bearbeiten"));
    h->addWidget(AnsprechpartnerBtn);
    v->addWidget(absender);

    auto* knoepfe = new QHBoxLayout;
    EMailTestenBtn = Knopf(s, "EMailTestenBtn", QStringLiteral("E-Mail testen"));
    knoepfe->addWidget(EMailTestenBtn);
    knoepfe->addStretch(1);
    v->addLayout(knoepfe);
    v->addStretch(1);

    // The casts give the initializer list a single element type. All four fields share one
    // validity rule, so every edit refreshes the OK button as well as test-mail readiness.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ServernameEdit), static_cast<QLineEdit*>(ServerportEdit),
             static_cast<QLineEdit*>(UsernameEdit), static_cast<QLineEdit*>(PasswortEdit)})
        connect(e, &QLineEdit::textChanged, this, [this] {
            RegelTestMail();
            AktualisiereOkButton();
        });
    connect(PasswortMailCheck, &QCheckBox::toggled, this,
        [this] { ZeigePasswortImKlartext(PasswortMailCheck, PasswortEdit); });
    // Removing is only recorded here. The stored password is cleared when SchreibeMailFelder runs.
    connect(PasswortEntfernenBtn, &QPushButton::clicked, this, [this] { PasswortEntfernenBtnClick(); });
    connect(SignaturBtn, &QPushButton::clicked, this,
        [this] { WaehleDatei(SignaturdateiEdit, QStringLiteral("Alle Dateien (*.*)|*.*")); });
    connect(EMailTestenBtn, &QPushButton::clicked, this, [this] { EMailTestenBtnClick(); });
    connect(AnsprechpartnerBtn, &QPushButton::clicked, this, [this] { AnsprechpartnerBtnClick(); });
}

void TOptionenDialog::ErzeugeBackup(QWidget* s)
{
    auto* v = new QVBoxLayout(s);
    auto* gruppe = Gruppe(s, QStringLiteral("Backup"));
    auto* grid = new QGridLayout(gruppe);
    BackupCheck = Box(gruppe, "BackupCheck", QStringLiteral("automatisches Backup"), &EinstellungsTyp::Backup);
    // The backup box spans all four columns. Below it the path fills columns 1 and 2, and the
    // interval row uses column 2 for its unit label.
    grid->addWidget(BackupCheck, 0, 0, 1, 4);
    BackupPfadEdit = Edit(gruppe, "BackupPfadEdit");
    BackupPfadLabel = Beschriftung(gruppe, QStringLiteral("Pfad"), BackupPfadEdit);
    BackupPfadBtn = Knopf(gruppe, "BackupPfadBtn", QStringLiteral("Auswählen"));
    grid->addWidget(BackupPfadLabel, 1, 0);
    grid->addWidget(BackupPfadEdit, 1, 1, 1, 2);
    grid->addWidget(BackupPfadBtn, 1, 3);
    BackupIntervallEdit = Zahl(gruppe, "BackupIntervallEdit");
    BackupIntervallLabel = Beschriftung(gruppe, QStringLiteral("Intervall"), BackupIntervallEdit);
    BackupTageLabel = new QLabel(QStringLiteral("Tage"), gruppe);
    grid->addWidget(BackupIntervallLabel, 2, 0);
    grid->addWidget(BackupIntervallEdit, 2, 1);
    grid->addWidget(BackupTageLabel, 2, 2);
    // Column 2 takes the extra width, so the path edit grows and the interval edit and unit label
    // stay narrow.
    grid->setColumnStretch(2, 1);
    BackupPfadEdit->setMinimumWidth(300);
    v->addWidget(gruppe);
    v->addStretch(1);

    // The rules for path and interval only apply while backup is ticked, so RegelBackup also
    // refreshes the OK button.
    connect(BackupCheck, &QCheckBox::toggled, this, [this] { RegelBackup(); });
    connect(BackupPfadBtn, &QPushButton::clicked, this, [this] {
        WaehleOrdner(BackupPfadEdit,
            QStringLiteral("Bitte wählen Sie das Verzeichnis, in das die Backup-Datei gespeichert werden soll:"));
    });
}

void TOptionenDialog::ErzeugeMeldungen(QWidget* s)
{
    auto* v = new QHBoxLayout(s);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    v->addLayout(links, 1);
    v->addLayout(rechts, 1);

    auto* mail = Gruppe(s, QStringLiteral("Meldungen zusätzlich mailen an ..."));
    auto* mv = new QVBoxLayout(mail);
    AdressenList = new TLabeledListbox(mail);
    AdressenList->setObjectName(QStringLiteral("AdressenList"));
    // With extended selection, several addresses can be removed at once.
    AdressenList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AdressenList->SetBeschriftung(std::make_unique<TAdressenListboxBeschriftung>());
    AdressenList->setMinimumHeight(110);
    mv->addWidget(AdressenList, 1);
    mv->addSpacing(AdressenList->StatusLabel()->sizeHint().height() + 2); // room for the status line
    auto* knoepfe = new QHBoxLayout;
    AdressenBtn = Knopf(mail, "AdressenBtn", QStringLiteral("Adressen"));
    ManuellBtn = Knopf(mail, "ManuellBtn", QStringLiteral("Manuell"));
    LoeschenBtn = Knopf(mail, "LoeschenBtn", QStringLiteral("Löschen"));
    for (QPushButton* b : {AdressenBtn, ManuellBtn, LoeschenBtn})
        knoepfe->addWidget(b);
    mv->addLayout(knoepfe);
    // The context menu repeats the three buttons. Its delete entry is enabled only while something
    // is selected, and that is checked every time the menu opens.
    AdressenMenu = new QMenu(AdressenList);
    AdressenMenu->setObjectName(QStringLiteral("AdressenMenu"));
    AdressenMenu->addAction(QStringLiteral("Adressen"), this, [this] { AdressenBtnClick(); });
    AdressenMenu->addAction(QStringLiteral("Manuell"), this, [this] { ManuellBtnClick(); });
    QAction* loeschen = AdressenMenu->addAction(QStringLiteral("Löschen"), this, [this] { LoeschenBtnClick(); });
    AdressenList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The click position is relative to the list's viewport, so it is mapped from there to global
    // coordinates for the popup.
    connect(AdressenList, &QWidget::customContextMenuRequested, this, [this, loeschen](const QPoint& p) {
        loeschen->setEnabled(!AdressenList->selectedItems().isEmpty());
        AdressenMenu->popup(AdressenList->viewport()->mapToGlobal(p));
    });
    connect(AdressenBtn, &QPushButton::clicked, this, [this] { AdressenBtnClick(); });
    connect(ManuellBtn, &QPushButton::clicked, this, [this] { ManuellBtnClick(); });
    connect(LoeschenBtn, &QPushButton::clicked, this, [this] { LoeschenBtnClick(); });
    connect(AdressenList, &QListWidget::itemSelectionChanged, this, [this] { RegelLoeschen(); });
    links->addWidget(mail, 1);

    KontrolleVorDemMailversandGroup = new TCheckGroup(s);
    KontrolleVorDemMailversandGroup->setObjectName(QStringLiteral("KontrolleVorDemMailversandGroup"));
    KontrolleVorDemMailversandGroup->setTitle(QStringLiteral("Kontrolle vor dem Mailversand auf ..."));
    // Each item is one bit of the group's value, which ControlsInFelder stores in a byte.
    KontrolleVorDemMailversandGroup->SetItems({QStringLiteral("fehlende Registrierungen"),
        QStringLiteral("abgelaufene Jahreslizenzen"), QStringLiteral("abgelaufene Sportgesundheiten")});
    links->addWidget(KontrolleVorDemMailversandGroup);
    MeldungsdateienGroup = new TCheckGroup(s);
    MeldungsdateienGroup->setObjectName(QStringLiteral("MeldungsdateienGroup"));
    MeldungsdateienGroup->setTitle(QStringLiteral("Meldungsdateien für den Mailversand nach ..."));
    MeldungsdateienGroup->SetItems(
        {QStringLiteral("DSV6-Standard"), QStringLiteral("DSV7-Standard"), QStringLiteral("LENEX-Standard")});
    links->addWidget(MeldungsdateienGroup);
    for (TCheckGroup* g : {KontrolleVorDemMailversandGroup, MeldungsdateienGroup})
        g->setMinimumHeight(CheckGroupHoehe(g, g->ButtonCount()));

    auto* optionen = Gruppe(s, QStringLiteral("Optionen"));
    Raster r(optionen);
    r.box(MeldeDateiGezipptCheck = Box(optionen, "MeldeDateiGezipptCheck", QStringLiteral("Meldungsdateien gezippt"),
              &EinstellungsTyp::MeldeDateiGezippt));
    LenexDateiStandardCombo = Combo(
        optionen, "LenexDateiStandardCombo", {QStringLiteral("LENEX 2-Standard"), QStringLiteral("LENEX 3-Standard")});
    r.zeile(QStringLiteral("Lenex-Datei"), LenexDateiStandardCombo);
    r.box(MeldungsstatistikenCheck = Box(optionen, "MeldungsstatistikenCheck",
              QStringLiteral("Meldungsstatistiken anlegen"), &EinstellungsTyp::MeldungsStatistiken));
    ZwischenzeitenCombo = Combo(optionen, "ZwischenzeitenCombo",
        {QStringLiteral("ohne"), QStringLiteral("800m"), QStringLiteral("400m"), QStringLiteral("200m"),
            QStringLiteral("100m")});
    r.zeile(QStringLiteral("Zwischenzeiten auflisten ab"), ZwischenzeitenCombo);
    MeldedateienFormatCombo
        = Combo(optionen, "MeldedateienFormatCombo", {QStringLiteral("TXT-Format"), QStringLiteral("PDF-Format")});
    r.zeile(QStringLiteral("Meldungsformulare im "), MeldedateienFormatCombo);
    r.box(MeldungsversandAnzeigenCheck = Box(optionen, "MeldungsversandAnzeigenCheck",
              QStringLiteral("Meldungsversand anzeigen"), &EinstellungsTyp::MeldungsversandAnzeigen));
    TechnikuebungenMitzaehlenCheck = Box(optionen, "TechnikuebungenMitzaehlenCheck",
        QStringLiteral("Technikübungen zählen bei der Berechnung der Anzahl Starts pro Tag"),
        &EinstellungsTyp::TechnikuebungenZaehlenFuerStartsProTag);
    r.box(TechnikuebungenMitzaehlenCheck);
    NurTeilnehmendeAktiveInStaffelOptimierungCheck = Box(optionen, "NurTeilnehmendeAktiveInStaffelOptimierungCheck",
        QStringLiteral("nur teilnehmende Aktive in der Staffeloptimierung berücksichtigen"),
        &EinstellungsTyp::NurTeilnehmendeAktiveInStaffelOptimierung);
    r.box(NurTeilnehmendeAktiveInStaffelOptimierungCheck);
    rechts->addWidget(optionen);

    auto* unterschrift = Gruppe(s, QStringLiteral("Unterschriften-Datei für Meldebogen"));
    Raster r2(unterschrift);
    UnterschriftDateiEdit = Edit(unterschrift, "UnterschriftDateiEdit");
    UnterschriftDateiBtn = Knopf(unterschrift, "UnterschriftDateiBtn", QStringLiteral("Auswählen"));
    r2.zeile(Beschriftung(unterschrift, QStringLiteral("Bild-Datei"), UnterschriftDateiEdit), UnterschriftDateiEdit);
    r2.grid()->addWidget(UnterschriftDateiBtn, 0, 2);
    rechts->addWidget(unterschrift);

    auto* mannschaft = Gruppe(s, QStringLiteral("Standard-Mannschaft für Meldungen"));
    Raster r3(mannschaft);
    // The items come from FuelleMeldeMannschaften, and each item's data carries the object value
    // that is stored in MannschaftMeldungen.
    MannschaftenCombo = Combo(mannschaft, "MannschaftenCombo", {});
    TextListe mannschaften;
    FuelleMeldeMannschaften(mannschaften);
    for (const TextListenEintrag& m : mannschaften)
        MannschaftenCombo->addItem(m.text, m.objekt);
    r3.box(MannschaftenCombo);
    rechts->addWidget(mannschaft);
    rechts->addStretch(1);

    connect(UnterschriftDateiBtn, &QPushButton::clicked, this, [this] {
        WaehleDatei(UnterschriftDateiEdit,
            QStringLiteral("Bild-Dateien (*.jpg;*.jpeg;*.bmp;*.png;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.png;"
                           "*.ico;*.emf;*.wmf"));
    });
}

void TOptionenDialog::ErzeugeSonstiges(QWidget* s)
{
    auto* v = new QHBoxLayout(s);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    v->addLayout(links, 1);
    v->addLayout(rechts, 1);
    // The same image filter is captured by value in both picture buttons' handlers, including the
    // print page's DruckBildBtn.
    const QString bildFilter = QStringLiteral(
        "Bild-Dateien (*.jpg;*.jpeg;*.bmp;*.png;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.png;*.ico;*.emf;*.wmf");

    auto* bild = Gruppe(s, QStringLiteral("Hintergrundbild"));
    Raster r1(bild);
    BildDateiEdit = Edit(bild, "BildDateiEdit");
    MonitorBildBtn = Knopf(bild, "MonitorBildBtn", QStringLiteral("Auswählen"));
    r1.zeile(Beschriftung(bild, QStringLiteral("Bild-Datei"), BildDateiEdit), BildDateiEdit);
    r1.grid()->addWidget(MonitorBildBtn, 0, 2);
    AnpassenCheck = Box(
        bild, "AnpassenCheck", QStringLiteral("Bild an die Größe des Programms anpassen"), &EinstellungsTyp::Anpassen);
    // The fit-to-window box spans all three columns of row 1, below the file row.
    r1.grid()->addWidget(AnpassenCheck, 1, 0, 1, 3);
    links->addWidget(bild);

    auto* mitte = new QHBoxLayout;
    StandardAusgabeRadio = new TTavoRadioGroup(s);
    StandardAusgabeRadio->setObjectName(QStringLiteral("StandardAusgabeRadio"));
    StandardAusgabeRadio->setTitle(QStringLiteral("Standard-Ausgabe"));
    // The items' texts are what gets stored: ControlsInFelder saves the chosen text cut to 10
    // characters.
    StandardAusgabeRadio->SetItems(AusgabeEintraege(false));
    StandardAusgabeRadio->SetColumns(2);
    mitte->addWidget(StandardAusgabeRadio, 1);
    ZeitraumRadio = new TTavoRadioGroup(s);
    ZeitraumRadio->setObjectName(QStringLiteral("ZeitraumRadio"));
    ZeitraumRadio->setTitle(QStringLiteral("Zeitraum"));
    ZeitraumRadio->SetItems({QStringLiteral("Saison"), QStringLiteral("Jahr")});
    mitte->addWidget(ZeitraumRadio, 1);
    links->addLayout(mitte);

    auto* namen = Gruppe(s, QStringLiteral("Namenoptionen"));
    Raster r2(namen);
    SortierungCombo = Combo(namen, "SortierungCombo", {QStringLiteral("Vornamen"), QStringLiteral("Nachnamen")});
    r2.zeile(QStringLiteral("Sortierung nach"), SortierungCombo);
    r2.box(MitKommaCheck = Box(namen, "MitKommaCheck", QStringLiteral("Name mit Komma"), &EinstellungsTyp::MitKomma));
    r2.box(GrossbuchstabenCheck = Box(namen, "GrossbuchstabenCheck", QStringLiteral("Nachname in Großbuchstaben"),
               &EinstellungsTyp::Grossbuchstaben));
    r2.box(StaffelbezeichnungenCheck = Box(namen, "StaffelbezeichnungenCheck",
               QStringLiteral("Staffelbezeichnung mit Jahrgangsangaben"), &EinstellungsTyp::Staffelbezeichnungen));
    links->addWidget(namen);

    auto* verein = Gruppe(s, QStringLiteral("vorgegebener Verein"));
    Raster r5(verein);
    VereinsCombo = Combo(verein, "VereinsCombo", {});
    r5.box(VereinsCombo);
    links->addWidget(verein);
    links->addStretch(1);

    auto* html = Gruppe(s, QStringLiteral("HTML"));
    Raster r3(html);
    CSSDateiEdit = Edit(html, "CSSDateiEdit");
    CSSDateiBtn = Knopf(html, "CSSDateiBtn", QStringLiteral("CSS-Datei"));
    r3.zeile(Beschriftung(html, QStringLiteral("CSS-Datei"), CSSDateiEdit), CSSDateiEdit);
    r3.grid()->addWidget(CSSDateiBtn, 0, 2);
    AlsIncludeCheck
        = Box(html, "AlsIncludeCheck", QStringLiteral("Als Include-Datei"), &EinstellungsTyp::HTMLAlsInclude);
    ZentriertCheck = Box(
        html, "ZentriertCheck", QStringLiteral("Layout auf der Seite zentrieren"), &EinstellungsTyp::HTMLZentriert);
    r3.grid()->addWidget(AlsIncludeCheck, 1, 0, 1, 3);
    r3.grid()->addWidget(ZentriertCheck, 2, 0, 1, 3);
    rechts->addWidget(html);

    auto* anzeige = Gruppe(s, QStringLiteral("Anzeige"));
    Raster r4(anzeige);
    StreckenbezeichnungenCombo = Combo(anzeige, "StreckenbezeichnungenCombo",
        {QStringLiteral("Lage vor der Längenangabe (z.B. F 100)"),
            QStringLiteral("Lage nach der Längenangabe (z.B. 100 F)")});
    r4.zeile(QStringLiteral("Streckenbezeichnungen"), StreckenbezeichnungenCombo);
    DateifilterCombo = Combo(anzeige, "DateifilterCombo",
        {QStringLiteral("LENEX-Dateien"), QStringLiteral("DSV 5-Dateien"), QStringLiteral("DSV 6-Dateien"),
            QStringLiteral("DSV 7-Dateien"), QStringLiteral("Alle Dateien")});
    r4.zeile(QStringLiteral("Anzeige Dateifilter"), DateifilterCombo);
    r4.box(OptimierungUeberarbeitenCheck = Box(anzeige, "OptimierungUeberarbeitenCheck",
               QStringLiteral("Optimierungsdaten überarbeiten"), &EinstellungsTyp::OptimierungUeberarbeiten));
    r4.box(VereinsuebersichtNachGeschlechtGetrenntCheck = Box(anzeige, "VereinsuebersichtNachGeschlechtGetrenntCheck",
               QStringLiteral("Aktive in der Vereinsübersicht nach Geschlecht getrennt auflisten"),
               &EinstellungsTyp::VereinsuebersichtNachGeschlechtGetrennt));
    rechts->addWidget(anzeige);

    auto* ausgabe = Gruppe(s, QStringLiteral("Ausgabeverzeichnis"));
    Raster r6(ausgabe);
    AusgabeverzeichnisEdit = Edit(ausgabe, "AusgabeverzeichnisEdit");
    AusgabeverzeichnisBtn = Knopf(ausgabe, "AusgabeverzeichnisBtn", QStringLiteral("Auswählen"));
    r6.layout(MitKnopf(AusgabeverzeichnisEdit, AusgabeverzeichnisBtn));
    rechts->addWidget(ausgabe);
    rechts->addStretch(1);

    // activated fires only for a choice made by the user, so only such a choice unticks the comma
    // box. FelderInControls calls RegelSortierung(false) itself.
    connect(SortierungCombo, &QComboBox::activated, this, [this] { RegelSortierung(true); });
    connect(ZeitraumRadio, &TTavoRadioGroup::OnClick, this, [this] { RegelZeitraum(); });
    connect(
        MonitorBildBtn, &QPushButton::clicked, this, [this, bildFilter] { WaehleDatei(BildDateiEdit, bildFilter); });
    // This connects a button from the print page. The page order in the constructor guarantees
    // that it already exists.
    connect(DruckBildBtn, &QPushButton::clicked, this, [this, bildFilter] { WaehleDatei(DruckbildEdit, bildFilter); });
    connect(CSSDateiBtn, &QPushButton::clicked, this,
        [this] { WaehleDatei(CSSDateiEdit, QStringLiteral("CSS-Dateien (*.css)|*.css")); });
    connect(AusgabeverzeichnisBtn, &QPushButton::clicked, this,
        [this] { WaehleOrdner(AusgabeverzeichnisEdit, QStringLiteral("Bitte wählen Sie das Ausgabeverzeichnis :")); });
}

// ---- Validity ---------------------------------------------------------------------------------

void TOptionenDialog::RegistriereGueltigkeit()
{
    // Each of the five file edits is valid while empty or while it names an existing file.
    for (TTavoEdit* e : {SignaturdateiEdit, BildDateiEdit, CSSDateiEdit, DruckbildEdit, UnterschriftDateiEdit})
        e->SetIsValid([e](QWidget*) { return DateiGueltig(e); });
    // The interval only matters while backup is ticked, and it then has to lie between 1 and 31
    // days.
    BackupIntervallEdit->SetIsValid([this](QWidget*) {
        return !BackupCheck->isChecked() || (BackupIntervallEdit->Value() > 0 && BackupIntervallEdit->Value() <= 31);
    });
    // While backup is ticked, the path has to name an existing folder. An empty path fails this
    // check.
    BackupPfadEdit->SetIsValid(
        [this](QWidget*) { return !BackupCheck->isChecked() || QFileInfo(BackupPfadEdit->text()).isDir(); });
    StatistikPlatzEdit->SetIsValid([this](QWidget*) { return StatistikPlatzEdit->Value() > 0; });
    RanglistePlatzEdit->SetIsValid([this](QWidget*) { return RanglistePlatzEdit->Value() > 0; });
    // At most 31 days also here, so that OK cannot take a value the leave check refused.
    AnzahlTageVorherEdit->SetIsValid(
        [this](QWidget*) { return AnzahlTageVorherEdit->Value() > 0 && AnzahlTageVorherEdit->Value() <= 31; });
    // This allows from 0 up to 31 days after, while days before have to be at least 1.
    AnzahlTageNachherEdit->SetIsValid([this](QWidget*) { return AnzahlTageNachherEdit->Value() <= 31; });

    // All four server fields count as filled together or empty together. A password stored earlier
    // and not marked for removal counts as filled even when the edit is empty.
    auto mailRegel = [this](QWidget*) {
        const bool server = !ServernameEdit->text().isEmpty();
        const bool port = ServerportEdit->Value() > 0;
        const bool user = !UsernameEdit->text().isEmpty();
        const bool passwort = HatMailPasswort();
        // For example, server, port 25 and user filled with no password typed or stored makes all
        // four edits invalid. Clearing all four makes them valid again.
        return (server && port && user && passwort) || (!server && !port && !user && !passwort);
    };
    ServernameEdit->SetIsValid(mailRegel);
    ServerportEdit->SetIsValid(mailRegel);
    UsernameEdit->SetIsValid(mailRegel);
    PasswortEdit->SetIsValid(mailRegel);

    // Both empty keeps a stored start password.
    auto loginRegel = [this](QWidget* sender) {
        // The rule is shared by both edits, and the edit being checked is passed as sender.
        auto* e = static_cast<QLineEdit*>(sender);
        if (m_hatStartPasswort && LoginEdit->text().isEmpty() && WiederholungEdit->text().isEmpty())
            return true;
        // The checked edit needs at least 6 characters, and the two edits must match. A match
        // means the other edit passes the length test too.
        return e->text().size() >= 6 && LoginEdit->text() == WiederholungEdit->text();
    };
    LoginEdit->SetIsValid(loginRegel);
    WiederholungEdit->SetIsValid(loginRegel);

    // At least one bit has to be set, so at least one club or one file format is ticked.
    StammvereineGroup->SetIsValid([this](QWidget*) { return StammvereineGroup->Value() != 0; });
    MeldungsdateienGroup->SetIsValid([this](QWidget*) { return MeldungsdateienGroup->Value() != 0; });
}

// The dialog adds no checks across controls, so only the rules of the single controls decide.
bool TOptionenDialog::IstGesamtZulaessig()
{
    return true;
}

// ---- Fields and controls ----------------------------------------------------------------------

void TOptionenDialog::FelderInControls(const EinstellungsTyp& e)
{
    // Boxes with a direct field are set first. RegelNurBestzeiten below reads NurBestzeitenCheck,
    // which this loop sets.
    for (const auto& [box, feld] : m_boxen)
        box->setChecked(e.*feld);

    // Allgemein
    const bool mehrereVereine = HatMehrereVereine();
    // The combo is hidden with only one club, but its index is still set from RekordeFuerSG and
    // written back.
    RekordCombo->setCurrentIndex(e.RekordeFuerSG ? 1 : 0);
    RekordCombo->setVisible(mehrereVereine);
    RekordLabel->setVisible(mehrereVereine);
    // The stored Login is never shown. The edits stay empty with the hint "unverändert", and
    // loginRegel accepts both empty as "keep it".
    m_hatStartPasswort = !e.Login.isEmpty();
    AbfrageStartenCheck->setChecked(m_hatStartPasswort);
    LoginEdit->clear();
    WiederholungEdit->clear();
    const QString hinweis = m_hatStartPasswort ? QStringLiteral("unverändert") : QString();
    LoginEdit->setPlaceholderText(hinweis);
    WiederholungEdit->setPlaceholderText(hinweis);
    // A stored value above the list is capped at its last entry.
    BerechnungWertungCombo->setCurrentIndex(std::min<int>(e.BerechnungWertung, 3));
    StatistikPlatzEdit->SetValue(e.StatistikPlatz);
    MastersTabelleCombo->setCurrentIndex(std::min<int>(e.MastersTabelleBahn, 2));
    BerechnungRanglisteCombo->setCurrentIndex(std::min<int>(e.BerechnungBestzeiten, 3));
    RanglistePlatzEdit->SetValue(e.RanglistePlatz);
    // findText gives -1 for a number that is not in the list, which leaves the combo without a
    // selection.
    ListenEintraegeCombo->setCurrentIndex(ListenEintraegeCombo->findText(QString::number(e.ListenEintraege)));
    // With "nur Bestzeiten" all four split-time boxes are disabled and unticked. Otherwise they
    // are enabled first, and RegelZwischenzeiten(true) gives each enabled dependent box its stored
    // value.
    if (e.NurBestzeiten)
        RegelNurBestzeiten();
    else {
        for (QCheckBox* b : {ZwischenzeitenVerwaltenCheck, ZwischenzeitenInBestzeitenCheck,
                 ZwischenzeitenInRekordenCheck, ZwischenzeitenAlsNachweisCheck})
            b->setEnabled(true);
        ZwischenzeitenVerwaltenCheck->setChecked(e.ZwischenzeitenVerwalten);
        RegelZwischenzeiten(true);
    }
    // This only brings the password controls' enabled state in line with the box. The edits have
    // already been cleared above.
    RegelStarten(false);

    // Drucker
    const int drucker = DruckerCombo->findText(e.Druckertreiber, Qt::MatchFixedString);
    // MatchFixedString compares without regard to case. An unknown driver falls back to the first
    // printer, and an empty list leaves no selection.
    DruckerCombo->setCurrentIndex(drucker >= 0 ? drucker : (DruckerCombo->count() > 0 ? 0 : -1));
    DruckbildEdit->setText(e.Hintergrundbild);
    DruckbildCombo->setCurrentIndex(std::min<int>(e.HintergrundbildArt, 3));

    // Kalender
    VereinsCheckGroupZustand vereine;
    // The helper gives the club entries, the ticked bits and whether the group is shown. The
    // height is then fitted to the number of entries.
    FuelleVereinsCheckGroup(vereine, e.KalenderStammvereine);
    StammvereineGroup->SetItems(vereine.eintraege);
    StammvereineGroup->SetValue(Cardinal(vereine.wert));
    StammvereineGroup->setVisible(vereine.sichtbar);
    StammvereineGroup->setMinimumHeight(CheckGroupHoehe(StammvereineGroup, int(vereine.eintraege.size())));
    AnzahlTageVorherEdit->SetValue(e.KalenderTageVorher);
    AnzahlTageNachherEdit->SetValue(e.KalenderTageNachher);
    RegelStammvereine();

    // E-Mail
    ServernameEdit->setText(e.Servername);
    // The port is taken as text. The validity rule reads it through Value, so text that is not a
    // number fails there.
    ServerportEdit->setText(e.Serverport);
    UsernameEdit->setText(e.Username);
    // The stored password is only remembered as "present". A removal that was marked earlier is
    // cancelled when the controls are filled again.
    m_hatMailPasswort = !e.Passwort.isEmpty();
    m_mailPasswortEntfernen = false;
    PasswortEdit->clear();
    PasswortEdit->setPlaceholderText(
        m_hatMailPasswort ? QStringLiteral("gespeichert, leer lassen zum Behalten") : QString());
    PasswortEntfernenBtn->setEnabled(m_hatMailPasswort);
    TLSVerwendenCheck->setChecked(e.TLS);
    KopieCheck->setChecked(e.KopieAnEigeneAdresse);
    NurMailCheck->setChecked(e.NurMailImEmpfaenger);
    SignaturdateiEdit->setText(e.SignaturDatei);
    EmpfangsbestaetigungCheck->setChecked(e.Empfangsbestaetigung);
    BCCEmpfaengerCheck->setChecked(e.BCCEmpfaenger);

    // Backup
    BackupPfadEdit->setText(e.BackupPfad);
    // RegelBackup follows so the enabled state of the path and interval controls matches
    // BackupCheck.
    BackupIntervallEdit->SetValue(e.BackupIntervall);
    RegelBackup();

    // Meldungen
    AdressenList->clear();
    // The uppercase copy in Grossliste is rebuilt right after the list is refilled, so the two
    // stay in step.
    AdressenList->addItems(e.Mailliste);
    FuelleGrossliste();
    LenexDateiStandardCombo->setCurrentIndex(e.IstLenexDateiDrei ? 1 : 0);
    ZwischenzeitenCombo->setCurrentIndex(std::min<int>(e.ZwischenzeitenBeiMeldungen, 4));
    MeldedateienFormatCombo->setCurrentIndex(e.MeldedateienAlsPDF ? 1 : 0);
    KontrolleVorDemMailversandGroup->SetValue(e.KontrolleVorDemMailversand);
    MeldungsdateienGroup->SetValue(e.Meldungsdateien);
    UnterschriftDateiEdit->setText(e.UnterschriftenDatei);
    // A team that is not found gives index -1, and ControlsInFelder then stores 0.
    MannschaftenCombo->setCurrentIndex(MannschaftenCombo->findData(int(e.MannschaftMeldungen)));
    RegelLoeschen();

    // Sonstiges
    BildDateiEdit->setText(e.BildDatei);
    // The stored text is matched against the radio items by StandardAusgabeIndex.
    StandardAusgabeRadio->SetItemIndex(StandardAusgabeIndex(StandardAusgabeRadio->Items(), e.StandardAusgabe));
    SortierungCombo->setCurrentIndex(e.SortierungNachname ? 1 : 0);
    // false enables the comma box only for sorting by surname and keeps its stored tick.
    RegelSortierung(false);
    CSSDateiEdit->setText(e.CSSDatei);
    StreckenbezeichnungenCombo->setCurrentIndex(e.StreckenBezeichnungen ? 1 : 0);
    DateifilterCombo->setCurrentIndex(std::min<int>(e.DateiFilter, 4));
    ZeitraumRadio->SetItemIndex(e.ZeitraumIstSaison ? 0 : 1);
    RegelZeitraum();
    VereinsComboZustand vc;
    FuelleVereinsCombo(vc);
    VereinsCombo->clear();
    VereinsCombo->addItems(vc.eintraege);
    // The stored index is capped at the last entry. An empty list gives -1, and the stored club is
    // then kept when saving.
    VereinsCombo->setCurrentIndex(std::min<int>(e.DefaultVerein, int(vc.eintraege.size()) - 1));
    VereinsCombo->setEnabled(vc.aktiviert);
    AusgabeverzeichnisEdit->setText(e.AusgabeVerzeichnis);

    // This runs last, since readiness depends on the mail fields and Verein, which are now filled.
    RegelTestMail();
}

// The password depends on three cases. A typed password replaces the stored one, an empty edit
// with removal marked clears it, and otherwise the stored password stays unchanged.
void TOptionenDialog::SchreibeMailFelder(EinstellungsTyp& e) const
{
    e.Servername = ServernameEdit->text();
    e.Serverport = ServerportEdit->text();
    e.Username = UsernameEdit->text();
    if (!PasswortEdit->text().isEmpty())
        e.Passwort = PasswortEdit->text();
    else if (m_mailPasswortEntfernen)
        e.Passwort.clear();
    e.TLS = TLSVerwendenCheck->isChecked();
    e.KopieAnEigeneAdresse = KopieCheck->isChecked();
    e.NurMailImEmpfaenger = NurMailCheck->isChecked();
    e.Empfangsbestaetigung = EmpfangsbestaetigungCheck->isChecked();
    e.BCCEmpfaenger = BCCEmpfaengerCheck->isChecked();
    e.SignaturDatei = SignaturdateiEdit->text();
}

// The values are clamped into their storage width before they are written. For example, a platz of
// 70000 becomes 65535, and -1 becomes 0.
void TOptionenDialog::ControlsInFelder(EinstellungsTyp& e) const
{
    for (const auto& [box, feld] : m_boxen)
        e.*feld = box->isChecked();
    auto byte = [](int wert) { return Byte(std::clamp(wert, 0, 255)); };
    auto word = [](int wert) { return Word(std::clamp(wert, 0, 65535)); };

    // Allgemein
    e.RekordeFuerSG = RekordCombo->currentIndex() == 1;
    // Unticking the box clears Login. Ticking it with a typed password stores that password's
    // hash, and ticking it with empty edits keeps the hash already stored.
    if (!AbfrageStartenCheck->isChecked())
        e.Login.clear();
    else if (!LoginEdit->text().isEmpty())
        e.Login = StartPasswortHash(LoginEdit->text());
    e.BerechnungWertung = byte(BerechnungWertungCombo->currentIndex());
    e.StatistikPlatz = word(StatistikPlatzEdit->Value());
    e.MastersTabelleBahn = byte(MastersTabelleCombo->currentIndex());
    e.BerechnungBestzeiten = byte(BerechnungRanglisteCombo->currentIndex());
    e.RanglistePlatz = word(RanglistePlatzEdit->Value());
    // Reading currentText gives the number itself, not the combo index.
    if (ListenEintraegeCombo->currentIndex() >= 0) // a stored number outside the list stays
        e.ListenEintraege = byte(ListenEintraegeCombo->currentText().toInt());
    // The split-time fields are read straight from the boxes, which the rule methods keep
    // consistent.
    e.ZwischenzeitenVerwalten = ZwischenzeitenVerwaltenCheck->isChecked();
    e.ZwischenzeitenInBestzeiten = ZwischenzeitenInBestzeitenCheck->isChecked();
    e.ZwischenzeitenInRekorden = ZwischenzeitenInRekordenCheck->isChecked();
    e.ZwischenzeitenAlsNachweis = ZwischenzeitenAlsNachweisCheck->isChecked();

    // Drucker
    if (DruckerCombo->count() > 0)
        e.Druckertreiber = DruckerCombo->currentText();
    // With no printers the combo is empty and the stored driver is kept.
    e.Hintergrundbild = DruckbildEdit->text();
    e.HintergrundbildArt = byte(DruckbildCombo->currentIndex());

    // Kalender
    if (!StammvereineGroup->isHidden()) // with one club the stored bits stay
        e.KalenderStammvereine = byte(int(StammvereineGroup->Value()));
    // The value can be 0 to 31 after the leave check, and it fits in a byte.
    e.KalenderTageVorher = byte(AnzahlTageVorherEdit->Value());
    e.KalenderTageNachher = byte(AnzahlTageNachherEdit->Value());

    // The mail fields go through the same writer that the test mail uses, so password handling is
    // the same in both paths.
    SchreibeMailFelder(e);

    // Backup
    e.BackupPfad = BackupPfadEdit->text();
    e.BackupIntervall = byte(BackupIntervallEdit->Value());

    // Meldungen
    e.Mailliste.clear();
    // The addresses are stored in the list's order, including those added in this session.
    for (int i = 0; i < AdressenList->count(); ++i)
        e.Mailliste << AdressenList->item(i)->text();
    e.IstLenexDateiDrei = LenexDateiStandardCombo->currentIndex() == 1;
    e.ZwischenzeitenBeiMeldungen = byte(ZwischenzeitenCombo->currentIndex());
    e.MeldedateienAlsPDF = MeldedateienFormatCombo->currentIndex() == 1;
    e.KontrolleVorDemMailversand = byte(int(KontrolleVorDemMailversandGroup->Value()));
    e.Meldungsdateien = byte(int(MeldungsdateienGroup->Value()));
    e.UnterschriftenDatei = UnterschriftDateiEdit->text();
    // With no team selected, 0 is stored.
    e.MannschaftMeldungen = MannschaftenCombo->currentIndex() >= 0 ? MannschaftenCombo->currentData().toInt() : 0;

    // Sonstiges
    e.BildDatei = BildDateiEdit->text();
    // With no radio selected, the first item is used. value() gives an empty string for an index
    // that is out of range, and the text is cut to 10 characters.
    const int ausgabe = std::max(StandardAusgabeRadio->ItemIndex(), 0);
    e.StandardAusgabe = StandardAusgabeRadio->Items().value(ausgabe).left(10);
    e.SortierungNachname = SortierungCombo->currentIndex() == 1;
    e.CSSDatei = CSSDateiEdit->text();
    e.StreckenBezeichnungen = StreckenbezeichnungenCombo->currentIndex() == 1;
    e.DateiFilter = byte(DateifilterCombo->currentIndex());
    e.ZeitraumIstSaison = ZeitraumRadio->ItemIndex() == 0;
    // The club index is only written while an entry is selected.
    if (VereinsCombo->currentIndex() >= 0)
        e.DefaultVerein = byte(VereinsCombo->currentIndex());
    e.AusgabeVerzeichnis = AusgabeverzeichnisEdit->text();
}

// The controls are written into the live settings and then saved, and the point label is updated
// whatever the save returned. The save result is passed back to the caller.
bool TOptionenDialog::UebernehmeEinstellungen()
{
    ControlsInFelder(*G().Einstellungen);
    const bool ok = SpeichereEinstellungen();
    SetzePunkteBezeichnung();
    return ok;
}

// The snapshot from the constructor replaces the live settings, which also undoes the mail fields
// that EMailTestenBtnClick wrote.
void TOptionenDialog::AenderungenVerwerfen()
{
    // Mail fields written for a test mail do not survive "Abbruch".
    *G().Einstellungen = FEinstellungen;
}

// ---- Show and leave ---------------------------------------------------------------------------

void TOptionenDialog::FormShow()
{
    // Each show opens the first page and runs the rules again, so enabled states, the address copy
    // and the record caption match the controls.
    PageControl1->setCurrentIndex(0);
    RegelBackup();
    FuelleGrossliste();
    RegelZeitraum();
    RegelStammvereine();
    // The hidden divers box is hidden again before the base class shows its controls.
    AuchDiversCheck->hide();
    TEingabeStandardDialog::FormShow();
}

void TOptionenDialog::OnStandardExit(QWidget* control)
{
    // The base handling runs first. The 31-day limit is then reported when the user leaves one of
    // the three day fields.
    TEingabeStandardDialog::OnStandardExit(control);
    if (control == AnzahlTageVorherEdit || control == AnzahlTageNachherEdit || control == BackupIntervallEdit) {
        auto* e = static_cast<TZahlenEdit*>(control);
        // A value of 32 or more shows the error and puts the focus back on the edit. The value
        // itself stays, and the validity rules still reject it.
        if (e->Value() >= 32) {
            Meldungen().fehler(QStringLiteral("Es sind max. 31 Tage erlaubt!"));
            e->setFocus();
        }
    }
}

// ---- Rules ------------------------------------------------------------------------------------

void TOptionenDialog::RegelStarten(bool vonBenutzer)
{
    // The password edits, their labels and the show box are enabled only while the start-password
    // box is ticked.
    const bool an = AbfrageStartenCheck->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> {
             LoginEdit, WiederholungEdit, LoginLabel, WiederholungLabel, PasswortAnzeigenCheck})
        w->setEnabled(an);
    // Only a user untick clears the edits. An untick from code keeps what FelderInControls or the
    // user left there.
    if (!an && vonBenutzer) {
        LoginEdit->clear();
        WiederholungEdit->clear();
        PasswortAnzeigenCheck->setChecked(false);
    }
    // The password rule and the start box depend on each other, so the OK button's state is worked
    // out again here.
    AktualisiereOkButton();
}

// The path and interval controls are enabled only with backup on, and their rules are checked
// again with the new state.
void TOptionenDialog::RegelBackup()
{
    const bool an = BackupCheck->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> {BackupPfadEdit, BackupIntervallEdit, BackupPfadLabel,
             BackupIntervallLabel, BackupTageLabel, BackupPfadBtn})
        w->setEnabled(an);
    AktualisiereOkButton();
}

// Ticking "nur Bestzeiten" disables and unticks all four boxes. Unticking it only enables the top
// box, which stays unticked, and the cascade then keeps its two dependents disabled until the user
// ticks it.
void TOptionenDialog::RegelNurBestzeiten()
{
    const bool frei = !NurBestzeitenCheck->isChecked();
    for (QCheckBox* b : {ZwischenzeitenVerwaltenCheck, ZwischenzeitenInBestzeitenCheck, ZwischenzeitenInRekordenCheck,
             ZwischenzeitenAlsNachweisCheck}) {
        if (!frei) {
            b->setEnabled(false);
            b->setChecked(false);
        }
    }
    ZwischenzeitenVerwaltenCheck->setEnabled(frei);
    RegelZwischenzeiten(false);
}

void TOptionenDialog::RegelZwischenzeiten(bool anfang)
{
    // A box that becomes enabled takes its stored value, a disabled one is unticked, one that stays
    // enabled keeps what the user chose.
    auto setze = [anfang](QCheckBox* b, bool aktiv, bool gespeichert) {
        // For example, when the user ticks "verwalten", the disabled "in Bestzeiten" box becomes
        // enabled and takes its stored value. Had it been enabled already, it would keep the
        // user's tick.
        const bool warAktiv = b->isEnabled();
        b->setEnabled(aktiv);
        if (!aktiv)
            b->setChecked(false);
        else if (anfang || !warAktiv)
            b->setChecked(gespeichert);
    };
    const EinstellungsTyp& s = FEinstellungen;
    const bool verwalten = ZwischenzeitenVerwaltenCheck->isEnabled() && ZwischenzeitenVerwaltenCheck->isChecked();
    setze(ZwischenzeitenInBestzeitenCheck, verwalten, s.ZwischenzeitenInBestzeiten);
    setze(ZwischenzeitenAlsNachweisCheck, verwalten, s.ZwischenzeitenAlsNachweis);
    // This is read after "in Bestzeiten" has been updated, so the records box follows that box's
    // new state and not its old one.
    const bool bestzeiten
        = ZwischenzeitenInBestzeitenCheck->isEnabled() && ZwischenzeitenInBestzeitenCheck->isChecked();
    setze(ZwischenzeitenInRekordenCheck, bestzeiten, s.ZwischenzeitenInRekorden);
}

void TOptionenDialog::RegelSortierung(bool vonBenutzer)
{
    // The comma box can only be used when sorting by surname (index 1). A change made by the user
    // also unticks it.
    MitKommaCheck->setEnabled(SortierungCombo->currentIndex() == 1);
    if (vonBenutzer)
        MitKommaCheck->setChecked(false);
}

void TOptionenDialog::RegelZeitraum()
{
    // Index 1 ("Jahr") gives the caption "Jahresbestzeiten ausweisen", and otherwise it is
    // "Saisonbestzeiten ausweisen".
    const QString wort = ZeitraumRadio->ItemIndex() == 1 ? QStringLiteral("Jahres") : QStringLiteral("Saison");
    JBZAusweisenCheck->setText(wort + QStringLiteral("bestzeiten ausweisen"));
}

void TOptionenDialog::RegelStammvereine()
{
    // The club group is enabled when either the member birthdays or the first "ablaufende" box is
    // ticked. The OK button is refreshed because the group has its own validity rule.
    StammvereineGroup->setEnabled(GeburtstageCheck->isChecked() || AblaufendeChecks.front()->isChecked());
    AktualisiereOkButton();
}

// A password counts as present when one is typed, or when one is stored and has not been marked
// for removal.
bool TOptionenDialog::HatMailPasswort() const
{
    return !PasswortEdit->text().isEmpty() || (m_hatMailPasswort && !m_mailPasswortEntfernen);
}

// The button needs the four server fields, a valid sender address from the club contact and a
// test-mail function. The port is only checked for not being empty here.
void TOptionenDialog::RegelTestMail()
{
    const bool bereit = !ServernameEdit->text().isEmpty() && !ServerportEdit->text().isEmpty()
        && !UsernameEdit->text().isEmpty() && HatMailPasswort() && IstEMailGueltig(Verein.EMail.text());
    EMailTestenBtn->setEnabled(bereit && static_cast<bool>(TestMail()));
}

void TOptionenDialog::RegelLoeschen()
{
    // The delete button follows the selection, and the context menu checks the same condition on
    // its own.
    LoeschenBtn->setEnabled(!AdressenList->selectedItems().isEmpty());
}

// This rebuilds an uppercase copy of every address in list order. Every method that changes the
// list calls it afterwards.
void TOptionenDialog::FuelleGrossliste()
{
    Grossliste.clear();
    for (int i = 0; i < AdressenList->count(); ++i)
        Grossliste << AdressenList->item(i)->text().toUpper();
}

// ---- Buttons ----------------------------------------------------------------------------------

void TOptionenDialog::PasswortEntfernenBtnClick()
{
    // Removal is only marked here: HatMailPasswort now reports no password, and SchreibeMailFelder
    // clears the stored one when saving. The change is reported by hand because the edit may
    // already be empty.
    m_mailPasswortEntfernen = true;
    PasswortEdit->clear();
    PasswortEdit->setPlaceholderText(QStringLiteral("wird beim Speichern entfernt"));
    PasswortEntfernenBtn->setEnabled(false);
    Geaendert(PasswortEdit);
    RegelTestMail();
}

// The addresses already in the list are passed to MailKandidaten. The wait cursor is shown while
// the candidates are gathered, and an empty result shows an error and opens no dialog.
void TOptionenDialog::AdressenBtnClick()
{
    QStringList vorhanden;
    for (int i = 0; i < AdressenList->count(); ++i)
        vorhanden << AdressenList->item(i)->text();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<MailKandidat> kandidaten
        = MailKandidaten(G().Personentabelle, G().MaxPersonenNr, Trainer, Kampfrichter, Verein, vorhanden);
    QApplication::restoreOverrideCursor();
    if (kandidaten.empty()) {
        Meldungen().fehler(QStringLiteral("Es liegen keine weiteren Adressen vor!"));
        return;
    }
    TEinfachAuswahlDlg dlg(this);
    dlg.setWindowTitle(QStringLiteral("Auswahl E-Mail-Adressen"));
    TTavoLabeledListView* liste = dlg.AuswahlListe;
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Column 0 is an empty, hidden column. The name in column 1 and the address in column 2 are
    // shown, and the list is sorted by name.
    liste->setHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("E-Mail")});
    liste->setColumnHidden(0, true);
    liste->setColumnWidth(1, 250);
    liste->setColumnWidth(2, 250);
    liste->SetBeschriftung(std::make_unique<TEMailAuswahlBeschreibung>());
    for (const MailKandidat& k : kandidaten)
        new QTreeWidgetItem(liste, {QString(), k.name, k.adresse});
    liste->SetColumnToSort(1);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Only the addresses in column 2 of the selected rows are added. Cancelling the dialog adds
    // nothing and reports no change.
    for (QTreeWidgetItem* item : liste->selectedItems())
        AdressenList->addItem(item->text(2));
    FuelleGrossliste();
    Geaendert(AdressenList);
}

// Cancelling the input returns without a change. The typed address is trimmed before it is
// checked.
void TOptionenDialog::ManuellBtnClick()
{
    bool ok = false;
    const QString adresse = QInputDialog::getText(this, QStringLiteral("Neue E-Mail-Adresse"),
        QStringLiteral("E-Mail-Adresse"), QLineEdit::Normal, QString(), &ok)
                                .trimmed();
    if (!ok)
        return;
    QStringList vorhanden;
    for (int i = 0; i < AdressenList->count(); ++i)
        vorhanden << AdressenList->item(i)->text();
    // PruefeManuelleMailAdresse returns an empty string for an acceptable address, and otherwise
    // the message that is shown. In that case nothing is added.
    if (const QString fehler = PruefeManuelleMailAdresse(vorhanden, adresse); !fehler.isEmpty()) {
        Meldungen().fehler(fehler);
        return;
    }
    AdressenList->addItem(adresse);
    FuelleGrossliste();
    Geaendert(AdressenList);
}

// The selected rows are collected in ascending order, together with their texts for the question.
void TOptionenDialog::LoeschenBtnClick()
{
    QList<int> zeilen;
    QStringList texte;
    for (int i = 0; i < AdressenList->count(); ++i)
        if (AdressenList->item(i)->isSelected()) {
            zeilen << i;
            texte << AdressenList->item(i)->text();
        }
    if (zeilen.isEmpty())
        return;
    // Whether to ask depends on the setting stored in the live settings, not on the dialog's
    // unsaved box.
    if (G().Einstellungen->AbfrageLoeschen && !Meldungen().frage(MailadressenLoeschFrage(texte, AdressenList->count())))
        return;
    // Rows are taken from the back, so the earlier indexes stay valid. With rows 1 and 3, taking 1
    // first would move row 3 to 2. takeItem gives the item back to the caller, which deletes it.
    for (auto it = zeilen.crbegin(); it != zeilen.crend(); ++it)
        delete AdressenList->takeItem(*it);
    FuelleGrossliste();
    LoeschenBtn->setEnabled(false);
    Geaendert(AdressenList);
}

// The unsaved mail fields are written into the live settings so the test function uses them. On
// cancel, AenderungenVerwerfen restores the snapshot, and on OK, ControlsInFelder writes them
// again.
void TOptionenDialog::EMailTestenBtnClick()
{
    if (!TestMail())
        return;
    SchreibeMailFelder(*G().Einstellungen);
    TestMail()(this, Verein);
}

void TOptionenDialog::AnsprechpartnerBtnClick()
{
    // After a successful edit the contact is reloaded into Verein, because the sender address that
    // RegelTestMail checks comes from it.
    if (BearbeiteAnsprechpartner(1, this)) {
        LadeVereinsKontakt(Verein, true);
        RegelTestMail();
    }
}

// The dialog opens in the folder of the current path. Cancelling returns an empty string and
// leaves the edit unchanged.
void TOptionenDialog::WaehleDatei(TTavoEdit* edit, const QString& filter)
{
    const QString datei
        = QFileDialog::getOpenFileName(this, QString(), QFileInfo(edit->text()).path(), QtFilter(filter));
    if (!datei.isEmpty())
        edit->setText(datei);
}

// Cancelling keeps the old text. A chosen folder always ends with '/', so "C:/Backup" is stored as
// "C:/Backup/".
void TOptionenDialog::WaehleOrdner(TTavoEdit* edit, const QString& titel)
{
    QString ordner = QFileDialog::getExistingDirectory(this, titel, edit->text());
    if (ordner.isEmpty())
        return;
    if (!ordner.endsWith('/'))
        ordner += '/';
    edit->setText(ordner);
}

// ---- Entry ------------------------------------------------------------------------------------

bool BearbeiteEinstellungen(QWidget* parent)
{
    // The dialog is modal. It returns false when the user cancels or changes nothing, and
    // otherwise it writes and saves the settings and returns true, whatever the save reported.
    TOptionenDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted || !dialog.HasChanged())
        return false;
    dialog.UebernehmeEinstellungen();
    return true;
}
