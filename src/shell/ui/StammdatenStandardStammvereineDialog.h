#pragma once

// Master-data lists of a start community: a check group "Vereine" chooses the home clubs whose
// entries the list shows. The choice comes from the settings when the dialog is shown and goes
// back to them when it closes.

#include "core/Feldtypen.h"
#include "shell/ui/StammdatenStandardListDialog.h"

class TCheckGroup;

class TStammdatenStandardStammvereineDialog : public TStammdatenStandardListDialog {
    Q_OBJECT
public:
    explicit TStammdatenStandardStammvereineDialog(QWidget* parent = nullptr);

    TCheckGroup* StammvereineGroup = nullptr; // "Vereine"

    // Stores the home-club choice (bit c − 1 for club c) in the settings.
    virtual void SpeichereStammvereine() = 0;
    // The stored home-club choice.
    virtual Byte GetStammvereine() = 0;
    // Refills the list for the chosen clubs; the base only updates the buttons.
    virtual void ListeFuellen();

    // Whether entries of club `startrecht` belong in the list: always with a single club (the
    // group is hidden then), else when the club is ticked.
    bool IstStammvereinGewaehlt(int startrecht) const;

    // The choice is stored on every way of closing.
    void done(int ergebnis) override;

public slots:
    void StammvereineGroupClick();

protected:
    void FormShow() override;
};
