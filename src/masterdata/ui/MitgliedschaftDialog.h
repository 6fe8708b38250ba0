#pragma once

// "Mitgliedschaft": name, yearly fee and admission fee of one membership kind.

#include "shell/ui/EingabeStandardDialog.h"

class TGeldEdit;
class TTavoEdit;
struct MitgliedschaftsTyp;

class TMitgliedschaftDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    explicit TMitgliedschaftDialog(MitgliedschaftsTyp& kind, QWidget* parent = nullptr);

    TTavoEdit* BezeichnungEdit = nullptr;
    TGeldEdit* BeitragEdit = nullptr;
    TGeldEdit* AufnahmeGebuehrEdit = nullptr;

    void OkBtnClick() override;

private:
    MitgliedschaftsTyp& FKind;
};

// Shows the dialog for the kind; on OK (and only after a change) the kind holds the new values.
// True when the dialog ended with OK.
bool BearbeiteMitgliedschaft(MitgliedschaftsTyp& kind, QWidget* parent);
