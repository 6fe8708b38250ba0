#pragma once

// "Stammdaten anpassen für ...": after an address change the user chooses which of the offered
// fields go to the namesake records. One check group per kind of record; a box per field, ticked and
// enabled while the field is offered, its caption showing the value that would be overwritten.

#include <QString>
#include <array>

#include "masterdata/StammdatenAbgleich.h"
#include "shell/ui/EingabeStandardDialog.h"

class TCheckGroup;

class TStammdatenAnpassenDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    TStammdatenAnpassenDialog(TAnpassungsListen& tabelle, const QString& anzeigeName, QWidget* parent = nullptr);

    TCheckGroup* AktiveGroup = nullptr;
    TCheckGroup* TrainerGroup = nullptr;
    TCheckGroup* KampfrichterGroup = nullptr;
    TCheckGroup* AnsprechpartnerGroup = nullptr;
    TCheckGroup* GeschaeftsstelleGroup = nullptr;
    std::array<TCheckGroup*, AnzahlStammdatenArten> Groups {}; // kind order

    // OK while any box is ticked.
    bool IstGesamtZulaessig() override;
    // Empties the cell of every unticked box of the visible groups.
    void OkBtnClick() override;

private:
    TAnpassungsListen& FTabelle;
};

// Shows the dialog modally; true on OK, the table then holding only the chosen cells.
bool ZeigeStammdatenAnpassenDialog(TAnpassungsListen& tabelle, const QString& anzeigeName, QWidget* parent = nullptr);
