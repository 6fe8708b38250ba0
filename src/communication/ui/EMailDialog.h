#pragma once

// "E-Mail erstellen": the one place where a mail is put together (recipients in three kinds,
// subject, body, attachments) and sent through the mail transport. Other features fill it and show
// it, or fill it and call EMailVerschicken without showing it.

#include <QDateTime>
#include <QList>
#include <map>
#include <memory>
#include <optional>

#include "communication/MailAdressen.h"
#include "communication/MailTransport.h"
#include "core/IDListen.h"
#include "core/MailingListen.h"
#include "core/TabellenDateien.h"
#include "shell/ui/StandardBasisDialog.h"

class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class TTavoCheck;
class TTavoEdit;
class TTavoLabeledListView;
class TTavoMemo;
class TTavoListView;

class TEMailDialog : public TStandardBasisDialog {
    Q_OBJECT
public:
    explicit TEMailDialog(QWidget* parent = nullptr);
    ~TEMailDialog() override;

    TTavoLabeledListView* EmpfaengerListe = nullptr;
    TTavoEdit* BetreffEdit = nullptr;
    TTavoMemo* InhaltMemo = nullptr;
    TTavoLabeledListView* DateiListe = nullptr;
    TTavoCheck* EmpfangsbestaetigungCheck = nullptr;

    QPushButton* AnBtn = nullptr;
    QPushButton* CCBtn = nullptr;
    QPushButton* BCCBtn = nullptr;
    QPushButton* AnGruppeBtn = nullptr;
    QPushButton* CCGruppeBtn = nullptr;
    QPushButton* BCCGruppeBtn = nullptr;
    QPushButton* AnListeBtn = nullptr;
    QPushButton* CCListeBtn = nullptr;
    QPushButton* BCCListeBtn = nullptr;
    QPushButton* LoeschenBtn = nullptr;
    QPushButton* AdressenBtn = nullptr;
    QPushButton* AnhaengenBtn = nullptr;
    QPushButton* EntfernenBtn = nullptr;
    QPushButton* AnzeigenBtn = nullptr;

    // The sender of every mail.
    VereinsDatenTyp Verein {};

    // Appends a recipient row of kind `Art` (1 to, 2 copy, 3 blind copy); no duplicate test.
    void NeuenEmpfaenger(Byte Art, const QString& EmpfaengerVorname, const QString& EmpfaengerNachname,
        const QString& Mail, Byte IstEltern);
    // Whether the person's address is already a recipient.
    bool DoppelteMail(const QString& Vorname, const QString& Nachname, const QString& EMail, Byte Eltern) const;
    // Recipients: whether a row has the same address (whole address, ignoring case); `Eintrag` may be
    // a bare address or a display text with the address in angle brackets. Attachments: whether a
    // row's path equals `Eintrag`.
    bool IstDoppelt(const TTavoListView* Liste, const QString& Eintrag, bool IstEmpfaenger) const;
    // Sets the row's icon from the file's type.
    void IconHolen(const QString& Dateiname, QTreeWidgetItem* ListItem);
    // Appends an attachment row unless the path is listed; true when added.
    bool NeuerAnhang(const QString& pfad);
    // The attach command; with `Pfad` the file dialog starts in that folder below the program folder.
    void DateiAnhaengen(const QString& Pfad = {});

    // Sends the mail; on success Versendet turns true and AktuellesDatumUndZeit holds the time.
    void EMailVerschicken();
    bool Versendet() const { return FVersendet; }
    QDateTime AktuellesDatumUndZeit() const { return FAktuellesDatumUndZeit; }

    // The mail as it stands in the dialog.
    MailNachricht Nachricht() const;
    // The record of a recipient row.
    const MailingEintragTyp* EintragVon(const QTreeWidgetItem* item) const;
    int AnzahlEmpfaenger() const;

    // The commands of the buttons (kinds 1 to 3).
    void EmpfaengerEingeben(Byte art);
    void AdressenHinzufuegen();
    void GruppeHinzufuegen(Byte art);
    void ListeHinzufuegen(Byte art);
    void EmpfaengerLoeschen();
    void AnhaengeEntfernen();
    void AnhangAnzeigen();

    void AktualisiereOkButton() override;
    bool IstGesamtZulaessig() override;
    void reject() override;

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* event) override;

    // The windows the commands open; tests replace them.
    virtual std::optional<QString> FrageNeueAdresse();
    // The address choice: its result (101 to 103) and the chosen addresses; 0 when cancelled.
    virtual int WaehleAdressen(PersonenAdressen& gewaehlt);
    virtual std::optional<QList<int>> WaehleAusListe(
        const QString& titel, int breite, const QStringList& texte, bool sortiert);
    virtual QStringList WaehleDateien(const QString& ordner);

private:
    bool FVersendet = false;
    QDateTime FAktuellesDatumUndZeit;
    QString m_alterDateiname;
    QString m_alterDateipfad;

    TMailingList MailingListen;
    TMailingEintraegeList MailingListenEintraege;
    TMannschaftenList Mannschaften;
    TTrainerList Trainer;
    TKampfrichterList Kampfrichter;
    std::map<const QTreeWidgetItem*, MailingEintragTyp> m_eintraege;
    QMenu* m_empfaengerMenue = nullptr;
    QGridLayout* m_knopfRaster = nullptr;
    QMenu* m_dateiMenue = nullptr;

    void LadeSignatur();
    bool FuegeHinzuWennNeu(
        Byte art, const QString& vorname, const QString& nachname, const QString& adresse, Byte adressArt);
    void AktualisiereButtons();
    bool Schliessen(); // asks the close question when due; false keeps the dialog open
};

// Main window: an empty compose dialog, shown modally.
void ErstelleEMail(QWidget* owner = nullptr);

// The settings dialog's test mail: the contact person as recipient (unless a copy goes to the own
// address anyway), subject "Testmail von Nautex", shown to the user. True when it was sent. The
// settings dialog passes the contact person it holds; without one the stored one is taken.
bool ErstelleTestMail(QWidget* owner = nullptr, const VereinsDatenTyp* ansprechpartner = nullptr);
