/*
 * Declares a check box, a radio button, a memo and a radio group, each of which takes on
 * IIsValidInterface through one shared macro. The macro supplies the validity check, the flag for
 * showing changes and a setter for the check function, all kept in a private GueltigkeitsPruefung.
 * Each control passes the palette role that is coloured when the check fails.
 */
#pragma once

// The simple validating controls: check box, radio group, radio button and memo. Each is valid
// while disabled or hidden; otherwise the dialog's check decides.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "shell/ui/TavoControlBasis.h"

// HasValidState stays true unless IstAktivUndSichtbar holds and a check function is set, in which
// case that function decides. The control is coloured in the given role only when it is invalid
// and ShowIsValid is true. The macro ends in a private section, so each class below reopens public
// after it.
#define NAUTEX_GUELTIGKEIT(rolle)                                                                    \
public:                                                                                              \
    bool HasValidState(bool ShowIsValid) override                                                    \
    {                                                                                                \
        bool gueltig = true;                                                                         \
        if (IstAktivUndSichtbar(this) && m_pruefung.FIsValid)                                        \
            gueltig = m_pruefung.FIsValid(this);                                                     \
        FaerbeControl(this, rolle, !gueltig && ShowIsValid);                                         \
        return gueltig;                                                                              \
    }                                                                                                \
    bool GetAenderungAnzeigen() const override { return m_pruefung.AenderungAnzeigen; }              \
    void SetAenderungAnzeigen(bool wert) override { m_pruefung.AenderungAnzeigen = wert; }           \
    void SetIsValid(IsValidFunction pruefung) { m_pruefung.FIsValid = std::move(pruefung); }         \
                                                                                                     \
private:                                                                                             \
    GueltigkeitsPruefung m_pruefung;

class TTavoCheck : public QCheckBox, public IIsValidInterface
{
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
    NAUTEX_GUELTIGKEIT(QPalette::Window)
public:
    // Auto-fill is turned on so that a colour set on the Window role is actually painted behind
    // the button.
    explicit TTavoCheck(QWidget* parent = nullptr) : QCheckBox(parent) { setAutoFillBackground(true); }
    explicit TTavoCheck(const QString& text, QWidget* parent = nullptr) : TTavoCheck(parent) { setText(text); }
};

class TTavoRadioButton : public QRadioButton, public IIsValidInterface
{
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
    NAUTEX_GUELTIGKEIT(QPalette::Window)
public:
    explicit TTavoRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) { setAutoFillBackground(true); }
    explicit TTavoRadioButton(const QString& text, QWidget* parent = nullptr) : TTavoRadioButton(parent)
    {
        setText(text);
    }
};

// Colours the Base role, which is the background of the text area, rather than Window as the
// button controls do.
class TTavoMemo : public QPlainTextEdit, public IIsValidInterface
{
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
    NAUTEX_GUELTIGKEIT(QPalette::Base)
public:
    explicit TTavoMemo(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
};

// A group box of radio buttons, one per item, in columns; ItemIndex -1 when none is chosen.
class TTavoRadioGroup : public QGroupBox, public IIsValidInterface
{
    Q_OBJECT
    Q_INTERFACES(IIsValidInterface)
    NAUTEX_GUELTIGKEIT(QPalette::Window)
public:
    // Creates the owned button group and an empty grid layout, and forwards the group's idClicked
    // as OnClick.
    explicit TTavoRadioGroup(QWidget* parent = nullptr);

    // Returns the item texts as last passed to SetItems, in button-id order.
    QStringList Items() const { return m_items; }
    // Replaces all buttons with one per text and keeps the old choice only while its index is
    // still below the new count.
    void SetItems(const QStringList& items);
    int Columns() const { return m_columns; }
    // Clamps the value to 1..16 and re-lays the buttons out.
    void SetColumns(int spalten);
    // Returns the checked button's id, which equals its item index, or -1.
    int ItemIndex() const;
    // Checks the button with that index; any other index, such as -1, clears the current choice.
    void SetItemIndex(int index);
    // Returns null for an index that has no button.
    QRadioButton* Button(int index) const;

signals:
    void OnClick(); // a button was chosen by the user

private:
    void Anordnen();
    // Its size decides how many buttons Anordnen places.
    QStringList m_items;
    int m_columns = 1;
    // Child of the group box; because button ids are item positions, button(i) and checkedId map
    // directly to item indexes.
    QButtonGroup* m_gruppe;
};

#undef NAUTEX_GUELTIGKEIT
