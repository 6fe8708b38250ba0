/*
 * Combo boxes that colour themselves red through the dialog's check and trim their text on
 * leaving, plus participant combos linked into sibling groups. On leaving, a participant combo
 * takes its new name out of the siblings that list it and gives back the name it held before
 * (FEintrag, with its item data FObjekt). Each sibling then reselects its own text with its
 * signals blocked, so its list changes without firing change events.
 */
#include "shell/ui/TavoCombos.h"

#include <QFocusEvent>
#include <QLineEdit>

TTavoCombo::TTavoCombo(QWidget* parent) : QComboBox(parent) {}

// Only the dialog's check counts here, not GueltigkeitsPruefung::Bewerte. A disabled or explicitly
// hidden combo, or one without a check, is valid and has its colour reset.
bool TTavoCombo::HasValidState(bool ShowIsValid)
{
    bool gueltig = true;
    if (IstAktivUndSichtbar(this) && m_pruefung.FIsValid)
        gueltig = m_pruefung.FIsValid(this);
    const bool rot = !gueltig && ShowIsValid;
    FaerbeControl(this, QPalette::Base, rot);
    FaerbeControl(this, QPalette::Button, rot); // a closed drop-down list shows the button colour
    return gueltig;
}

void TTavoCombo::OnComboExit()
{
    if (Trimmen && isEditable()) {
        const QString t = currentText();
        const QString getrimmt = t.trimmed();
        if (getrimmt != t)
            setEditText(getrimmt);
    }
}

// A popup such as a context menu taking the focus, or the window losing it, is not leaving.
void TTavoCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit verlassen();
}

// --- TStaffelTeilnehmerCombo --------------------------------------------------------------------------

TStaffelTeilnehmerCombo::TStaffelTeilnehmerCombo(QWidget* parent) : TTavoCombo(parent) {}

// The loop walks past every item that sorts at or before the name, so an equal name lands after
// the existing ones. For example, with items "Anna", "Bert" and the name "bert", i = 2.
void TStaffelTeilnehmerCombo::AddItem(const QString& name, const QVariant& objekt)
{
    int i = 0;
    while (i < count() && QString::localeAwareCompare(itemText(i).toUpper(), name.toUpper()) <= 0)
        ++i;
    const QString aktuell = currentText();
    const int aktuellerIndex = currentIndex();
    insertItem(i, name, objekt);
    // Inserting must not change the choice: Qt would select the first item of an empty list.
    if (aktuellerIndex < 0) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(aktuell);
    }
}

void TStaffelTeilnehmerCombo::AddCombo(TStaffelTeilnehmerCombo* combo)
{
    if (combo && combo != this)
        FComboListe.append(combo);
}

QList<TStaffelTeilnehmerCombo*> TStaffelTeilnehmerCombo::ComboListe() const
{
    QList<TStaffelTeilnehmerCombo*> liste;
    for (const auto& c : FComboListe)
        if (c)
            liste.append(c);
    return liste;
}

// A text no longer listed gives index -1, and an editable combo still shows it.
void TStaffelTeilnehmerCombo::WaehleText(QComboBox* combo, const QString& text)
{
    const QSignalBlocker sperre(combo);
    combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    if (combo->isEditable())
        combo->setEditText(text);
}

// Example: this combo held "Max" and now shows "Eva". Each sibling listing "Eva" loses it and gets
// "Max" back, and an emptied combo gives "Max" back to all siblings. A sibling without "Eva" gets
// nothing back.
void TStaffelTeilnehmerCombo::OnComboExit()
{
    TTavoCombo::OnComboExit();
    const QString t = currentText();
    for (TStaffelTeilnehmerCombo* geschwister : ComboListe()) {
        const QString u = geschwister->currentText();
        bool gefunden = false;
        if (!t.isEmpty()) {
            const int i = geschwister->findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            if (i >= 0) {
                const QSignalBlocker sperre(geschwister);
                geschwister->removeItem(i);
                gefunden = true;
            }
        }
        if ((gefunden || t.isEmpty()) && !FEintrag.isEmpty()) {
            const QSignalBlocker sperre(geschwister);
            geschwister->AddItem(FEintrag, FObjekt);
        }
        WaehleText(geschwister, u);
    }
    FEintrag = t;
    // A typed name without an item keeps the previous FObjekt.
    if (currentIndex() >= 0)
        FObjekt = itemData(currentIndex());
}

// --- TDMSTeilnehmerCombo ------------------------------------------------------------------------------

TDMSTeilnehmerCombo::TDMSTeilnehmerCombo(QWidget* parent) : TStaffelTeilnehmerCombo(parent) {}

// There is no trimming here, and each step is asked per sibling. A name is removed only where it
// differs from the sibling's own choice and CanDelete (when set) agrees. FEintrag is added only
// when it is not the new name, is not already listed and CanInsert (when set) agrees.
void TDMSTeilnehmerCombo::OnComboExit()
{
    const QString t = currentText();
    for (TStaffelTeilnehmerCombo* c : ComboListe()) {
        auto* geschwister = qobject_cast<TDMSTeilnehmerCombo*>(c);
        if (!geschwister)
            continue;
        const QString u = geschwister->currentText();
        const QSignalBlocker sperre(geschwister);
        if (!t.isEmpty() && t != u && (!geschwister->CanDelete || geschwister->CanDelete(this, geschwister))) {
            const int i = geschwister->findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            if (i >= 0)
                geschwister->removeItem(i);
        }
        if (!FEintrag.isEmpty() && FEintrag != t
            && geschwister->findText(FEintrag, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0
            && (!CanInsert || CanInsert(this, geschwister, FEintrag)))
            geschwister->AddItem(FEintrag, FObjekt);
        WaehleText(geschwister, u);
    }
    FEintrag = t;
    FObjekt = currentIndex() >= 0 ? itemData(currentIndex()) : QVariant();
}
