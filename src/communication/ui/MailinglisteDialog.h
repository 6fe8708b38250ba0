#pragma once

// "Mailingliste": the name and the addresses of one mailing list. Addresses come from the stored
// swimmers, parents, teams, coaches, judges and contact records, or are typed in by hand.

#include <optional>

#include "communication/MailAdressen.h"
#include "core/IDListen.h"
#include "core/MailingListen.h"
#include "core/TabellenDateien.h"
#include "shell/ui/EingabeStandardDialog.h"

class QPushButton;
class QTreeWidgetItem;
class TTavoEdit;
class TTavoLabeledListView;

class TMailinglisteDialog : public TEingabeStandardDialog {
    Q_OBJECT
public:
    // `listen`: all lists, for the unique name; `liste`: the edited one (its ID and name).
    TMailinglisteDialog(const TMailingList& listen, const MailingListeTyp& liste, QWidget* parent = nullptr);

    TTavoEdit* BezeichnungEdit = nullptr;
    TTavoLabeledListView* MailingListenListe = nullptr;
    QPushButton* AktiveBtn = nullptr;
    QPushButton* ElternBtn = nullptr;
    QPushButton* MannschaftenBtn = nullptr;
    QPushButton* TrainerBtn = nullptr;
    QPushButton* KampfrichterBtn = nullptr;
    QPushButton* AnsprechpartnerBtn = nullptr;
    QPushButton* GeschaeftsstelleBtn = nullptr;
    QPushButton* ManuellBtn = nullptr;
    QPushButton* LoeschenBtn = nullptr;

    // The list's entries; the caller hands in a copy and takes them back after OK.
    TMailingEintraegeList Eintraege;
    Word ListenID = 0;

    // Fills the rows from Eintraege (after the caller filled it).
    void FuelleListe();

    bool HasChanged() override { return TEingabeStandardDialog::HasChanged() || m_listeGeaendert; }
    void ResetHasChanged() override;
    bool IstGesamtZulaessig() override;
    void done(int ergebnis) override;

    // The commands.
    void AktiveHinzufuegen(bool eltern);
    void MannschaftenHinzufuegen();
    void TrainerHinzufuegen();
    void KampfrichterHinzufuegen();
    void KontaktHinzufuegen(bool ansprechpartner);
    void ManuellHinzufuegen();
    void EintragBearbeiten(QTreeWidgetItem* item);
    void EintraegeLoeschen();

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* event) override;
    // The windows the commands open; tests replace them. Ticked rows; nullopt on cancel.
    virtual std::optional<QList<int>> WaehleAngebote(const QString& titel, const QStringList& texte);
    // The address dialog; true on OK with the record's names and address changed in place.
    virtual bool BearbeiteAdresse(MailingEintragTyp& eintrag, bool neu);

private:
    const TMailingList& m_listen;
    TTrainerList m_trainer;
    TKampfrichterList m_kampfrichter;
    TMannschaftenList m_mannschaften;
    VereinsDatenTyp m_ansprechpartner {};
    VereinsDatenTyp m_geschaeftsstelle {};
    bool m_listeGeaendert = false;

    void NimmAngebote(const QString& titel, const PersonenAdressen& angebote);
    void FuegeHinzu(const PersonenAdresse& a, bool manuell);
    void Geaendert();
    void AktualisiereButtons();
};
