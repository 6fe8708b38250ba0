#pragma once

// "Training": one training slot of the weekly schedule (day, begin, end, kind, place, meeting
// point and departure).

#include <QStringList>

#include "shell/ui/EingabeStandardDialog.h"

class TTavoCombo;
class TUhrzeitEdit;
struct TrainingszeitTyp;

class TTrainingDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    // orte and treffpunkte: every place and meeting point of the week, offered in the combos.
    TTrainingDialog(
        TrainingszeitTyp& slot, const QStringList& orte, const QStringList& treffpunkte, QWidget* parent = nullptr);

    TTavoCombo* TageCombo = nullptr;
    TUhrzeitEdit* BeginnEdit = nullptr;
    TUhrzeitEdit* EndeEdit = nullptr;
    TTavoCombo* ArtCombo = nullptr;
    TTavoCombo* OrtCombo = nullptr;
    TTavoCombo* TreffpunktCombo = nullptr;
    TUhrzeitEdit* AbfahrtEdit = nullptr;

    void OkBtnClick() override;

private:
    void TreffpunktGeaendert();
    TrainingszeitTyp& FSlot;
};

// Shows the dialog for the slot; true on OK, when the slot holds the new values.
bool BearbeiteTraining(
    TrainingszeitTyp& slot, const QStringList& orte, const QStringList& treffpunkte, QWidget* parent);
