/*
 * Builds the swimmer variant of the iCalendar dialog. The constructor adds a birthday row and a
 * sports-health row, each tied to its show, with-reminder and reminder entries in the global
 * settings, and keeps each row's Eintrag check.
 */
#include "masterdata/ui/ICalendarPersonenBasisDialog.h"

#include "core/Global.h"

TICalendarPersonenBasisDialog::TICalendarPersonenBasisDialog(QWidget* parent)
    : TICalendarBasisDialog(parent)
{
    setObjectName(QStringLiteral("TICalendarPersonenBasisDialog"));
    setWindowTitle(QStringLiteral("iCalendar-Generator [Aktive]"));
    EinstellungsTyp& e = *G().Einstellungen;
    GeburtsdatumCheck = NeueReihe(QStringLiteral("Geburtsdatum"), QStringLiteral("Geburtsdatum"),
        e.PersonenICalendarGeburtsdatumAnzeigen, e.PersonenICalendarGeburtsdatumMitErinnerung,
        e.PersonenICalendarGeburtsdatumErinnerung)
                            .Eintrag;
    // This row uses the sports-health fields of the settings, not the birthday ones.
    SportgesundheitCheck = NeueReihe(QStringLiteral("Sportgesundheit bis"), QStringLiteral("Sportgesundheit"),
        e.PersonenICalendarSportgesundheitAnzeigen, e.PersonenICalendarSportgesundheitMitErinnerung,
        e.PersonenICalendarSportgesundheitErinnerung)
                               .Eintrag;
}
