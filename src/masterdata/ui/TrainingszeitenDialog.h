#pragma once

// "Trainingszeiten": the club's weekly training slots, one weekday at a time. New, changed and
// deleted slots keep the training flags of every swimmer, team and coach in step.

#include <memory>
#include <vector>

#include "shell/ui/StammdatenStandardListDialog.h"

class TTavoCombo;
class TTrainingszeitenDaten;
struct TrainingszeitTyp;

class TTrainingszeitenDialog : public TStammdatenStandardListDialog {
    Q_OBJECT
public:
    explicit TTrainingszeitenDialog(QWidget* parent = nullptr);
    ~TTrainingszeitenDialog() override;

    TTavoCombo* TagCombo = nullptr; // "Tag"

    TTrainingszeitenDaten& Daten() { return *FDaten; }
    int Wochentag() const;

    bool HasChanged() override;
    void ResetHasChanged() override { }
    void AenderungenVerwerfen() override;
    void SpeichereDaten() override;
    QString LoeschAbfrageString() override;
    bool IstNeuMoeglich() override;

public slots:
    void NeuBtnClick() override;
    void AendernBtnClick() override;
    void LoeschenBtnClick() override;

protected:
    void FormShow() override;

private:
    void ZeilenAufbauen();
    std::vector<int> AusgewaehltePositionen() const;

    std::unique_ptr<TTrainingszeitenDaten> FDaten;
};

// Main menu "Training" ▸ "Trainingszeiten".
void BearbeiteTrainingszeiten(QWidget* owner = nullptr);
