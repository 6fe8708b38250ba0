#pragma once

// "Mailing-Adresse": a hand-typed address of a mailing list with first and last name.

#include "shell/ui/EingabeStandardDialog.h"

class TTavoEdit;
class TMailEdit;

class TMailingAdresseDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    explicit TMailingAdresseDialog(QWidget* parent = nullptr);

    TTavoEdit* VornameEdit = nullptr;
    TTavoEdit* NachnameEdit = nullptr;
    TMailEdit* EMailEdit = nullptr;

    bool IstGesamtZulaessig() override;
};
