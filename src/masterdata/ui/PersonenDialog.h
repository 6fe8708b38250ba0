#pragma once

// "Aktive": the list of all swimmers of the loaded person table with the filters "Anzeigen",
// "Geschlecht" and "Vereine"; new, change and delete go through the person procedures, the other
// buttons print the federation forms, start mails and write vCards and calendar files for the
// selected swimmers. OK and "Speichern" write the person file and what the editor touched; closing
// without saving loads the persons again.

#include <QList>
#include <functional>
#include <memory>
#include <vector>

#include "core/Feldtypen.h"
#include "shell/Beschriftungen.h"
#include "shell/ui/StammdatenStandardStammvereineDialog.h"

class QPushButton;
class QTreeWidgetItem;
class TCheckGroup;
class TPersonenDialogDaten;
struct PersonenStammDatenTyp;

// The services of other parts of the program that the list offers on its buttons. Each is set
// where the program wires its features together; an unset one leaves its button without effect.
struct AktivenListenDienste {
    std::function<void(Word personenNr)> Formulare; // federation forms
    std::function<void(const QList<Word>& personenNr)> VCards; // after the vCard options
    std::function<void(const QList<Word>& personenNr)> ICalendar; // after the iCalendar options
};
AktivenListenDienste& AktivenDienste();

class TPersonenDialog : public TStammdatenStandardStammvereineDialog {
    Q_OBJECT
public:
    explicit TPersonenDialog(QWidget* parent = nullptr);
    ~TPersonenDialog() override;

    TCheckGroup* AnzeigenGroup = nullptr; // "Anzeigen": "Aktive", "Inaktive"
    TCheckGroup* GeschlechtGroup = nullptr; // "Geschlecht"
    QPushButton* FormulareBtn = nullptr;
    QPushButton* EMailBtn = nullptr;
    QPushButton* EMailMutterBtn = nullptr;
    QPushButton* EMailVaterBtn = nullptr;
    QPushButton* EMailElternBtn = nullptr;
    QPushButton* VCardBtn = nullptr;
    QPushButton* ICalendarBtn = nullptr;
    QAction* Formulare1 = nullptr;

    // The status-line counters of the rows shown.
    AktivenZaehler AnzahlEintraege;

    TPersonenDialogDaten& Daten() { return *FDaten; }

    void AenderungenVerwerfen() override;
    void ResetHasChanged() override;
    bool HasChanged() override;
    void SpeichereDaten() override;
    QString LoeschAbfrageString() override;
    void AktualisiereButtons() override;
    void SpeichereStammvereine() override;
    Byte GetStammvereine() override;
    void ListeFuellen() override;

public slots:
    void NeuBtnClick() override;
    void AendernBtnClick() override;
    void LoeschenBtnClick() override;

protected:
    void FormShow() override;

private:
    void RichteSpaltenEin();
    bool IstImFilter(const PersonenStammDatenTyp& p) const;
    QTreeWidgetItem* NeueZeile(Word nr);
    void SchreibeZeile(QTreeWidgetItem* zeile, const PersonenStammDatenTyp& p);
    void Zaehle();
    QList<const PersonenStammDatenTyp*> AusgewaehltePersonen() const;
    QList<Word> AusgewaehlteNummern() const;
    void SendeMail(const QList<int>& beziehungen);
    void VCards();
    void ICalendar();
    void Formulare();

    std::unique_ptr<TPersonenDialogDaten> FDaten;
    bool FHandicapSpalte = false;
};

// The swimmer editor as the person procedures call it.
struct AktivenEditorOptionen;
struct AktivenKontext;
bool ZeigeAktivenEditor(PersonenStammDatenTyp& person, const AktivenEditorOptionen& optionen, AktivenKontext& kontext);

// Main menu "Aktive" ▸ "Bearbeiten".
void BearbeiteAktive(QWidget* owner = nullptr);
