#pragma once

// Master-data dialogs around one list of entries: "Neu", "Ändern" and "Löschen" follow the
// selection, the popup offers the three marking commands, the Delete key deletes, and the list
// sorts by a header click. Lists of the chosen season's data allow no change outside the live
// season.

#include <functional>

#include "shell/ui/StammdatenStandardDialog.h"

class QTreeWidgetItem;
class TTavoLabeledListView;

class TStammdatenStandardListDialog : public TStammdatenStandardDialog {
    Q_OBJECT
public:
    using LoeschBtnProcedure = std::function<void(QObject* sender)>;

    explicit TStammdatenStandardListDialog(QWidget* parent = nullptr);

    TTavoLabeledListView* StammdatenList = nullptr;
    QAction* MarkierungenSetzen1 = nullptr; // "Markierungen setzen"
    QAction* MarkierungenLoeschen1 = nullptr; // "Markierungen löschen"
    QAction* MarkierungenUmkehren1 = nullptr; // "Markierungen umkehren"

    // Size the list to its columns at show time.
    bool MitAnpassen() const { return FMitAnpassen; }
    void SetMitAnpassen(bool wert) { FMitAnpassen = wert; }
    // What the Delete key runs (while "Löschen" is enabled).
    LoeschBtnProcedure OnLoeschenBtn;

    // True (the default) for lists of the chosen season's data: "Neu", "Ändern" and "Löschen" then
    // need the live season, since the files of an archived season are not written.
    bool NurInAktuellerSaison = true;

    virtual void AktualisiereButtons();
    virtual bool IstAendernMoeglich();
    virtual bool IstLoeschenMoeglich();
    virtual bool IstNeuMoeglich();

    // Whether the list may be changed at all now (the season rule).
    bool IstBearbeitenErlaubt() const;

public slots:
    void NeuBtnClick() override;
    void AendernBtnClick() override;
    void LoeschenBtnClick() override;
    void StammdatenListClick();
    void StammdatenListSelectItem();
    // A double click changes the entry under the mouse when "Ändern" is possible.
    void StammdatenListDblClick(QTreeWidgetItem* eintrag);
    void PopupMenu1Popup();
    void MarkierungenSetzen1Click();
    void MarkierungenLoeschen1Click();
    void MarkierungenUmkehren1Click();

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* event) override;
    // The number of entries and of selected ones.
    int AnzahlEintraege() const;
    int AnzahlAusgewaehlt() const;

private:
    bool FMitAnpassen = false;
    template <class F> void Markiere(F neu);
};
