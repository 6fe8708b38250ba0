#pragma once

// The start password: asked before the main window is shown when one is set in the settings.

#include "shell/ui/EingabeStandardDialog.h"

class QCheckBox;
class TTavoEdit;

class TLoginDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    explicit TLoginDialog(QWidget* parent = nullptr);

    TTavoEdit* PasswortEdit = nullptr; // at most 30 characters, masked
    QCheckBox* PasswortCheck = nullptr; // "anzeigen"
};

// Shows the dialog until the password is right, "Abbruch" is pressed or three wrong entries were
// made; sets LoginFehlgeschlagen accordingly and returns whether the password was given. A wrong
// entry shows no message: the dialog simply comes back.
bool PruefeLogin(QWidget* owner);
