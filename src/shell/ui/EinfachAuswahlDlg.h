#pragma once

// The simple selection window: the caller fills AuswahlListe (columns, rows, the data of each row),
// shows the window modally and on OK reads the selected rows. OK is enabled while at least one row
// is selected; a double click on a row presses OK.

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

class TEinfachAuswahlDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEinfachAuswahlDlg(QWidget* parent = nullptr);

    QTreeWidget* AuswahlListe = nullptr;
    QLabel* StatusLabel = nullptr; // the list's status line below it
    QPushButton* OkBtn = nullptr;
    QPushButton* AbbruchBtn = nullptr;
    QPushButton* HilfeBtn = nullptr;

    // The column sorted at show time; -1 leaves the caller's order. A column the list does not
    // have is taken as its last column. Columns after the first sort by the number a row keeps as
    // the column's Qt::UserRole data, where every row has one, else by text.
    int ColumnToSort = 1;
    // The status line's text from the number of rows and of selected rows; without it the line
    // stays empty.
    std::function<QString(int anzahl, int ausgewaehlt)> Statuszeile;

    void AktualisiereStatusleiste();

protected:
    void showEvent(QShowEvent* e) override; // FormShow

private:
    void AuswahlListeClick();
    void AuswahlListeDblClick();
    void AuswahlListeColumnClick(int spalte);
    void sortiere();
    void aktualisiereOk();

    int m_letzteSpalte = -1;
    Qt::SortOrder m_richtung = Qt::AscendingOrder;
};
