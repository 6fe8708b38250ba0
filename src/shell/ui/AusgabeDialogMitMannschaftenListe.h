#pragma once

// Output dialogs that print or mail something for a chosen set of swimmers (form letters, time
// overviews, time forms, mails to participants, withdrawal notices): the candidates stand in a
// check list with their team, the popup marks all of them or those of one team, and OK needs at
// least one mark. The concrete dialog fills FPersonen and calls AktivenListeFuellen.

#include <QMap>
#include <memory>
#include <vector>

#include "core/IDListen.h"
#include "core/PDaten.h"
#include "core/WettkampfDateien.h"
#include "shell/ui/AusgabeDialog.h"

class QAction;
class QMenu;
class QTreeWidgetItem;
class TTavoGroupbox;
class TTavoLabeledListView;

class TAusgabeDialogMitMannschaftenListe : public TAusgabeStandardDialog {
    Q_OBJECT
public:
    // A candidate: a loaded person by number, or an entry record the list owns.
    struct Kandidat {
        QString text; // the sort key
        int personNr = 0;
        std::unique_ptr<MeldungsDatenTyp> meldung;
    };

    explicit TAusgabeDialogMitMannschaftenListe(QWidget* parent = nullptr, bool mitHtml = false);
    ~TAusgabeDialogMitMannschaftenListe() override;

    TTavoGroupbox* GroupBox2 = nullptr; // "Teilnehmer"
    TTavoLabeledListView* AktivenListe = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* AlleMarkieren = nullptr; // "Markierungen setzen"
    QAction* AlleLoschen = nullptr; // "Markierungen löschen"
    QAction* MarkierungUmkehren = nullptr; // "Markierungen umkehren"
    QAction* MarkierungenfuerMannschaftSetzen = nullptr;
    QAction* MarkierungenfuerMannschaftLoeschen = nullptr;
    QAction* MarkierungenfuerMannschaftUmkehren = nullptr;

    Word FAnzahlMarkiert = 0;
    // Kept sorted by text (case ignored, umlauts spelled out); equal texts keep their order.
    std::vector<Kandidat> FPersonen;
    const StammDatenTyp* FStammdaten = nullptr; // its MitHandicaps shapes relay names
    TMannschaftenList FMannschaften;
    QMap<QString, int> FAnzahlProMannschaft; // team name → listed entries of that team
    QString FBezeichnung; // team of the entry under the cursor when the popup opened

    void FuegePersonHinzu(const QString& text, int personNr);
    void FuegeMeldungHinzu(const QString& text, const MeldungsDatenTyp& meldung);

    virtual Byte GetSortierSpalte() = 0;
    virtual Byte GetSortierRichtung() = 0;
    virtual void SetSortierSpalte(Byte spalte) = 0;
    virtual void SetSortierRichtung(Byte richtung) = 0;
    virtual QString GetEintragName(const PDatenTyp& daten);
    virtual void AktivenListeFuellen();
    // The core person data of candidate `index` (in FPersonen order).
    virtual PDatenTyp GetPDaten(int index);

    // The candidate a list row stands for; -1 for none.
    int KandidatVonZeile(const QTreeWidgetItem* zeile) const;

    // The sort state is stored on every way of closing.
    void done(int ergebnis) override;

public slots:
    void AlleMarkierenClick();
    void AlleLoschenClick();
    void MarkierungUmkehrenClick();
    void MarkierungenfuerMannschaftSetzenClick();
    void MarkierungenfuerMannschaftLoeschenClick();
    void MarkierungenfuerMannschaftUmkehrenClick();
    void PopupMenuPopup();

protected:
    void FormShow() override;

private:
    void AktivenListeItemChecked();
    // Applies neu(marked) to every entry, or only to those of team FBezeichnung.
    template <class F> void Markiere(bool nurMannschaft, F neu);
    QString MannschaftVonZeile(const QTreeWidgetItem* zeile) const;
    void ZaehleMarkierte();
};
