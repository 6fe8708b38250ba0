#pragma once

// "verwaltete Daten löschen": before a person is deleted, the user chooses which of the same
// person's other records and data go with it. One box per slot of the deletion table, ticked and
// enabled while the slot holds something.

#include "masterdata/StammdatenAbgleich.h"
#include "shell/ui/EingabeStandardDialog.h"

class TCheckGroup;

class TStammdatenLoeschenDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    explicit TStammdatenLoeschenDialog(TLoeschListe& tabelle, QWidget* parent = nullptr);

    TCheckGroup* StammdatenGroup = nullptr;

    // OK while any box is ticked.
    bool IstGesamtZulaessig() override;
    // Empties the slot of every unticked box.
    void OkBtnClick() override;

private:
    TLoeschListe& FTabelle;
};

// Shows the dialog modally; true on OK, unchosen slots then empty.
bool ZeigeStammdatenLoeschenDialog(TLoeschListe& tabelle, QWidget* parent = nullptr);
