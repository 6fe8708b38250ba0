#pragma once

// The dialog base with validity checking: OK is enabled only while every control that implements
// IIsValidInterface is valid (and the form as a whole is), invalid controls and the tabs holding
// them are shown in red, and Tab, Return and Escape behave the same in every dialog.

#include <vector>

#include "shell/ui/StandardDialog.h"

class TTavoPageControl;

class TStandardBasisDialog : public TStandardDialog {
    Q_OBJECT
public:
    explicit TStandardBasisDialog(QWidget* parent = nullptr);

    bool FShowIsValid = false; // invalid controls colour themselves red
    bool FIstSichtbar = false; // false until the first show
    TTavoPageControl* PageCtrl = nullptr; // the first page control of the form
    std::vector<bool> IstZulaessig; // validity per page of PageCtrl

    // True when every control is valid; colours the controls and marks the tabs.
    bool PruefeAlleEingaben();

    virtual void AktualisiereOkButton();
    virtual bool IstGesamtZulaessig() { return true; }

    // Wires the change and leave events of a control added after the first show.
    void VerbindeControl(QWidget* control);

public slots:
    // The change event of output-dialog controls: OK state and group-box popups.
    virtual void OnStandardChange(QWidget* sender);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // FormShow: runs once, at the first show.
    virtual void FormShow();
    // FormKeyDown: true when the key was handled and must not reach the control.
    virtual bool FormKeyDown(QKeyEvent* event);
    // The focus entered or left one of the dialog's input controls.
    virtual void OnStandardEnter(QWidget*) {}
    virtual void OnStandardExit(QWidget*) {}
    // Lets every group box refresh its marking popup.
    void AktualisiereGroupboxPopups();

private:
    void VerbindeAlleControls();
    bool m_gezeigt = false;
};

// True for the controls whose value the dialogs watch (edits, combos, buttons, lists …), false for
// the parts inside such a control (the edit of a combo box).
bool IstEingabeControl(const QWidget* w);
// The value of an input control as text, as compared on entering and leaving.
QString ControlWertAlsText(const QWidget* w);
