#pragma once

// Small layout helpers shared by the swimmer dialogs.

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;
class TCustomCheckGroup;

// Check groups place their boxes by their own size: give them room for every item.
void PasseCheckGroupAn(TCustomCheckGroup* gruppe);
// A label for a control, with the control as its buddy.
QLabel* NeuesLabel(const QString& text, QWidget* control, QWidget* parent);
// Puts a label and its control into a row of a grid (label in the column, control right of it,
// spanning the given columns).
void ZeileMitLabel(
    QGridLayout* raster, int zeile, int spalte, const QString& text, QWidget* control, int spannweite = 1);

class TTavoListView;
// Sorts a list view by a column and direction (0 ascending, 1 descending), as a header click would.
void SortiereListe(TTavoListView* liste, int spalte, int richtung);

class TKampfrichterList;
class TTrainerList;
struct AdressTyp;
struct VereinsDatenTyp;
// The address choice of the shell ("Adress-Auswahl").
bool WaehleAdresse(const TTrainerList& trainer, const TKampfrichterList& kampfrichter, const VereinsDatenTyp& kontakt,
    AdressTyp& adresse, const VereinsDatenTyp* zweiterKontakt, QWidget* owner);
