/*
 * Provides the shared machinery of the output dialogs that act on a marked set of candidates.
 * Subclasses add candidates with FuegePersonHinzu or FuegeMeldungHinzu, which keep FPersonen
 * sorted, and then call AktivenListeFuellen to build one checkable row per candidate, storing the
 * candidate index and team name in the row. Marks are counted into FAnzahlMarkiert, which drives
 * the status line, the validity check and the enabling of the popup entries. FormShow restores the
 * stored sort state before the base show, and done writes it back only once the dialog has been
 * visible.
 */
#include "shell/ui/AusgabeDialogMitMannschaftenListe.h"

#include <QMenu>
#include <QVBoxLayout>

#include "core/Global.h"
#include "core/Namen.h"
#include "core/PersonenRoutinen.h"
#include "core/Texte.h"
#include "shell/DialogZustand.h"
#include "shell/ui/TavoListen.h"
#include "shell/ui/TavoSeiten.h"

namespace {

// Column 2 keeps the name of the row's team (empty without a known team).
constexpr int MannschaftsRolle = Qt::UserRole + 2;
// Column 0 keeps the row's candidate index.
constexpr int KandidatRolle = DatenRolle;

// Strict ordering used for FPersonen: both texts go through UmlauteUmschreiben before a comparison
// that ignores case.
bool KandidatVor(const QString& a, const QString& b)
{
    return VergleicheOhneGrossKlein(UmlauteUmschreiben(a), UmlauteUmschreiben(b)) < 0;
}

} // namespace

TAusgabeDialogMitMannschaftenListe::TAusgabeDialogMitMannschaftenListe(QWidget* parent, bool mitHtml)
    : TAusgabeStandardDialog(parent, mitHtml)
{
    GroupBox2 = new TTavoGroupbox(QStringLiteral("Teilnehmer"), Inhalt);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->PopupTrotzAndererControls = false;
    AktivenListe = new TTavoLabeledListView(GroupBox2);
    AktivenListe->setObjectName(QStringLiteral("AktivenListe"));
    AktivenListe->StatusLabel()->setObjectName(QStringLiteral("StatusLabel"));
    AktivenListe->setSelectionMode(QAbstractItemView::SingleSelection);
    AktivenListe->SetEinfaerben(false);
    AktivenListe->setColumnCount(3);
    AktivenListe->setHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Mannschaft")});
    AktivenListe->setColumnWidth(0, 20);
    AktivenListe->setColumnWidth(1, 225);
    AktivenListe->setColumnWidth(2, 100);
    AktivenListe->SetColumnToSort(1);
    // The check column sorts by the marks.
    AktivenListe->SetFunktion(0, VergleicheMarkierung);
    // The minimum width is the three column widths plus 25 pixels: 20 + 225 + 100 + 25 = 370.
    AktivenListe->setMinimumWidth(20 + 225 + 100 + 25);
    // The list counts as valid only with at least one mark, so FAnzahlMarkiert has to be recounted
    // after every change of marks.
    AktivenListe->SetIsValid([this](QWidget*) { return FAnzahlMarkiert != 0; });
    AktivenListe->SetBeschriftung(std::make_unique<TTeilnehmerBeschriftung>(FAnzahlMarkiert));

    auto* gl = new QVBoxLayout(GroupBox2);
    gl->addWidget(AktivenListe, 1);
    // Leaves room below the list of the status label's height plus the list's label spacing.
    gl->addSpacing(AktivenListe->StatusLabel()->sizeHint().height() + AktivenListe->LabelSpacing());
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GroupBox2, 1);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    auto eintrag = [this](const QString& text, const char* name) {
        QAction* a = PopupMenu->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    AlleMarkieren = eintrag(QStringLiteral("Markierungen setzen"), "AlleMarkieren");
    AlleLoschen = eintrag(QStringLiteral("Markierungen löschen"), "AlleLoschen");
    MarkierungUmkehren = eintrag(QStringLiteral("Markierungen umkehren"), "MarkierungUmkehren");
    PopupMenu->addSeparator();
    MarkierungenfuerMannschaftSetzen = eintrag(QStringLiteral("setzen"), "MarkierungenfuerMannschaftSetzen");
    MarkierungenfuerMannschaftLoeschen = eintrag(QStringLiteral("löschen"), "MarkierungenfuerMannschaftLoeschen");
    MarkierungenfuerMannschaftUmkehren = eintrag(QStringLiteral("umkehren"), "MarkierungenfuerMannschaftUmkehren");
    connect(AlleMarkieren, &QAction::triggered, this, [this] { AlleMarkierenClick(); });
    connect(AlleLoschen, &QAction::triggered, this, [this] { AlleLoschenClick(); });
    connect(MarkierungUmkehren, &QAction::triggered, this, [this] { MarkierungUmkehrenClick(); });
    connect(MarkierungenfuerMannschaftSetzen, &QAction::triggered, this,
        [this] { MarkierungenfuerMannschaftSetzenClick(); });
    connect(MarkierungenfuerMannschaftLoeschen, &QAction::triggered, this,
        [this] { MarkierungenfuerMannschaftLoeschenClick(); });
    connect(MarkierungenfuerMannschaftUmkehren, &QAction::triggered, this,
        [this] { MarkierungenfuerMannschaftUmkehrenClick(); });
    connect(PopupMenu, &QMenu::aboutToShow, this, [this] { PopupMenuPopup(); });
    AktivenListe->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click first makes the row under the cursor current, so PopupMenuPopup, run on
    // aboutToShow, takes its team from that row; on empty space the previous current row stays.
    connect(AktivenListe, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (QTreeWidgetItem* z = AktivenListe->itemAt(p))
            AktivenListe->setCurrentItem(z);
        PopupMenu->popup(AktivenListe->viewport()->mapToGlobal(p));
    });
    // Only changes in the check column count; the texts and data set while filling never arrive
    // here because signals are blocked then.
    connect(AktivenListe, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int spalte) {
        if (spalte == 0)
            AktivenListeItemChecked();
    });

    // A missing team file gives an empty list: the column then shows "?".
    FMannschaften.Laden(QStringLiteral(".ntx"), G().DatenVerzeichnis);
}

TAusgabeDialogMitMannschaftenListe::~TAusgabeDialogMitMannschaftenListe() = default;

void TAusgabeDialogMitMannschaftenListe::FuegePersonHinzu(const QString& text, int personNr)
{
    Kandidat k;
    k.text = text;
    k.personNr = personNr;
    // upper_bound with KandidatVor finds the first entry that sorts after text, so a new candidate
    // lands after all equal texts: adding "Meier" to Adam, Meier, Zorn puts it between the
    // existing Meier and Zorn.
    const auto pos = std::upper_bound(FPersonen.begin(), FPersonen.end(), text,
        [](const QString& t, const Kandidat& e) { return KandidatVor(t, e.text); });
    FPersonen.insert(pos, std::move(k));
}

void TAusgabeDialogMitMannschaftenListe::FuegeMeldungHinzu(const QString& text, const MeldungsDatenTyp& meldung)
{
    Kandidat k;
    k.text = text;
    // The entry is copied into a record the candidate owns, so the caller's meldung may go away
    // afterwards.
    k.meldung = std::make_unique<MeldungsDatenTyp>(meldung);
    const auto pos = std::upper_bound(FPersonen.begin(), FPersonen.end(), text,
        [](const QString& t, const Kandidat& e) { return KandidatVor(t, e.text); });
    FPersonen.insert(pos, std::move(k));
}

QString TAusgabeDialogMitMannschaftenListe::GetEintragName(const PDatenTyp& daten)
{
    // Relay team names come from StaffelMannschaftsName, with handicaps only when FStammdaten is
    // set and asks for them; any name is cut to 80 characters.
    const bool mitHandicaps = FStammdaten && FStammdaten->MitHandicaps;
    const QString name = IstMannschaftsName(daten.Vorname.text())
        ? StaffelMannschaftsName(daten, mitHandicaps, false)
        : AnzeigeName(daten.Vorname.text(), daten.Nachname.text(), daten.Jahrgang.text());
    return name.left(80);
}

PDatenTyp TAusgabeDialogMitMannschaftenListe::GetPDaten(int index)
{
    PDatenTyp daten {};
    // An index outside FPersonen yields default-initialised data rather than failing.
    if (index < 0 || index >= static_cast<int>(FPersonen.size()))
        return daten;
    const Kandidat& k = FPersonen[static_cast<size_t>(index)];
    // Entry candidates give their stored data; person candidates are looked up by number on each
    // call.
    if (k.meldung)
        daten = k.meldung->Daten;
    else
        PDatenAusPerson(k.personNr, daten); // a number naming no person leaves the data empty
    return daten;
}

int TAusgabeDialogMitMannschaftenListe::KandidatVonZeile(const QTreeWidgetItem* zeile) const
{
    bool ok = false;
    // A null row or a row without a stored index gives -1; toInt's ok flag tells a missing value
    // apart from a stored 0.
    const int i = zeile ? zeile->data(0, KandidatRolle).toInt(&ok) : -1;
    return ok ? i : -1;
}

QString TAusgabeDialogMitMannschaftenListe::MannschaftVonZeile(const QTreeWidgetItem* zeile) const
{
    return zeile ? zeile->data(2, MannschaftsRolle).toString() : QString();
}

void TAusgabeDialogMitMannschaftenListe::AktivenListeFuellen()
{
    // Repaints are off and signals blocked while filling, so setCheckState on each new row does
    // not run AktivenListeItemChecked.
    AktivenListe->setUpdatesEnabled(false);
    {
        const QSignalBlocker sperre(AktivenListe);
        // The count starts from zero because every row is created unchecked; FAnzahlProMannschaft
        // is rebuilt from the rows as well.
        FAnzahlMarkiert = 0;
        AktivenListe->clear();
        FAnzahlProMannschaft.clear();
        for (int i = 0; i < static_cast<int>(FPersonen.size()); ++i) {
            const PDatenTyp daten = GetPDaten(i);
            const QString name = GetEintragName(daten);
            auto* z = new QTreeWidgetItem(AktivenListe);
            z->setFlags(z->flags() | Qt::ItemIsUserCheckable);
            z->setCheckState(0, Qt::Unchecked);
            // The candidate index is kept in the row because sorting the list reorders the rows
            // away from FPersonen order.
            z->setData(0, KandidatRolle, i);
            z->setText(1, name);
            // Team number 0 means no team; a number missing from FMannschaften also gives -1, and
            // MannschaftsSpaltenText then gets a null team.
            const int m = daten.Mannschaft != 0 ? FMannschaften.IndexOfID(daten.Mannschaft) : -1;
            const MannschaftsTyp* mannschaft = m >= 0 ? &FMannschaften[m] : nullptr;
            z->setText(2, MannschaftsSpaltenText(mannschaft, name));
            if (mannschaft) {
                const QString bezeichnung = mannschaft->Bezeichnung.text();
                z->setData(2, ObjektRolle, static_cast<int>(mannschaft->Nr));
                // Team rows carry the team's number and name; the name is what team marking and
                // FAnzahlProMannschaft match on, so teams with equal names are handled as one.
                z->setData(2, MannschaftsRolle, bezeichnung);
                ++FAnzahlProMannschaft[bezeichnung];
            }
        }
    }
    AktivenListe->setUpdatesEnabled(true);
    AktivenListe->AktualisiereStatusleiste();
}

void TAusgabeDialogMitMannschaftenListe::ZaehleMarkierte()
{
    FAnzahlMarkiert = static_cast<Word>(AktivenListe->AnzahlMarkiert());
}

void TAusgabeDialogMitMannschaftenListe::AktivenListeItemChecked()
{
    // Marks set up while the dialog is hidden are counted when it is shown.
    if (!FIstSichtbar)
        return;
    ZaehleMarkierte();
    AktivenListe->AktualisiereStatusleiste();
    OnStandardChange(AktivenListe);
}

void TAusgabeDialogMitMannschaftenListe::FormShow()
{
    // The stored column is clamped to the last one: a stored 5 with three columns becomes 2.
    const int spalte = std::min<int>(GetSortierSpalte(), AktivenListe->columnCount() - 1);
    AktivenListe->SetColumnToSort(spalte);
    // Any stored direction other than 1 is taken as 0.
    AktivenListe->SortDir = GetSortierRichtung() == 1 ? 1 : 0;
    // The column's tag gives the sort type, clamped to 0 to 255 to fit a Byte.
    AktivenListe->SortTyp = static_cast<Byte>(std::clamp(AktivenListe->SpaltenTag(spalte), 0, 255));
    AktivenListe->LastSorted = spalte;
    AktivenListe->SetSorted(spalte);
    AktivenListe->Sortieren();
    ZaehleMarkierte();
    AktivenListe->AktualisiereStatusleiste();
    TAusgabeStandardDialog::FormShow();
}

void TAusgabeDialogMitMannschaftenListe::done(int ergebnis)
{
    TAusgabeStandardDialog::done(ergebnis);
    if (!FIstSichtbar)
        return; // never shown: the stored sort state stays
    // A negative ColumnToSort is stored as 0.
    SetSortierSpalte(static_cast<Byte>(std::max(0, AktivenListe->ColumnToSort())));
    SetSortierRichtung(static_cast<Byte>(AktivenListe->SortDir));
}

template <class F> void TAusgabeDialogMitMannschaftenListe::Markiere(bool nurMannschaft, F neu)
{
    {
        // Signals stay blocked during the loop so no per-row itemChanged runs; the recount, status
        // update and single change notice follow once afterwards.
        const QSignalBlocker sperre(AktivenListe);
        for (int i = 0; i < AktivenListe->topLevelItemCount(); ++i) {
            QTreeWidgetItem* z = AktivenListe->topLevelItem(i);
            // In team mode an empty FBezeichnung skips every row, so no mark changes but the
            // change notice still goes out.
            if (nurMannschaft && (FBezeichnung.isEmpty() || MannschaftVonZeile(z) != FBezeichnung))
                continue;
            const bool markiert = z->checkState(0) == Qt::Checked;
            z->setCheckState(0, neu(markiert) ? Qt::Checked : Qt::Unchecked);
        }
    }
    ZaehleMarkierte();
    AktivenListe->viewport()->update();
    AktivenListe->AktualisiereStatusleiste();
    OnStandardChange(AktivenListe);
}

void TAusgabeDialogMitMannschaftenListe::AlleMarkierenClick()
{
    Markiere(false, [](bool) { return true; });
}

void TAusgabeDialogMitMannschaftenListe::AlleLoschenClick()
{
    Markiere(false, [](bool) { return false; });
}

void TAusgabeDialogMitMannschaftenListe::MarkierungUmkehrenClick()
{
    Markiere(false, [](bool war) { return !war; });
}

void TAusgabeDialogMitMannschaftenListe::MarkierungenfuerMannschaftSetzenClick()
{
    Markiere(true, [](bool) { return true; });
}

void TAusgabeDialogMitMannschaftenListe::MarkierungenfuerMannschaftLoeschenClick()
{
    Markiere(true, [](bool) { return false; });
}

void TAusgabeDialogMitMannschaftenListe::MarkierungenfuerMannschaftUmkehrenClick()
{
    Markiere(true, [](bool war) { return !war; });
}

void TAusgabeDialogMitMannschaftenListe::PopupMenuPopup()
{
    const int anzahl = AktivenListe->topLevelItemCount();
    // The entries for all rows are enabled by MarkierungsMenueFuer from the mark count and the row
    // count.
    const MarkierungsMenue alle = MarkierungsMenueFuer(FAnzahlMarkiert, anzahl);
    AlleMarkieren->setEnabled(alle.setzen);
    AlleLoschen->setEnabled(alle.loeschen);
    MarkierungUmkehren->setEnabled(alle.umkehren);

    QTreeWidgetItem* zeile = AktivenListe->currentItem();
    // When the current row is not selected the first selected row is taken; with none, value(0)
    // gives null and FBezeichnung becomes empty.
    if (!zeile || !zeile->isSelected())
        zeile = AktivenListe->selectedItems().value(0);
    FBezeichnung = MannschaftVonZeile(zeile);
    const bool mitMannschaft = !FBezeichnung.isEmpty();
    if (mitMannschaft) {
        // n is the team's row count from filling and m the team's marks counted now: a team of 4
        // rows with 1 mark gives MarkierungsMenueFuer(1, 4).
        const int n = FAnzahlProMannschaft.value(FBezeichnung);
        int m = 0;
        for (int i = 0; i < anzahl; ++i) {
            const QTreeWidgetItem* z = AktivenListe->topLevelItem(i);
            if (z->checkState(0) == Qt::Checked && MannschaftVonZeile(z) == FBezeichnung)
                ++m;
        }
        const MarkierungsMenue team = MarkierungsMenueFuer(m, n);
        MarkierungenfuerMannschaftSetzen->setText(MannschaftsMarkierungsText(FBezeichnung, QStringLiteral("setzen")));
        MarkierungenfuerMannschaftLoeschen->setText(
            MannschaftsMarkierungsText(FBezeichnung, QStringLiteral("löschen")));
        MarkierungenfuerMannschaftUmkehren->setText(
            MannschaftsMarkierungsText(FBezeichnung, QStringLiteral("umkehren")));
        MarkierungenfuerMannschaftSetzen->setEnabled(team.setzen);
        MarkierungenfuerMannschaftLoeschen->setEnabled(team.loeschen);
        MarkierungenfuerMannschaftUmkehren->setEnabled(team.umkehren);
    }
    // The team entries are hidden when the chosen row has no team.
    for (QAction* a :
        {MarkierungenfuerMannschaftSetzen, MarkierungenfuerMannschaftLoeschen, MarkierungenfuerMannschaftUmkehren})
        a->setVisible(mitMannschaft);
}
