#pragma once

// Master-data dialogs: "Neu", "Ändern", "Löschen" and "Speichern" beside the dialog's content.
// The concrete dialog does the work of a command first and then calls the base handler, which
// marks the dialog as changed; "Speichern" and OK write the data through SpeichereDaten.

#include "shell/ui/EingabeStandardBasisDialog.h"

class QAction;
class QMenu;

class TStammdatenStandardDialog : public TEingabeStandardBasisDialog {
    Q_OBJECT
public:
    explicit TStammdatenStandardDialog(QWidget* parent = nullptr);

    QPushButton* AendernBtn = nullptr;     // "Ändern"
    QPushButton* LoeschenBtn = nullptr;    // "Löschen"
    QPushButton* NeuBtn = nullptr;         // "Neu"
    QPushButton* UebernehmenBtn = nullptr; // "Speichern"
    QMenu* PopupMenu1 = nullptr;
    QAction* Aendern1 = nullptr;
    QAction* Loeschen1 = nullptr;
    QAction* Neu1 = nullptr;

    void AktualisiereOkButton() override;
    virtual void SpeichereDaten() {}
    virtual QString LoeschAbfrageString();

    // Asks the delete question unless the setting AbfrageLoeschen is off; true to delete.
    bool LoeschenAbfrage();
    // Shows the change marker once the dialog's data changed.
    void SetCaption();

public slots:
    virtual void NeuBtnClick();
    virtual void AendernBtnClick();
    virtual void LoeschenBtnClick();
    void Neu1Click() { NeuBtnClick(); }
    void Aendern1Click() { AendernBtnClick(); }
    void Loeschen1Click() { LoeschenBtnClick(); }
    virtual void UebernehmenBtnClick();
    void OkBtnClick() override;

protected:
    void FormShow() override;
};
