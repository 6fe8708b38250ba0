/*
 * Runs the "Aktive" list. TPersonenDialogDaten loads the persons, and the tree shows one row per
 * entry of G().Personentabelle that passes the Anzeigen, Geschlecht and Stammvereine filters. Each
 * row stores only the person number in DatenRolle of column 0, so rows are always rewritten from
 * the table. New, change and delete go through FDaten, whose context is wired to
 * ZeigeAktivenEditor and to the adjust and delete dialogs; after each of them the row, Zaehle and
 * AktualisiereButtons run. The mail, forms, vCard and iCalendar commands act on the selected
 * numbers, the last three through the AktivenDienste hooks. FormShow restores the filter and sort
 * settings, and the destructor writes them back.
 */
#include "masterdata/ui/PersonenDialog.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "communication/ui/EMailDialog.h"
#include "core/Datum.h"
#include "core/Global.h"
#include "core/Namen.h"
#include "core/PersonenRoutinen.h"
#include "core/Startklassen.h"
#include "core/Strecken.h"
#include "core/Vereine.h"
#include "masterdata/AktivenEingabe.h"
#include "masterdata/PersonenDialogDaten.h"
#include "masterdata/PersonenProzeduren.h"
#include "masterdata/ui/DialogHilfen.h"
#include "masterdata/ui/ICalendarPersonenBasisDialog.h"
#include "masterdata/ui/PersonenEingabeDlg.h"
#include "masterdata/ui/PersonenVCardGeneratorBasisDialog.h"
#include "masterdata/ui/StammdatenAbgleichDialoge.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/TavoListen.h"

namespace {

// Column order of the tree. Column 0 is hidden in RichteSpaltenEin and carries the person number.
// SchreibeZeile writes SpalteExtra only when the start-class column is on.
enum Spalte {
    SpalteVersteckt = 0,
    SpalteName1,
    SpalteName2,
    SpalteGebDatum,
    SpalteAktiv,
    SpalteMannschaft,
    SpalteExtra
};

// Comparator slots of the list beyond the list's own three.
constexpr int SlotNameNach = 3;
// The columns get these slots minus one as their tags in RichteSpaltenEin, so tag 2 selects slot 3
// and tag 3 selects slot 4.
constexpr int SlotNameGegen = 4;

// Builds a filter group whose validity rule fails when no box is checked (Value() is 0), so an
// empty filter is marked invalid.
TCheckGroup* NeueFilterGruppe(QWidget* parent, const char* name, const QString& titel, const QStringList& eintraege)
{
    auto* g = new TCheckGroup(parent);
    g->setObjectName(QLatin1String(name));
    g->setTitle(titel);
    g->SetItems(eintraege);
    g->SetIsValid([g](QWidget*) { return g->Value() != 0; });
    PasseCheckGroupAn(g);
    return g;
}

} // namespace

// A function-local static, created on first use and shared by every list dialog. A service stays
// in place until someone assigns another.
AktivenListenDienste& AktivenDienste()
{
    static AktivenListenDienste dienste;
    return dienste;
}

TPersonenDialog::TPersonenDialog(QWidget* parent)
    : TStammdatenStandardStammvereineDialog(parent)
    , FDaten(std::make_unique<TPersonenDialogDaten>())
{
    setObjectName(QStringLiteral("TPersonenDialog"));
    setWindowTitle(QStringLiteral("Aktive"));
    FDaten->Laden();
    FDaten->Kontext().Editor = ZeigeAktivenEditor;
    // Namesakes' records change or go only after the user's Yes and the choice in the dialog.
    FDaten->Kontext().AnpassenDialog = AnpassenDialogFuer(this);
    FDaten->Kontext().LoeschenDialog = LoeschenDialogFuer(this);
    // The base's delete hook is pointed at this class's LoeschenBtnClick, so deletes run the row
    // and counter updates below.
    OnLoeschenBtn = [this](QObject*) { LoeschenBtnClick(); };

    QStringList geschlechter {GeschlechtsName(1), GeschlechtsName(2)};
    // The third gender is listed only when it is allowed. The group's bits 0..2 therefore stand
    // for Geschlecht 1..3, which is how IstImFilter reads them.
    if (IstGeschlechtErlaubt(3))
        geschlechter << GeschlechtsName(3);
    AnzeigenGroup = NeueFilterGruppe(
        this, "AnzeigenGroup", QStringLiteral("Anzeigen"), {QStringLiteral("Aktive"), QStringLiteral("Inaktive")});
    GeschlechtGroup = NeueFilterGruppe(this, "GeschlechtGroup", QStringLiteral("Geschlecht"), geschlechter);

    auto knopf = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Not auto-default, so none of these side buttons becomes the dialog's default button when
        // it gets focus.
        b->setAutoDefault(false);
        return b;
    };
    FormulareBtn = knopf(QStringLiteral("Formulare"), "FormulareBtn");
    EMailBtn = knopf(QStringLiteral("E-Mail"), "EMailBtn");
    EMailMutterBtn = knopf(QStringLiteral("E-Mail Mutter"), "EMailMutterBtn");
    EMailVaterBtn = knopf(QStringLiteral("E-Mail Vater"), "EMailVaterBtn");
    EMailElternBtn = knopf(QStringLiteral("E-Mail Eltern"), "EMailElternBtn");
    VCardBtn = knopf(QStringLiteral("vCard"), "VCardBtn");
    ICalendarBtn = knopf(QStringLiteral("iCalendar"), "ICalendarBtn");

    // Under "Löschen" and the clubs: the filters, then the extra commands; "Speichern" stays last.
    int stelle = 4;
    SeitenLeiste->insertSpacing(stelle++, 6);
    for (QWidget* w : std::initializer_list<QWidget*> {AnzeigenGroup, GeschlechtGroup})
        SeitenLeiste->insertWidget(stelle++, w);
    SeitenLeiste->insertSpacing(stelle++, 6);
    for (QPushButton* b :
        {FormulareBtn, EMailBtn, EMailMutterBtn, EMailVaterBtn, EMailElternBtn, VCardBtn, ICalendarBtn})
        SeitenLeiste->insertWidget(stelle++, b);

    Formulare1 = new QAction(QStringLiteral("Formulare"), this);
    Formulare1->setObjectName(QStringLiteral("Formulare1"));
    // value(3) yields nullptr when the menu has fewer than four actions, and insertAction then
    // appends the entry.
    PopupMenu1->insertAction(PopupMenu1->actions().value(3), Formulare1);

    connect(FormulareBtn, &QPushButton::clicked, this, [this] { Formulare(); });
    connect(Formulare1, &QAction::triggered, this, [this] { Formulare(); });
    // Relation codes for SendeMail: {0} the swimmer's own addresses, {1} the mother, {2} the
    // father, {1, 2} both parents.
    connect(EMailBtn, &QPushButton::clicked, this, [this] { SendeMail({0}); });
    connect(EMailMutterBtn, &QPushButton::clicked, this, [this] { SendeMail({1}); });
    connect(EMailVaterBtn, &QPushButton::clicked, this, [this] { SendeMail({2}); });
    connect(EMailElternBtn, &QPushButton::clicked, this, [this] { SendeMail({1, 2}); });
    connect(VCardBtn, &QPushButton::clicked, this, [this] { VCards(); });
    connect(ICalendarBtn, &QPushButton::clicked, this, [this] { ICalendar(); });
    // A click on a box and a choice from the group's menu both refill the list with the new filter
    // and then report a change to the base.
    for (TCheckGroup* g : {AnzeigenGroup, GeschlechtGroup}) {
        connect(g, &TCheckGroup::OnClick, this, [this, g] {
            ListeFuellen();
            TStandardBasisDialog::OnStandardChange(g);
        });
        connect(g, &TCheckGroup::OnMenuClick, this, [this, g] {
            ListeFuellen();
            TStandardBasisDialog::OnStandardChange(g);
        });
    }

    StammdatenList->SetFunktion(SlotNameNach, VergleicheNameNachEinstellung);
    StammdatenList->SetFunktion(SlotNameGegen, VergleicheNameGegenEinstellung);
    // The status-line caption is built from AnzahlEintraege, which Zaehle recomputes before each
    // status-line refresh.
    StammdatenList->SetBeschriftung(std::make_unique<TAktivenMitStammvereinBeschriftung>(AnzahlEintraege));
    RichteSpaltenEin();
}

TPersonenDialog::~TPersonenDialog()
{
    EinstellungsTyp& e = *G().Einstellungen;
    // Settings are stored only when the dialog was visible, so a dialog that never showed does not
    // overwrite the stored sort and filters.
    if (FIstSichtbar) {
        e.SpalteAktive = StammdatenList->LastSorted;
        e.RichtungAktive = StammdatenList->SortDir;
        e.AktivendatenAnzeigen = static_cast<Byte>(AnzeigenGroup->Value());
        e.AktivendatenGeschlecht = static_cast<Byte>(GeschlechtGroup->Value());
    }
}

void TPersonenDialog::RichteSpaltenEin()
{
    // With the last name first, the first name column is titled "Nachname". SetzeNamensSpalten
    // fills the two name columns in SchreibeZeile.
    const bool nachnameZuerst = G().Einstellungen->SortierungNachname;
    FHandicapSpalte = G().Einstellungen->Handicapped;
    QStringList titel {QString(), nachnameZuerst ? QStringLiteral("Nachname") : QStringLiteral("Vorname"),
        nachnameZuerst ? QStringLiteral("Vorname") : QStringLiteral("Nachname"), QStringLiteral("Geb.Datum"),
        QStringLiteral("Aktiv"), QStringLiteral("Mannschaft")};
    if (FHandicapSpalte)
        titel << QStringLiteral("Startklassen");
    StammdatenList->setHeaderLabels(titel);
    // Seven widths for at most seven titles. The loop stops at titel.size(), so without the
    // start-class column the last width is not used.
    const int breiten[] = {0, 180, 180, 90, 60, 190, 100};
    for (int i = 0; i < titel.size(); ++i)
        StammdatenList->setColumnWidth(i, breiten[i]);
    StammdatenList->setColumnHidden(SpalteVersteckt, true);
    for (int s : {SpalteGebDatum, SpalteAktiv})
        StammdatenList->headerItem()->setTextAlignment(s, Qt::AlignHCenter);
    // The list's name comparators: "nach Einstellung" puts the first name first, "gegen Einstellung"
    // the last name; each name column sorts by its own name first.
    StammdatenList->SetSpaltenTag(SpalteName1, (nachnameZuerst ? SlotNameGegen : SlotNameNach) - 1);
    StammdatenList->SetSpaltenTag(SpalteName2, (nachnameZuerst ? SlotNameNach : SlotNameGegen) - 1);
    for (int s : {SpalteGebDatum, SpalteAktiv, SpalteMannschaft})
        StammdatenList->SetSpaltenTag(s, 1); // by the number kept with the text
    // The club column is added only when there is no start-class column, so the extra column is
    // one or the other.
    if (!FHandicapSpalte)
        StammdatenList->VereinsSpalteEinfuegen();
}

void TPersonenDialog::FormShow()
{
    const EinstellungsTyp& e = *G().Einstellungen;
    // The filter groups are set before ListeFuellen, because IstImFilter reads their values while
    // the rows are built.
    AnzeigenGroup->SetValue(e.AktivendatenAnzeigen);
    GeschlechtGroup->SetValue(e.AktivendatenGeschlecht);
    ListeFuellen();
    // The stored column and direction are applied after filling, then marked as the list's sort
    // column.
    SortiereListe(StammdatenList, e.SpalteAktive, e.RichtungAktive);
    StammdatenList->SetColumnToSort(StammdatenList->LastSorted);
    // The minimum width is 25 pixels plus every visible column. The hidden column 0 does not
    // count, and the minimum height is 360.
    int breite = 25;
    for (int i = 0; i < StammdatenList->columnCount(); ++i)
        if (!StammdatenList->isColumnHidden(i))
            breite += StammdatenList->columnWidth(i);
    StammdatenList->setMinimumSize(breite, 360);
    TStammdatenStandardStammvereineDialog::FormShow();
    // adjustSize comes after the base FormShow, so the dialog takes the new minimum list size into
    // account.
    adjustSize();
}

bool TPersonenDialog::IstImFilter(const PersonenStammDatenTyp& p) const
{
    AktivenFilter f;
    // Bits read: Anzeigen bit 0 is active and bit 1 is inactive; Geschlecht bit i is gender i+1.
    // Example: Anzeigen 3 with Geschlecht 1 shows active and inactive persons of gender 1 only.
    const Cardinal anzeigen = AnzeigenGroup->Value();
    const Cardinal geschlecht = GeschlechtGroup->Value();
    f.aktive = anzeigen & 1u;
    f.inaktive = anzeigen & 2u;
    for (size_t i = 0; i < 3; ++i)
        f.geschlecht[i] = (geschlecht >> i) & 1u;
    // With at most one club button, all bits are set, so the club filter lets every person
    // through.
    f.vereine = StammvereineGroup->ButtonCount() > 1 ? StammvereineGroup->Value() : ~0u;
    return TPersonenDialogDaten::IstSichtbar(p, f);
}

void TPersonenDialog::SchreibeZeile(QTreeWidgetItem* z, const PersonenStammDatenTyp& p)
{
    SetzeNamensSpalten(*z, p.Vorname.text(), p.Nachname.text(), 0);
    z->setText(SpalteGebDatum, DatumAlsText(p.GebDatum));
    // ObjektRolle holds the day number that tag 1 sorts by, so dates sort by date rather than by
    // their text.
    z->setData(SpalteGebDatum, ObjektRolle, int(p.GebDatum));
    z->setTextAlignment(SpalteGebDatum, Qt::AlignCenter);
    z->setText(SpalteAktiv, p.Aktiv ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    z->setData(SpalteAktiv, ObjektRolle, p.Aktiv ? 1 : 0);
    z->setTextAlignment(SpalteAktiv, Qt::AlignCenter);
    z->setText(SpalteMannschaft, FDaten->Mannschaften.GetMannschaftsString(p.Mannschaft));
    z->setData(SpalteMannschaft, ObjektRolle, int(p.Mannschaft));
    if (FHandicapSpalte)
        z->setText(SpalteExtra, p.Handicap ? HandicapKlassenListe(p.Handicaps) : QString());
    else if (StammdatenList->VereinsSpalte() >= 0)
        StammdatenList->StammvereinEinfuegen(z, StammdatenList->VereinsSpalte(), p.Startrecht);
}

QTreeWidgetItem* TPersonenDialog::NeueZeile(Word nr)
{
    // NeueZeile is only called with numbers that the caller has just found in the table.
    const PersonenGesamtTyp* g = PersonAusTabelle(G().Personentabelle, nr);
    auto* z = new QTreeWidgetItem(StammdatenList);
    z->setData(0, DatenRolle, int(nr));
    SchreibeZeile(z, g->Person);
    return z;
}

void TPersonenDialog::Zaehle()
{
    // Counters are rebuilt from the rows shown. A person with Geschlecht outside 1..3 counts only
    // as active or inactive.
    AnzahlEintraege = {};
    for (int i = 0; i < StammdatenList->topLevelItemCount(); ++i) {
        const Word nr = static_cast<Word>(StammdatenList->topLevelItem(i)->data(0, DatenRolle).toInt());
        // Rows whose number no longer resolves in the table are left out of every count.
        if (const PersonenGesamtTyp* g = PersonAusTabelle(G().Personentabelle, nr)) {
            const PersonenStammDatenTyp& p = g->Person;
            if (p.Geschlecht >= 1 && p.Geschlecht <= 3)
                ++AnzahlEintraege.Geschlecht[static_cast<size_t>(p.Geschlecht - 1)];
            ++(p.Aktiv ? AnzahlEintraege.Aktive : AnzahlEintraege.Inaktive);
        }
    }
    StammdatenList->AktualisiereStatusleiste();
}

void TPersonenDialog::ListeFuellen()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Updates are off while the list is cleared and rebuilt, and a wait cursor is shown for the
    // whole loop.
    StammdatenList->setUpdatesEnabled(false);
    StammdatenList->clear();
    const GlobalerZustand& g = G();
    // Person numbers start at 1. Unused numbers give a null entry and are skipped.
    for (int nr = 1; nr <= g.MaxPersonenNr; ++nr)
        if (const PersonenGesamtTyp* p = PersonAusTabelle(g.Personentabelle, nr); p && IstImFilter(p->Person))
            NeueZeile(static_cast<Word>(nr));
    // Sorted once after all rows are in, rather than per row.
    StammdatenList->Sortieren();
    StammdatenList->setUpdatesEnabled(true);
    // The selection is cleared, so AktualisiereButtons below sees nothing selected.
    StammdatenList->clearSelection();
    QApplication::restoreOverrideCursor();
    Zaehle();
    AktualisiereButtons();
}

QList<const PersonenStammDatenTyp*> TPersonenDialog::AusgewaehltePersonen() const
{
    QList<const PersonenStammDatenTyp*> personen;
    // Keeps the list's display order. Numbers that no longer resolve are dropped, so the list can
    // be shorter than AusgewaehlteNummern.
    for (Word nr : AusgewaehlteNummern())
        if (const PersonenGesamtTyp* g = PersonAusTabelle(G().Personentabelle, nr))
            personen << &g->Person;
    return personen;
}

QList<Word> TPersonenDialog::AusgewaehlteNummern() const
{
    QList<Word> nummern;
    // Walks the top-level rows instead of selectedItems, so the numbers come in display order.
    for (int i = 0; i < StammdatenList->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* z = StammdatenList->topLevelItem(i); z->isSelected())
            nummern << static_cast<Word>(z->data(0, DatenRolle).toInt());
    return nummern;
}

void TPersonenDialog::AktualisiereButtons()
{
    TStammdatenStandardStammvereineDialog::AktualisiereButtons();
    // AktivenListenKnoepfe decides each command from the selected persons, the season, the contact
    // data and whether mail can be sent.
    const AktivenKnoepfe k = AktivenListenKnoepfe(AktivenAuswahlAus(AusgewaehltePersonen()), G().IstAktuelleSaison,
        IstAnsprechpartnerVollstaendig(), IstMailVersandMoeglich());
    // Forms, vCards and iCalendar files are made by services installed from outside; without one
    // the button would do nothing.
    const AktivenListenDienste& dienste = AktivenDienste();
    FormulareBtn->setEnabled(k.formulare && dienste.Formulare);
    Formulare1->setEnabled(k.formulare && dienste.Formulare);
    EMailBtn->setEnabled(k.email);
    EMailMutterBtn->setEnabled(k.emailMutter);
    EMailVaterBtn->setEnabled(k.emailVater);
    EMailElternBtn->setEnabled(k.emailEltern);
    VCardBtn->setEnabled(k.vcard && dienste.VCards);
    ICalendarBtn->setEnabled(k.icalendar && dienste.ICalendar);
}

void TPersonenDialog::NeuBtnClick()
{
    if (!IstNeuMoeglich())
        return;
    bool weiter = true;
    // While every save succeeds and DialogOffenLassen is set, the editor opens again for the next
    // new person. The first cancel ends the loop.
    while (weiter) {
        Word nr = 0;
        const bool gespeichert = FDaten->Neu(nr);
        if (gespeichert) {
            const PersonenGesamtTyp* g = PersonAusTabelle(G().Personentabelle, nr);
            // A new person outside the current filter is still saved but gets no row. The counters
            // are updated either way.
            if (g && IstImFilter(g->Person)) {
                NeueZeile(nr);
                StammdatenList->Sortieren();
            }
            Zaehle();
        }
        weiter = gespeichert && G().Einstellungen->DialogOffenLassen;
    }
    AktualisiereButtons();
    TStammdatenStandardStammvereineDialog::NeuBtnClick();
}

void TPersonenDialog::AendernBtnClick()
{
    if (!IstAendernMoeglich())
        return;
    // Only the first selected row is edited, and nothing happens when none is selected.
    QTreeWidgetItem* z = StammdatenList->selectedItems().value(0);
    if (!z)
        return;
    const Word nr = static_cast<Word>(z->data(0, DatenRolle).toInt());
    if (FDaten->Aendern(nr)) {
        const PersonenGesamtTyp* g = PersonAusTabelle(G().Personentabelle, nr);
        // The row goes when the person has left the table or no longer passes the filter.
        // Otherwise it is rewritten in place and the list re-sorted.
        if (!g || !IstImFilter(g->Person)) {
            delete z;
        } else {
            SchreibeZeile(z, g->Person);
            StammdatenList->Sortieren();
        }
        Zaehle();
    }
    AktualisiereButtons();
    TStammdatenStandardStammvereineDialog::AendernBtnClick();
}

QString TPersonenDialog::LoeschAbfrageString()
{
    const QList<const PersonenStammDatenTyp*> personen = AusgewaehltePersonen();
    // Passes the selected count, the number of rows, and the first selected person. value(0) gives
    // nullptr when nothing is selected.
    return TPersonenDialogDaten::LoeschAbfrageString(
        static_cast<int>(personen.size()), StammdatenList->topLevelItemCount(), personen.value(0));
}

void TPersonenDialog::LoeschenBtnClick()
{
    if (!IstLoeschenMoeglich() || !LoeschenAbfrage())
        return;
    // The numbers are read from the rows, so they must be collected before the rows are deleted.
    const QList<Word> auswahl = AusgewaehlteNummern();
    FDaten->Loeschen(std::vector<Word>(auswahl.begin(), auswahl.end()));
    // Deleting a QTreeWidgetItem takes it out of its tree.
    for (QTreeWidgetItem* z : StammdatenList->selectedItems())
        delete z;
    StammdatenList->clearSelection();
    StammdatenList->viewport()->update();
    Zaehle();
    AktualisiereButtons();
    TStammdatenStandardStammvereineDialog::LoeschenBtnClick();
}

void TPersonenDialog::SendeMail(const QList<int>& beziehungen)
{
    // Relation 0: the swimmer's own addresses; 1 the mother's, 2 the father's; entry 1 before 2.
    TEMailDialog mail(QApplication::activeWindow() ? QApplication::activeWindow() : this);
    for (const PersonenStammDatenTyp* p : AusgewaehltePersonen())
        for (int beziehung : beziehungen) {
            QStringList adressen;
            if (beziehung == 0)
                adressen << p->EigeneEMail[0].text() << p->EigeneEMail[1].text();
            else
                adressen << p->ElternEMail[beziehung - 1].text();
            for (const QString& adresse : adressen)
                if (!adresse.isEmpty())
                    mail.NeuenEmpfaenger(
                        1, p->Vorname.text(), p->Nachname.text(), adresse, static_cast<Byte>(beziehung));
        }
    mail.exec();
    StammdatenList->setFocus();
}

void TPersonenDialog::VCards()
{
    TPersonenVCardGeneratorBasisDialog dlg(this);
    // The service runs only after the options dialog is accepted and when a hook is installed.
    if (dlg.exec() == QDialog::Accepted && AktivenDienste().VCards)
        AktivenDienste().VCards(AusgewaehlteNummern());
    StammdatenList->setFocus();
}

void TPersonenDialog::ICalendar()
{
    TICalendarPersonenBasisDialog dlg(this);
    if (dlg.exec() == QDialog::Accepted && AktivenDienste().ICalendar)
        AktivenDienste().ICalendar(AusgewaehlteNummern());
    StammdatenList->setFocus();
}

void TPersonenDialog::Formulare()
{
    const QList<Word> nr = AusgewaehlteNummern();
    // Forms are printed only when exactly one person is selected.
    if (nr.size() == 1 && AktivenDienste().Formulare)
        AktivenDienste().Formulare(nr.front());
    StammdatenList->setFocus();
}

void TPersonenDialog::AenderungenVerwerfen()
{
    FDaten->AenderungenVerwerfen();
}

void TPersonenDialog::ResetHasChanged()
{
    FDaten->ResetHasChanged();
}

bool TPersonenDialog::HasChanged()
{
    return FDaten->HasChanged();
}

void TPersonenDialog::SpeichereDaten()
{
    FDaten->SpeichereDaten();
}

void TPersonenDialog::SpeichereStammvereine()
{
    // The club filter is stored as a Byte, so only its low eight bits are kept.
    G().Einstellungen->AktivendatenStammvereine = static_cast<Byte>(StammvereineGroup->Value());
}

Byte TPersonenDialog::GetStammvereine()
{
    return G().Einstellungen->AktivendatenStammvereine;
}

// --- The editor for the person procedures -----------------------------------------------------------

bool ZeigeAktivenEditor(PersonenStammDatenTyp& person, const AktivenEditorOptionen& optionen, AktivenKontext& k)
{
    // Callers that have not loaded a list hand none; the editor then offers nothing of it.
    static const TMannschaftenList keineMannschaften;
    static const TMitgliedschaftenList keineMitgliedschaften;
    static const TKampfrichterList keineKampfrichter;
    static const TTrainerList keineTrainer;
    static const TTrainingszeitenList keineTrainingszeiten;
    static const VereinsDatenTyp keinKontakt {};
    // The mailing entries and their changed flag are per call and writable, because the editor
    // writes to them. Without the caller's lists these writes are lost.
    TMailingEintraegeList keineEintraege;
    bool mailingGeaendert = false;

    TPersonenEingabeDlg dlg(QApplication::activeWindow());
    dlg.Zustand.AuchOhneAenderung = optionen.AuchOhneAenderung;
    dlg.FGeaendertePersonen = optionen.FGeaendertePersonen;
    dlg.SetDaten(person, k.Mannschaften ? *k.Mannschaften : keineMannschaften,
        k.MailingListenEintraegeChanged ? *k.MailingListenEintraegeChanged : mailingGeaendert,
        optionen.GeschlechtAendern, optionen.MannschaftAendern,
        k.Mitgliedschaften ? *k.Mitgliedschaften : keineMitgliedschaften,
        k.MailingListenEintraege ? *k.MailingListenEintraege : keineEintraege,
        k.Geschaeftsstelle ? *k.Geschaeftsstelle : keinKontakt, k.Vereinsdaten ? *k.Vereinsdaten : keinKontakt,
        k.Kampfrichter ? *k.Kampfrichter : keineKampfrichter, k.Trainer ? *k.Trainer : keineTrainer,
        k.Trainingszeiten ? *k.Trainingszeiten : keineTrainingszeiten);
    // True only when the editor was accepted; its OK has then written the controls into person.
    return dlg.exec() == QDialog::Accepted;
}

void BearbeiteAktive(QWidget* owner)
{
    // Falls back to the active window when no owner is given.
    TPersonenDialog dlg(owner ? owner : QApplication::activeWindow());
    dlg.exec();
}
