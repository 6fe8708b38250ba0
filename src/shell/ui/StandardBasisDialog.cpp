/*
 * Base of the standard dialogs: it watches every input control and enables the OK button only
 * while every validating control reports a valid state and IstGesamtZulaessig agrees. On the first
 * show it connects each input control's change signal to OnStandardChange and then runs FormShow.
 * An application-wide event filter passes this window's key presses to FormKeyDown first and
 * reports focus entering and leaving controls. PruefeAlleEingaben also records which tab pages
 * hold invalid controls, so the page control can mark them.
 */
#include "shell/ui/StandardBasisDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "core/Global.h"
#include "shell/ui/IsValidInterface.h"
#include "shell/ui/TavoControlBasis.h"
#include "shell/ui/TavoEdits.h"
#include "shell/ui/TavoSeiten.h"

namespace {

IIsValidInterface* Gueltigkeit(QObject* o)
{
    return dynamic_cast<IIsValidInterface*>(o);
}

// Looks at every ancestor: the line edit inside an editable combo box or a spin box is part of
// that control, not a control of its own.
bool IstTeilVonControl(const QWidget* w)
{
    for (const QObject* p = w->parent(); p; p = p->parent())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

bool IstMemo(const QWidget* w)
{
    // Checks the widget and its parent only, which also catches the viewport inside a text edit.
    for (int i = 0; w && i < 2; ++i, w = w->parentWidget())
        if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
            return true;
    return false;
}

// The control a focus or change event belongs to: the outermost validating control around the
// widget (a radio button belongs to its radio group), or the widget itself.
QWidget* ControlVon(QWidget* w, const QWidget* dialog)
{
    QWidget* ergebnis = w;
    // Keeps the outermost match below the dialog: a line edit in a spin box inside a validating
    // group belongs to the group.
    for (QWidget* p = w ? w->parentWidget() : nullptr; p && p != dialog; p = p->parentWidget())
        if (Gueltigkeit(p) || qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
            ergebnis = p;
    return ergebnis;
}

} // namespace

bool IstEingabeControl(const QWidget* w)
{
    // Parts of a combo box or a spin box are left out, so one change is not reported twice.
    if (!w || IstTeilVonControl(w))
        return false;
    // Push and tool buttons are ruled out before the QAbstractButton test, which then takes check
    // boxes and radio buttons only.
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w))
        return false;
    return Gueltigkeit(const_cast<QWidget*>(w)) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QListWidget*>(w) ||
           qobject_cast<const QTreeWidget*>(w) || qobject_cast<const QTableWidget*>(w);
}

QString ControlWertAlsText(const QWidget* w)
{
    if (!w)
        return {};
    if (auto* m = qobject_cast<const TTavoMaskEdit*>(w))
        return m->text(); // with the mask's literals
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // An editable combo box gives its index as text, and one that cannot be edited gives its shown
    // text.
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable() ? QString::number(c->currentIndex()) : c->currentText();
    if (auto* d = qobject_cast<const QAbstractSpinBox*>(w))
        return d->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    // Groups of boxes (radio groups, check groups): the state of every box.
    QString zustand;
    // One digit per box in child order: three boxes with only the second one ticked give "010".
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        zustand += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return zustand;
}

TStandardBasisDialog::TStandardBasisDialog(QWidget* parent) : TStandardDialog(parent)
{
    SetTag(this, -1); // no icon
    // OK stays a plain button with the result OK so that each branch decides whether it is the
    // default button; "Abbruch" closes with the plain cancel result from here on.
    OkBtn->setDefault(false);
    OkBtn->setAutoDefault(false);
    // With this result, "Abbruch" closes the dialog as rejected.
    AbbruchErgebnis = QDialog::Rejected;
    // Keyboard preview: the form sees the keys before its controls.
    qApp->installEventFilter(this);
}

void TStandardBasisDialog::showEvent(QShowEvent* event)
{
    TStandardDialog::showEvent(event);
    // showEvent comes again on every re-show; connecting a second time would report each change
    // twice.
    if (m_gezeigt)
        return;
    m_gezeigt = true;
    VerbindeAlleControls();
    FormShow();
}

void TStandardBasisDialog::FormShow()
{
    PageCtrl = findChild<TTavoPageControl*>();
    // One flag per tab page, all valid to start with; without a page control the list is empty.
    IstZulaessig.assign(PageCtrl ? static_cast<size_t>(PageCtrl->count()) : 0, true);
    if (PageCtrl)
        PageCtrl->UpdateCaptions();
    for (TTavoGroupbox* g : findChildren<TTavoGroupbox*>())
        g->ErmittleCheckboxen();
    // Must come before AktualisiereOkButton, because PruefeAlleEingaben treats every input as
    // valid until this flag is set.
    FIstSichtbar = true;
    AktualisiereOkButton();
}

void TStandardBasisDialog::VerbindeAlleControls()
{
    for (QWidget* w : findChildren<QWidget*>())
        if (IstEingabeControl(w))
            VerbindeControl(w);
}

void TStandardBasisDialog::VerbindeControl(QWidget* w)
{
    // Signals are reported for the outer control, not for the part that changed.
    QWidget* control = ControlVon(w, this);
    auto melde = [this, control] { OnStandardChange(control); };
    // A widget of none of these kinds gets no connection.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textChanged, this, melde);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        connect(c, &QComboBox::currentIndexChanged, this, melde);
        connect(c, &QComboBox::editTextChanged, this, melde);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w))
        connect(b, &QAbstractButton::toggled, this, melde);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        connect(p, &QPlainTextEdit::textChanged, this, melde);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        connect(t, &QTextEdit::textChanged, this, melde);
    else if (auto* d = qobject_cast<QDateTimeEdit*>(w))
        connect(d, &QDateTimeEdit::dateTimeChanged, this, melde);
    else if (auto* s = qobject_cast<QSpinBox*>(w))
        connect(s, &QSpinBox::valueChanged, this, melde);
    else if (auto* ds = qobject_cast<QDoubleSpinBox*>(w))
        connect(ds, &QDoubleSpinBox::valueChanged, this, melde);
    else if (auto* l = qobject_cast<QListWidget*>(w))
        connect(l, &QListWidget::itemChanged, this, melde);
    else if (auto* tr = qobject_cast<QTreeWidget*>(w))
        connect(tr, &QTreeWidget::itemChanged, this, melde);
    else if (auto* tb = qobject_cast<QTableWidget*>(w))
        connect(tb, &QTableWidget::itemChanged, this, melde);
}

bool TStandardBasisDialog::PruefeAlleEingaben()
{
    // Before the first show, every input counts as valid.
    if (!FIstSichtbar)
        return true;
    std::fill(IstZulaessig.begin(), IstZulaessig.end(), true);
    const bool eingabeShowValid = G().Einstellungen->EingabeShowValid;
    bool alle = true;
    for (QWidget* w : findChildren<QWidget*>()) {
        IIsValidInterface* i = Gueltigkeit(w);
        if (!i)
            continue;
        bool gueltig = i->HasValidState(FShowIsValid);
        // The page lookup runs only when the setting is on and the control is enabled; a disabled
        // invalid control still makes the result false.
        if (eingabeShowValid && !gueltig && w->isEnabled()) {
            // The tab sheet holding the control: a page whose parent belongs to a page control.
            for (QWidget* p = w; p && p != this; p = p->parentWidget()) {
                // A page is a widget whose parent is a QStackedWidget held by a QTabWidget.
                auto* stapel = qobject_cast<QStackedWidget*>(p->parentWidget());
                auto* seiten = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
                if (!seiten)
                    continue;
                const int index = seiten->indexOf(p);
                // An invalid control on a hidden tab counts as valid, because the user cannot
                // reach it.
                if (!seiten->isTabVisible(index))
                    gueltig = true; // the user cannot reach it
                else if (seiten == PageCtrl && index >= 0 && index < static_cast<int>(IstZulaessig.size()))
                    IstZulaessig[static_cast<size_t>(index)] = false;
                // Only the nearest tab widget is looked at; pages of tab widgets other than
                // PageCtrl are never flagged.
                break;
            }
        }
        alle = alle && gueltig;
    }
    if (PageCtrl && PageCtrl->ShowIsValid()) {
        for (int s = 0; s < PageCtrl->count() && s < static_cast<int>(IstZulaessig.size()); ++s)
            SetTag(PageCtrl->widget(s), IstZulaessig[static_cast<size_t>(s)] ? 1 : 0);
        PageCtrl->update();
    }
    return alle;
}

void TStandardBasisDialog::AktualisiereOkButton()
{
    OkBtn->setEnabled(PruefeAlleEingaben() && IstGesamtZulaessig());
}

void TStandardBasisDialog::OnStandardChange(QWidget*)
{
    AktualisiereOkButton();
    AktualisiereGroupboxPopups();
}

void TStandardBasisDialog::AktualisiereGroupboxPopups()
{
    for (TTavoGroupbox* g : findChildren<TTavoGroupbox*>())
        g->UpdateAutoPopup();
}

bool TStandardBasisDialog::eventFilter(QObject* objekt, QEvent* event)
{
    const QEvent::Type typ = event->type();
    if (typ != QEvent::KeyPress && typ != QEvent::FocusIn && typ != QEvent::FocusOut)
        return TStandardDialog::eventFilter(objekt, event);
    auto* w = qobject_cast<QWidget*>(objekt);
    // Events of other windows, such as nested dialogs, and of the dialog itself are passed on
    // untouched.
    if (!w || w == this || w->window() != this)
        return TStandardDialog::eventFilter(objekt, event);

    if (typ == QEvent::KeyPress)
        return FormKeyDown(static_cast<QKeyEvent*>(event)) || TStandardDialog::eventFilter(objekt, event);

    const auto grund = static_cast<QFocusEvent*>(event)->reason();
    // Focus going to another window or a popup is no leaving of the control.
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
        QWidget* control = ControlVon(w, this);
        // Focus on parts of a control, such as the line edit inside a spin box, counts as entering
        // the outer control.
        if (control && IstEingabeControl(control)) {
            if (typ == QEvent::FocusIn)
                OnStandardEnter(control);
            else
                OnStandardExit(control);
        }
    }
    return TStandardDialog::eventFilter(objekt, event);
}

bool TStandardBasisDialog::FormKeyDown(QKeyEvent* event)
{
    const int taste = event->key();
    // The keypad flag is stripped, so keypad Enter with Shift is treated like the main Enter with
    // Shift.
    const Qt::KeyboardModifiers mod = event->modifiers() & ~Qt::KeypadModifier;
    const bool istReturn = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    const bool istTab = taste == Qt::Key_Tab || taste == Qt::Key_Backtab;
    if (istTab || istReturn) {
        if (IstMemo(focusWidget()))
            return false; // the memo takes the key
        // Tab always moves the focus; Return moves it only when the MitReturn setting is on.
        if (istTab || G().Einstellungen->MitReturn) {
            const bool zurueck = taste == Qt::Key_Backtab || mod == Qt::ShiftModifier;
            focusNextPrevChild(!zurueck);
            return true;
        }
        return false; // Return goes to the default button
    }
    if (taste == Qt::Key_Escape) {
        if (mod != Qt::ShiftModifier)
            AbbruchBtn->click();
        return true; // Shift+Escape does nothing
    }
    return false;
}

void TStandardBasisDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is handled by FormKeyDown; the platform's own Escape would close a second time.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TStandardDialog::keyPressEvent(event);
}
