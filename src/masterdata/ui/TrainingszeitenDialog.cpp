/*
 * Lists the training slots of one weekday, chosen in the Tag combo, from a TTrainingszeitenDaten
 * object that the dialog owns and loads at construction. Every edit goes through that object: new,
 * change and delete call it with the current weekday and then rebuild the rows with
 * ZeilenAufbauen. Each row keeps its index in the day's list under DatenRolle in the hidden first
 * column, so selected rows map back to list positions after sorting. The base list dialog's save,
 * discard and changed hooks forward to the data object.
 */
#include "masterdata/ui/TrainingszeitenDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Global.h"
#include "core/IDListen.h"
#include "masterdata/TrainingszeitenDaten.h"
#include "masterdata/ui/DialogHilfen.h"
#include "masterdata/ui/TrainingDialog.h"
#include "shell/Beschriftungen.h"
#include "shell/ui/TavoCombos.h"
#include "shell/ui/TavoListen.h"

namespace {
// Column 0 is hidden and only carries the slot's index.
enum Spalte { SpalteVersteckt = 0, SpalteVon, SpalteBis, SpalteTyp, SpalteOrt, SpalteTreffpunkt, SpalteAbfahrt };
}

TTrainingszeitenDialog::TTrainingszeitenDialog(QWidget* parent)
    : TStammdatenStandardListDialog(parent)
    , FDaten(std::make_unique<TTrainingszeitenDaten>())
{
    setObjectName(QStringLiteral("TTrainingszeitenDialog"));
    setWindowTitle(QStringLiteral("Trainingszeiten"));
    FDaten->Laden();
    // Deletion is routed to LoeschenBtnClick, which asks for confirmation first.
    OnLoeschenBtn = [this](QObject*) { LoeschenBtnClick(); };

    TagCombo = new TTavoCombo(Inhalt);
    TagCombo->setObjectName(QStringLiteral("TagCombo"));
    for (Byte t = 1; t <= 7; ++t)
        TagCombo->addItem(WochentagKurz(t));
    TagCombo->setCurrentIndex(0);
    TagCombo->SetAenderungAnzeigen(false); // choosing a day changes nothing
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Tag"), Inhalt);
    label->setBuddy(TagCombo);
    zeile->addWidget(label);
    zeile->addWidget(TagCombo);
    zeile->addStretch(1);
    // The day row is inserted at the top only when the content layout is a QVBoxLayout.
    if (auto* l = qobject_cast<QVBoxLayout*>(Inhalt->layout()))
        l->insertLayout(0, zeile);
    // Switching the day rebuilds the whole list for the new day.
    connect(TagCombo, &QComboBox::currentIndexChanged, this, [this] { ZeilenAufbauen(); });

    StammdatenList->SetBeschriftung(std::make_unique<TTrainingszeitenEinfachBeschriftung>());
    StammdatenList->setHeaderLabels({QString(), QStringLiteral("Von"), QStringLiteral("Bis"), QStringLiteral("Typ"),
        QStringLiteral("Ort"), QStringLiteral("Treffpunkt"), QStringLiteral("Abfahrt")});
    const int breiten[] = {0, 60, 60, 110, 180, 180, 70};
    // 25 px of margin plus the column widths: 25 + 660 = 685 px minimum width.
    int summe = 25;
    for (int i = 0; i < 7; ++i) {
        StammdatenList->setColumnWidth(i, breiten[i]);
        summe += breiten[i];
    }
    for (int s : {SpalteVon, SpalteBis})
        StammdatenList->headerItem()->setTextAlignment(s, Qt::AlignHCenter);
    StammdatenList->setColumnHidden(SpalteVersteckt, true);
    StammdatenList->setMinimumSize(summe, 260);
    ZeilenAufbauen();
}

TTrainingszeitenDialog::~TTrainingszeitenDialog()
{
    // Sort column and direction are saved only if the dialog was actually shown.
    if (!FIstSichtbar)
        return;
    G().Einstellungen->SpalteTrainingszeiten = StammdatenList->LastSorted;
    G().Einstellungen->RichtungTrainingszeiten = StammdatenList->SortDir;
}

int TTrainingszeitenDialog::Wochentag() const
{
    return TagCombo->currentIndex() + 1;
}

void TTrainingszeitenDialog::FormShow()
{
    // The saved sort is restored before the base dialog's own show handling runs.
    SortiereListe(StammdatenList, G().Einstellungen->SpalteTrainingszeiten, G().Einstellungen->RichtungTrainingszeiten);
    TStammdatenStandardListDialog::FormShow();
}

void TTrainingszeitenDialog::ZeilenAufbauen()
{
    // clear deletes every item, so the selection does not survive a rebuild.
    StammdatenList->clear();
    const TTrainingszeitenList& tag = FDaten->Tag(Wochentag());
    for (int i = 0; i < tag.Count(); ++i) {
        const TrainingszeitTyp& t = tag[i];
        auto* z = new QTreeWidgetItem(StammdatenList);
        // The index is the position in the day's list before sorting, which is what the data
        // object's methods take.
        z->setData(0, DatenRolle, i);
        z->setText(SpalteVon, t.Beginn.text());
        z->setText(SpalteBis, t.Ende.text());
        z->setTextAlignment(SpalteVon, Qt::AlignCenter);
        z->setTextAlignment(SpalteBis, Qt::AlignCenter);
        z->setText(SpalteTyp, TrainingsArtText(t.TrainingsArt));
        z->setText(SpalteOrt, t.Ort.text());
        z->setText(SpalteTreffpunkt, t.Treffpunkt.text());
        // The departure is shown only with a meeting point, because the training dialog stores
        // 00:00 when there is none.
        z->setText(SpalteAbfahrt, t.Treffpunkt.isEmpty() ? QString() : t.Abfahrt.text());
    }
    // Rows are added unsorted, so sorting after filling restores the user's chosen order.
    StammdatenList->Sortieren();
    AktualisiereButtons();
}

std::vector<int> TTrainingszeitenDialog::AusgewaehltePositionen() const
{
    std::vector<int> p;
    for (int i = 0; i < StammdatenList->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* z = StammdatenList->topLevelItem(i); z->isSelected())
            p.push_back(z->data(0, DatenRolle).toInt());
    return p;
}

bool TTrainingszeitenDialog::IstNeuMoeglich()
{
    // Both the base dialog and the data object must allow a new slot for this day.
    return TStammdatenStandardListDialog::IstNeuMoeglich() && FDaten->IstNeuMoeglich(Wochentag());
}

void TTrainingszeitenDialog::NeuBtnClick()
{
    bool weiter = IstNeuMoeglich();
    // Repeats while DialogOffenLassen is set, the last slot was added, and another slot is still
    // possible.
    while (weiter) {
        // Each new slot starts from a null record fixed to the current day, with 00:00 times and
        // kind 1.
        TrainingszeitTyp slot = NullRecord<TrainingszeitTyp>();
        slot.Wochentag = static_cast<Byte>(Wochentag());
        slot.Beginn.setText(QStringLiteral("00:00"));
        slot.Ende.setText(QStringLiteral("00:00"));
        slot.Abfahrt.setText(QStringLiteral("00:00"));
        slot.TrainingsArt = 1;
        const bool ok
            = BearbeiteTraining(slot, FDaten->Orte(), FDaten->Treffpunkte(), this) && FDaten->NeuEinfuegen(slot);
        if (ok)
            ZeilenAufbauen();
        weiter = ok && G().Einstellungen->DialogOffenLassen && IstNeuMoeglich();
    }
    // The base handler runs once after the loop, even when nothing was added.
    TStammdatenStandardListDialog::NeuBtnClick();
}

void TTrainingszeitenDialog::AendernBtnClick()
{
    const std::vector<int> p = AusgewaehltePositionen();
    // Changing needs exactly one selected row.
    if (!IstAendernMoeglich() || p.size() != 1)
        return;
    // The dialog edits a copy; the stored slot changes only if Aendern succeeds.
    TrainingszeitTyp slot = FDaten->Tag(Wochentag())[p[0]];
    if (BearbeiteTraining(slot, FDaten->Orte(), FDaten->Treffpunkte(), this)
        && FDaten->Aendern(Wochentag(), p[0], slot))
        ZeilenAufbauen();
    TStammdatenStandardListDialog::AendernBtnClick();
}

QString TTrainingszeitenDialog::LoeschAbfrageString()
{
    return FDaten->LoeschAbfrageString(Wochentag(), AusgewaehltePositionen());
}

void TTrainingszeitenDialog::LoeschenBtnClick()
{
    if (!IstLoeschenMoeglich() || !LoeschenAbfrage())
        return;
    // The positions are read again after the question, while the selection is still the same.
    FDaten->Loeschen(Wochentag(), AusgewaehltePositionen());
    ZeilenAufbauen();
    TStammdatenStandardListDialog::LoeschenBtnClick();
}

bool TTrainingszeitenDialog::HasChanged()
{
    // Changes to persons, teams or coaches made through the training data also count as unsaved.
    return FDaten->Changed || FDaten->PersonenChanged || FDaten->MannschaftenChanged || FDaten->TrainerChanged;
}

void TTrainingszeitenDialog::AenderungenVerwerfen()
{
    FDaten->Verwerfen();
}

void TTrainingszeitenDialog::SpeichereDaten()
{
    FDaten->Speichern();
}

void BearbeiteTrainingszeiten(QWidget* owner)
{
    // Without an owner, the active window becomes the parent.
    TTrainingszeitenDialog dlg(owner ? owner : QApplication::activeWindow());
    dlg.exec();
}
