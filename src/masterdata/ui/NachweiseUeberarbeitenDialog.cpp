/*
 * Runs the dialog that decides which kept times get marked as usable, or not usable, as proof of a
 * qualifying time. The user picks either a Von–Bis date range or one competition, and then a
 * yes/no choice in NachweisCombo. PasseArtAn switches which inputs are enabled when the radio
 * buttons change. IstGesamtZulaessig allows OK from the same controls, and Auswahl packs them into
 * a NachweisAuswahl. After acceptance, UeberarbeiteNachweise passes that to
 * UeberarbeiteNachweiseAusfuehren.
 */
#include "masterdata/ui/NachweiseUeberarbeitenDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "core/Datum.h"
#include "core/Global.h"
#include "masterdata/ui/DialogHilfen.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/TavoEdits.h"
#include "shell/ui/TavoEinfacheControls.h"

TNachweiseUeberarbeitenDialog::TNachweiseUeberarbeitenDialog(int art, QWidget* parent)
    : TEingabeStandardDialog(parent)
    , FArt(art)
{
    setObjectName(QStringLiteral("TNachweiseUeberarbeitenDialog"));
    setWindowTitle(NachweisDialogTitel(art));
    // The proof choice must be made, which is a change anyway.
    Zustand.AuchOhneAenderung = true;

    auto* raster = new QGridLayout(Inhalt);
    raster->setContentsMargins(0, 0, 0, 0);
    NachDatumRadio = new TTavoRadioButton(QStringLiteral("nach Datum"), Inhalt);
    NachDatumRadio->setObjectName(QStringLiteral("NachDatumRadio"));
    NachWettkampfRadio = new TTavoRadioButton(QStringLiteral("nach Wettkampf"), Inhalt);
    NachWettkampfRadio->setObjectName(QStringLiteral("NachWettkampfRadio"));

    // Both dates start at today, so date mode opens as a one-day range.
    const Word heute = HeuteTagesNummer();
    VonEdit = new TDatumEdit(Inhalt);
    VonEdit->setObjectName(QStringLiteral("VonEdit"));
    VonEdit->SetDatumValue(heute);
    BisEdit = new TDatumEdit(Inhalt);
    BisEdit->setObjectName(QStringLiteral("BisEdit"));
    BisEdit->SetDatumValue(heute);

    // The setting is raised to at least one, so a zero or negative value cannot leave a drop-down
    // with no visible row.
    const int listenEintraege = std::max<int>(G().Einstellungen->ListenEintraege, 1);
    WettkampfCombo = new TTavoCombo(Inhalt);
    WettkampfCombo->setObjectName(QStringLiteral("WettkampfCombo"));
    WettkampfCombo->setMaxVisibleItems(listenEintraege);
    for (const TextListenEintrag& e : NachweisWettkaempfe())
        WettkampfCombo->addItem(e.text, e.objekt);
    // With no competitions the index stays -1, and IstGesamtZulaessig then refuses OK in
    // competition mode.
    WettkampfCombo->setCurrentIndex(WettkampfCombo->count() > 0 ? 0 : -1);
    WettkampfCombo->setMinimumContentsLength(30);
    WettkampfCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    NachweisCombo = new TTavoCombo(Inhalt);
    NachweisCombo->setObjectName(QStringLiteral("NachweisCombo"));
    NachweisCombo->addItems({QStringLiteral("soll nicht möglich sein"), QStringLiteral("soll möglich sein")});
    // Nothing is preselected, so the user must choose. The index -1 makes
    // IstNachweisAuswahlGueltig receive false for the choice.
    NachweisCombo->setCurrentIndex(-1);
    NachweisCombo->setMaxVisibleItems(listenEintraege);

    raster->addWidget(NachDatumRadio, 0, 0, 1, 4);
    ZeileMitLabel(raster, 1, 0, QStringLiteral("Von"), VonEdit);
    ZeileMitLabel(raster, 1, 2, QStringLiteral("Bis"), BisEdit);
    raster->addWidget(NachWettkampfRadio, 2, 0, 1, 4);
    raster->addWidget(WettkampfCombo, 3, 0, 1, 4);
    raster->addWidget(NeuesLabel(QStringLiteral("Nachweis der Zeiten"), NachweisCombo, Inhalt), 4, 0, 1, 4);
    raster->addWidget(NachweisCombo, 5, 0, 1, 4);
    raster->setColumnStretch(3, 1);

    // Date mode is checked before PasseArtAn runs, so the first enable state matches it. Only this
    // radio's toggled signal is connected; the two auto-exclusive radios share Inhalt, so checking
    // the other one unchecks this one and fires it too.
    NachDatumRadio->setChecked(true);
    PasseArtAn();
    connect(NachDatumRadio, &QRadioButton::toggled, this, [this] { PasseArtAn(); });
}

void TNachweiseUeberarbeitenDialog::PasseArtAn()
{
    const bool nachDatum = NachDatumRadio->isChecked();
    VonEdit->setEnabled(nachDatum);
    BisEdit->setEnabled(nachDatum);
    WettkampfCombo->setEnabled(!nachDatum);
    AktualisiereOkButton();
}

bool TNachweiseUeberarbeitenDialog::IstGesamtZulaessig()
{
    const bool nachDatum = NachDatumRadio->isChecked();
    // Without a competition to choose there is nothing to mark by competition.
    if (!nachDatum && WettkampfCombo->currentIndex() < 0)
        return false;
    // In date mode the competition combo is not looked at; the shared rule gets the proof choice
    // and both dates.
    return IstNachweisAuswahlGueltig(
        NachweisCombo->currentIndex() >= 0, nachDatum, VonEdit->DatumValue(), BisEdit->DatumValue());
}

NachweisAuswahl TNachweiseUeberarbeitenDialog::Auswahl()
{
    NachweisAuswahl a;
    a.art = FArt;
    a.nachDatum = NachDatumRadio->isChecked();
    a.von = VonEdit->DatumValue();
    a.bis = BisEdit->DatumValue();
    // This is filled in date mode as well. An empty combo gives an invalid QVariant, which
    // converts to 0.
    a.wettkampf = static_cast<Word>(WettkampfCombo->currentData().toInt());
    // Only index 1, "soll möglich sein", gives true; index 0 and -1 both give false.
    a.moeglich = NachweisCombo->currentIndex() == 1;
    return a;
}

void UeberarbeiteNachweise(bool staffeln, QWidget* owner)
{
    // The cancel flag is cleared before the dialog opens, even when the user then cancels.
    G().AusgabeAbgebrochen = false;
    // Relays map to art 1 and swimmers to 0. The art picks the window title and is copied into
    // Auswahl().art.
    TNachweiseUeberarbeitenDialog dlg(staffeln ? 1 : 0, owner);
    if (dlg.exec() != QDialog::Accepted)
        return;
    UeberarbeiteNachweiseAusfuehren(dlg.Auswahl());
}
