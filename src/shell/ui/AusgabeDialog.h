#pragma once

// The output dialogs: the user sets a report's options and chooses where it goes in AusgabeRadio.
// Indexes 0 "Monitor", 1 "Drucker" and 2 "PDF" go through the print preview, 3 "TXT" and
// 4 "HTML" are written by the list itself.

#include "shell/ui/StandardBasisDialog.h"

class TTavoRadioGroup;

class TAusgabeStandardDialog : public TStandardBasisDialog {
    Q_OBJECT
public:
    explicit TAusgabeStandardDialog(QWidget* parent = nullptr, bool mitHtml = false);

    TTavoRadioGroup* AusgabeRadio = nullptr; // "Ausgabe"

    // The space key in a check list counts as a change.
    void CheckListKeyPress(int zeichen);

protected:
    void FormShow() override;
};

// The same dialog offering "HTML" as well.
class TAusgabeStandardDialogMitHTML : public TAusgabeStandardDialog {
    Q_OBJECT
public:
    explicit TAusgabeStandardDialogMitHTML(QWidget* parent = nullptr) : TAusgabeStandardDialog(parent, true) {}
};
