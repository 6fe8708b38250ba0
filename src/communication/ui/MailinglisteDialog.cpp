/*
 * Edits one mailing list: its name and its address entries held in Eintraege. Every add command
 * offers candidates in a choice window, turns the chosen ones into entries with this list's ID and
 * calls Geaendert, which rebuilds the view from Eintraege, updates the change mark and refreshes
 * buttons and OK. Each view row carries a pointer to its entry, so commands on selected rows work
 * on Eintraege directly. Trainers, referees, teams and both contacts are loaded once in the
 * constructor; the sort column and direction are stored back into the settings when the dialog
 * ends.
 */
#include "communication/ui/MailinglisteDialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "communication/ui/MailListenHilfen.h"
#include "communication/ui/MailingAdresseDialog.h"
#include "core/Global.h"
#include "core/Namen.h"
#include "core/Texte.h"
#include "shell/ui/TavoControls.h"
#include "shell/ui/TavoListen.h"

namespace {

QPushButton* Knopf(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // These buttons never become the dialog's default button, so Enter does not trigger an add
    // command.
    b->setAutoDefault(false);
    return b;
}

// Reads the entry pointer FuelleListe stored in column 0; it stays usable only until that entry is
// removed from Eintraege.
const MailingEintragTyp* EintragVon(const QTreeWidgetItem* item)
{
    return static_cast<const MailingEintragTyp*>(item->data(0, DatenRolle).value<const void*>());
}

bool HatAdresse(const QString& a)
{
    return !a.isEmpty();
}

} // namespace

// Eintraege is not filled here; FormShow lists whatever it holds at that point.
TMailinglisteDialog::TMailinglisteDialog(const TMailingList& listen, const MailingListeTyp& liste, QWidget* parent)
    : TEingabeStandardDialog(parent)
    , ListenID(liste.ID)
    , m_listen(listen)
{
    setObjectName(QStringLiteral("MailinglisteDialog"));
    setWindowTitle(QStringLiteral("Mailingliste"));
    m_trainer.Laden(".ntx", G().DatenVerzeichnis);
    m_kampfrichter.Laden(".ntx", G().DatenVerzeichnis);
    m_mannschaften.Laden(".ntx", G().DatenVerzeichnis);
    LadeVereinsKontakt(m_ansprechpartner, true);
    LadeVereinsKontakt(m_geschaeftsstelle, false);

    BezeichnungEdit = new TTavoEdit(Inhalt);
    BezeichnungEdit->setObjectName(QStringLiteral("BezeichnungEdit"));
    BezeichnungEdit->setMaxLength(50);
    BezeichnungEdit->setText(liste.Bezeichnung.text());
    // The name is valid when non-blank and no other list has it, ignoring case; the own list is
    // skipped by ID, so keeping the current name stays valid.
    BezeichnungEdit->SetIsValid([this](QWidget*) {
        const QString name = BezeichnungEdit->text().trimmed();
        if (name.isEmpty())
            return false;
        for (const auto& l : m_listen.Eintraege())
            if (l->ID != ListenID && GleichOhneGrossKlein(l->Bezeichnung.text(), name))
                return false;
        return true;
    });

    MailingListenListe = new TTavoLabeledListView(Inhalt);
    MailingListenListe->setObjectName(QStringLiteral("MailingListenListe"));
    RichteMailListeEin(
        MailingListenListe, {{QString(), 0}, {QStringLiteral("Name"), 325}, {QStringLiteral("E-Mail"), 325}});
    MailingListenListe->SetBeschriftung(std::make_unique<TMailinglisteBeschriftung>());
    MailingListenListe->setMinimumSize(680, 300);

    AktiveBtn = Knopf(QStringLiteral("Aktive"), "AktiveBtn", Inhalt);
    ElternBtn = Knopf(QStringLiteral("Eltern"), "ElternBtn", Inhalt);
    MannschaftenBtn = Knopf(QStringLiteral("Mannschaften"), "MannschaftenBtn", Inhalt);
    TrainerBtn = Knopf(QStringLiteral("Trainer"), "TrainerBtn", Inhalt);
    KampfrichterBtn = Knopf(QStringLiteral("Kampfrichter"), "KampfrichterBtn", Inhalt);
    AnsprechpartnerBtn = Knopf(QStringLiteral("Ansprechp."), "AnsprechpartnerBtn", Inhalt);
    GeschaeftsstelleBtn = Knopf(QStringLiteral("Geschäftsst."), "GeschaeftsstelleBtn", Inhalt);
    ManuellBtn = Knopf(QStringLiteral("Manuell"), "ManuellBtn", Inhalt);
    LoeschenBtn = Knopf(QStringLiteral("Löschen"), "LoeschenBtn", Inhalt);

    auto* raster = new QGridLayout(Inhalt);
    raster->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(QStringLiteral("Bezeichnung"), Inhalt);
    name->setBuddy(BezeichnungEdit);
    raster->addWidget(name, 0, 0);
    raster->addWidget(BezeichnungEdit, 0, 1);
    raster->addWidget(MailingListenListe, 1, 0, 1, 2);
    // Grid row 2 stays empty to make room for the list's status label.
    raster->setRowMinimumHeight(
        2, MailingListenListe->StatusLabel()->sizeHint().height() + MailingListenListe->LabelSpacing());
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* b : {AktiveBtn, ElternBtn, MannschaftenBtn, TrainerBtn, KampfrichterBtn, AnsprechpartnerBtn,
             GeschaeftsstelleBtn, ManuellBtn})
        knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    knoepfe->addWidget(LoeschenBtn);
    raster->addLayout(knoepfe, 1, 2);

    // The first eight actions must stay in the same order as the eight add buttons, because the
    // context menu copies enabled states by position.
    auto* menue = new QMenu(this);
    menue->addAction(QStringLiteral("Aktive"), this, [this] { AktiveHinzufuegen(false); });
    menue->addAction(QStringLiteral("Eltern"), this, [this] { AktiveHinzufuegen(true); });
    menue->addAction(QStringLiteral("Mannschaften"), this, [this] { MannschaftenHinzufuegen(); });
    menue->addAction(QStringLiteral("Trainer"), this, [this] { TrainerHinzufuegen(); });
    menue->addAction(QStringLiteral("Kampfrichter"), this, [this] { KampfrichterHinzufuegen(); });
    menue->addAction(QStringLiteral("Ansprechp."), this, [this] { KontaktHinzufuegen(true); });
    menue->addAction(QStringLiteral("Geschäftsst."), this, [this] { KontaktHinzufuegen(false); });
    menue->addAction(QStringLiteral("Manuell"), this, [this] { ManuellHinzufuegen(); });
    menue->addSeparator();
    QAction* loeschen = menue->addAction(QStringLiteral("Löschen"), this, [this] { EintraegeLoeschen(); });
    menue->addSeparator();
    menue->addAction(QStringLiteral("Markierungen setzen"), this, [this] { MailingListenListe->selectAll(); });
    menue->addAction(QStringLiteral("Markierungen löschen"), this, [this] { MailingListenListe->clearSelection(); });
    menue->addAction(QStringLiteral("Markierungen umkehren"), this, [this] {
        for (int i = 0; i < MailingListenListe->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = MailingListenListe->topLevelItem(i);
            item->setSelected(!item->isSelected());
        }
    });
    MailingListenListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // Before each popup, every add action takes the enabled state of its button, and Löschen is
    // enabled only with a selection.
    connect(MailingListenListe, &QWidget::customContextMenuRequested, this, [this, menue, loeschen](const QPoint& p) {
        const QList<QPushButton*> knoepfe {AktiveBtn, ElternBtn, MannschaftenBtn, TrainerBtn, KampfrichterBtn,
            AnsprechpartnerBtn, GeschaeftsstelleBtn, ManuellBtn};
        const QList<QAction*> aktionen = menue->actions();
        for (int i = 0; i < knoepfe.size(); ++i)
            aktionen.at(i)->setEnabled(knoepfe.at(i)->isEnabled());
        loeschen->setEnabled(!MailingListenListe->selectedItems().isEmpty());
        menue->popup(MailingListenListe->viewport()->mapToGlobal(p));
    });

    connect(AktiveBtn, &QPushButton::clicked, this, [this] { AktiveHinzufuegen(false); });
    connect(ElternBtn, &QPushButton::clicked, this, [this] { AktiveHinzufuegen(true); });
    connect(MannschaftenBtn, &QPushButton::clicked, this, [this] { MannschaftenHinzufuegen(); });
    connect(TrainerBtn, &QPushButton::clicked, this, [this] { TrainerHinzufuegen(); });
    connect(KampfrichterBtn, &QPushButton::clicked, this, [this] { KampfrichterHinzufuegen(); });
    connect(AnsprechpartnerBtn, &QPushButton::clicked, this, [this] { KontaktHinzufuegen(true); });
    connect(GeschaeftsstelleBtn, &QPushButton::clicked, this, [this] { KontaktHinzufuegen(false); });
    connect(ManuellBtn, &QPushButton::clicked, this, [this] { ManuellHinzufuegen(); });
    connect(LoeschenBtn, &QPushButton::clicked, this, [this] { EintraegeLoeschen(); });
    connect(MailingListenListe, &QTreeWidget::itemDoubleClicked, this,
        [this](QTreeWidgetItem* item) { EintragBearbeiten(item); });
    // Button states depend on both the selection and whether the list has a name.
    connect(MailingListenListe, &QTreeWidget::itemSelectionChanged, this, [this] { AktualisiereButtons(); });
    connect(BezeichnungEdit, &QLineEdit::textChanged, this, [this] { AktualisiereButtons(); });
}

// Rebuilds all rows from Eintraege, so view rows never outlive an edit; the sort is then restored
// from the remembered column and direction.
void TMailinglisteDialog::FuelleListe()
{
    MailingListenListe->clear();
    for (const auto& e : Eintraege.Eintraege()) {
        auto* item = new QTreeWidgetItem(MailingListenListe, {QString(), MailinglistenZeilenName(*e), e->EMail.text()});
        item->setData(0, DatenRolle, QVariant::fromValue(static_cast<const void*>(e.get())));
    }
    SortiereMailListe(
        MailingListenListe, G().Einstellungen->SpalteMailingliste, G().Einstellungen->RichtungMailingliste);
    MailingListenListe->AktualisiereStatusleiste();
}

// The list is filled before the base FormShow, and the buttons are set after it.
void TMailinglisteDialog::FormShow()
{
    FuelleListe();
    TEingabeStandardDialog::FormShow();
    AktualisiereButtons();
}

void TMailinglisteDialog::ResetHasChanged()
{
    // The own change flag is cleared along with the base state.
    TEingabeStandardDialog::ResetHasChanged();
    m_listeGeaendert = false;
}

bool TMailinglisteDialog::IstGesamtZulaessig()
{
    // OK needs at least one entry.
    return !Eintraege.isEmpty();
}

void TMailinglisteDialog::done(int ergebnis)
{
    // The sort column and direction are stored whatever the dialog's result.
    G().Einstellungen->SpalteMailingliste = MailingListenListe->ColumnToSort();
    G().Einstellungen->RichtungMailingliste = MailingListenListe->SortDir;
    TEingabeStandardDialog::done(ergebnis);
}

// Without a name every add command and the list are disabled; otherwise each command is enabled
// only when it has something to offer.
void TMailinglisteDialog::AktualisiereButtons()
{
    const bool mitName = !BezeichnungEdit->text().trimmed().isEmpty();
    bool aktive = false;
    bool eltern = false;
    // Scans every person number from 1 to MaxPersonenNr, skipping numbers with no person, and
    // checks both own and both parent address slots.
    for (int nr = 1; nr <= G().MaxPersonenNr; ++nr) {
        const PersonenGesamtTyp* p = PersonAusTabelle(G().Personentabelle, nr);
        if (!p)
            continue;
        aktive = aktive || HatAdresse(p->Person.EigeneEMail[0]) || HatAdresse(p->Person.EigeneEMail[1]);
        eltern = eltern || HatAdresse(p->Person.ElternEMail[0]) || HatAdresse(p->Person.ElternEMail[1]);
    }
    bool trainer = false;
    for (const auto& t : m_trainer.Eintraege())
        trainer = trainer || HatAdresse(t->EMail);
    bool kampfrichter = false;
    for (const auto& k : m_kampfrichter.Eintraege())
        kampfrichter = kampfrichter || HatAdresse(k->EMail);
    MailingListenListe->setEnabled(mitName);
    AktiveBtn->setEnabled(mitName && aktive);
    ElternBtn->setEnabled(mitName && eltern);
    // Teams need at least one team and at least one person with an own or parent address.
    MannschaftenBtn->setEnabled(mitName && !m_mannschaften.isEmpty() && (aktive || eltern));
    TrainerBtn->setEnabled(mitName && trainer);
    KampfrichterBtn->setEnabled(mitName && kampfrichter);
    AnsprechpartnerBtn->setEnabled(mitName && HatAdresse(m_ansprechpartner.EMail));
    GeschaeftsstelleBtn->setEnabled(mitName && HatAdresse(m_geschaeftsstelle.EMail));
    ManuellBtn->setEnabled(mitName);
    LoeschenBtn->setEnabled(mitName && !MailingListenListe->selectedItems().isEmpty());
    MailingListenListe->AktualisiereStatusleiste();
}

// Marks the list changed, rebuilds the view, shows the change mark when the state asks for it,
// then refreshes buttons and OK.
void TMailinglisteDialog::Geaendert()
{
    m_listeGeaendert = true;
    FuelleListe();
    if (Zustand.MarkiereWennGeaendert(HasChanged()))
        ZeigeAenderungsMarke();
    AktualisiereButtons();
    AktualisiereOkButton();
}

// Adds without a duplicate test; callers filter before calling.
void TMailinglisteDialog::FuegeHinzu(const PersonenAdresse& a, bool manuell)
{
    MailingEintragTyp e = EmpfaengerEintrag(a.Vorname, a.Nachname, a.EMail, a.Art);
    e.ListenID = ListenID;
    e.Manuell = manuell ? 1 : 0;
    Eintraege.Add(e);
}

std::optional<QList<int>> TMailinglisteDialog::WaehleAngebote(const QString& titel, const QStringList& texte)
{
    return WaehleHaken(this, titel, texte);
}

void TMailinglisteDialog::NimmAngebote(const QString& titel, const PersonenAdressen& angebote)
{
    // The texts follow the order of `angebote`, so each chosen position indexes straight into it.
    QStringList texte;
    for (const PersonenAdresse& a : angebote)
        texte << MailAdresseDerPerson(a.Vorname, a.Nachname, a.EMail, a.Art);
    const std::optional<QList<int>> gewaehlt = WaehleAngebote(titel, texte);
    // Cancel or no tick leaves the list as it is and calls nothing.
    if (!gewaehlt || gewaehlt->isEmpty())
        return;
    for (int i : *gewaehlt)
        FuegeHinzu(angebote.at(static_cast<size_t>(i)), false);
    Geaendert();
}

void TMailinglisteDialog::AktiveHinzufuegen(bool eltern)
{
    // The current entries are passed along, so the offer can depend on who is already on the list.
    NimmAngebote((eltern ? QStringLiteral("Eltern") : QStringLiteral("Aktive"))
            + QStringLiteral(", die noch nicht der Liste angehören"),
        AktivenAngebote(G().Personentabelle, G().MaxPersonenNr, eltern, Eintraege));
}

void TMailinglisteDialog::TrainerHinzufuegen()
{
    NimmAngebote(QStringLiteral("Trainer, die noch nicht der Liste angehören"), TrainerAngebote(m_trainer, Eintraege));
}

void TMailinglisteDialog::KampfrichterHinzufuegen()
{
    NimmAngebote(QStringLiteral("Kampfrichter, die noch nicht der Liste angehören"),
        KampfrichterAngebote(m_kampfrichter, Eintraege));
}

void TMailinglisteDialog::KontaktHinzufuegen(bool ansprechpartner)
{
    NimmAngebote(ansprechpartner ? QStringLiteral("Ansprechpartner") : QStringLiteral("Geschäftsstelle"),
        KontaktAngebote(ansprechpartner ? m_ansprechpartner : m_geschaeftsstelle, Eintraege));
}

void TMailinglisteDialog::MannschaftenHinzufuegen()
{
    // Names are built in the order of `teams`, so a chosen position picks its team.
    const std::vector<const MannschaftsTyp*> teams = MannschaftenMitMail(m_mannschaften);
    QStringList namen;
    for (const MannschaftsTyp* m : teams)
        namen << m->Bezeichnung.text();
    const std::optional<QList<int>> gewaehlt = WaehleAngebote(QStringLiteral("Auswahl Mannschaften"), namen);
    if (!gewaehlt || gewaehlt->isEmpty())
        return;
    bool hinzugefuegt = false;
    for (int i : *gewaehlt) {
        // Each chosen team's addresses are gathered from persons, trainers and referees.
        for (const PersonenAdresse& a : MannschaftsAdressen(*teams.at(static_cast<size_t>(i)), G().Personentabelle,
                 G().MaxPersonenNr, m_trainer, m_kampfrichter, true)) {
            // Only addresses that can be sent to: one bad address would stop every mail to the list.
            if (!IstEMailGueltig(a.EMail) || ListeHatAdresse(Eintraege, a.EMail))
                continue;
            FuegeHinzu(a, false);
            hinzugefuegt = true;
        }
    }
    // Geaendert runs only when at least one address was added.
    if (hinzugefuegt)
        Geaendert();
}

// For a new entry the fields start empty; `eintrag` gets the trimmed values only on OK, and a
// cancel returns false with it untouched.
bool TMailinglisteDialog::BearbeiteAdresse(MailingEintragTyp& eintrag, bool neu)
{
    TMailingAdresseDialog dlg(this);
    if (!neu) {
        dlg.VornameEdit->setText(eintrag.Vorname.text());
        dlg.NachnameEdit->setText(eintrag.Nachname.text());
        dlg.EMailEdit->setText(eintrag.EMail.text());
    }
    if (dlg.exec() != QDialog::Accepted)
        return false;
    eintrag.Vorname.setText(dlg.VornameEdit->text().trimmed());
    eintrag.Nachname.setText(dlg.NachnameEdit->text().trimmed());
    eintrag.EMail.setText(dlg.EMailEdit->text().trimmed());
    return true;
}

void TMailinglisteDialog::ManuellHinzufuegen()
{
    // A blank entry of the own kind serves as the input for the address window.
    MailingEintragTyp e = EmpfaengerEintrag({}, {}, {}, AdressArt::Eigene);
    if (!BearbeiteAdresse(e, true))
        return;
    // The duplicate test runs after the window closes; on a duplicate the typed data is discarded.
    if (ListeHatAdresse(Eintraege, e.EMail)) {
        Meldungen().fehler(QStringLiteral("Die EMail-Adresse ist schon vorhanden!"));
        return;
    }
    // Marked as manual, the entry can later be edited by double-click.
    FuegeHinzu({e.Vorname, e.Nachname, e.EMail, AdressArt::Eigene}, true);
    Geaendert();
}

void TMailinglisteDialog::EintragBearbeiten(QTreeWidgetItem* item)
{
    // Only manual entries can be edited; a null item or a generated entry does nothing.
    const MailingEintragTyp* eintrag = item ? EintragVon(item) : nullptr;
    if (!eintrag || !eintrag->Manuell)
        return;
    // The entry is located in Eintraege so the edit can overwrite it in place.
    auto* ziel = Eintraege.Items(Eintraege.IndexOf(eintrag));
    MailingEintragTyp neu = *ziel;
    // The edited copy is compared byte by byte with the stored entry; an identical result ends
    // without a change.
    if (!BearbeiteAdresse(neu, false) || std::memcmp(&neu, ziel, sizeof neu) == 0)
        return;
    // The entry's own address does not count: a changed name keeps its address.
    if (ListeHatAdresse(Eintraege, neu.EMail, ziel)) {
        Meldungen().fehler(QStringLiteral("Die EMail-Adresse ist schon vorhanden!"));
        return;
    }
    *ziel = neu;
    Geaendert();
}

void TMailinglisteDialog::EintraegeLoeschen()
{
    const QList<QTreeWidgetItem*> gewaehlt = MailingListenListe->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    // The question is asked only when the setting asks for delete questions; it gets the selected
    // count, the total count and the name column of the first selected row.
    if (G().Einstellungen->AbfrageLoeschen
        && !Meldungen().frage(
            MailadressenLoeschFrage(static_cast<int>(gewaehlt.size()), Eintraege.Count(), gewaehlt.first()->text(1))))
        return;
    // Each selected row's entry is removed by its pointer; Geaendert then rebuilds the view,
    // dropping the rows that pointed to them.
    for (QTreeWidgetItem* item : gewaehlt)
        Eintraege.Remove(EintragVon(item));
    Geaendert();
}

bool TMailinglisteDialog::FormKeyDown(QKeyEvent* event)
{
    // Delete removes the selected entries only while the list has focus, and the key is then
    // consumed; every other key goes to the base.
    if (event->key() == Qt::Key_Delete && focusWidget() == MailingListenListe) {
        EintraegeLoeschen();
        return true;
    }
    return TEingabeStandardDialog::FormKeyDown(event);
}
