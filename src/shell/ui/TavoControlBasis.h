#pragma once

// What the program's own controls share: colouring, the validity data and the widget `Tag`.

#include <QColor>
#include <QPalette>

#include "shell/ui/IsValidInterface.h"

class QObject;
class QWidget;

// The colour of an invalid control.
inline QColor UngueltigFarbe() { return QColor(Qt::red); }

// Paints the given background role red, or back to the application's colour for the widget.
void FaerbeControl(QWidget* control, QPalette::ColorRole rolle, bool rot);
// Whether FaerbeControl last made the widget red.
bool IstRotGefaerbt(const QWidget* control);

// A disabled control is valid; "visible" is the control's own flag, so that controls on a page that
// is not shown are still checked and the page can be marked.
bool IstAktivUndSichtbar(const QWidget* control);
bool IstVersteckt(const QWidget* control);

// The integer `Tag` of a widget (a dynamic property; 0 when never set). The dialog base writes 1 or
// 0 into the pages of a TTavoPageControl.
int Tag(const QObject* objekt);
void SetTag(QObject* objekt, int tag);

// The common validity data of the controls.
struct GueltigkeitsPruefung {
    IsValidFunction FIsValid;                             // the dialog's check; none by default
    InternesFormatIsValidFunction FInternesFormatIsValid; // the control's own check; none by default
    bool AenderungAnzeigen = true;

    // Own check first; the external one only while still valid.
    bool Bewerte(QWidget* sender) const;
};
