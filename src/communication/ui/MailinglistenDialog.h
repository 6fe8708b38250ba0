#pragma once

// "Mailinglisten": all mailing lists with their number of entries; new, change and delete, and OK
// saves what changed.

#include <memory>

#include "core/MailingListen.h"
#include "shell/ui/StammdatenStandardListDialog.h"

class QTreeWidgetItem;
class TMailinglisteDialog;

class TMailinglistenDialog : public TStammdatenStandardListDialog {
    Q_OBJECT
public:
    explicit TMailinglistenDialog(QWidget* parent = nullptr);
    ~TMailinglistenDialog() override;

    TMailingList Listen;
    TMailingEintraegeList Eintraege;

    bool HasChanged() override { return m_listenGeaendert || m_eintraegeGeaendert; }
    void ResetHasChanged() override;
    void SpeichereDaten() override;
    void NeuBtnClick() override;
    void AendernBtnClick() override;
    void LoeschenBtnClick() override;
    void done(int ergebnis) override;

protected:
    // Shows the list editor; tests replace it. True on OK.
    virtual bool ZeigeEditor(TMailinglisteDialog& editor);

private:
    bool m_listenGeaendert = false;
    bool m_eintraegeGeaendert = false;
    void Fuelle();
    MailingListeTyp* ListeVon(const QTreeWidgetItem* item) const;
};

// Main window, "Stammdaten" > "Mailinglisten".
void BearbeiteMailinglisten(QWidget* owner = nullptr);
