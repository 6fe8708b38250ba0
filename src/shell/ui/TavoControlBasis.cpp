/*
 * Helpers shared by the program's controls, keeping per-widget state as dynamic properties: the
 * red flag FaerbeControl last set and the integer Tag.
 */
#include "shell/ui/TavoControlBasis.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* RotEigenschaft = "nautexRot";
constexpr const char* TagEigenschaft = "Tag";
} // namespace

void FaerbeControl(QWidget* control, QPalette::ColorRole rolle, bool rot)
{
    if (!control)
        return;
    // The flag records the last state, so polls with an unchanged result leave the palette alone.
    if (rot == control->property(RotEigenschaft).toBool())
        return; // avoid repainting on every poll
    QPalette pal = control->palette();
    // Back to QApplication::palette(control), the application palette for the widget's class, not
    // to a colour saved before.
    pal.setColor(rolle, rot ? UngueltigFarbe() : QApplication::palette(control).color(rolle));
    control->setPalette(pal);
    control->setProperty(RotEigenschaft, rot);
}

bool IstRotGefaerbt(const QWidget* control) { return control && control->property(RotEigenschaft).toBool(); }

bool IstVersteckt(const QWidget* control)
{
    // Only an explicit hide counts: a control not yet shown with its window is still "visible".
    return control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool IstAktivUndSichtbar(const QWidget* control) { return control->isEnabled() && !IstVersteckt(control); }

int Tag(const QObject* objekt) { return objekt ? objekt->property(TagEigenschaft).toInt() : 0; }

void SetTag(QObject* objekt, int tag)
{
    if (objekt)
        objekt->setProperty(TagEigenschaft, tag);
}

// Example: when the own check fails, the dialog's FIsValid is never called and the result is
// false. With neither check set, the control is valid.
bool GueltigkeitsPruefung::Bewerte(QWidget* sender) const
{
    bool ergebnis = true;
    if (FInternesFormatIsValid)
        ergebnis = FInternesFormatIsValid();
    if (ergebnis && FIsValid)
        ergebnis = FIsValid(sender);
    return ergebnis;
}
