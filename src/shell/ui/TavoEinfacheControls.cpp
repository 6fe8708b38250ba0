/*
 * Builds a radio group whose buttons sit in a QButtonGroup with ids equal to their item positions
 * and are laid out column by column in a grid. SetItems rebuilds all buttons and keeps the
 * previous choice only if it is still in range, and each user click on a button is passed on as
 * OnClick.
 */
#include "shell/ui/TavoEinfacheControls.h"

#include <QGridLayout>

TTavoRadioGroup::TTavoRadioGroup(QWidget* parent) : QGroupBox(parent), m_gruppe(new QButtonGroup(this))
{
    setAutoFillBackground(true);
    new QGridLayout(this);
    connect(m_gruppe, &QButtonGroup::idClicked, this, [this] { emit OnClick(); });
}

void TTavoRadioGroup::SetItems(const QStringList& items)
{
    const int alt = ItemIndex();
    m_items = items;
    for (QAbstractButton* b : m_gruppe->buttons()) {
        m_gruppe->removeButton(b);
        delete b;
    }
    for (int i = 0; i < items.size(); ++i)
        m_gruppe->addButton(new QRadioButton(items[i], this), i);
    Anordnen();
    // The choice is read before the old buttons are deleted; for example, index 3 with two new
    // items gives -1 and leaves nothing chosen.
    SetItemIndex(alt < items.size() ? alt : -1);
}

void TTavoRadioGroup::SetColumns(int spalten)
{
    m_columns = std::clamp(spalten, 1, 16);
    Anordnen();
}

void TTavoRadioGroup::Anordnen()
{
    auto* raster = static_cast<QGridLayout*>(layout());
    const int anzahl = static_cast<int>(m_items.size());
    // Rows are the item count divided by the columns, rounded up. For example, 5 items in 2
    // columns give 3 rows, and item 4 lands in row 1, column 1.
    const int zeilen = std::max(1, (anzahl + m_columns - 1) / m_columns);
    for (int i = 0; i < anzahl; ++i)
        raster->addWidget(m_gruppe->button(i), i % zeilen, i / zeilen);
}

int TTavoRadioGroup::ItemIndex() const { return m_gruppe->checkedId(); }

void TTavoRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* b = m_gruppe->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* an = m_gruppe->checkedButton()) {
        // An exclusive group will not let its checked button be unchecked directly, so exclusivity
        // is lifted briefly to clear the choice.
        m_gruppe->setExclusive(false);
        an->setChecked(false);
        m_gruppe->setExclusive(true);
    }
}

QRadioButton* TTavoRadioGroup::Button(int index) const { return qobject_cast<QRadioButton*>(m_gruppe->button(index)); }
