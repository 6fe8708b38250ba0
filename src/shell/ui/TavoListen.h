#pragma once

// The list controls of the program's own control set: the check list, the list box and the
// report-style list view, each also with a status line under it whose text comes from a caption
// object (shell/Beschriftungen.h). All of them implement IIsValidInterface, sort and colour as the
// settings ask, and offer the marking popup on check lists.

#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <memory>

#include "shell/Beschriftungen.h"
#include "shell/ui/TavoControlBasis.h"

class QMenu;
class QAction;

// Data roles of the list items: a sub-item's object (list view column c holds the object of
// sub-item c − 1), and the row's own data (column 0).
inline constexpr int ObjektRolle = Qt::UserRole;
inline constexpr int DatenRolle = Qt::UserRole + 1;

// The two sort arrows of the list-view headers, 9 × 5 pixels on a transparent ground: image 0
// points down (descending), image 1 up (ascending). Made once, on first use.
const std::array<QImage, 2>& SortierBilder();

// Background of every second row while a list view colours its rows (red = green = blue = 210).
inline QColor EinfaerbeFarbe()
{
    return QColor(210, 210, 210);
}

// The status line placed under a labelled control. It stands at the control's left edge,
// `LabelSpacing` pixels below its bottom, follows it when it moves or is resized, and takes over its
// parent, visibility, enabled state and reading direction.
class TTavoBoundLabel : public QLabel {
    Q_OBJECT
public:
    explicit TTavoBoundLabel(QWidget* control);

    int LabelSpacing() const { return m_abstand; }
    void SetLabelSpacing(int abstand);
    // Moves the left edge only; top, width and height stay.
    void SetzeLinks(int links);
    // Sets the text and widens the label to fit it.
    void SetzeText(const QString& text);
    // Puts the label under its control again.
    void Ausrichten();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPointer<QWidget> m_control;
    int m_abstand = 3;
    void UebernimmZustand();
};

// ---- Check list ---------------------------------------------------------------------------------

class TCheckListe : public QListWidget, public IIsValidInterface, public IBeschrifteteListe {
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
public:
    explicit TCheckListe(QWidget* parent = nullptr);
    ~TCheckListe() override;

    // Adds a checkable item.
    QListWidgetItem* NeuerEintrag(const QString& text, bool markiert = false, const QVariant& objekt = {});
    bool Markiert(int index) const;
    void SetMarkiert(int index, bool markiert);
    // First and last marked item; −1 when none.
    int GetFirstIndex() const;
    int GetLastIndex() const;

    // Counted from the check marks each time, so it can never drift from what the list shows.
    int AnzahlMarkiert() const override;
    bool MitHaekchenMarkieren = false; // a click on an item's text toggles its mark
    bool MitOnChange = false; // for the owner; the list does not read it

    void SetIsValid(IsValidFunction pruefung) { m_pruefung.FIsValid = std::move(pruefung); }
    bool HasValidState(bool ShowIsValid) override;
    bool GetAenderungAnzeigen() const override { return m_pruefung.AenderungAnzeigen; }
    void SetAenderungAnzeigen(bool wert) override { m_pruefung.AenderungAnzeigen = wert; }

    // The marking popup.
    QMenu* MyPopupMenu() const { return m_menue; }
    QAction* SetzenAktion() const { return m_setzen; }
    QAction* LoeschenAktion() const { return m_loeschen; }
    QAction* UmkehrenAktion() const { return m_umkehren; }
    void AktualisiereMenue(); // enables the three commands by the marks
    void ShowMenu(const QPoint& position);
    void AlleMarkierenClick();
    void AlleLoschenClick();
    void MarkierungUmkehrenClick();

    // IBeschrifteteListe
    int AnzahlEintraege() const override { return count(); }
    int AnzahlAusgewaehlt() const override;
    bool IstMarkiert(int zeile) const override { return Markiert(zeile); }
    QString EintragsText(int zeile) const override;
    QString SpaltenText(int, int) const override { return {}; }
    QVariant SpaltenObjekt(int zeile, int unterpunkt) const override;
    QVariant EintragsDaten(int zeile) const override;

signals:
    void OnMenuClick();
    // The user changed a check mark (by the box, a click on the text or a key).
    void OnClickCheck();

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    // Called after the marks changed; the labelled list refreshes its status line.
    virtual void MarkierungGeaendert() { }

private:
    GueltigkeitsPruefung m_pruefung;
    QMenu* m_menue = nullptr;
    QAction* m_setzen = nullptr;
    QAction* m_loeschen = nullptr;
    QAction* m_umkehren = nullptr;
    bool FSemaphor = false; // suppresses the click right after a check-mark change
    bool m_benutzer = false; // a mouse or key event of the user is being handled
    bool m_setzeSelbst = false;

    void CheckListeClickCheck();
    void CheckListeClick(QListWidgetItem* eintrag);
    void SetzeAlle(const std::function<bool(bool)>& neu);
};

class TLabeledCheckListe : public TCheckListe {
    Q_OBJECT
public:
    explicit TLabeledCheckListe(QWidget* parent = nullptr);
    ~TLabeledCheckListe() override;

    TTavoBoundLabel* StatusLabel() const { return m_label; }
    int LabelSpacing() const;
    void SetLabelSpacing(int abstand);
    TLabeledCheckListeBeschriftung* Beschriftung() const { return m_beschriftung.get(); }
    // The list owns the caption from now on.
    void SetBeschriftung(std::unique_ptr<TLabeledCheckListeBeschriftung> beschriftung);
    void AktualisiereStatusleiste();
    void LoescheStatusleiste();
    bool HasValidState(bool ShowIsValid) override;

protected:
    void MarkierungGeaendert() override { AktualisiereStatusleiste(); }

private:
    QPointer<TTavoBoundLabel> m_label;
    std::unique_ptr<TLabeledCheckListeBeschriftung> m_beschriftung;
};

// ---- List box -----------------------------------------------------------------------------------

class TLabeledListbox : public QListWidget, public IIsValidInterface, public IBeschrifteteListe {
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
public:
    explicit TLabeledListbox(QWidget* parent = nullptr);
    ~TLabeledListbox() override;

    TTavoBoundLabel* StatusLabel() const { return m_label; }
    int LabelSpacing() const;
    void SetLabelSpacing(int abstand);
    TLabeledListboxBeschriftung* Beschriftung() const { return m_beschriftung.get(); }
    void SetBeschriftung(std::unique_ptr<TLabeledListboxBeschriftung> beschriftung);
    void AktualisiereStatusleiste();
    void LoescheStatusleiste();

    void SetIsValid(IsValidFunction pruefung) { m_pruefung.FIsValid = std::move(pruefung); }
    bool HasValidState(bool ShowIsValid) override;
    bool GetAenderungAnzeigen() const override { return m_pruefung.AenderungAnzeigen; }
    void SetAenderungAnzeigen(bool wert) override { m_pruefung.AenderungAnzeigen = wert; }

    // IBeschrifteteListe
    int AnzahlEintraege() const override { return count(); }
    int AnzahlAusgewaehlt() const override;
    int AnzahlMarkiert() const override { return AnzahlAusgewaehlt(); }
    bool IstMarkiert(int zeile) const override;
    QString EintragsText(int zeile) const override;
    QString SpaltenText(int, int) const override { return {}; }
    QVariant SpaltenObjekt(int zeile, int unterpunkt) const override;
    QVariant EintragsDaten(int zeile) const override;

private:
    GueltigkeitsPruefung m_pruefung;
    QPointer<TTavoBoundLabel> m_label;
    std::unique_ptr<TLabeledListboxBeschriftung> m_beschriftung;
};

// ---- List view ----------------------------------------------------------------------------------

// A comparator of two rows: negative, 0 or positive; `sortDir` 0 ascending, 1 descending; `index` the
// sub-item index (−1 … for the caption: comparators of column 0 get 0 and read the caption).
using VergleichsFunktion
    = std::function<int(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index)>;

// Text comparisons ignore case and compare umlauts as spelled out ("Ä" as "Ae").
int VergleicheEintragsText(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index);
int VergleicheSpaltenText(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index);
int VergleicheSpaltenZahl(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index);
// By the two name sub-items 0 and 1 in the order the setting SortierungNachname gives.
int VergleicheNameGegenEinstellung(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index);
int VergleicheNameNachEinstellung(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index);
int VergleicheMarkierung(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index);
int VergleicheVereinUndName(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int sortDir, int index);

class TTavoListView : public QTreeWidget, public IIsValidInterface, public IBeschrifteteListe {
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
public:
    static constexpr int AnzahlFunktionen = 11;

    explicit TTavoListView(QWidget* parent = nullptr);
    ~TTavoListView() override;

    // Sorting.
    int ColumnToSort() const { return m_columnToSort; }
    void SetColumnToSort(int spalte);
    int LastSorted = 0;
    int SortDir = 0; // 0 ascending, 1 descending
    Byte SortTyp = 0;
    void SetFunktion(int index, VergleichsFunktion funktion);
    VergleichsFunktion GetFunktion(int index) const;
    // A column's Tag selects its comparator: slot Tag + 1.
    int SpaltenTag(int spalte) const;
    void SetSpaltenTag(int spalte, int tag);
    // Header arrow and shaded column for column c.
    void SetSorted(int spalte);
    int SortierteSpalte() const { return m_sortierteSpalte; }
    void OnColumnClick(int spalte);
    int OnCompare(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2) const;
    // Sorts the rows by OnCompare (stable, so equal rows keep their order).
    void Sortieren();

    // Every second row grey.
    bool Einfaerben() const { return m_einfaerben; }
    void SetEinfaerben(bool einfaerben);
    // The background a row gets; invalid for the normal one.
    QColor ZeilenFarbe(int zeile) const;

    // Club column (only with several clubs).
    void VereinsSpalteEinfuegen();
    void StammvereinEinfuegen(QTreeWidgetItem* ListItem, int Spalte, int Startrecht);
    int VereinsSpalte() const override { return m_vereinsSpalte; }

    void SetIsValid(IsValidFunction pruefung) { m_pruefung.FIsValid = std::move(pruefung); }
    bool HasValidState(bool ShowIsValid) override;
    bool GetAenderungAnzeigen() const override { return m_pruefung.AenderungAnzeigen; }
    void SetAenderungAnzeigen(bool wert) override { m_pruefung.AenderungAnzeigen = wert; }

    // IBeschrifteteListe
    int AnzahlEintraege() const override { return topLevelItemCount(); }
    int AnzahlAusgewaehlt() const override;
    int AnzahlMarkiert() const override;
    bool IstMarkiert(int zeile) const override;
    QString EintragsText(int zeile) const override;
    QString SpaltenText(int zeile, int unterpunkt) const override;
    QVariant SpaltenObjekt(int zeile, int unterpunkt) const override;
    QVariant EintragsDaten(int zeile) const override;

signals:
    void OnHScroll();
    void OnVScroll();

protected:
    void wheelEvent(QWheelEvent* ereignis) override;
    // Called when rows or the selection change; the labelled list view refreshes its status line.
    virtual void ListeGeaendert() { }

private:
    GueltigkeitsPruefung m_pruefung;
    std::array<VergleichsFunktion, AnzahlFunktionen> FFunktionen;
    QList<int> m_tags;
    int m_columnToSort = 1;
    int m_sortierteSpalte = -1;
    int m_vereinsSpalte = -1;
    bool m_einfaerben = false;
    bool m_inSortierung = false; // rows are taken out and put back: one refresh at the end

    void Geaendert()
    {
        if (!m_inSortierung)
            ListeGeaendert();
    }
};

class TTavoLabeledListView : public TTavoListView {
    Q_OBJECT
public:
    explicit TTavoLabeledListView(QWidget* parent = nullptr);
    ~TTavoLabeledListView() override;

    TTavoBoundLabel* StatusLabel() const { return m_label; }
    int LabelSpacing() const;
    void SetLabelSpacing(int abstand);
    TTavoLabeledListViewBeschriftung* Beschriftung() const { return m_beschriftung.get(); }
    void SetBeschriftung(std::unique_ptr<TTavoLabeledListViewBeschriftung> beschriftung);
    void AktualisiereStatusleiste();
    void LoescheStatusleiste();
    bool HasValidState(bool ShowIsValid) override;

protected:
    void ListeGeaendert() override { AktualisiereStatusleiste(); }

private:
    QPointer<TTavoBoundLabel> m_label;
    std::unique_ptr<TTavoLabeledListViewBeschriftung> m_beschriftung;
};
