/*
 * Helpers for the mail dialogs' list views and two modal choice windows. RichteMailListeEin sets
 * columns, widths, a numeric tag per column and the selection mode; SortiereMailListe later reads
 * that tag as the sort type. Both choice windows store each text's position in `texte` with its
 * row and return the chosen positions in ascending order, so callers can index their own source
 * list whatever order the rows were displayed in.
 */
#include "communication/ui/MailListenHilfen.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Global.h"
#include "shell/ui/EinfachAuswahlDlg.h"
#include "shell/ui/StandardDialog.h"
#include "shell/ui/TavoListen.h"

void RichteMailListeEin(TTavoListView* liste, const QList<MailListenSpalte>& spalten, bool mehrfach)
{
    liste->setColumnCount(static_cast<int>(spalten.size()));
    QStringList titel;
    for (const MailListenSpalte& s : spalten)
        titel << s.titel;
    liste->setHeaderLabels(titel);
    for (int i = 0; i < spalten.size(); ++i) {
        const MailListenSpalte& s = spalten.at(i);
        liste->setColumnWidth(i, s.breite);
        // A width of 0 hides the column; the dialogs use such a first column to carry row data.
        liste->setColumnHidden(i, s.breite == 0);
        // The tag 1 marks a numeric column; SortiereMailListe copies it into SortTyp.
        liste->SetSpaltenTag(i, s.zahl ? 1 : 0);
        if (s.rechts)
            liste->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
    liste->setSelectionMode(mehrfach ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    liste->SetEinfaerben(G().Einstellungen->ZeilenEinfaerben);
}

void SortiereMailListe(TTavoListView* liste, int spalte, int richtung)
{
    // A column that is 0, out of range or hidden falls back to the first visible column from 1 on.
    // Example: with four columns and column 1 hidden, the search stops at 2. The search never
    // passes the last column, even if that one is hidden too.
    if (spalte <= 0 || spalte >= liste->columnCount() || liste->isColumnHidden(spalte)) {
        spalte = 1;
        while (spalte < liste->columnCount() - 1 && liste->isColumnHidden(spalte))
            ++spalte;
    }
    liste->SetColumnToSort(spalte);
    liste->LastSorted = spalte;
    // Any direction other than 1 is taken as 0.
    liste->SortDir = richtung == 1 ? 1 : 0;
    // The column tag is clamped into the range a Byte can hold.
    liste->SortTyp = static_cast<Byte>(std::clamp(liste->SpaltenTag(spalte), 0, 255));
    liste->SetSorted(spalte);
    liste->Sortieren();
}

std::optional<QList<int>> WaehleZeilen(
    QWidget* owner, const QString& titel, const QString& spalte, int breite, const QStringList& texte, bool sortiert)
{
    TEinfachAuswahlDlg dlg(owner);
    dlg.setWindowTitle(titel);
    QTreeWidget* liste = dlg.AuswahlListe;
    liste->setColumnCount(2);
    // Column 0 is hidden and only carries the position of each text.
    liste->setHeaderLabels({QString(), spalte});
    liste->setColumnHidden(0, true);
    liste->setColumnWidth(1, breite);
    liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < texte.size(); ++i) {
        auto* item = new QTreeWidgetItem(liste, {QString(), texte.at(i)});
        // The position in `texte` goes with the row, so sorting the view does not change what is
        // returned.
        item->setData(0, DatenRolle, i);
    }
    dlg.AuswahlListe->SetColumnToSort(sortiert ? 1 : -1);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    QList<int> r;
    // Collects the marked rows in display order, then sorts them, so the result is ascending
    // positions in `texte`; marking nothing gives an empty list, not nullopt.
    for (int z = 0; z < liste->topLevelItemCount(); ++z)
        if (liste->topLevelItem(z)->isSelected())
            r << liste->topLevelItem(z)->data(0, DatenRolle).toInt();
    std::sort(r.begin(), r.end());
    return r;
}

std::optional<QList<int>> WaehleHaken(QWidget* owner, const QString& titel, const QStringList& texte)
{
    TStandardDialog dlg(owner);
    dlg.setObjectName(QStringLiteral("MultiAuswahlDialog"));
    dlg.setWindowTitle(titel);
    auto* liste = new TLabeledCheckListe(dlg.Inhalt);
    liste->setObjectName(QStringLiteral("AuswahlListe"));
    liste->MitHaekchenMarkieren = G().Einstellungen->HaekchenMarkieren;
    liste->SetBeschriftung(std::make_unique<TAdressenCheckBeschriftung>());
    for (int i = 0; i < texte.size(); ++i)
        liste->NeuerEintrag(texte.at(i), false, i);
    // Sorting reorders the rows; the position read back from Qt::UserRole still refers to `texte`.
    liste->sortItems();
    auto* layout = new QVBoxLayout(dlg.Inhalt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(liste, 1);
    // Leaves room below the list for its status label.
    layout->addSpacing(liste->StatusLabel()->sizeHint().height() + liste->LabelSpacing());
    liste->AktualisiereStatusleiste();
    dlg.resize(420, 420);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    QList<int> r;
    // Only ticked rows count; an accepted window with no ticks gives an empty list.
    for (int z = 0; z < liste->count(); ++z)
        if (liste->Markiert(z))
            r << liste->item(z)->data(Qt::UserRole).toInt();
    std::sort(r.begin(), r.end());
    return r;
}
