#pragma once

// The check group: a group box of up to 32 check boxes whose state is one bit set, laid out in
// columns that fill top to bottom.

#include <QCheckBox>
#include <QGroupBox>
#include <QStringList>

#include "core/Feldtypen.h"
#include "shell/ui/TavoControlBasis.h"

class QMenu;

// A box of a check group; its Tag (see Tag()) is its index.
class TGroupCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit TGroupCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
};

class TCustomCheckGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TCustomCheckGroup(QWidget* parent = nullptr);

    QStringList Items() const { return m_items; }
    void SetItems(const QStringList& items);
    int Columns() const { return m_columns; }
    void SetColumns(int spalten);
    TGroupCheckBox* GetButtons(int index) const;
    int ButtonCount() const { return static_cast<int>(FButtons.size()); }
    int IndexClicked() const { return FIndexClicked; }

    // Whether the boxes may be changed by keys.
    virtual bool DarfAendern() const { return true; }

signals:
    void OnChange();
    void OnClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void Anordnen();
    void BoxGeklickt(int index);

    QList<TGroupCheckBox*> FButtons;
    int FIndexClicked = -1;
    bool FInClick = false;
    bool m_klickAbgehaengt = false; // the marking commands change boxes without click events

private:
    QStringList m_items;
    int m_columns = 1;
};

class TBasisCheckGroup : public TCustomCheckGroup
{
    Q_OBJECT
public:
    explicit TBasisCheckGroup(QWidget* parent = nullptr) : TCustomCheckGroup(parent) {}

    Cardinal Value() const; // bit i set <=> box i ticked
    void SetValue(Cardinal wert);
};

class TCheckGroup : public TBasisCheckGroup, public IIsValidInterface
{
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
public:
    explicit TCheckGroup(QWidget* parent = nullptr);

    bool HasValidState(bool ShowIsValid) override;
    bool GetAenderungAnzeigen() const override { return m_pruefung.AenderungAnzeigen; }
    void SetAenderungAnzeigen(bool wert) override { m_pruefung.AenderungAnzeigen = wert; }
    void SetIsValid(IsValidFunction pruefung) { m_pruefung.FIsValid = std::move(pruefung); }

    bool AlleChecksEnabled() const;
    bool PopupMenueAnzeigen() const { return m_popupAnzeigen; }
    void SetPopupMenueAnzeigen(bool wert);
    QMenu* MyPopupMenu() const { return m_menu; }

    // The marking commands; also reachable from the popup.
    void MarkierungenSetzen();
    void MarkierungenLoeschen();
    void MarkierungenUmkehren();
    // Enables the commands as the popup does when it opens.
    void AktualisiereMenue();

signals:
    void OnMenuClick();

private:
    template <class F> void Markiere(F neu);

    GueltigkeitsPruefung m_pruefung;
    bool m_popupAnzeigen = true;
    QMenu* m_menu = nullptr;
};
