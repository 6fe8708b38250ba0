/*
 * Shows one check group over the slots of the deletion table, with one box per slot, ticked and
 * enabled only where the slot is occupied. OK is refused while no box is ticked. Otherwise every
 * unticked slot is emptied in the caller's table before the base dialog accepts. Only OkBtnClick
 * changes the table, so cancelling leaves it as it was.
 */
#include "masterdata/ui/StammdatenLoeschenDialog.h"

#include <QVBoxLayout>

#include "masterdata/ui/DialogHilfen.h"
#include "shell/ui/CheckGroup.h"

TStammdatenLoeschenDialog::TStammdatenLoeschenDialog(TLoeschListe& tabelle, QWidget* parent)
    : TEingabeStandardDialog(parent)
    , FTabelle(tabelle)
{
    setObjectName(QStringLiteral("TStammdatenLoeschenDialog"));
    setWindowTitle(QStringLiteral("verwaltete Daten löschen"));
    // Accepting the offer unchanged counts as a valid answer.
    Zustand.AuchOhneAenderung = true;
    Zustand.OhneAbfrageBeenden = true;

    auto* stapel = new QVBoxLayout(Inhalt);
    stapel->setContentsMargins(0, 0, 0, 0);
    StammdatenGroup = new TCheckGroup(Inhalt);
    StammdatenGroup->setObjectName(QStringLiteral("StammdatenGroup"));
    StammdatenGroup->SetPopupMenueAnzeigen(false);
    StammdatenGroup->SetItems(LoeschSlotBeschriftungen());
    for (int slot = 0; slot < AnzahlLoeschSlots; ++slot) {
        const bool belegt = FTabelle.belegt(slot);
        StammdatenGroup->GetButtons(slot)->setChecked(belegt);
        StammdatenGroup->GetButtons(slot)->setEnabled(belegt);
    }
    PasseCheckGroupAn(StammdatenGroup);
    stapel->addWidget(StammdatenGroup);
    stapel->addStretch(1);
}

bool TStammdatenLoeschenDialog::IstGesamtZulaessig()
{
    return StammdatenGroup->Value() != 0;
}

void TStammdatenLoeschenDialog::OkBtnClick()
{
    if (!IstGesamtZulaessig())
        return;
    for (int slot = 0; slot < AnzahlLoeschSlots; ++slot)
        if (!StammdatenGroup->GetButtons(slot)->isChecked())
            FTabelle.leere(slot);
    TEingabeStandardDialog::OkBtnClick();
}

bool ZeigeStammdatenLoeschenDialog(TLoeschListe& tabelle, QWidget* parent)
{
    // Built on the stack and shown modally; the reference to the table is only used while exec
    // runs.
    TStammdatenLoeschenDialog dlg(tabelle, parent);
    return dlg.exec() == QDialog::Accepted;
}
