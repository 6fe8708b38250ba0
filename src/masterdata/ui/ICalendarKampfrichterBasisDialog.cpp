/*
 * Builds the judge variant of the iCalendar dialog. The constructor adds two rows, birthday and
 * licence expiry, each tied to three entries of the global settings (show, with reminder,
 * reminder) and keeps each row's Eintrag check.
 */
#include "masterdata/ui/ICalendarKampfrichterBasisDialog.h"

#include "core/Global.h"

TICalendarKampfrichterBasisDialog::TICalendarKampfrichterBasisDialog(QWidget* parent)
    : TICalendarBasisDialog(parent)
{
    setObjectName(QStringLiteral("TICalendarKampfrichterBasisDialog"));
    setWindowTitle(QStringLiteral("iCalendar-Generator [Kampfrichter]"));
    EinstellungsTyp& e = *G().Einstellungen;
    // Each row gets a caption, a key and the judge settings fields for show, with reminder and
    // reminder.
    GeburtsdatumCheck = NeueReihe(QStringLiteral("Geburtsdatum"), QStringLiteral("Geburtsdatum"),
        e.KampfrichterICalendarGeburtsdatumAnzeigen, e.KampfrichterICalendarGeburtsdatumMitErinnerung,
        e.KampfrichterICalendarGeburtsdatumErinnerung)
                            .Eintrag;
    LizenzGueltigCheck = NeueReihe(QStringLiteral("Lizenz gültig bis"), QStringLiteral("LizenzGueltig"),
        e.KampfrichterICalendarLizenzGueltigAnzeigen, e.KampfrichterICalendarLizenzGueltigMitErinnerung,
        e.KampfrichterICalendarLizenzGueltigErinnerung)
                             .Eintrag;
}
