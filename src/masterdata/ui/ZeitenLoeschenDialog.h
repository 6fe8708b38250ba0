#pragma once

// "\"alte\" Saison-Zeiten löschen": the kept season times of a date range on chosen courses are
// deleted, for swimmers of all or of chosen persons, or for relays; the best times are then rebuilt
// from what remains.

#include <QStringList>

#include "core/Feldtypen.h"
#include "shell/ui/EingabeStandardDialog.h"

class QGroupBox;
class TCheckGroup;
class TDatumEdit;
class TLabeledCheckListe;
class TTavoCombo;
class TTavoRadioGroup;

class TZeitenLoeschenDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    explicit TZeitenLoeschenDialog(bool staffeln, QWidget* parent = nullptr);

    const bool IstStaffeln;
    TTavoCombo* VereinsCombo = nullptr; // "Verein"
    TLabeledCheckListe* MannschaftenList = nullptr; // "Mannschaften"
    TLabeledCheckListe* PersonenList = nullptr; // "Aktive"
    TDatumEdit* VonEdit = nullptr; // "Datum"
    TDatumEdit* BisEdit = nullptr;
    TCheckGroup* GeschlechtGroup = nullptr; // "männlich", "weiblich"
    TCheckGroup* StatusGroup = nullptr; // "Aktiv", "Inaktiv"
    TCheckGroup* BahnGroup = nullptr; // "25m-Bahn", "50m-Bahn" (, "Open Water")
    TTavoRadioGroup* AktiveRadio = nullptr; // "für alle Aktiven", "für einzelne Aktive"
    // After OK: the chosen persons' numbers as decimal texts; empty for all swimmers.
    QStringList PersonenLoeschListe;

    bool IstGesamtZulaessig() override;
    // Asks before anything is deleted; No keeps the dialog open.
    void OkBtnClick() override;

    bool EinzelneAktive() const;
    Byte Bahnen() const;

private:
    void ErstellePersonenListe();
    void PasseAuswahlAn();
    QGroupBox* FVereinGroup = nullptr;
    QGroupBox* FMannschaftenGroup = nullptr;
    QGroupBox* FAktiveGroup = nullptr;
};

// Main menu "\"Alte\" Saison-Zeiten löschen" of the swimmers (staffeln false) and of the relays: the
// dialog, then the deletion and the reload of the data set.
void LoescheAlteSaisonZeiten(bool staffeln, QWidget* owner = nullptr);
