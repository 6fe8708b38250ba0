#pragma once

// "E-Mail-Adressen": every stored address of the club's people in one sortable table. Its three
// closing buttons say whether the chosen addresses become to (101), copy (102) or blind-copy (103)
// recipients of the compose dialog.

#include "communication/MailAdressen.h"
#include "shell/ui/StandardDialog.h"

class QPushButton;
class TTavoLabeledListView;
class TTrainerList;
class TKampfrichterList;
struct VereinsDatenTyp;

class TEMailAdressenAuswahlDialog : public TStandardDialog {
    Q_OBJECT
public:
    static constexpr int ErgebnisAn = 101;
    static constexpr int ErgebnisCC = 102;
    static constexpr int ErgebnisBCC = 103;

    TEMailAdressenAuswahlDialog(const TTrainerList& trainer, const TKampfrichterList& kampfrichter,
        const VereinsDatenTyp& verein, QWidget* parent = nullptr);

    TTavoLabeledListView* AuswahlListe = nullptr;
    QPushButton* ToBtn = nullptr;
    QPushButton* CCBtn = nullptr;

    // The marked rows' addresses in list order.
    PersonenAdressen Ausgewaehlte() const;

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TTrainerList& m_trainer;
    const TKampfrichterList& m_kampfrichter;
    const VereinsDatenTyp& m_verein;
    PersonenAdressen m_zeilen;
    bool m_gefuellt = false;

    void Fuelle();
    void AktualisiereButtons();
};
