#pragma once

// "Protokoll E-Mailversand": the records of the mail log, one per recipient of a sent mail; the
// user can delete records, and OK saves the log when records were deleted.

#include "core/IDListen.h"
#include "shell/ui/StammdatenStandardListDialog.h"

class TMailversandDialog : public TStammdatenStandardListDialog {
    Q_OBJECT
public:
    explicit TMailversandDialog(QWidget* parent = nullptr);

    TMailVersandList MailVersand;

    bool HasChanged() override { return m_geloescht; }
    void ResetHasChanged() override { m_geloescht = false; }
    void SpeichereDaten() override;
    void LoeschenBtnClick() override;
    void done(int ergebnis) override;
    bool IstNeuMoeglich() override { return false; }
    bool IstAendernMoeglich() override { return false; }

private:
    bool m_geloescht = false;
    void Fuelle();
};

// Main window: opens the log viewer modally.
void ZeigeMailProtokoll(QWidget* owner = nullptr);
