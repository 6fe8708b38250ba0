/*
 * Builds the rows of the iCalendar option dialogs and moves values between each row's controls and
 * the settings it was bound to by reference. A subclass calls NeueReihe once per entry kind; each
 * call appends the five controls as the next grid row and wires the two boxes to refresh the row's
 * enabled states and the OK button. FormShow copies the bound settings into the controls and then
 * sets the enabled states. hideEvent writes the controls back through the bound references, so
 * those settings must outlive every hide of the dialog.
 */
#include "communication/ui/ICalendarBasisDialog.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>

#include "communication/ICalendarOptionen.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/TavoEinfacheControls.h"

TICalendarBasisDialog::TICalendarBasisDialog(QWidget* parent)
    : TEingabeStandardDialog(parent)
{
    setObjectName(QStringLiteral("TICalendarBasisDialog"));
    // Both lists must be set before any row is made, because NeueReihe fills every new count and
    // unit combo from them.
    FListe = ErinnerungsAnzahlen();
    FEinheitenListe = ErinnerungsEinheiten();
    // Leaving the dialog never asks a question, and OK is allowed with no change, since the
    // settings are written on every hide anyway.
    Zustand.OhneAbfrageBeenden = true;
    Zustand.AuchOhneAenderung = true;
    FRaster = new QGridLayout(Inhalt);
    FRaster->setHorizontalSpacing(10);
    // Column 5 lies right of the five row columns 0 to 4 and takes the spare width, so the
    // controls stay packed to the left.
    FRaster->setColumnStretch(5, 1);
}

// Keeps the addresses of the caller's bool and byte; OptionenAnzeigen reads and OptionenSpeichern
// writes through them. The returned reference points into FReihen and may be invalidated by a
// later NeueReihe call that makes the list grow.
TICalendarBasisDialog::ErinnerungsReihe& TICalendarBasisDialog::NeueReihe(
    const QString& beschriftung, const QString& name, bool& anzeigen, bool& mitErinnerung, Byte& code)
{
    ErinnerungsReihe r;
    r.Anzeigen = &anzeigen;
    r.MitErinnerung = &mitErinnerung;
    r.ErinnerungsCode = &code;
    r.Eintrag = new TTavoCheck(beschriftung, Inhalt);
    r.Eintrag->setObjectName(name + QStringLiteral("Check"));
    // Every entry box shares one rule over all rows: each counts as valid only while at least one
    // row's entry box is ticked.
    r.Eintrag->SetIsValid([this](QWidget*) { return IstEinEintragAngehakt(); });
    r.Erinnerung = new TTavoCheck(QStringLiteral("Erinnerung"), Inhalt);
    r.Erinnerung->setObjectName(name + QStringLiteral("ErinnerungCheck"));
    r.Anzahl = new TTavoCombo(Inhalt);
    r.Anzahl->setObjectName(name + QStringLiteral("AnzahlCombo"));
    r.Anzahl->addItems(FListe);
    r.Einheit = new TTavoCombo(Inhalt);
    r.Einheit->setObjectName(name + QStringLiteral("EinheitCombo"));
    r.Einheit->addItems(FEinheitenListe);
    r.Vorher = new QLabel(QStringLiteral("vorher"), Inhalt);
    r.Vorher->setObjectName(name + QStringLiteral("VorherLabel"));

    // The new row's grid row is the number of rows already present, so the first call fills grid
    // row 0.
    const int zeile = static_cast<int>(FReihen.size());
    FRaster->addWidget(r.Eintrag, zeile, 0);
    FRaster->addWidget(r.Erinnerung, zeile, 1);
    FRaster->addWidget(r.Anzahl, zeile, 2);
    FRaster->addWidget(r.Einheit, zeile, 3);
    FRaster->addWidget(r.Vorher, zeile, 4);

    // The slots capture the index, not `r` or a reference to it, and look the row up at click
    // time, because FReihen may move its elements when later rows are appended.
    const auto index = FReihen.size();
    connect(r.Eintrag, &QCheckBox::clicked, this, [this, index] {
        const ErinnerungsReihe& x = FReihen[index];
        ErinnerungsOptionAktivieren(x.Erinnerung, x.Anzahl, x.Eintrag->isChecked(), x.Vorher, x.Einheit);
        AktualisiereOkButton();
    });
    connect(r.Erinnerung, &QCheckBox::clicked, this, [this, index] {
        const ErinnerungsReihe& x = FReihen[index];
        ErinnerungsEingabenAktivieren(x.Anzahl, x.Einheit, x.Erinnerung->isChecked(), x.Vorher);
        AktualisiereOkButton();
    });
    // The struct holds only pointers, so the stored copy refers to the same widgets and settings
    // as `r`.
    FReihen.append(r);
    return FReihen.back();
}

// Returns on the first ticked entry box; with no rows at all the result is false.
bool TICalendarBasisDialog::IstEinEintragAngehakt() const
{
    for (const ErinnerungsReihe& r : FReihen)
        if (r.Eintrag->isChecked())
            return true;
    return false;
}

void TICalendarBasisDialog::OptionenAnzeigen()
{
    for (const ErinnerungsReihe& r : FReihen) {
        r.Eintrag->setChecked(*r.Anzeigen);
        r.Erinnerung->setChecked(*r.MitErinnerung);
        // The stored byte is split into the two combo indices.
        ErinnerungSetzen(*r.ErinnerungsCode, r.Anzahl, r.Einheit);
    }
}

void TICalendarBasisDialog::OptionenSpeichern()
{
    for (const ErinnerungsReihe& r : FReihen) {
        *r.Anzeigen = r.Eintrag->isChecked();
        *r.MitErinnerung = r.Erinnerung->isChecked();
        *r.ErinnerungsCode = static_cast<Byte>(ErinnerungAuslesen(r.Anzahl, r.Einheit));
    }
}

void TICalendarBasisDialog::EingabenAktualisieren()
{
    for (const ErinnerungsReihe& r : FReihen)
        ErinnerungsOptionAktivieren(r.Erinnerung, r.Anzahl, r.Eintrag->isChecked(), r.Vorher, r.Einheit);
}

// Reads both combos' current indices and leaves the combination to ErinnerungsCode.
int TICalendarBasisDialog::ErinnerungAuslesen(const QComboBox* Anzahl, const QComboBox* Einheit) const
{
    return ErinnerungsCode(Anzahl->currentIndex(), Einheit->currentIndex());
}

void TICalendarBasisDialog::ErinnerungSetzen(int Code, QComboBox* Anzahl, QComboBox* Einheit)
{
    // ErinnerungsIndizes turns the code back into the count index and the unit index.
    const auto [anzahl, einheit] = ErinnerungsIndizes(Code);
    Anzahl->setCurrentIndex(anzahl);
    Einheit->setCurrentIndex(einheit);
}

void TICalendarBasisDialog::ErinnerungsOptionAktivieren(
    QCheckBox* Erinnerung, QComboBox* Anzahl, bool Aktiv, QLabel* Label, QComboBox* Einheit)
{
    // ErinnerungsZeileAktiv decides from the row's entry state and the reminder box's tick; only
    // enabled states change here, the reminder tick itself is kept.
    const ErinnerungsZeile z = ErinnerungsZeileAktiv(Aktiv, Erinnerung->isChecked());
    Erinnerung->setEnabled(z.erinnerung);
    ErinnerungsEingabenAktivieren(Anzahl, Einheit, z.eingaben, Label);
}

void TICalendarBasisDialog::ErinnerungsEingabenAktivieren(
    QComboBox* Anzahl, QComboBox* Einheit, bool Aktiv, QLabel* Label)
{
    Anzahl->setEnabled(Aktiv);
    Einheit->setEnabled(Aktiv);
    Label->setEnabled(Aktiv);
}

void TICalendarBasisDialog::FormShow()
{
    // Settings go into the controls first, so the enabled states below are computed from the
    // loaded ticks.
    OptionenAnzeigen();
    EingabenAktualisieren();
    TEingabeStandardDialog::FormShow();
}

void TICalendarBasisDialog::hideEvent(QHideEvent* event)
{
    // The choices are kept whichever way the dialog closes.
    if (FIstSichtbar && !event->spontaneous())
        OptionenSpeichern();
    // The base handler runs after the settings are written.
    TEingabeStandardDialog::hideEvent(event);
}
