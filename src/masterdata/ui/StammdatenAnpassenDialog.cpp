/*
 * Builds one check group per kind of record, in kind order, and hides every kind whose row in the
 * table is empty. Each visible row offers one box per address field, ticked and enabled only where
 * the cell is set, so the user can only clear offers, never add them. On OK every unticked box
 * clears its cell in the caller's table, and that is how the choice reaches the logic. Only
 * OkBtnClick writes to FTabelle, so cancelling leaves the table as it was.
 */
#include "masterdata/ui/StammdatenAnpassenDialog.h"

#include <QVBoxLayout>
#include <algorithm>

#include "masterdata/ui/DialogHilfen.h"
#include "shell/ui/AuswahlDialoge.h"
#include "shell/ui/CheckGroup.h"

namespace {

// Object names indexed by kind; the array size ties the list to AnzahlStammdatenArten.
constexpr const char* GruppenNamen[AnzahlStammdatenArten]
    = {"AktiveGroup", "TrainerGroup", "KampfrichterGroup", "AnsprechpartnerGroup", "GeschaeftsstelleGroup"};

} // namespace

TStammdatenAnpassenDialog::TStammdatenAnpassenDialog(
    TAnpassungsListen& tabelle, const QString& anzeigeName, QWidget* parent)
    : TEingabeStandardDialog(parent)
    , FTabelle(tabelle)
{
    setObjectName(QStringLiteral("TStammdatenAnpassenDialog"));
    setWindowTitle(QStringLiteral("Stammdaten anpassen für \"") + anzeigeName + QLatin1Char('"'));
    // Taking the offer as it stands is a valid answer; nothing typed here can be lost.
    Zustand.AuchOhneAenderung = true;
    Zustand.OhneAbfrageBeenden = true;

    auto* stapel = new QVBoxLayout(Inhalt);
    stapel->setContentsMargins(0, 2, 0, 0);
    stapel->setSpacing(3);
    const QStringList titel = StammdatenArtBeschriftungen();
    // Starting width in pixels; it grows to the widest caption across all visible groups.
    int breite = 225;
    for (int art = 0; art < AnzahlStammdatenArten; ++art) {
        auto* g = new TCheckGroup(Inhalt);
        g->setObjectName(QLatin1String(GruppenNamen[art]));
        g->setTitle(titel.value(art));
        g->SetPopupMenueAnzeigen(false);
        // Stored before the visibility check, so every slot of Groups is non-null and the width
        // loop below can dereference each one.
        Groups[static_cast<size_t>(art)] = g;
        const auto& zeile = FTabelle.zeilen[static_cast<size_t>(art)];
        if (!zeile) {
            // Only the kinds that have a namesake with a difference are offered.
            g->setVisible(false);
            continue;
        }
        QStringList texte;
        for (int feld = 0; feld < AnzahlAdressFelder; ++feld)
            texte << AnpassungsBoxText(*zeile, feld);
        g->SetItems(texte);
        for (int feld = 0; feld < AnzahlAdressFelder; ++feld) {
            const bool belegt = zeile->zellen[static_cast<size_t>(feld)];
            // A disabled box over an empty cell is also unticked, so OK never has to set a cell.
            g->GetButtons(feld)->setChecked(belegt);
            g->GetButtons(feld)->setEnabled(belegt);
        }
        PasseCheckGroupAn(g);
        for (const QString& t : texte)
            breite = std::max(breite, g->fontMetrics().horizontalAdvance(t));
        stapel->addWidget(g);
    }
    stapel->addStretch(1);
    AktiveGroup = Groups[AbgleichAktive];
    TrainerGroup = Groups[AbgleichTrainer];
    KampfrichterGroup = Groups[AbgleichKampfrichter];
    AnsprechpartnerGroup = Groups[AbgleichAnsprechpartner];
    GeschaeftsstelleGroup = Groups[AbgleichGeschaeftsstelle];
    // All groups equally wide, room for the longest caption with its box.
    breite += TitelleistenHoehe();
    for (TCheckGroup* g : Groups)
        g->setMinimumWidth(std::max(breite, g->minimumWidth()));
}

bool TStammdatenAnpassenDialog::IstGesamtZulaessig()
{
    // The row check comes first, so the hidden groups of empty kinds never count.
    for (size_t art = 0; art < Groups.size(); ++art)
        if (FTabelle.zeilen[art] && Groups[art]->Value() != 0)
            return true;
    return false;
}

void TStammdatenAnpassenDialog::OkBtnClick()
{
    // Returning early leaves the table untouched when no box is ticked.
    if (!IstGesamtZulaessig())
        return;
    for (size_t art = 0; art < Groups.size(); ++art) {
        auto& zeile = FTabelle.zeilen[art];
        if (!zeile)
            continue;
        for (int feld = 0; feld < AnzahlAdressFelder; ++feld)
            if (!Groups[art]->GetButtons(feld)->isChecked())
                zeile->zellen[static_cast<size_t>(feld)] = false;
    }
    // The base OK runs after the table is trimmed, so the caller sees the final choice once exec
    // returns Accepted.
    TEingabeStandardDialog::OkBtnClick();
}

bool ZeigeStammdatenAnpassenDialog(TAnpassungsListen& tabelle, const QString& anzeigeName, QWidget* parent)
{
    TStammdatenAnpassenDialog dlg(tabelle, anzeigeName, parent);
    return dlg.exec() == QDialog::Accepted;
}
