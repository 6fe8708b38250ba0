#pragma once

// The simple selection window: the caller fills AuswahlListe (columns, rows, the data of each row,
// its sort column and caption object), shows the window modally and on OK reads the selected rows.
// OK is enabled while at least one row is selected; a double click on a row presses OK.

#include "shell/ui/StandardDialog.h"

class QLabel;
class TTavoLabeledListView;

class TEinfachAuswahlDlg : public TStandardDialog {
    Q_OBJECT
public:
    explicit TEinfachAuswahlDlg(QWidget* parent = nullptr);

    // Report view with a status line below; single selection unless the caller allows more. The
    // list sorts at show time by its ColumnToSort (−1 keeps the caller's order).
    TTavoLabeledListView* AuswahlListe = nullptr;
    QLabel* StatusLabel = nullptr; // the list's status line

protected:
    void showEvent(QShowEvent* e) override; // FormShow

private:
    void AuswahlListeClick();
    void AuswahlListeDblClick();
    void AuswahlListeSelectItem();
    void aktualisiereOk();
};
