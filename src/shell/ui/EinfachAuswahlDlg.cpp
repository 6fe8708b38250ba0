#include "shell/ui/EinfachAuswahlDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/Global.h"
#include "shell/ui/TavoListen.h"

TEinfachAuswahlDlg::TEinfachAuswahlDlg(QWidget* parent)
    : TStandardDialog(parent)
{
    setObjectName(QStringLiteral("EinfachAuswahlDlg"));
    setWindowTitle(QStringLiteral("Auswahl"));

    AuswahlListe = new TTavoLabeledListView(Inhalt);
    AuswahlListe->setObjectName(QStringLiteral("AuswahlListe"));
    AuswahlListe->setSelectionMode(QAbstractItemView::SingleSelection);
    AuswahlListe->SetEinfaerben(G().Einstellungen->ZeilenEinfaerben);
    StatusLabel = AuswahlListe->StatusLabel();
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    auto* layout = new QVBoxLayout(Inhalt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(AuswahlListe, 1);
    // Room for the status line, which places itself under the list.
    layout->addSpacing(AuswahlListe->StatusLabel()->sizeHint().height() + AuswahlListe->LabelSpacing());

    connect(AuswahlListe, &QTreeWidget::itemClicked, this, &TEinfachAuswahlDlg::AuswahlListeClick);
    connect(AuswahlListe, &QTreeWidget::itemSelectionChanged, this, &TEinfachAuswahlDlg::AuswahlListeSelectItem);
    // Only a double click on a row reaches this: empty space has no item.
    connect(AuswahlListe, &QTreeWidget::itemDoubleClicked, this, &TEinfachAuswahlDlg::AuswahlListeDblClick);
    OkBtn->setEnabled(false);
    // A fixed lower bound keeps the layout from changing the window's size limits once it exists.
    setMinimumSize(260, 200);
    resize(360, 320);
}

void TEinfachAuswahlDlg::showEvent(QShowEvent* e)
{
    int spalten = 0;
    for (int i = 0; i < AuswahlListe->columnCount(); ++i)
        if (!AuswahlListe->isColumnHidden(i))
            spalten += AuswahlListe->columnWidth(i);
    const int listenBreite = 21 + spalten;
    AuswahlListe->setMinimumWidth(listenBreite);
    AuswahlListe->setFocus();
    const QMargins rand = layout()->contentsMargins();
    resize(std::max(listenBreite + rand.left() + rand.right() + 10, minimumWidth()), height());
    // The list's setter already limits the sort column to its last column; columns added after it
    // was set are checked again here.
    const int spalte = AuswahlListe->ColumnToSort();
    AuswahlListe->SetColumnToSort(spalte);
    if (AuswahlListe->ColumnToSort() >= 0) {
        const int s = AuswahlListe->ColumnToSort();
        AuswahlListe->LastSorted = s;
        AuswahlListe->SortDir = 0;
        AuswahlListe->SortTyp = static_cast<Byte>(std::clamp(AuswahlListe->SpaltenTag(s), 0, 255));
        AuswahlListe->SetSorted(s);
        AuswahlListe->Sortieren();
    }
    AuswahlListe->AktualisiereStatusleiste();
    aktualisiereOk();
    TStandardDialog::showEvent(e);
}

void TEinfachAuswahlDlg::aktualisiereOk()
{
    OkBtn->setEnabled(!AuswahlListe->selectedItems().isEmpty());
}

void TEinfachAuswahlDlg::AuswahlListeClick()
{
    aktualisiereOk();
}

void TEinfachAuswahlDlg::AuswahlListeSelectItem()
{
    AuswahlListe->AktualisiereStatusleiste();
    aktualisiereOk();
}

void TEinfachAuswahlDlg::AuswahlListeDblClick()
{
    if (AuswahlListe->currentItem() && OkBtn->isEnabled())
        OkBtn->click();
}
