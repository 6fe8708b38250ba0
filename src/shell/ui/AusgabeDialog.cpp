/*
 * Builds the shared output dialog: the constructor adds the output radio group to the side bar and
 * makes OK the default button only when the Return setting is off, and each showing selects the
 * stored standard output among the offered entries.
 */
#include "shell/ui/AusgabeDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/Global.h"
#include "shell/DialogZustand.h"
#include "shell/ui/TavoEinfacheControls.h"

TAusgabeStandardDialog::TAusgabeStandardDialog(QWidget* parent, bool mitHtml) : TStandardBasisDialog(parent)
{
    FShowIsValid = G().Einstellungen->AusgabeShowValid;
    // The output choice sits right of the dialog's own options.
    AusgabeRadio = new TTavoRadioGroup(this);
    AusgabeRadio->setObjectName(QStringLiteral("AusgabeRadio"));
    AusgabeRadio->setTitle(QStringLiteral("Ausgabe"));
    AusgabeRadio->SetItems(AusgabeEintraege(mitHtml));
    AusgabeRadio->SetItemIndex(0);
    SeitenLeiste->addWidget(AusgabeRadio);
    SeitenLeiste->addStretch(1);
    OkBtn->setDefault(!G().Einstellungen->MitReturn);
}

void TAusgabeStandardDialog::FormShow()
{
    TStandardBasisDialog::FormShow();
    // Runs on every showing and replaces the index 0 set in the constructor.
    AusgabeRadio->SetItemIndex(StandardAusgabeIndex(AusgabeRadio->Items(), G().Einstellungen->StandardAusgabe));
}

void TAusgabeStandardDialog::CheckListKeyPress(int zeichen)
{
    if (zeichen == ' ')
        OnStandardChange(nullptr);
}
