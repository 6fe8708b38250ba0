#pragma once

// The common part of the vCard option dialogs: the check group "Einträge" (a bit mask, bit i for
// item i) and "einzelne Dateien". The last item, "Stammverein", is offered only with several clubs.
// The choices are settings: shown when the dialog opens, stored whenever it closes.

#include <QStringList>

#include "core/Feldtypen.h"
#include "shell/ui/EingabeStandardDialog.h"

class TCheckGroup;
class TTavoCheck;

class TVCardGeneratorBasisDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    TVCardGeneratorBasisDialog(
        const QStringList& eintraege, Word& eintragsMaske, bool& einzelneDateien, QWidget* parent = nullptr);

    TCheckGroup* EintraegeGroup = nullptr;
    TTavoCheck* EinzelneDateienCheck = nullptr;

protected:
    void FormShow() override;
    void hideEvent(QHideEvent* event) override;

private:
    Word& FEintraege;
    bool& FEinzelneDateien;
};
