/*
 * Layout and list helpers for the master-data dialogs: sizing a check group so that every item
 * fits, pairing a label with its control in a grid, sorting a list view from code, and passing the
 * address choice on to the shell. The functions share no state and need no order of calls.
 */
#include "masterdata/ui/DialogHilfen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "shell/ui/AuswahlDialoge.h"
#include "shell/ui/CheckGroup.h"
#include "shell/ui/TavoListen.h"

void PasseCheckGroupAn(TCustomCheckGroup* gruppe)
{
    // Both counts are at least 1, so the row division never divides by zero and an empty group
    // still gets one row; for example, 5 items in 2 columns give (5+2-1)/2 = 3 rows.
    const int anzahl = std::max(gruppe->ButtonCount(), 1);
    const int spalten = std::max(gruppe->Columns(), 1);
    const int zeilen = (anzahl + spalten - 1) / spalten;
    const QFontMetrics fm = gruppe->fontMetrics();
    int breite = fm.horizontalAdvance(gruppe->title()) + 20;
    int textBreite = 0;
    for (const QString& t : gruppe->Items())
        textBreite = std::max(textBreite, fm.horizontalAdvance(t));
    // Each column needs the longest item text plus the indicator with 12 pixels of spacing plus 8,
    // and the whole group adds 16; the width is still never less than the title plus 20, and the
    // height adds one extra text line for the title.
    const int kasten = gruppe->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 12;
    breite = std::max(breite, spalten * (textBreite + kasten + 8) + 16);
    const int hoehe = zeilen * (fm.height() + 8) + fm.height() + 16;
    gruppe->setMinimumSize(breite, hoehe);
}

// The label belongs to the given parent; as the control's buddy, the label's mnemonic moves focus
// to that control.
QLabel* NeuesLabel(const QString& text, QWidget* control, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(control);
    return l;
}

void ZeileMitLabel(QGridLayout* raster, int zeile, int spalte, const QString& text, QWidget* control, int spannweite)
{
    // The label goes into the given column and the control into the next one, spanning spannweite
    // columns; the label's parent is the layout's parent widget.
    raster->addWidget(NeuesLabel(text, control, raster->parentWidget()), zeile, spalte);
    raster->addWidget(control, zeile, spalte + 1, 1, spannweite);
}

void SortiereListe(TTavoListView* liste, int spalte, int richtung)
{
    // Column 0 is hidden or holds the check boxes: the first visible column instead.
    if (spalte < 1 || spalte >= liste->columnCount())
        spalte = 1;
    liste->SetColumnToSort(spalte);
    // Any direction other than 1 sorts ascending.
    liste->SortDir = richtung == 1 ? 1 : 0;
    liste->LastSorted = spalte;
    // The column's tag becomes the sort type, clamped to 0..255 so it fits a Byte.
    liste->SortTyp = static_cast<Byte>(std::clamp(liste->SpaltenTag(spalte), 0, 255));
    liste->SetSorted(spalte);
    liste->Sortieren();
}

bool WaehleAdresse(const TTrainerList& trainer, const TKampfrichterList& kampfrichter, const VereinsDatenTyp& kontakt,
    AdressTyp& adresse, const VereinsDatenTyp* zweiterKontakt, QWidget* owner)
{
    // Forwards every argument unchanged and returns the shell's result.
    return WaehleAdresseAus(trainer, kampfrichter, kontakt, adresse, zweiterKontakt, owner);
}
