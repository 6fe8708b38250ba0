/*
 * Sends OK through a virtual handler and sends every other close through the change-tracking state
 * in Zustand, which decides whether to close at once, throw changes away, or ask the user first.
 */
#include "shell/ui/EingabeStandardBasisDialog.h"

#include <QPushButton>

#include "core/Global.h"

TEingabeStandardBasisDialog::TEingabeStandardBasisDialog(QWidget* parent) : TStandardBasisDialog(parent)
{
    // Removes the direct OK-to-accept link so that a click reaches only OkBtnClick, where
    // subclasses can run their checks before the dialog closes.
    disconnect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
}

void TEingabeStandardBasisDialog::AktualisiereOkButton()
{
    Zustand.FIstSichtbar = FIstSichtbar;
    OkBtn->setEnabled(Zustand.OkAktiv(PruefeAlleEingaben(), IstGesamtZulaessig()));
}

void TEingabeStandardBasisDialog::OkBtnClick()
{
    Zustand.BeendenOK = true;
    accept();
}

void TEingabeStandardBasisDialog::reject()
{
    // Zustand picks the action from whether anything changed and whether the settings ask for a
    // question on cancel.
    switch (Zustand.Schliessen(HasChanged(), G().Einstellungen->AbfrageAbbrechen)) {
    case SchliessenAktion::Fragen:
        if (!Meldungen().frage(VerwerfenFrage()))
            return; // No keeps the dialog open
        [[fallthrough]];
    case SchliessenAktion::Verwerfen:
        // Clears the change state before the subclass restores its values.
        ResetHasChanged();
        AenderungenVerwerfen();
        break;
    case SchliessenAktion::Schliessen:
        break;
    }
    TStandardBasisDialog::reject();
}

void TEingabeStandardBasisDialog::ZeigeAenderungsMarke()
{
    setWindowTitle(MitAenderungsMarke(windowTitle()));
}

void TEingabeStandardBasisDialog::EntferneAenderungsMarke()
{
    setWindowTitle(OhneAenderungsMarke(windowTitle()));
}
