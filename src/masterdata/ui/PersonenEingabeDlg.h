/*
 * Declares the editor for one swimmer's master data. Every control is a public raw pointer that
 * stays null until it is built, grouped under the section captions of the form. The private
 * F-members are non-owning pointers to the record and lists passed to SetDaten, so SetDaten must
 * run before the dialog is shown, and the caller's objects must outlive the dialog. The private
 * handlers react to control changes, and FFuellt lets them tell the filling phase apart from user
 * input. SchreibeDaten takes its target record as a parameter instead of writing through FPerson.
 */
#pragma once

// "Aktiven-Stammdaten": the editor of one swimmer's master data. The caller hands it the record
// and the lists it needs (SetDaten), shows it and frees it; the record changes only on OK. On OK the
// editor also adjusts the mailing lists and reports entry-relevant changes so that the stored
// entries can be re-filed.

#include <QList>
#include <array>

#include "core/Feldtypen.h"
#include "core/PersonenDaten.h"
#include "masterdata/MeldungenUeberarbeiten.h"
#include "shell/ui/EingabeStandardDialog.h"

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
class TDatumEdit;
class TDMSTeilnehmerCombo;
class TExceptionsEdit;
class TKampfrichterList;
class TMailEdit;
class TMailingEintraegeList;
class TMannschaftenList;
class TMitgliedschaftenList;
class TNameEdit;
class TPLZEdit;
class TTavoCheck;
class TTavoCombo;
class TTavoEdit;
class TTavoLabeledListView;
class TTavoMaskEdit;
class TTavoPageControl;
class TTelefonEdit;
class TTrainerList;
class TTrainingszeitenList;
class TZahlenEdit;
struct VereinsDatenTyp;

class TPersonenEingabeDlg : public TEingabeStandardDialog {
    Q_OBJECT
public:
    explicit TPersonenEingabeDlg(QWidget* parent = nullptr);
    ~TPersonenEingabeDlg() override;

    // Stores the references and shows the record in the controls; called once before exec().
    void SetDaten(PersonenStammDatenTyp& Person, const TMannschaftenList& Mannschaften,
        bool& MailingListenEintraegeChanged, bool GeschlechtAendern, bool MannschaftAendern,
        const TMitgliedschaftenList& Mitgliedschaften, TMailingEintraegeList& MailingListenEintraege,
        const VereinsDatenTyp& Geschaeftsstelle, const VereinsDatenTyp& Vereinsdaten,
        const TKampfrichterList& Kampfrichter, const TTrainerList& Trainer,
        const TTrainingszeitenList& Trainingszeiten);

    // Receives a TMeldungsKorrektur when the entry-relevant data changed (none: nothing is kept).
    TMeldungsKorrekturListe* FGeaendertePersonen = nullptr;

    // Byte, so the count it holds is limited to 0..255.
    Byte AnzahlTrainingseinheiten = 0;
    QString AlterVorname, AlterNachname;
    // Two slots each, one for each edit in EigeneMailEdits and ElternMailEdits, which also have
    // two entries.
    std::array<QString, 2> AlteEMail, AlteElternMail;

    // "Name"
    TNameEdit* VornameEdit = nullptr;
    TNameEdit* NachnameEdit = nullptr;
    TNameEdit* GeburtsnameEdit = nullptr;
    TDatumEdit* GeburtsnameGueltigBisEdit = nullptr;
    QLabel* GeburtsnameGueltigBisLabel = nullptr;
    // "Personendaten"
    TDatumEdit* GebDatumEdit = nullptr;
    TZahlenEdit* IDEdit = nullptr;
    TTavoCombo* MannschaftCombo = nullptr;
    // Three nationality combos; NationGewaehlt takes an int that names which of them changed.
    std::array<TDMSTeilnehmerCombo*, 3> StaatsangehoerigkeitCombo {};
    TTavoCheck* AktivCheck = nullptr;
    TTavoCombo* GeschlechtCombo = nullptr;
    TZahlenEdit* LizenzEdit = nullptr;
    TDatumEdit* SportgesundheitEdit = nullptr;
    TTavoCombo* DMSMannschaftCombo = nullptr;
    TTavoCombo* MastersDMSMannschaftCombo = nullptr;
    // "Adresse"
    TTavoEdit* StrasseEdit = nullptr;
    TTavoCombo* LandCombo = nullptr;
    TPLZEdit* PlzEdit = nullptr;
    TTavoCombo* OrtCombo = nullptr;
    QPushButton* AdresseBtn = nullptr;
    // "Kommunikation"
    std::array<TTelefonEdit*, 2> TelefonEdits {};
    std::array<TTelefonEdit*, 3> MobilEdits {};
    std::array<TMailEdit*, 2> EigeneMailEdits {};
    std::array<TMailEdit*, 2> ElternMailEdits {};
    QPushButton* TauschenBtn = nullptr;
    // start classes
    TTavoCheck* HandicapCheck = nullptr;
    TTavoCombo* SCombo = nullptr;
    TTavoCombo* SBCombo = nullptr;
    TTavoCombo* SMCombo = nullptr;
    TExceptionsEdit* AusnahmenEdit = nullptr;
    TZahlenEdit* DBSIDEdit = nullptr;
    TZahlenEdit* IPCIDEdit = nullptr;
    // "Stammverein", remark, "DSGVO"
    TTavoCombo* StartRechtCombo = nullptr;
    TTavoEdit* BemerkungEdit = nullptr;
    TTavoCombo* DatenschutzErklaerungCombo = nullptr;
    TTavoEdit* EinschraenkungenEdit = nullptr;
    // tabs
    TTavoPageControl* PageControl = nullptr;
    QWidget* TrainingszeitenSheet = nullptr;
    TTavoLabeledListView* StammdatenList = nullptr;
    QWidget* MitgliedsdatenSheet = nullptr;
    TDatumEdit* EintrittsdatumEdit = nullptr;
    TDatumEdit* AustrittsdatumEdit = nullptr;
    TTavoMaskEdit* IBANEdit = nullptr;
    TTavoCombo* MitgliedschaftCombo = nullptr;
    TDatumEdit* BeitragGezahltAmEdit = nullptr;
    TTavoEdit* MitgliedsNrEdit = nullptr;

    // Public override of the standard dialog's confirmation; it is the only place the editor's
    // changes reach the caller's record.
    void OkBtnClick() override;

private:
    void ErzeugeControls();
    void InstalliereRegeln();
    void ZeigeDaten();
    void FuelleStartklassen(TTavoCombo* combo, int art, int bis);
    void SKlasseGewaehlt();
    void HandicapGeklickt();
    void StartklassenAktivieren();
    void GeburtsnameGeaendert();
    void DatenschutzGeaendert();
    void LandGeaendert();
    void MastersAktivieren();
    void TauschenAktivieren();
    void NationGewaehlt(int combo);
    void MannschaftGewaehlt();
    void AdresseUebernehmen();
    // Takes a raw pointer to Bool8 flags and no count, so the caller must supply as many flags as
    // the training list expects.
    void FuelleTrainingsliste(const Bool8* flags);
    void ZaehleTrainingseinheiten();
    void MarkiereTraining(int art);
    bool IstAdresseOk() const;
    void SchreibeDaten(PersonenStammDatenTyp& p);

    // Null until SetDaten stores the caller's record; the dialog does not own it.
    PersonenStammDatenTyp* FPerson = nullptr;
    // Each of these pointers is set by SetDaten to an argument passed by reference, and none of
    // them is freed here.
    const TMannschaftenList* FMannschaften = nullptr;
    bool* FMailingListenEintraegeChanged = nullptr;
    const TMitgliedschaftenList* FMitgliedschaften = nullptr;
    TMailingEintraegeList* FMailingListenEintraege = nullptr;
    const VereinsDatenTyp* FGeschaeftsstelle = nullptr;
    const VereinsDatenTyp* FVereinsdaten = nullptr;
    const TKampfrichterList* FKampfrichter = nullptr;
    const TTrainerList* FTrainer = nullptr;
    const TTrainingszeitenList* FTrainingszeiten = nullptr;
    // Mode flags kept beside the stored lists.
    bool FMitTraining = false;
    bool FMitMitgliedern = false;
    bool FFuellt = false; // controls are being filled: dependent handlers stay quiet
    // Kept as a member so the training menu outlives the method that builds it.
    QMenu* FTrainingsMenue = nullptr;
    // All labels that belong to the handicap controls, kept so they can be handled together.
    QList<QLabel*> FHandicapLabels;
    QLabel* FEinschraenkungenLabel = nullptr;
};
