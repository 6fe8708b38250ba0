/*
 * Adds a "Vereine" check group to the list dialog's side column and keeps it in step with the
 * stored home-club choice. FormShow fills the group from GetStammvereine through
 * FuelleVereinsCheckGroup before the list's own FormShow runs. Each click or menu click refills
 * the list and rechecks the OK button. done stores the choice only if the dialog was shown.
 */
#include "shell/ui/StammdatenStandardStammvereineDialog.h"

#include <QVBoxLayout>

#include "core/Vereine.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/TavoListen.h"

TStammdatenStandardStammvereineDialog::TStammdatenStandardStammvereineDialog(QWidget* parent)
    : TStammdatenStandardListDialog(parent)
{
    StammvereineGroup = new TCheckGroup(this);
    StammvereineGroup->setObjectName(QStringLiteral("StammvereineGroup"));
    StammvereineGroup->setTitle(QStringLiteral("Vereine"));
    StammvereineGroup->setFixedWidth(75);
    StammvereineGroup->SetValue(0);
    // With no club ticked (value 0) the group reports itself invalid, so the OK button stays off.
    StammvereineGroup->SetIsValid([this](QWidget*) { return StammvereineGroup->Value() != 0; });
    StammvereineGroup->setVisible(false); // shown only with several clubs
    // Below the three commands, above "Speichern".
    SeitenLeiste->insertWidget(3, StammvereineGroup);
    // Rows are sorted by the first column when the dialog is shown.
    StammdatenList->SetColumnToSort(0);
    connect(StammvereineGroup, &TCheckGroup::OnClick, this, [this] { StammvereineGroupClick(); });
    connect(StammvereineGroup, &TCheckGroup::OnMenuClick, this, [this] { StammvereineGroupClick(); });
}

void TStammdatenStandardStammvereineDialog::FormShow()
{
    VereinsCheckGroupZustand zustand;
    FuelleVereinsCheckGroup(zustand, GetStammvereine());
    StammvereineGroup->SetItems(zustand.eintraege);
    StammvereineGroup->SetValue(static_cast<Cardinal>(zustand.wert));
    // The computed height never drops below the group's own minimum size hint.
    StammvereineGroup->setFixedHeight(std::max(zustand.hoehe, StammvereineGroup->minimumSizeHint().height()));
    StammvereineGroup->setVisible(zustand.sichtbar);
    TStammdatenStandardListDialog::FormShow();
}

void TStammdatenStandardStammvereineDialog::ListeFuellen()
{
    AktualisiereButtons();
}

bool TStammdatenStandardStammvereineDialog::IstStammvereinGewaehlt(int startrecht) const
{
    if (StammvereineGroup->ButtonCount() < 2)
        return true;
    // The club's bit is tested in the group's value: with value 5 (binary 101), club 3 gives (5 >>
    // 2) & 1 = 1, so it is ticked, while club 2 gives 0. The range check keeps the shift within 0
    // to 31.
    return startrecht >= 1 && startrecht <= 32 && (StammvereineGroup->Value() >> (startrecht - 1)) & 1u;
}

void TStammdatenStandardStammvereineDialog::StammvereineGroupClick()
{
    ListeFuellen();
    AktualisiereButtons();
    // The validity rule of the group takes part in the OK button check made by this call.
    TStandardBasisDialog::OnStandardChange(StammvereineGroup);
}

void TStammdatenStandardStammvereineDialog::done(int ergebnis)
{
    TStammdatenStandardListDialog::done(ergebnis);
    // FIstSichtbar is set by the basis FormShow, so a dialog closed before it was ever shown
    // stores nothing; the base done runs first.
    if (FIstSichtbar)
        SpeichereStammvereine();
}
