#pragma once

// "Nachweise überarbeiten": the kept times of a date range or of one competition are marked as
// usable, or not, as proof of a qualifying time.

#include "masterdata/NachweiseUeberarbeiten.h"
#include "shell/ui/EingabeStandardDialog.h"

class TDatumEdit;
class TTavoCombo;
class TTavoRadioButton;

class TNachweiseUeberarbeitenDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    // art: 0 swimmers, 1 relays.
    explicit TNachweiseUeberarbeitenDialog(int art, QWidget* parent = nullptr);

    TTavoRadioButton* NachDatumRadio = nullptr;
    TTavoRadioButton* NachWettkampfRadio = nullptr;
    TDatumEdit* VonEdit = nullptr;
    TDatumEdit* BisEdit = nullptr;
    TTavoCombo* WettkampfCombo = nullptr;
    TTavoCombo* NachweisCombo = nullptr; // "soll nicht möglich sein", "soll möglich sein"

    bool IstGesamtZulaessig() override;
    // The choice as the dialog shows it.
    NachweisAuswahl Auswahl();

private:
    void PasseArtAn();
    int FArt;
};

// Main menu "Nachweise überarbeiten" of the swimmers (staffeln false) and of the relays: the dialog,
// then the marking, its count and the reload of the data set.
void UeberarbeiteNachweise(bool staffeln, QWidget* owner = nullptr);
