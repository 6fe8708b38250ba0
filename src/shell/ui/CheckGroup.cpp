/*
 * Hosts a row of check boxes whose labels come from SetItems and whose geometry Anordnen
 * recomputes on every item, column, size or font change. Clicks on any box run through
 * BoxGeklickt, which records the index and emits OnChange then OnClick. TBasisCheckGroup packs the
 * ticked boxes into one bit value. TCheckGroup adds a validity check that colours the boxes, and a
 * popup menu whose three commands tick, clear or flip every enabled box.
 */
#include "shell/ui/CheckGroup.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>

#include "shell/Eingabepruefung.h"

TCustomCheckGroup::TCustomCheckGroup(QWidget* parent) : QGroupBox(parent) {}

void TCustomCheckGroup::SetItems(const QStringList& items)
{
    m_items = items;
    // Surplus item texts beyond MaxCheckGroupBoxen are kept in m_items but get no box; an empty
    // list deletes every box. Boxes that survive keep their ticked state and only get new text.
    const int anzahl = std::min<int>(static_cast<int>(items.size()), MaxCheckGroupBoxen);
    while (FButtons.size() > anzahl)
        delete FButtons.takeLast();
    while (FButtons.size() < anzahl) {
        auto* box = new TGroupCheckBox(this);
        // New boxes stay hidden until Anordnen has given them a geometry; they take over the
        // group's current enabled state, since changeEvent only propagates later changes.
        box->hide();
        box->setEnabled(isEnabled());
        const int index = static_cast<int>(FButtons.size());
        SetTag(box, index);
        // The index is captured by value, so each box reports its own position even after later
        // boxes are added or removed at the end.
        connect(box, &QCheckBox::clicked, this, [this, index] { BoxGeklickt(index); });
        // The group filters the box's key events so that eventFilter can block keys when
        // DarfAendern returns false.
        box->installEventFilter(this);
        FButtons.append(box);
    }
    for (int i = 0; i < anzahl; ++i)
        FButtons[i]->setText(items[i]);
    Anordnen();
}

void TCustomCheckGroup::SetColumns(int spalten)
{
    spalten = BegrenzteSpalten(spalten);
    if (spalten == m_columns)
        return;
    m_columns = spalten;
    Anordnen();
}

TGroupCheckBox* TCustomCheckGroup::GetButtons(int index) const
{
    return index >= 0 && index < FButtons.size() ? FButtons[index] : nullptr;
}

void TCustomCheckGroup::Anordnen()
{
    const int anzahl = static_cast<int>(FButtons.size());
    const int textHoehe = fontMetrics().height();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 0; i < anzahl; ++i) {
        // The layout helper receives the box's position, the box count, the column count, the
        // group's size, the font's text height and the reading direction.
        const CheckGroupLage l = CheckGroupBoxLage(i, anzahl, m_columns, width(), height(), textHoehe, rtl);
        FButtons[i]->setGeometry(l.links, l.oben, l.breite, l.hoehe);
        FButtons[i]->show();
    }
}

void TCustomCheckGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    Anordnen();
}

void TCustomCheckGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        for (TGroupCheckBox* box : FButtons)
            box->setEnabled(isEnabled());
    } else if (event->type() == QEvent::FontChange) {
        // A new font changes the text height that Anordnen passes to the layout helper, so the
        // boxes are placed again.
        Anordnen();
    }
}

bool TCustomCheckGroup::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !DarfAendern()) {
        const int taste = static_cast<QKeyEvent*>(event)->key();
        // Only Space and Backspace are swallowed; every other key, and every event while changes
        // are allowed, goes on to the normal filter.
        if (taste == Qt::Key_Space || taste == Qt::Key_Backspace)
            return true;
    }
    return QGroupBox::eventFilter(objekt, event);
}

void TCustomCheckGroup::BoxGeklickt(int index)
{
    // FInClick stops a handler that clicks a box from re-entering; m_klickAbgehaengt stops it
    // while the marking commands run.
    if (FInClick || m_klickAbgehaengt)
        return;
    FInClick = true;
    FIndexClicked = index;
    emit OnChange();
    emit OnClick();
    FInClick = false;
}

// --- TBasisCheckGroup ---------------------------------------------------------------------------------

Cardinal TBasisCheckGroup::Value() const
{
    Cardinal wert = 0;
    for (int i = 0; i < FButtons.size(); ++i)
        if (FButtons[i]->isChecked())
            wert |= Cardinal(1) << i;
    return wert;
}

void TBasisCheckGroup::SetValue(Cardinal wert)
{
    for (int i = 0; i < FButtons.size(); ++i)
        FButtons[i]->setChecked((wert >> i) & 1);
}

// --- TCheckGroup --------------------------------------------------------------------------------------

TCheckGroup::TCheckGroup(QWidget* parent) : TBasisCheckGroup(parent), m_menu(new QMenu(this))
{
    // AktualisiereMenue addresses these actions by position 0, 1, 2, so their order here must
    // stay.
    m_menu->addAction(QStringLiteral("Markierungen setzen"), this, &TCheckGroup::MarkierungenSetzen);
    m_menu->addAction(QStringLiteral("Markierungen löschen"), this, &TCheckGroup::MarkierungenLoeschen);
    m_menu->addAction(QStringLiteral("Markierungen umkehren"), this, &TCheckGroup::MarkierungenUmkehren);
    connect(m_menu, &QMenu::aboutToShow, this, &TCheckGroup::AktualisiereMenue);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(mapToGlobal(p)); });
}

bool TCheckGroup::HasValidState(bool ShowIsValid)
{
    bool gueltig = true;
    // The check function runs only when the group is active and visible and one is set; otherwise
    // the group counts as valid.
    if (IstAktivUndSichtbar(this) && m_pruefung.FIsValid)
        gueltig = m_pruefung.FIsValid(this);
    for (TGroupCheckBox* box : FButtons) {
        // Without auto-fill the box would not paint the Window role that the highlight changes.
        box->setAutoFillBackground(true);
        FaerbeControl(box, QPalette::Window, box->isEnabled() && ShowIsValid && !gueltig);
    }
    return gueltig;
}

bool TCheckGroup::AlleChecksEnabled() const
{
    return std::all_of(FButtons.begin(), FButtons.end(), [](const TGroupCheckBox* b) { return b->isEnabled(); });
}

void TCheckGroup::SetPopupMenueAnzeigen(bool wert)
{
    m_popupAnzeigen = wert;
    // With NoContextMenu Qt no longer emits customContextMenuRequested, so the popup connected in
    // the constructor stays closed.
    setContextMenuPolicy(wert ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

void TCheckGroup::AktualisiereMenue()
{
    const MarkierungsMenue m = CheckGroupMarkierungsMenue(Value(), ButtonCount());
    const QList<QAction*> aktionen = m_menu->actions();
    aktionen[0]->setEnabled(m.setzen);
    aktionen[1]->setEnabled(m.loeschen);
    aktionen[2]->setEnabled(m.umkehren);
}

template <class F> void TCheckGroup::Markiere(F neu)
{
    m_klickAbgehaengt = true;
    for (TGroupCheckBox* box : FButtons)
        if (box->isEnabled())
            box->setChecked(neu(box->isChecked()));
    m_klickAbgehaengt = false;
    update();
    // Only OnMenuClick reports a marking command; OnChange and OnClick do not fire for it.
    emit OnMenuClick();
}

void TCheckGroup::MarkierungenSetzen() { Markiere([](bool) { return true; }); }
void TCheckGroup::MarkierungenLoeschen() { Markiere([](bool) { return false; }); }
void TCheckGroup::MarkierungenUmkehren() { Markiere([](bool an) { return !an; }); }
