#pragma once

// Page and tab controls that draw the active tab in bold and, on request, invalid pages red; and the
// group box that offers the marking popup for the check boxes it holds.

#include <QGroupBox>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>

#include "shell/ui/TavoControlBasis.h"

class QCheckBox;
class QMenu;

// The tab row of both controls; drawing per tab goes through DrawTab.
class TTavoTabControl : public QTabBar
{
    Q_OBJECT
public:
    explicit TTavoTabControl(QWidget* parent = nullptr);

    // The fill colour of a tab: red for an invalid page, else the button face.
    virtual bool IstTabRot(int index) const;
    void DrawTab(QPainter& painter, int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
};

class TTavoPageControl : public QTabWidget
{
    Q_OBJECT
public:
    explicit TTavoPageControl(QWidget* parent = nullptr);

    // Invalid pages (Tag 0, see SetTag) are drawn red while this is on.
    bool ShowIsValid() const { return m_showIsValid; }
    void SetShowIsValid(bool wert);
    // Whether the tab of the page is drawn red now.
    bool IstSeiteRot(int index) const;
    // Pads every caption with blanks so the bold active caption still fits; done once per caption.
    void UpdateCaptions();

private:
    bool m_showIsValid = false;
};

class TTavoGroupbox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TTavoGroupbox(QWidget* parent = nullptr);
    explicit TTavoGroupbox(const QString& titel, QWidget* parent = nullptr);

    bool PopupTrotzAndererControls = true;
    IsValidFunction IsValid; // stored only

    // Collects the directly contained check boxes in tab order and counts the other controls.
    void ErmittleCheckboxen();
    // The popup opens only with two visible enabled check boxes (and, unless allowed, nothing else).
    void UpdateAutoPopup();
    bool BietetPopup() const { return contextMenuPolicy() == Qt::CustomContextMenu; }
    // Enables the three commands by the boxes' state.
    void ShowMenu();
    QMenu* MyPopupMenu() const { return m_menu; }
    QList<QCheckBox*> Checkboxen() const { return FCheckboxen.values(); }

    void AlleMarkierenClick();
    void AlleLoschenClick();
    void MarkierungUmkehrenClick();

signals:
    void OnMenuClick();

private:
    template <class F> void Markiere(F neu);

    QMap<QString, QCheckBox*> FCheckboxen; // keyed by the tab order as a right-aligned number
    int FAnzahlAndererControls = 0;
    QMenu* m_menu = nullptr;
};
