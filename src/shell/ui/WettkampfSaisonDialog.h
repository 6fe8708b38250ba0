#pragma once

// "Wettkampf-Saisons": a check list of seasons (result folders, teams …) handed in by the caller
// and the output choice. On OK the ticks go back into the objects of the caller's list; the chosen
// output kind stays readable in AusgabeRadio.

#include <memory>

#include "core/Vereine.h" // CheckListe
#include "shell/ui/AusgabeDialog.h"

class TLabeledCheckListe;
class TLabeledCheckListeBeschriftung;
class TTavoGroupbox;

class TWettkampfSaisonDialog : public TAusgabeStandardDialogMitHTML {
    Q_OBJECT
public:
    // With mitHtml the output choice offers "HTML" as well.
    explicit TWettkampfSaisonDialog(QWidget* parent = nullptr, bool mitHtml = false);
    ~TWettkampfSaisonDialog() override;

    TTavoGroupbox* GroupBox1 = nullptr; // "Saisons"
    TLabeledCheckListe* SaisonListe = nullptr;

    // The caller's list (objects: 0 or 1, the ticks), whether an empty choice keeps the dialog
    // open, whether the output choice is shown, and the most ticks allowed (−1: no limit).
    void SetDaten(CheckListe& auswahl, bool change, bool show, int maximum);
    // Fills the check list from the caller's list.
    void FuelleListe();
    // Some tick differed from its object when OK was pressed.
    bool Changed() const { return ok; }
    // The list's status-line nouns; by default those of seasons.
    void SetBeschriftung(std::unique_ptr<TLabeledCheckListeBeschriftung> beschriftung);

    bool IstGesamtZulaessig() override;

public slots:
    void OkBtnClick();

protected:
    void FormShow() override;

private:
    CheckListe* Auswahl = nullptr;
    bool FMitHTML = false;
    bool Show = true;
    bool Change = true;
    bool ok = false;
    int FCounter = 0;
    int Maximum = -1;
};

// Shows the dialog over `auswahl` with the title (empty: its own caption) and, with the flag, the
// output choice; on OK the ticks are written back, the output kind is set and the result is true.
bool ZeigeWettkampfSaisonDialog(QWidget* owner, const QString& titel, CheckListe& auswahl, bool change, bool show,
    int maximum, int& ausgabe, std::unique_ptr<TLabeledCheckListeBeschriftung> beschriftung = {});
