#pragma once

// Master-data lists whose order matters (teams, memberships, classes, squad tables): "Nach Oben"
// and "Nach Unten" move the selected entry, "+" and "-" do the same from the keyboard, and
// selected entries can be dragged to another place. The list is not sorted by columns.

#include "shell/ui/StammdatenStandardListDialog.h"

class QTreeWidgetItem;

class TStammdatenStandardUpDownDialog : public TStammdatenStandardListDialog {
    Q_OBJECT
public:
    explicit TStammdatenStandardUpDownDialog(QWidget* parent = nullptr);

    QPushButton* NachObenBtn = nullptr; // "Nach Oben"
    QPushButton* NachUntenBtn = nullptr; // "Nach Unten"
    QAction* NachOben1 = nullptr;
    QAction* NachUnten1 = nullptr;

    void AktualisiereButtons() override;
    virtual bool IstNachObenMoeglich();
    virtual bool IstNachUntenMoeglich();

    // Moves every selected entry, in list order, to the place of `ziel` (none: to the end).
    void ListeAblegen(QTreeWidgetItem* ziel);

public slots:
    void NachObenBtnClick();
    void NachUntenBtnClick();
    void NachOben1Click() { NachObenBtnClick(); }
    void NachUnten1Click() { NachUntenBtnClick(); }

protected:
    bool FormKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void Verschiebe(int richtung);
    int AusgewaehlterIndex() const;
};
