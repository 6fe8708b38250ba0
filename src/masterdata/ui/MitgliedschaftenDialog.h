#pragma once

// "Mitgliedschaften bearbeiten": the club's membership kinds in their order, with fee, admission
// fee and how many swimmers hold each kind. A kind still held by a swimmer cannot be deleted; the
// order on the screen becomes the order of the file.

#include <memory>
#include <vector>

#include "core/Feldtypen.h"
#include "shell/ui/StammdatenStandardUpDownDialog.h"

class TMitgliedschaftenDaten;
struct MitgliedschaftsTyp;

class TMitgliedschaftenDialog : public TStammdatenStandardUpDownDialog {
    Q_OBJECT
public:
    explicit TMitgliedschaftenDialog(QWidget* parent = nullptr);
    ~TMitgliedschaftenDialog() override;

    TMitgliedschaftenDaten& Daten() { return *FDaten; }

    bool HasChanged() override { return FChanged; }
    void ResetHasChanged() override { FChanged = false; }
    void MarkiereGeaendert() override { FChanged = true; }
    void SpeichereDaten() override;
    QString LoeschAbfrageString() override;
    bool IstNeuMoeglich() override;
    bool IstLoeschenMoeglich() override;

public slots:
    void NeuBtnClick() override;
    void AendernBtnClick() override;
    void LoeschenBtnClick() override;

private:
    void ZeilenAufbauen();
    void SchreibeZeile(QTreeWidgetItem* zeile, const MitgliedschaftsTyp& kind);
    std::vector<Word> AusgewaehlteIDs() const;
    std::vector<Word> Reihenfolge() const;

    std::unique_ptr<TMitgliedschaftenDaten> FDaten;
    bool FChanged = false;
};

// Main menu: the membership kinds.
void BearbeiteMitgliedschaften(QWidget* owner = nullptr);
