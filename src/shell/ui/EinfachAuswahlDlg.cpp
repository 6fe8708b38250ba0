#include "shell/ui/EinfachAuswahlDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Global.h"
#include "core/Texte.h"

namespace {

// A column after the first whose rows carry a number as their data sorts by it (a date column by
// its day, a year column by the year); otherwise rows compare their texts case-insensitively with
// the umlauts spelled out. The first column's data is the row's own object, never a sort key.
bool Vor(const QTreeWidgetItem* a, const QTreeWidgetItem* b, int spalte)
{
    if (spalte > 0) {
        bool zahlA = false;
        bool zahlB = false;
        const qlonglong za = a->data(spalte, Qt::UserRole).toLongLong(&zahlA);
        const qlonglong zb = b->data(spalte, Qt::UserRole).toLongLong(&zahlB);
        if (zahlA && zahlB)
            return za < zb;
    }
    return UmlauteUmschreiben(a->text(spalte)).compare(UmlauteUmschreiben(b->text(spalte)), Qt::CaseInsensitive) < 0;
}

} // namespace

TEinfachAuswahlDlg::TEinfachAuswahlDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EinfachAuswahlDlg"));
    setWindowTitle(QStringLiteral("Auswahl"));

    AuswahlListe = new QTreeWidget(this);
    AuswahlListe->setObjectName(QStringLiteral("AuswahlListe"));
    AuswahlListe->setRootIsDecorated(false);
    AuswahlListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    AuswahlListe->setSelectionMode(QAbstractItemView::SingleSelection);
    AuswahlListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AuswahlListe->setUniformRowHeights(true);
    AuswahlListe->header()->setSectionsClickable(true);
    AuswahlListe->header()->setSectionResizeMode(QHeaderView::Fixed);
    AuswahlListe->header()->setStretchLastSection(false);
    AuswahlListe->setStyleSheet(QStringLiteral("QTreeWidget { alternate-background-color: rgb(210, 210, 210); }"));
    AuswahlListe->setAlternatingRowColors(G().Einstellungen->ZeilenEinfaerben);
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName(QStringLiteral("StatusLabel"));

    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    AbbruchBtn = new QPushButton(QStringLiteral("Abbruch"), this);
    AbbruchBtn->setObjectName(QStringLiteral("AbbruchBtn"));
    HilfeBtn = new QPushButton(QStringLiteral("Hilfe"), this);
    HilfeBtn->setObjectName(QStringLiteral("HilfeBtn"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(AuswahlListe, 1);
    layout->setSpacing(3);
    layout->addWidget(StatusLabel);
    layout->addSpacing(8);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OkBtn);
    knoepfe->addWidget(AbbruchBtn);
    knoepfe->addWidget(HilfeBtn);
    layout->addLayout(knoepfe);

    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbruchBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(AuswahlListe, &QTreeWidget::itemClicked, this, &TEinfachAuswahlDlg::AuswahlListeClick);
    connect(AuswahlListe, &QTreeWidget::itemSelectionChanged, this, [this] {
        AktualisiereStatusleiste();
        aktualisiereOk();
    });
    // Only a double click on a row reaches this: empty space has no item.
    connect(AuswahlListe, &QTreeWidget::itemDoubleClicked, this, &TEinfachAuswahlDlg::AuswahlListeDblClick);
    connect(AuswahlListe->header(), &QHeaderView::sectionClicked, this, &TEinfachAuswahlDlg::AuswahlListeColumnClick);
    OkBtn->setEnabled(false);
    // A fixed lower bound keeps the layout from changing the window's size limits once it exists.
    setMinimumSize(260, 200);
    resize(360, 320);
}

void TEinfachAuswahlDlg::showEvent(QShowEvent* e)
{
    int spalten = 0;
    for (int i = 0; i < AuswahlListe->columnCount(); ++i)
        spalten += AuswahlListe->columnWidth(i);
    const int listenBreite = 21 + spalten;
    AuswahlListe->setFocus();
    resize(listenBreite + layout()->contentsMargins().left() + 10, height());
    if (ColumnToSort >= 0) {
        ColumnToSort = std::min(ColumnToSort, std::max(0, AuswahlListe->columnCount() - 1));
        m_letzteSpalte = ColumnToSort;
        m_richtung = Qt::AscendingOrder;
        sortiere();
    }
    AktualisiereStatusleiste();
    aktualisiereOk();
    QDialog::showEvent(e);
}

void TEinfachAuswahlDlg::sortiere()
{
    const QList<QTreeWidgetItem*> ausgewaehlt = AuswahlListe->selectedItems();
    QTreeWidgetItem* aktuell = AuswahlListe->currentItem();
    QList<QTreeWidgetItem*> zeilen;
    {
        const QSignalBlocker sperre(AuswahlListe);
        while (AuswahlListe->topLevelItemCount() > 0)
            zeilen << AuswahlListe->takeTopLevelItem(0);
        const int spalte = m_letzteSpalte;
        if (m_richtung == Qt::AscendingOrder)
            std::stable_sort(zeilen.begin(), zeilen.end(), [spalte](auto* a, auto* b) { return Vor(a, b, spalte); });
        else
            std::stable_sort(zeilen.begin(), zeilen.end(), [spalte](auto* a, auto* b) { return Vor(b, a, spalte); });
        AuswahlListe->addTopLevelItems(zeilen);
        if (aktuell)
            AuswahlListe->setCurrentItem(aktuell, 0, QItemSelectionModel::NoUpdate);
        for (QTreeWidgetItem* z : ausgewaehlt)
            z->setSelected(true);
    }
    AuswahlListe->header()->setSortIndicator(m_letzteSpalte, m_richtung);
    AuswahlListe->header()->setSortIndicatorShown(true);
}

void TEinfachAuswahlDlg::AuswahlListeColumnClick(int spalte)
{
    m_richtung = spalte == m_letzteSpalte && m_richtung == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_letzteSpalte = spalte;
    ColumnToSort = spalte;
    sortiere();
}

void TEinfachAuswahlDlg::AktualisiereStatusleiste()
{
    StatusLabel->setText(Statuszeile ? Statuszeile(AuswahlListe->topLevelItemCount(),
                                                   static_cast<int>(AuswahlListe->selectedItems().size()))
                                     : QString());
}

void TEinfachAuswahlDlg::aktualisiereOk() { OkBtn->setEnabled(!AuswahlListe->selectedItems().isEmpty()); }

void TEinfachAuswahlDlg::AuswahlListeClick() { aktualisiereOk(); }

void TEinfachAuswahlDlg::AuswahlListeDblClick()
{
    if (AuswahlListe->currentItem() && OkBtn->isEnabled())
        OkBtn->click();
}
