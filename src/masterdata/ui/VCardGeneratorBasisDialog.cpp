/*
 * Shows the "Einträge" check group and the "einzelne Dateien" box, tied to two references the
 * caller owns. FormShow copies the stored mask and flag into the controls. hideEvent writes the
 * controls back into the same references when a visible dialog is hidden by the program rather
 * than by the window system.
 */
#include "masterdata/ui/VCardGeneratorBasisDialog.h"

#include <QHideEvent>
#include <QVBoxLayout>

#include "core/Namen.h"
#include "masterdata/ui/DialogHilfen.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/TavoEinfacheControls.h"

TVCardGeneratorBasisDialog::TVCardGeneratorBasisDialog(
    const QStringList& eintraege, Word& eintragsMaske, bool& einzelneDateien, QWidget* parent)
    : TEingabeStandardDialog(parent)
    , FEintraege(eintragsMaske)
    , FEinzelneDateien(einzelneDateien)
{
    Zustand.OhneAbfrageBeenden = true;
    Zustand.AuchOhneAenderung = true;
    auto* l = new QVBoxLayout(Inhalt);
    EintraegeGroup = new TCheckGroup(Inhalt);
    EintraegeGroup->setObjectName(QStringLiteral("EintraegeGroup"));
    EintraegeGroup->setTitle(QStringLiteral("Einträge"));
    EintraegeGroup->SetColumns(2);
    EintraegeGroup->SetItems(eintraege);
    // An empty mask makes the group invalid, so at least one entry must stay ticked.
    EintraegeGroup->SetIsValid([this](QWidget*) { return EintraegeGroup->Value() != 0; });
    PasseCheckGroupAn(EintraegeGroup);
    EinzelneDateienCheck = new TTavoCheck(QStringLiteral("einzelne Dateien"), Inhalt);
    EinzelneDateienCheck->setObjectName(QStringLiteral("EinzelneDateienCheck"));
    l->addWidget(EintraegeGroup);
    l->addWidget(EinzelneDateienCheck);
}

void TVCardGeneratorBasisDialog::FormShow()
{
    // The last button is the "Stammverein" bit. With five items it is index 4, so its mask bit is
    // 1 << 4 = 16.
    const int stammverein = EintraegeGroup->ButtonCount() - 1;
    Cardinal maske = FEintraege;
    const bool mehrere = HatMehrereVereine();
    // The bit is cleared only in the shown value. Because hideEvent writes back what is shown, the
    // stored mask also loses the bit once the dialog closes.
    if (!mehrere)
        maske &= ~(Cardinal(1) << stammverein);
    EintraegeGroup->SetValue(maske);
    EintraegeGroup->GetButtons(stammverein)->setEnabled(mehrere);
    EinzelneDateienCheck->setChecked(FEinzelneDateien);
    TEingabeStandardDialog::FormShow();
}

void TVCardGeneratorBasisDialog::hideEvent(QHideEvent* event)
{
    // Kept whichever way the dialog closes.
    if (FIstSichtbar && !event->spontaneous()) {
        FEintraege = static_cast<Word>(EintraegeGroup->Value());
        FEinzelneDateien = EinzelneDateienCheck->isChecked();
    }
    TEingabeStandardDialog::hideEvent(event);
}
