/*
 * Tracks edits in the input dialogs. Entering a control stores its value as text in AlterEintrag.
 * Leaving it first runs the control's own leave check and then lets Zustand compare the old and
 * new text. Each change signal sets the caption marker and refreshes the group-box popups and OK.
 * OK itself runs the focused control's leave check before the dialog accepts.
 */
#include "shell/ui/EingabeStandardDialog.h"

#include <QPushButton>

#include "core/Global.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/TavoEdits.h"

TEingabeStandardDialog::TEingabeStandardDialog(QWidget* parent) : TEingabeStandardBasisDialog(parent)
{
    // The setting decides whether valid input is shown as valid.
    FShowIsValid = G().Einstellungen->EingabeShowValid;
    const bool mitReturn = G().Einstellungen->MitReturn;
    // With autoDefault off, OK does not become the default button just by taking focus. Return
    // presses OK only when MitReturn is off.
    OkBtn->setAutoDefault(false);
    OkBtn->setDefault(!mitReturn);
}

void TEingabeStandardDialog::FormShow()
{
    // The edits' own leave handlers run from here, before the change comparison.
    for (TTavoEdit* e : findChildren<TTavoEdit*>())
        e->SetEigenerExitHandler(false);
    for (TTavoMaskEdit* e : findChildren<TTavoMaskEdit*>())
        e->SetEigenerExitHandler(false);
    // Opens the dialog in the unchanged state, without the marker, and with OK refreshed.
    ResetHasChanged();
    TEingabeStandardBasisDialog::FormShow();
    // The control focused at opening was entered before the dialog counted as shown.
    if (QWidget* f = focusWidget(); f && IstEingabeControl(f))
        AlterEintrag = ControlWertAlsText(f);
}

void TEingabeStandardDialog::OnStandardEnter(QWidget* control)
{
    AlterEintrag = ControlWertAlsText(control);
}

void TEingabeStandardDialog::KontrollEigenerExit(QWidget* control)
{
    if (auto* z = qobject_cast<TZahlenEdit*>(control))
        z->OnZahlenExit();
    else if (auto* c = qobject_cast<TTavoCombo*>(control))
        c->OnComboExit();
    else if (auto* t = qobject_cast<TZeitEdit*>(control))
        t->OnZeitExit();
    else if (auto* d = qobject_cast<TDatumEdit*>(control))
        d->OnDatumExit();
    else if (auto* g = qobject_cast<TGeldEdit*>(control))
        g->OnGeldExit();
    else if (auto* e = qobject_cast<TTavoEdit*>(control))
        e->OnEditExit();
}

void TEingabeStandardDialog::OnStandardExit(QWidget* control)
{
    KontrollEigenerExit(control);
    // Runs after KontrollEigenerExit, so a value the control has trimmed or corrected is the one
    // compared with AlterEintrag.
    Zustand.PruefeVerlassen(AlterEintrag, ControlWertAlsText(control));
    AktualisiereOkButton();
}

void TEingabeStandardDialog::OnStandardChange(QWidget* sender)
{
    // A sender without IIsValidInterface always shows the change marker. One that has it decides
    // through GetAenderungAnzeigen.
    auto* i = dynamic_cast<IIsValidInterface*>(sender);
    Zustand.FIstSichtbar = FIstSichtbar;
    if (Zustand.MarkiereAenderung(!i || i->GetAenderungAnzeigen()))
        ZeigeAenderungsMarke();
    AktualisiereGroupboxPopups();
    AktualisiereOkButton();
}

void TEingabeStandardDialog::ResetHasChanged()
{
    Zustand.FIstSichtbar = FIstSichtbar;
    if (Zustand.Zuruecksetzen(HasChanged()))
        EntferneAenderungsMarke();
    AktualisiereOkButton();
}

void TEingabeStandardDialog::BeginneOk()
{
    // Set before the leave check, so that the check already sees the dialog as ending with OK.
    Zustand.BeendenOK = true;
    // Return on the default button leaves the focused control without a focus change: its leave
    // check still has to run.
    if (QWidget* f = focusWidget(); f && f->window() == this && f != OkBtn) {
        QWidget* control = f;
        // Focus can sit in a child widget inside a combo. The walk keeps the outermost TTavoCombo
        // ancestor below the dialog, so the combo as a whole gets the leave check.
        for (QWidget* p = f->parentWidget(); p && p != this; p = p->parentWidget())
            if (qobject_cast<TTavoCombo*>(p))
                control = p;
        if (IstEingabeControl(control))
            OnStandardExit(control);
    }
}

void TEingabeStandardDialog::OkBtnClick()
{
    // The leave check must finish before accept, or the last edit would not be compared and
    // marked.
    BeginneOk();
    accept();
}
