#pragma once

// The settings dialog "Einstellungen": seven pages that edit the program-wide settings record.
//
// Passwords are never shown: the start password is kept only as a hash, the mail password in the
// secret store. Their edits stay empty (the placeholder says whether one is stored); leaving them
// empty keeps the stored password. The start password is removed by unticking "Starten des
// Programms", the mail password by the button "Passwort entfernen".

#include <functional>
#include <memory>
#include <vector>

#include "core/Einstellungen.h"
#include "core/IDListen.h"
#include "core/TabellenDateien.h"
#include "shell/ui/EingabeStandardDialog.h"

class QLabel;
class QMenu;
class QPushButton;
class TCheckGroup;
class TLabeledListbox;
class TTavoCheck;
class TTavoCombo;
class TTavoEdit;
class TTavoGroupbox;
class TTavoPageControl;
class TTavoRadioGroup;
class TZahlenEdit;

// Sends the test mail: the mail subsystem installs it. It gets the dialog as owner and the contact
// person; the mail fields of the live settings record already hold the dialog's values (Abbruch
// of the settings dialog restores them). It shows the mail dialog modally with the subject
// TestMailBetreff, TestMailText as the first line, and, when `KopieAnEigeneAdresse` is off, the
// contact person as a recipient of kind "AN".
inline constexpr char TestMailBetreff[] = "Testmail von Nautex";
inline constexpr char TestMailText[] = "Dies ist eine Testmail aus den Einstellungen von Nautex";
using TestMailFunktion = std::function<void(QWidget* owner, const VereinsDatenTyp& ansprechpartner)>;

class TOptionenDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    explicit TOptionenDialog(QWidget* parent = nullptr);
    ~TOptionenDialog() override;

    // Without a function "E-Mail testen" stays disabled.
    static void SetzeTestMailFunktion(TestMailFunktion funktion);

    // Puts every field of the record into its control.
    void FelderInControls(const EinstellungsTyp& e);
    // Takes every control back into its field.
    void ControlsInFelder(EinstellungsTyp& e) const;
    // OK with a change: controls into the live record, the settings file written, the points
    // caption set. False when the file could not be written.
    bool UebernehmeEinstellungen();

    void AenderungenVerwerfen() override;
    bool IstGesamtZulaessig() override;

    // Controls, named as their objectName.
    TTavoPageControl* PageControl1 = nullptr;
    // Allgemein
    TTavoCheck *Auch25erCheck, *OpenWaterCheck, *JBZAusweisenCheck, *AKRAusweisenCheck,
        *RekordeNurDurchDeutscheAktiveCheck, *AbfrageBeendenCheck, *AbfrageLoeschenCheck, *AbfrageVerwerfenCheck,
        *AbfrageStartenCheck, *PasswortAnzeigenCheck, *MitReaktionszeitenCheck, *AuswertungUebernehmenCheck,
        *RanglisteMitPunktenCheck, *HaekchenCheck, *DialogOffenCheck, *ReturnSpringtCheck, *ZeilenEinfaerbenCheck,
        *FehlerMeldungenAnzeigenCheck, *EingabedialogeCheck, *AusgabedialogeCheck, *LogikCheck, *HandicapCheck,
        *TrainingszeitenAngleichenCheck, *MitgliederverwaltungCheck, *NurBestzeitenCheck, *ZwischenzeitenVerwaltenCheck,
        *ZwischenzeitenInBestzeitenCheck, *ZwischenzeitenInRekordenCheck, *ZwischenzeitenAlsNachweisCheck,
        *AuchDiversCheck, *VereinfachteWettkaempfeRanglistenCheck, *VereinfachteWettkaempfeRekordeCheck;
    TTavoCombo *RekordCombo, *BerechnungWertungCombo, *MastersTabelleCombo, *BerechnungRanglisteCombo,
        *ListenEintraegeCombo;
    QLabel* RekordLabel = nullptr;
    QLabel *LoginLabel, *WiederholungLabel;
    TTavoEdit *LoginEdit, *WiederholungEdit;
    TZahlenEdit *StatistikPlatzEdit, *RanglistePlatzEdit;
    // Drucker
    TTavoCombo *DruckerCombo, *DruckbildCombo;
    TTavoCheck* NamenListenRahmenCheck;
    TTavoEdit* DruckbildEdit;
    QPushButton* DruckBildBtn;
    // Kalender
    TTavoCheck *GeburtstageCheck, *MeldeschlussCheck, *VeranstaltungstagCheck, *KampfrichterCheck, *TrainerCheck,
        *AuchInaktiveCheck, *AlteErgebnisseLoeschenCheck, *MailsMitTextGenerierenCheck;
    std::vector<TTavoCheck*> AblaufendeChecks, AbgelaufeneChecks, FehlendeChecks; // six each, in order
    TCheckGroup* StammvereineGroup;
    TZahlenEdit *AnzahlTageVorherEdit, *AnzahlTageNachherEdit;
    // E-Mail
    TTavoEdit *ServernameEdit, *UsernameEdit, *PasswortEdit, *SignaturdateiEdit;
    TZahlenEdit* ServerportEdit;
    TTavoCheck *PasswortMailCheck, *TLSVerwendenCheck, *KopieCheck, *NurMailCheck, *EmpfangsbestaetigungCheck,
        *BCCEmpfaengerCheck;
    QPushButton *PasswortEntfernenBtn, *SignaturBtn, *EMailTestenBtn, *AnsprechpartnerBtn;
    QLabel* AbsenderLabel;
    // Backup
    TTavoCheck* BackupCheck;
    QLabel *BackupPfadLabel, *BackupIntervallLabel, *BackupTageLabel;
    TTavoEdit* BackupPfadEdit;
    QPushButton* BackupPfadBtn;
    TZahlenEdit* BackupIntervallEdit;
    // Meldungen
    TLabeledListbox* AdressenList;
    QPushButton *AdressenBtn, *ManuellBtn, *LoeschenBtn;
    QMenu* AdressenMenu;
    TTavoCheck *MeldeDateiGezipptCheck, *MeldungsstatistikenCheck, *MeldungsversandAnzeigenCheck,
        *TechnikuebungenMitzaehlenCheck, *NurTeilnehmendeAktiveInStaffelOptimierungCheck;
    TTavoCombo *LenexDateiStandardCombo, *ZwischenzeitenCombo, *MeldedateienFormatCombo, *MannschaftenCombo;
    TCheckGroup *KontrolleVorDemMailversandGroup, *MeldungsdateienGroup;
    TTavoEdit* UnterschriftDateiEdit;
    QPushButton* UnterschriftDateiBtn;
    // Sonstiges
    TTavoEdit *BildDateiEdit, *CSSDateiEdit, *AusgabeverzeichnisEdit;
    QPushButton *MonitorBildBtn, *CSSDateiBtn, *AusgabeverzeichnisBtn;
    TTavoCheck *AnpassenCheck, *MitKommaCheck, *GrossbuchstabenCheck, *StaffelbezeichnungenCheck, *AlsIncludeCheck,
        *ZentriertCheck, *OptimierungUeberarbeitenCheck, *VereinsuebersichtNachGeschlechtGetrenntCheck;
    TTavoRadioGroup *StandardAusgabeRadio, *ZeitraumRadio;
    TTavoCombo *SortierungCombo, *StreckenbezeichnungenCombo, *DateifilterCombo, *VereinsCombo;

    // The additional mail addresses upper-cased, parallel to AdressenList.
    QStringList Grossliste;
    // Whether "Passwort entfernen" was pressed.
    bool MailPasswortEntfernen() const { return m_mailPasswortEntfernen; }

protected:
    void FormShow() override;
    void OnStandardExit(QWidget* control) override;

private:
    void ErzeugeAllgemein(QWidget* seite);
    void ErzeugeDrucker(QWidget* seite);
    void ErzeugeKalender(QWidget* seite);
    void ErzeugeEMail(QWidget* seite);
    void ErzeugeBackup(QWidget* seite);
    void ErzeugeMeldungen(QWidget* seite);
    void ErzeugeSonstiges(QWidget* seite);
    void RegistriereGueltigkeit();

    TTavoCheck* Box(QWidget* eltern, const char* name, const QString& text, bool EinstellungsTyp::*feld);
    TTavoCombo* Combo(QWidget* eltern, const char* name, const QStringList& eintraege);
    void Geaendert(QWidget* sender);

    // Rules between controls.
    void RegelStarten(bool vonBenutzer);
    void RegelBackup();
    void RegelNurBestzeiten();
    void RegelZwischenzeiten(bool anfang);
    void RegelSortierung(bool vonBenutzer);
    void RegelZeitraum();
    void RegelStammvereine();
    void RegelTestMail();
    void RegelLoeschen();

    // Buttons.
    void AdressenBtnClick();
    void ManuellBtnClick();
    void LoeschenBtnClick();
    void EMailTestenBtnClick();
    void AnsprechpartnerBtnClick();
    void PasswortEntfernenBtnClick();
    void WaehleDatei(TTavoEdit* edit, const QString& filter);
    void WaehleOrdner(TTavoEdit* edit, const QString& titel);

    bool HatMailPasswort() const; // typed, or stored and not removed
    void SchreibeMailFelder(EinstellungsTyp& e) const;
    void FuelleGrossliste();

    EinstellungsTyp FEinstellungen; // the record as it was when the dialog was created
    VereinsDatenTyp Verein {}; // the contact person
    TTrainerList Trainer;
    TKampfrichterList Kampfrichter;
    bool m_hatStartPasswort = false;
    bool m_hatMailPasswort = false;
    bool m_mailPasswortEntfernen = false;
    std::vector<std::pair<TTavoCheck*, bool EinstellungsTyp::*>> m_boxen;
};

// The entry from the menu: shows the dialog; on OK with a change the settings are taken over and
// written. True then, so that the caller refreshes the main window (entry buttons, competition
// panel, background picture).
bool BearbeiteEinstellungen(QWidget* parent = nullptr);
