/*
 * Turns the list dialog into one whose row order is edited by hand. Two buttons and two popup
 * entries move the single selected row one step, and "+" and "-" do the same. Rows dragged within
 * the list are placed by ListeAblegen. Every move checks IstBearbeitenErlaubt, reorders the rows,
 * refreshes the buttons, marks the dialog changed and updates the caption. An event filter on the
 * list's viewport handles drag and drop itself, so the view never moves rows on its own.
 */
#include "shell/ui/StammdatenStandardUpDownDialog.h"

#include <QAbstractSpinBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/DialogZustand.h"
#include "shell/ui/AuswahlDialoge.h"
#include "shell/ui/TavoListen.h"

TStammdatenStandardUpDownDialog::TStammdatenStandardUpDownDialog(QWidget* parent)
    : TStammdatenStandardListDialog(parent)
{
    auto knopf = [this](const QString& text, const char* name, int position) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setMinimumSize(75, 25);
        // Each new button starts disabled; AktualisiereButtons turns it on once a row is selected.
        b->setEnabled(false);
        // In the column of the commands, right under "Löschen".
        SeitenLeiste->insertWidget(position, b);
        return b;
    };
    NachObenBtn = knopf(QStringLiteral("Nach Oben"), "NachObenBtn", 3);
    // Position 4 places it right after "Nach Oben", which was just inserted at 3.
    NachUntenBtn = knopf(QStringLiteral("Nach Unten"), "NachUntenBtn", 4);

    PopupMenu1->addSeparator();
    NachOben1 = PopupMenu1->addAction(QStringLiteral("Nach Oben"));
    NachOben1->setObjectName(QStringLiteral("NachOben1"));
    NachUnten1 = PopupMenu1->addAction(QStringLiteral("Nach Unten"));
    NachUnten1->setObjectName(QStringLiteral("NachUnten1"));

    connect(NachObenBtn, &QPushButton::clicked, this, [this] { NachObenBtnClick(); });
    connect(NachUntenBtn, &QPushButton::clicked, this, [this] { NachUntenBtnClick(); });
    connect(NachOben1, &QAction::triggered, this, [this] { NachOben1Click(); });
    connect(NachUnten1, &QAction::triggered, this, [this] { NachUnten1Click(); });

    // The order is the user's: no column sorting, and entries move by drag and drop.
    StammdatenList->SetColumnToSort(-1);
    // With no sort column, the base FormShow does not sort, and header clicks are turned off as
    // well.
    StammdatenList->SortTyp = 0;
    StammdatenList->header()->setSectionsClickable(false);
    StammdatenList->setDragEnabled(true);
    StammdatenList->setAcceptDrops(true);
    StammdatenList->viewport()->setAcceptDrops(true);
    StammdatenList->setDragDropMode(QAbstractItemView::DragDrop);
    StammdatenList->setDropIndicatorShown(true);
    // Drag and drop events arrive at the viewport, not at the list, so the filter watches the
    // viewport.
    StammdatenList->viewport()->installEventFilter(this);
}

int TStammdatenStandardUpDownDialog::AusgewaehlterIndex() const
{
    const QList<QTreeWidgetItem*> a = StammdatenList->selectedItems();
    // -1 when nothing is selected; otherwise the position of the first item that selectedItems
    // returns.
    return a.isEmpty() ? -1 : StammdatenList->indexOfTopLevelItem(a.first());
}

bool TStammdatenStandardUpDownDialog::IstNachObenMoeglich()
{
    // The global helper of the same name is reached with :: because this member hides it.
    return IstBearbeitenErlaubt() && ::IstNachObenMoeglich(AnzahlAusgewaehlt(), AusgewaehlterIndex());
}

bool TStammdatenStandardUpDownDialog::IstNachUntenMoeglich()
{
    return IstBearbeitenErlaubt()
        && ::IstNachUntenMoeglich(AnzahlAusgewaehlt(), AusgewaehlterIndex(), AnzahlEintraege());
}

void TStammdatenStandardUpDownDialog::AktualisiereButtons()
{
    TStammdatenStandardListDialog::AktualisiereButtons();
    const int index = AusgewaehlterIndex();
    // The extra index test keeps the top row from moving up: with index 0, "Nach Oben" stays off.
    NachObenBtn->setEnabled(IstNachObenMoeglich() && index > 0);
    // With 5 rows, index 4 fails `index < 4`, so the last row cannot move down.
    NachUntenBtn->setEnabled(IstNachUntenMoeglich() && index >= 0 && index < AnzahlEintraege() - 1);
    NachOben1->setEnabled(NachObenBtn->isEnabled());
    NachUnten1->setEnabled(NachUntenBtn->isEnabled());
}

void TStammdatenStandardUpDownDialog::Verschiebe(int richtung)
{
    // The button rule also guards the keys and the menu.
    const bool erlaubt = richtung == NachOben ? IstNachObenMoeglich() : IstNachUntenMoeglich();
    if (!erlaubt)
        return;
    // The selected entry is the one that moves, even when the focus mark stands elsewhere.
    QTreeWidgetItem* zeile = StammdatenList->selectedItems().value(0);
    if (zeile && StammdatenList->currentItem() != zeile)
        StammdatenList->setCurrentItem(zeile, 0, QItemSelectionModel::NoUpdate);
    VerschiebeListenEintrag(StammdatenList, richtung);
    AktualisiereButtons();
    MarkiereGeaendert();
    SetCaption();
    StammdatenList->setFocus();
}

void TStammdatenStandardUpDownDialog::NachObenBtnClick()
{
    Verschiebe(NachOben);
}

void TStammdatenStandardUpDownDialog::NachUntenBtnClick()
{
    Verschiebe(NachUnten);
}

bool TStammdatenStandardUpDownDialog::FormKeyDown(QKeyEvent* event)
{
    // "+" and "-" move entries, except where they are typed as text.
    const QWidget* fokus = focusWidget();
    const bool textFeld = qobject_cast<const QLineEdit*>(fokus) || qobject_cast<const QAbstractSpinBox*>(fokus)
        || qobject_cast<const QPlainTextEdit*>(fokus) || qobject_cast<const QTextEdit*>(fokus);
    if (!textFeld && (event->text() == QLatin1String("+") || event->text() == QLatin1String("-"))) {
        // "+" moves the row down and "-" moves it up.
        Verschiebe(event->text() == QLatin1String("+") ? NachUnten : NachOben);
        return true;
    }
    return TStammdatenStandardListDialog::FormKeyDown(event);
}

void TStammdatenStandardUpDownDialog::ListeAblegen(QTreeWidgetItem* ziel)
{
    // A drop outside the allowed season changes nothing.
    if (!IstBearbeitenErlaubt())
        return;
    std::vector<int> ausgewaehlt;
    for (QTreeWidgetItem* z : StammdatenList->selectedItems())
        ausgewaehlt.push_back(StammdatenList->indexOfTopLevelItem(z));
    if (ausgewaehlt.empty())
        return;
    const int n = AnzahlEintraege();
    // -1 when the drop lands below the last row.
    const int zielIndex = ziel ? StammdatenList->indexOfTopLevelItem(ziel) : -1;
    const std::vector<int> reihenfolge = ReihenfolgeNachDrop(n, ausgewaehlt, zielIndex);

    // Kept aside because the rows are taken out and put back below; the saved items are selected
    // again afterwards.
    const QList<QTreeWidgetItem*> markiert = StammdatenList->selectedItems();
    {
        // The list sends no signals while it is rebuilt, so the status line and the buttons are
        // refreshed explicitly after the block.
        const QSignalBlocker sperre(StammdatenList);
        QList<QTreeWidgetItem*> alt;
        while (StammdatenList->topLevelItemCount() > 0)
            alt.append(StammdatenList->takeTopLevelItem(0));
        // Each entry of reihenfolge names an old position; the rows are added back in that order.
        for (int i : reihenfolge)
            StammdatenList->addTopLevelItem(alt[i]);
        for (QTreeWidgetItem* z : markiert)
            z->setSelected(true);
    }
    StammdatenList->AktualisiereStatusleiste();
    AktualisiereButtons();
    MarkiereGeaendert();
    SetCaption();
}

bool TStammdatenStandardUpDownDialog::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == StammdatenList->viewport()) {
        const QEvent::Type typ = event->type();
        // Enter and move events must both be accepted, or the view never gets a drop.
        if (typ == QEvent::DragEnter || typ == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(event);
            // Only entries of this list itself may be dropped here.
            if (d->source() == StammdatenList && IstBearbeitenErlaubt()) {
                d->setDropAction(Qt::CopyAction);
                d->accept();
            } else {
                d->ignore();
            }
            // Returning true keeps the view's own drag handling from running.
            return true;
        }
        if (typ == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(event);
            if (d->source() == StammdatenList) {
                // itemAt gives null below the last row, so the rows then go to the end.
                ListeAblegen(StammdatenList->itemAt(d->position().toPoint()));
                // Reported as a copy so that the view does not remove the dragged rows itself.
                d->setDropAction(Qt::CopyAction);
                d->accept();
            } else {
                d->ignore();
            }
            return true;
        }
    }
    return TStammdatenStandardListDialog::eventFilter(objekt, event);
}
