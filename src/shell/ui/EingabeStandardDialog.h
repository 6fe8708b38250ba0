#pragma once

// The base of the input dialogs: every input control's change marks the dialog, and leaving a
// control compares its value with the one it had when it was entered.

#include "shell/ui/EingabeStandardBasisDialog.h"

class TEingabeStandardDialog : public TEingabeStandardBasisDialog {
    Q_OBJECT
public:
    explicit TEingabeStandardDialog(QWidget* parent = nullptr);

    QString AlterEintrag; // value of the focused control when it was entered

    bool HasChanged() override { return Zustand.HasChanged(); }
    void ResetHasChanged() override;

    void OkBtnClick() override;

public slots:
    void OnStandardChange(QWidget* sender) override;

protected:
    // The first step of OK: marks the dialog as ending with OK and runs the focused control's leave
    // check. Subclasses with checks of their own call it before them.
    void BeginneOk();
    void FormShow() override;
    void OnStandardEnter(QWidget* control) override;
    void OnStandardExit(QWidget* control) override;
    // The control's own leave check (trimming, number range, time and date checks), which this
    // dialog runs itself so that it comes before the comparison.
    void KontrollEigenerExit(QWidget* control);
};
