/*
 * Edits one training slot that it holds by reference. The constructor copies each field of the
 * slot into a control, validity rules check the time range, the place and the departure, and
 * OkBtnClick writes the controls back only after the base dialog has accepted. Day and kind are
 * stored 1-based but shown as 0-based combo indexes. A meeting point enables the departure time;
 * without one, the departure is held at 00:00.
 */
#include "masterdata/ui/TrainingDialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <algorithm>

#include "core/Global.h"
#include "core/IDListen.h"
#include "masterdata/TrainingszeitenDaten.h"
#include "masterdata/ui/DialogHilfen.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/TavoEdits.h"

namespace {

// Unfilled places show as "0", so an untouched time reads "00:00" (nothing entered).
const QString UhrzeitMaske = QStringLiteral("00:00;1;0");

// An empty stored time is shown as 00:00 so the mask starts filled; the width fits one character
// more than a time, plus 14 pixels.
TUhrzeitEdit* NeueUhrzeit(QWidget* parent, const char* name, const QString& zeit)
{
    auto* e = new TUhrzeitEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->SetEditMask(UhrzeitMaske);
    e->setText(zeit.isEmpty() ? QStringLiteral("00:00") : zeit);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00:000")) + 14);
    return e;
}

// Editable combos never add typed text to their list and accept at most 23 characters. The
// drop-down shows the configured number of entries, but at least 8.
TTavoCombo* NeueCombo(QWidget* parent, const char* name, bool editierbar)
{
    auto* c = new TTavoCombo(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(editierbar);
    if (editierbar) {
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setMaxLength(23);
    }
    c->setMaxVisibleItems(std::max<int>(G().Einstellungen->ListenEintraege, 8));
    return c;
}

// Takes the list by value, so the caller's list keeps its order; sorting ignores case.
QStringList Sortiert(QStringList l)
{
    l.sort(Qt::CaseInsensitive);
    return l;
}

} // namespace

TTrainingDialog::TTrainingDialog(
    TrainingszeitTyp& slot, const QStringList& orte, const QStringList& treffpunkte, QWidget* parent)
    : TEingabeStandardDialog(parent)
    , FSlot(slot)
{
    setObjectName(QStringLiteral("TTrainingDialog"));
    setWindowTitle(QStringLiteral("Training"));
    auto* g = new QGridLayout(Inhalt);
    g->setContentsMargins(0, 0, 0, 0);
    TageCombo = NeueCombo(Inhalt, "TageCombo", false);
    for (Byte t = 1; t <= 7; ++t)
        TageCombo->addItem(WochentagKurz(t));
    // Wochentag 1..7 maps to index 0..6; an out-of-range value is clamped, so a stored 0 selects
    // index 0 and a stored 9 selects index 6.
    TageCombo->setCurrentIndex(std::clamp<int>(slot.Wochentag - 1, 0, 6));
    BeginnEdit = NeueUhrzeit(Inhalt, "BeginnEdit", slot.Beginn.text());
    EndeEdit = NeueUhrzeit(Inhalt, "EndeEdit", slot.Ende.text());
    ArtCombo = NeueCombo(Inhalt, "ArtCombo", false);
    for (Byte a = 1; a <= 3; ++a)
        ArtCombo->addItem(TrainingsArtText(a));
    ArtCombo->setCurrentIndex(std::clamp<int>(slot.TrainingsArt - 1, 0, 2));
    OrtCombo = NeueCombo(Inhalt, "OrtCombo", true);
    OrtCombo->addItems(Sortiert(orte));
    // findText returns -1 for a place missing from the list and clears the selection; setEditText
    // then shows the stored text anyway, so a place that was typed in earlier survives.
    OrtCombo->setCurrentIndex(OrtCombo->findText(slot.Ort.text()));
    OrtCombo->setEditText(slot.Ort.text());
    OrtCombo->setMinimumWidth(OrtCombo->fontMetrics().averageCharWidth() * 28);
    TreffpunktCombo = NeueCombo(Inhalt, "TreffpunktCombo", true);
    TreffpunktCombo->addItems(Sortiert(treffpunkte));
    TreffpunktCombo->setCurrentIndex(TreffpunktCombo->findText(slot.Treffpunkt.text()));
    TreffpunktCombo->setEditText(slot.Treffpunkt.text());
    AbfahrtEdit = NeueUhrzeit(Inhalt, "AbfahrtEdit", slot.Abfahrt.text());

    ZeileMitLabel(g, 0, 0, QStringLiteral("Tag"), TageCombo);
    ZeileMitLabel(g, 0, 2, QStringLiteral("Art"), ArtCombo);
    ZeileMitLabel(g, 1, 0, QStringLiteral("Beginn"), BeginnEdit);
    ZeileMitLabel(g, 1, 2, QStringLiteral("Ende"), EndeEdit);
    ZeileMitLabel(g, 2, 0, QStringLiteral("Ort"), OrtCombo, 3);
    ZeileMitLabel(g, 3, 0, QStringLiteral("Treffpunkt"), TreffpunktCombo, 3);
    ZeileMitLabel(g, 4, 0, QStringLiteral("Abfahrt"), AbfahrtEdit);
    g->setColumnStretch(3, 1);

    // Both time edits run the same range test, so each one reflects whether the pair is valid,
    // whichever of them was changed.
    BeginnEdit->SetIsValid(
        [this](QWidget*) { return IstTrainingsZeitraumGueltig(BeginnEdit->text(), EndeEdit->text()); });
    EndeEdit->SetIsValid(
        [this](QWidget*) { return IstTrainingsZeitraumGueltig(BeginnEdit->text(), EndeEdit->text()); });
    OrtCombo->SetIsValid([this](QWidget*) { return !OrtCombo->currentText().trimmed().isEmpty(); });
    // The departure is checked against the begin time, not the end time.
    AbfahrtEdit->SetIsValid([this](QWidget*) { return IstAbfahrtGueltig(AbfahrtEdit->text(), BeginnEdit->text()); });
    connect(TreffpunktCombo, &QComboBox::currentTextChanged, this, [this] { TreffpunktGeaendert(); });
    // Called once here so the departure edit starts enabled or disabled to match the stored
    // meeting point.
    TreffpunktGeaendert();
}

void TTrainingDialog::TreffpunktGeaendert()
{
    const bool mit = !TreffpunktCombo->currentText().trimmed().isEmpty();
    // A blank meeting point resets the departure, so the disabled edit never holds an old time.
    if (!mit)
        AbfahrtEdit->setText(QStringLiteral("00:00"));
    AbfahrtEdit->setEnabled(mit);
    // Enabling or disabling the departure changes which rules apply, so the OK button's state is
    // re-evaluated.
    AktualisiereOkButton();
}

void TTrainingDialog::OkBtnClick()
{
    // The base OK runs the checks and closes the dialog; the slot is written only when it
    // accepted, so a refused OK leaves the caller's slot unchanged.
    TEingabeStandardDialog::OkBtnClick();
    if (result() != QDialog::Accepted)
        return;
    // The 0-based combo index goes back to the 1-based stored day; index 6 becomes 7.
    FSlot.Wochentag = static_cast<Byte>(TageCombo->currentIndex() + 1);
    FSlot.Beginn.setText(BeginnEdit->text());
    FSlot.Ende.setText(EndeEdit->text());
    FSlot.TrainingsArt = static_cast<Byte>(ArtCombo->currentIndex() + 1);
    FSlot.Ort.setText(OrtCombo->currentText().trimmed());
    FSlot.Treffpunkt.setText(TreffpunktCombo->currentText().trimmed());
    // A disabled departure is stored as 00:00, whatever the edit shows.
    FSlot.Abfahrt.setText(AbfahrtEdit->isEnabled() ? AbfahrtEdit->text() : QStringLiteral("00:00"));
}

bool BearbeiteTraining(TrainingszeitTyp& slot, const QStringList& orte, const QStringList& treffpunkte, QWidget* parent)
{
    TTrainingDialog dlg(slot, orte, treffpunkte, parent);
    return dlg.exec() == QDialog::Accepted;
}
