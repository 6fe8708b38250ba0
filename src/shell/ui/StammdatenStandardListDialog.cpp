/*
 * Builds the list form of a master-data dialog: a labeled tree list fills the inherited content
 * area, and three marking commands join the inherited popup menu, which opens over the list and
 * over the rest of the form. Every click, selection change or marking ends in AktualisiereButtons.
 * That method asks the three Ist…Moeglich checks, gives each button and its menu entry the same
 * state, and refreshes the status line. FormShow first widens the list to its visible columns if
 * asked, then applies the sort column, then updates the buttons, and only then runs the base
 * FormShow.
 */
#include "shell/ui/StammdatenStandardListDialog.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Global.h"
#include "shell/DialogZustand.h"
#include "shell/ui/TavoListen.h"

TStammdatenStandardListDialog::TStammdatenStandardListDialog(QWidget* parent)
    : TStammdatenStandardDialog(parent)
{
    StammdatenList = new TTavoLabeledListView(Inhalt);
    StammdatenList->setObjectName(QStringLiteral("StammdatenList"));
    StammdatenList->StatusLabel()->setObjectName(QStringLiteral("StatusLabel"));
    // Extended selection lets several rows be marked at once, which "Löschen" and the marking
    // commands work on; "Ändern" still needs exactly one.
    StammdatenList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The row-colouring setting is read once here, when the dialog is built.
    StammdatenList->SetEinfaerben(G().Einstellungen->ZeilenEinfaerben);
    // Sorted by column 1, the list's own default, until a subclass chooses another.
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 gives the list all extra height, while the spacing below stays fixed.
    layout->addWidget(StammdatenList, 1);
    // Room for the status line, which places itself under the list.
    layout->addSpacing(StammdatenList->StatusLabel()->sizeHint().height() + StammdatenList->LabelSpacing());

    PopupMenu1->addSeparator();
    MarkierungenSetzen1 = PopupMenu1->addAction(QStringLiteral("Markierungen setzen"));
    MarkierungenSetzen1->setObjectName(QStringLiteral("MarkierungenSetzen1"));
    MarkierungenLoeschen1 = PopupMenu1->addAction(QStringLiteral("Markierungen löschen"));
    MarkierungenLoeschen1->setObjectName(QStringLiteral("MarkierungenLoeschen1"));
    MarkierungenUmkehren1 = PopupMenu1->addAction(QStringLiteral("Markierungen umkehren"));
    MarkierungenUmkehren1->setObjectName(QStringLiteral("MarkierungenUmkehren1"));
    connect(MarkierungenSetzen1, &QAction::triggered, this, [this] { MarkierungenSetzen1Click(); });
    connect(MarkierungenLoeschen1, &QAction::triggered, this, [this] { MarkierungenLoeschen1Click(); });
    connect(MarkierungenUmkehren1, &QAction::triggered, this, [this] { MarkierungenUmkehren1Click(); });
    // Runs before every showing, so the enabled state of each entry matches the selection at that
    // moment.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });

    // The list's and the form's popup.
    for (QWidget* w : std::initializer_list<QWidget*> {StammdatenList, this}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& p) {
            // For a scroll area such as the list, Qt reports the position in viewport coordinates,
            // so it is mapped from the viewport; mapping it from the list itself would shift the
            // menu by the header's height.
            const QWidget* ziel = w == StammdatenList ? StammdatenList->viewport() : w;
            PopupMenu1->popup(ziel->mapToGlobal(p));
        });
    }

    // Both signals are needed: a click on a row that is already selected changes no selection, but
    // it still refreshes the buttons.
    connect(StammdatenList, &QTreeWidget::itemClicked, this, [this] { StammdatenListClick(); });
    connect(StammdatenList, &QTreeWidget::itemSelectionChanged, this, [this] { StammdatenListSelectItem(); });
    connect(StammdatenList, &QTreeWidget::itemDoubleClicked, this,
        [this](QTreeWidgetItem* eintrag) { StammdatenListDblClick(eintrag); });
}

bool TStammdatenStandardListDialog::IstBearbeitenErlaubt() const
{
    // False only when the list is bound to the current season and the chosen season is not the
    // live one; with NurInAktuellerSaison false, every season may be edited.
    return !NurInAktuellerSaison || G().IstAktuelleSaison;
}

int TStammdatenStandardListDialog::AnzahlEintraege() const
{
    // Counts top-level rows only, and the marking loop and the move checks work with this count
    // too.
    return StammdatenList->topLevelItemCount();
}

int TStammdatenStandardListDialog::AnzahlAusgewaehlt() const
{
    return StammdatenList->AnzahlAusgewaehlt();
}

bool TStammdatenStandardListDialog::IstAendernMoeglich()
{
    // Exactly one row: with none or with two selected, "Ändern" is off.
    return IstBearbeitenErlaubt() && AnzahlAusgewaehlt() == 1;
}

bool TStammdatenStandardListDialog::IstLoeschenMoeglich()
{
    // Any number of selected rows above zero may be deleted together.
    return IstBearbeitenErlaubt() && AnzahlAusgewaehlt() > 0;
}

bool TStammdatenStandardListDialog::IstNeuMoeglich()
{
    return IstBearbeitenErlaubt();
}

void TStammdatenStandardListDialog::AktualisiereButtons()
{
    const bool aendern = IstAendernMoeglich();
    // Each check is asked once and then applied to both the button and its popup entry, so
    // subclasses that override a check change both at once.
    const bool neu = IstNeuMoeglich();
    const bool loeschen = IstLoeschenMoeglich();
    AendernBtn->setEnabled(aendern);
    Aendern1->setEnabled(aendern);
    NeuBtn->setEnabled(neu);
    Neu1->setEnabled(neu);
    LoeschenBtn->setEnabled(loeschen);
    Loeschen1->setEnabled(loeschen);
    StammdatenList->AktualisiereStatusleiste();
}

void TStammdatenStandardListDialog::FormShow()
{
    if (FMitAnpassen) {
        // Starts at 25 and adds the width of each visible column: visible columns of 100 and 60
        // give a minimum width of 185, and hidden columns add nothing.
        int breite = 25;
        for (int i = 0; i < StammdatenList->columnCount(); ++i)
            if (!StammdatenList->isColumnHidden(i))
                breite += StammdatenList->columnWidth(i);
        StammdatenList->setMinimumWidth(breite);
        // The buttons stay beside the list; the window takes what both need.
        resize(std::max(width(), sizeHint().width()), height());
    }
    // A negative sort column, as the up-down subclass sets, skips sorting, so the rows keep the
    // order they were added in.
    if (StammdatenList->ColumnToSort() >= 0) {
        StammdatenList->LastSorted = StammdatenList->ColumnToSort();
        StammdatenList->SetSorted(StammdatenList->ColumnToSort());
        StammdatenList->Sortieren();
    }
    // Runs before the base FormShow, so the buttons already match the list when the base takes
    // over.
    AktualisiereButtons();
    TStammdatenStandardDialog::FormShow();
}

bool TStammdatenStandardListDialog::FormKeyDown(QKeyEvent* event)
{
    // Delete acts only while "Löschen" is enabled and a handler is set; in every other case the
    // key passes on to the base handler. Returning true keeps the key from the focused control.
    if (event->key() == Qt::Key_Delete && LoeschenBtn->isEnabled() && OnLoeschenBtn) {
        OnLoeschenBtn(LoeschenBtn);
        return true;
    }
    return TStammdatenStandardDialog::FormKeyDown(event);
}

void TStammdatenStandardListDialog::StammdatenListClick()
{
    AktualisiereButtons();
}

void TStammdatenStandardListDialog::StammdatenListSelectItem()
{
    AktualisiereButtons();
}

void TStammdatenStandardListDialog::StammdatenListDblClick(QTreeWidgetItem* eintrag)
{
    // Goes through the button, so the same handlers run as for a real click, and nothing happens
    // while "Ändern" is disabled, for instance with two rows selected.
    if (eintrag && AendernBtn->isEnabled())
        AendernBtn->click();
}

void TStammdatenStandardListDialog::NeuBtnClick()
{
    TStammdatenStandardDialog::NeuBtnClick();
    // Focus returns to the list after the base action, so the keyboard keeps working on the rows.
    StammdatenList->setFocus();
}

void TStammdatenStandardListDialog::AendernBtnClick()
{
    TStammdatenStandardDialog::AendernBtnClick();
    StammdatenList->setFocus();
}

void TStammdatenStandardListDialog::LoeschenBtnClick()
{
    TStammdatenStandardDialog::LoeschenBtnClick();
    StammdatenList->setFocus();
}

// `neu` maps a row's old selected state to its new one; the three marking commands differ only in
// that mapping.
template <class F> void TStammdatenStandardListDialog::Markiere(F neu)
{
    {
        // One selection event for the whole loop instead of one per row.
        const QSignalBlocker sperre(StammdatenList->selectionModel());
        // Painting is held back for the loop; the explicit viewport update after the block
        // repaints once.
        StammdatenList->setUpdatesEnabled(false);
        for (int i = 0; i < AnzahlEintraege(); ++i) {
            QTreeWidgetItem* z = StammdatenList->topLevelItem(i);
            z->setSelected(neu(z->isSelected()));
        }
        StammdatenList->setUpdatesEnabled(true);
    }
    StammdatenList->viewport()->update();
    // The blocked selection model sends no itemSelectionChanged, so the buttons must be refreshed
    // here by hand.
    AktualisiereButtons();
}

void TStammdatenStandardListDialog::MarkierungenSetzen1Click()
{
    Markiere([](bool) { return true; });
}

void TStammdatenStandardListDialog::MarkierungenLoeschen1Click()
{
    Markiere([](bool) { return false; });
}

void TStammdatenStandardListDialog::MarkierungenUmkehren1Click()
{
    // Inverts each row: with rows 1 and 3 of four selected, rows 2 and 4 end up selected.
    Markiere([](bool war) { return !war; });
}

void TStammdatenStandardListDialog::PopupMenu1Popup()
{
    // The enabled state of each marking command comes from MarkierungsMenueFuer, given the
    // selected and total row counts.
    const MarkierungsMenue m = MarkierungsMenueFuer(AnzahlAusgewaehlt(), AnzahlEintraege());
    MarkierungenSetzen1->setEnabled(m.setzen);
    MarkierungenLoeschen1->setEnabled(m.loeschen);
    MarkierungenUmkehren1->setEnabled(m.umkehren);
    // The edit entries in the same menu are refreshed too, before it opens.
    AktualisiereButtons();
}
