#pragma once

// The club's own two address records: the contact person ("Ansprechpartner", kind 1) and the
// office ("Geschäftsstelle", kind 0). One dialog edits either; the entry procedure loads what it
// needs, runs it and saves what changed.

#include <functional>

#include "core/IDListen.h"
#include "core/MailingListen.h"
#include "core/TabellenDateien.h"
#include "shell/ui/EingabeStandardDialog.h"

class QPushButton;
class TMailEdit;
class TNameEdit;
class TPLZEdit;
class TTavoCombo;
class TTavoEdit;
class TTelefonEdit;

// Kind 1 "Ansprechpartner", 0 "Geschäftsstelle".
QString AnsprechpartnerTitel(int art);

class TAnsprechpartnerDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    TAnsprechpartnerDialog(TTrainerList& trainer, TKampfrichterList& kampfrichter, VereinsDatenTyp& vereinsdaten,
        VereinsDatenTyp& geschaeftsstelle, bool istAnsprechpartner, QWidget* parent = nullptr);

    // The edited record (contact person or office).
    VereinsDatenTyp& Datensatz() const { return IstAnsprechpartner ? Vereinsdaten : Geschaeftsstelle; }
    // Writes the controls into the record, each text cut to its field.
    void ControlsInDatensatz(VereinsDatenTyp& d) const;

    TNameEdit *VornameEdit, *NachnameEdit;
    QPushButton *PersonenBtn, *AdresseBtn;
    TTavoEdit* StrasseEdit;
    TTavoCombo *LandCombo, *OrtCombo;
    TPLZEdit* PLZEdit;
    TTelefonEdit *PrivatEdit, *GeschaeftEdit, *MobilEdit, *FaxEdit;
    TMailEdit* MailEdit;

    // Values at opening.
    QString AlterVorname, AlterNachname, AlteEMail;

    void LandComboChange();
    void PersonenBtnClick();
    void AdresseBtnClick();

protected:
    void FormShow() override;

private:
    void SetzeMaske(const QString& plz);
    bool IstAdresseGueltig() const;

    TTrainerList& Trainer;
    TKampfrichterList& Kampfrichter;
    VereinsDatenTyp& Vereinsdaten;
    VereinsDatenTyp& Geschaeftsstelle;
    bool IstAnsprechpartner;
};

// The propagation of changed address data to swimmers, coaches and judges of the same name, which
// the master-data subsystem installs. It gets the edited record and the loaded lists and reports
// which kinds of data it changed.
struct AdressAbgleichErgebnis {
    bool personen = false;
    bool trainer = false;
    bool kampfrichter = false;
};
using AdressAbgleichFunktion = std::function<AdressAbgleichErgebnis(
    QWidget* owner, const VereinsDatenTyp& datensatz, TTrainerList& trainer, TKampfrichterList& kampfrichter)>;
void SetzeAdressAbgleichFunktion(AdressAbgleichFunktion funktion);

// Runs the dialog on records and lists the caller has loaded; on OK with a change the edited
// record is updated, and in the live season the mailing-list entries are adjusted and the address
// propagation runs, setting the caller's flags. True when OK ended a changed dialog.
bool BearbeiteAnsprechpartnerDaten(TTrainerList& trainer, TKampfrichterList& kampfrichter,
    VereinsDatenTyp& vereinsdaten, bool& mailingListenEintraegeChanged, bool& kampfrichterChanged, bool& trainerChanged,
    bool& personenChanged, int art, TMailingEintraegeList& mailingListenEintraege, VereinsDatenTyp& geschaeftsstelle,
    QWidget* parent = nullptr);

// The menu entries "Ansprechpartner" (kind 1) and "Geschäftsstelle" (kind 0): loads, edits and
// saves what changed. True when something was changed; the caller then refreshes the main
// window's mail and entry buttons.
bool BearbeiteAnsprechpartner(int art, QWidget* parent = nullptr);
