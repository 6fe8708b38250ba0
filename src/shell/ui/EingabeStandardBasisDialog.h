#pragma once

// Input dialogs: change tracking with the " *" marker in the caption, OK only after a change (or
// with AuchOhneAenderung), and the question before changes are thrown away.

#include "shell/DialogZustand.h"
#include "shell/ui/StandardBasisDialog.h"

class TEingabeStandardBasisDialog : public TStandardBasisDialog {
    Q_OBJECT
public:
    explicit TEingabeStandardBasisDialog(QWidget* parent = nullptr);

    // ChangeAngezeigt, BeendenOK, OhneAbfrageBeenden, AuchOhneAenderung and the change state.
    EingabeZustand Zustand;

    void AktualisiereOkButton() override;
    virtual void AenderungenVerwerfen() {}
    virtual void ResetHasChanged() {}
    virtual void MarkiereGeaendert() {}
    virtual bool HasChanged() { return false; }

    // FormCloseQuery: closing without OK asks before throwing changes away.
    void reject() override;

public slots:
    virtual void OkBtnClick();

protected:
    // Appends or removes the marker in the window title.
    void ZeigeAenderungsMarke();
    void EntferneAenderungsMarke();
};
